/*
 * Works out and shows 30° trapezoidal thread data on two tabs. On the external tab, a size picked
 * from the list and a class button fill the major, pitch and minor diameter limits, and a second
 * button fills the wire sizes and M values for that size. On the internal tab, a typed nominal
 * diameter and pitch plus a 7H, 8H or 9H option are turned into internal thread dimensions and GO
 * and NO-GO plug gauge sizes. Each handler opens an Inputs over the boxes it writes and checks
 * what it reads, returning on the first refusal. It then stages every box text in a WritePlan and
 * writes them all with one commit.
 */
#include "threads/trapezoidal/Form2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

#include "common/numtext.h"
#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/fonts.h"
#include "common/ui/formatbox.h"
#include "common/ui/keyboard.h"
#include "common/ui/labels.h"
#include "common/ui/linesketch.h"
#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "common/ui/writeplan.h"
#include "threads/common/plugsketch.h"
#include "threads/trapezoidal/tr_internal.h"
#include "threads/trapezoidal/tr_sizes.h"
#include "threads/trapezoidal/tr_wires.h"

using namespace quorvil;
using trapezoidal::ExternalClass;
using trapezoidal::InternalClass;

namespace {

// The design places the captions beside the boxes by their top left corner
// alone: each is as large as its text.
QLabel* caption(QWidget* parent, const QString& text, int left, int top) {
    QLabel* l = label(parent, text, Tw{left, top, 0, 0});
    // adjustSize replaces the zero width and height passed above with the size the caption's text
    // needs, so only the top left corner given by the design matters.
    l->adjustSize();
    return l;
}

}  // namespace

// The tab container is 6660 units tall, a little taller than the 6645 given to the window. The
// pages are added in order, so the external tab has index 0 and the internal tab index 1.
// kForm2StartTab picks which of them is in front when the window opens.
Form2::Form2() : ToolWindow(QStringLiteral("Form2"), QStringLiteral("11.梯形螺纹(牙形角30°)"), 6555, 6645) {
    SSTab1 = new TabContainer(this, QStringLiteral("SSTab1"), Tw{0, 0, 6555, 6660});
    buildExternalTab(SSTab1->addPage(QStringLiteral("外螺纹参数")));
    buildInternalTab(SSTab1->addPage(QStringLiteral("内螺纹参数")));
    SSTab1->setCurrentIndex(kForm2StartTab);
}

// Builds the size list, the class buttons and the three limit boxes, the two wire and M value
// rows, and the clear and print buttons. Every handler on this page works from Combo2's current
// index, not from its text.
void Form2::buildExternalTab(QWidget* page) {
    auto* pick = makeFrame(page, arrayName(QStringLiteral("Frame3"), 2), QStringLiteral("选择螺纹参数(牙形角30°)"),
                           Tw{480, 600, 5085, 1065});
    Combo2 = makeCombo(pick, QStringLiteral("Combo2"), Tw{990, 420, 3285, 330}, true);
    Combo2->setFont(songFont(10.5));
    // The list holds kSizeListCount entries, each produced by trapezoidal::sizeItem from its
    // position. The same position is later passed to sizeAt, externalLimits and mValueRow.
    fillUnpicked(Combo2, trapezoidal::kSizeListCount, trapezoidal::sizeItem);
    // Clears the combo's edit text so no size appears typed when the window opens.
    Combo2->setEditText(QString());

    auto* ext = makeFrame(page, arrayName(QStringLiteral("Frame3"), 1), QStringLiteral("外螺纹参数"),
                          Tw{480, 1890, 3045, 2295});
    // The three lines run across the full 3000-unit width of the frame, just above the rows of T1,
    // T2 and T3.
    new LineSketch(ext, Sketch{
                            {0, 720, 3000, 720, 1, kInvertedLine},    // Line21(2)
                            {0, 1200, 3000, 1200, 1, kInvertedLine},  // Line21(3)
                            {0, 1740, 3000, 1740, 1, kInvertedLine},  // Line21(4)
                        });
    auto* b7h = makeButton(ext, QStringLiteral("CommandT7h"), QStringLiteral("7h"), Tw{300, 360, 435, 255});
    auto* b7e = makeButton(ext, QStringLiteral("CommandT7e"), QStringLiteral("7e"), Tw{960, 360, 375, 255});
    auto* b8e = makeButton(ext, QStringLiteral("CommandT8e"), QStringLiteral("8e"), Tw{1590, 360, 465, 240});
    auto* b8c = makeButton(ext, QStringLiteral("CommandT8c"), QStringLiteral("8c"), Tw{2250, 360, 465, 240});
    // Each class button only passes its own class to showLimits; the four handlers differ in
    // nothing else.
    connect(b7h, &QPushButton::clicked, this, [this] { CommandT7h_Click(); });
    connect(b7e, &QPushButton::clicked, this, [this] { CommandT7e_Click(); });
    connect(b8e, &QPushButton::clicked, this, [this] { CommandT8e_Click(); });
    connect(b8c, &QPushButton::clicked, this, [this] { CommandT8c_Click(); });
    caption(ext, QStringLiteral("大径"), 240, 900);
    T1 = makeBox(ext, QStringLiteral("T1"), Tw{780, 840, 1860, 285});
    caption(ext, QStringLiteral("中径"), 240, 1410);
    T2 = makeBox(ext, QStringLiteral("T2"), Tw{780, 1320, 1875, 315});
    caption(ext, QStringLiteral("小径"), 240, 1920);
    T3 = makeBox(ext, QStringLiteral("T3"), Tw{780, 1860, 1875, 285});

    auto* wires = makeFrame(page, arrayName(QStringLiteral("Frame3"), 0), QStringLiteral("外螺纹三针测量M值"),
                            Tw{480, 4410, 5055, 1455});
    caption(wires, QStringLiteral("优先三针"), 210, 480);
    T4 = makeBox(wires, QStringLiteral("T4"), Tw{960, 420, 735, 270});
    caption(wires, QStringLiteral("M值"), 1800, 480);
    T5 = makeBox(wires, QStringLiteral("T5"), Tw{2160, 420, 735, 270});
    caption(wires, QStringLiteral("其次三针"), 210, 960);
    T6 = makeBox(wires, QStringLiteral("T6"), Tw{960, 930, 735, 270});
    caption(wires, QStringLiteral("M值"), 1830, 990);
    T7 = makeBox(wires, QStringLiteral("T7"), Tw{2190, 930, 735, 270});
    auto* tm = makeButton(wires, QStringLiteral("CommandTM"), QStringLiteral("显示M值"), Tw{3465, 420, 825, 315});
    connect(tm, &QPushButton::clicked, this, [this] { CommandTM_Click(); });
    // Enter in the size list shows the size's M values; a class is a button
    // of its own, pressed by the user.
    enterPresses(tm, {Combo2});
    makeNote(wires, QStringLiteral("M值公差同外螺纹中径公差"), Tw{3330, 930, 1275, 420},
             arrayName(QStringLiteral("lblMD"), 11));

    auto* clear = makeButton(page, QStringLiteral("CommandT1"), QStringLiteral("清 除"), Tw{4200, 2280, 870, 360});
    connect(clear, &QPushButton::clicked, this, [this] { CommandT1_Click(); });
    auto* print = makeButton(page, QStringLiteral("Commandtd"), QStringLiteral("打 印"), Tw{4200, 3210, 870, 360});
    // The print handler captures its own button, so printWindow receives the button that was
    // pressed.
    connect(print, &QPushButton::clicked, this, [this, print] { Commandtd_Click(print); });
    // Tab: the size, each frame's buttons before the boxes they fill, then
    // the page's own buttons.
    tabOrder({Combo2, b7h, b7e, b8e, b8c, T1, T2, T3, tm, T4, T5, T6, T7, clear, print});
}

// Builds the size entry, the calculate and print commands, the internal thread results, and the
// plug gauge frame with its sketch. Every box on this page except Text3 and Text4 is written by
// Command1_Click through stageInternal or tableTextOrKept.
void Form2::buildInternalTab(QWidget* page) {
    auto* input = makeFrame(page, arrayName(QStringLiteral("Frame3"), 5), QStringLiteral("输入螺纹尺寸"),
                            Tw{270, 465, 3435, 855});
    caption(input, QStringLiteral("公称直径Tr"), 90, 405);
    Text3 = makeBox(input, QStringLiteral("Text3"), Tw{1080, 360, 735, 270});
    caption(input, QStringLiteral("螺距"), 1980, 405);
    Text4 = makeBox(input, QStringLiteral("Text4"), Tw{2385, 360, 615, 270});

    auto* commands =
        makeFrame(page, arrayName(QStringLiteral("Frame3"), 7), QStringLiteral("命令"), Tw{3780, 465, 2445, 855});
    Command1 = makeButton(commands, QStringLiteral("Command1"), QStringLiteral("计 算"), Tw{360, 360, 705, 315});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto* print = makeButton(commands, QStringLiteral("Command3"), QStringLiteral("打 印"), Tw{1440, 360, 675, 315});
    connect(print, &QPushButton::clicked, this, [this, print] { Command3_Click(print); });

    auto* internal =
        makeFrame(page, arrayName(QStringLiteral("Frame3"), 3), QStringLiteral("内螺纹参数"), Tw{240, 1410, 5955, 960});
    new LineSketch(internal, Sketch{
                                 {1800, 150, 1800, 945, 1, kInvertedLine},   // Line21(1)
                                 {2700, 150, 2700, 945, 1, kInvertedLine},   // Line21(0)
                                 {4365, 150, 4365, 945, 1, kLightGreyLine},  // Line4
                             });
    Op7 = makeOption(internal, QStringLiteral("Op7"), QStringLiteral("7H"), Tw{120, 390, 555, 315});
    Op8 = makeOption(internal, QStringLiteral("Op8"), QStringLiteral("8H"), Tw{660, 360, 525, 375});
    Op9 = makeOption(internal, QStringLiteral("Op9"), QStringLiteral("9H"), Tw{1230, 360, 525, 375});
    // 7H starts checked, and Command1_Click also falls back to 7H when neither 8H nor 9H is
    // checked.
    Op7->setChecked(true);
    caption(internal, QStringLiteral("大径≥"), 1950, 240);
    txtT10 = makeBox(internal, QStringLiteral("txtT10"), Tw{1890, 495, 705, 270});
    caption(internal, QStringLiteral("中径"), 3015, 225);
    txtT11 = makeBox(internal, QStringLiteral("txtT11"), Tw{2865, 495, 705, 270});
    txtT12 = makeFormatBox(internal, QStringLiteral("txtT12"), Pattern::Fixed3, Tw{3600, 270, 630, 270});
    makeLabel(internal, arrayName(QStringLiteral("lblMD"), 6), QStringLiteral("0"), Tw{3645, 585, 180, 255});
    caption(internal, QStringLiteral("小径"), 4635, 225);
    txtT13 = makeBox(internal, QStringLiteral("txtT13"), Tw{4485, 495, 705, 270});
    txtT14 = makeFormatBox(internal, QStringLiteral("txtT14"), Pattern::Fixed3, Tw{5220, 270, 585, 270});
    makeLabel(internal, arrayName(QStringLiteral("lblMD"), 5), QStringLiteral("0"), Tw{5265, 585, 180, 255});

    auto* gauge = makeFrame(page, arrayName(QStringLiteral("Frame3"), 6), QStringLiteral("螺纹规参数"),
                            Tw{240, 2430, 5985, 4050});
    // Starts from the shared plug gauge layout and moves only the GO and NO-GO length dimensions
    // to this window's positions.
    PlugGaugeLayout layout = kPlugGaugeLayout;
    layout.goLength = LengthDimension{990, 1200, 1860, 1260, 1680, 1590, 990, 1860};
    layout.noGoLength = LengthDimension{3960, 1170, 4530, 1170, 1560, 1470, 3960, 4740};
    Sketch plug = plugGaugeSketch(layout);
    // Line5(4): parts the GO side from the NO-GO side, drawn over the handle.
    plug.push_back({2880, 90, 2880, 4005, 1, kGreyLine});
    new LineSketch(gauge, plug);
    caption(gauge, QStringLiteral("螺通规"), 2130, 240);
    caption(gauge, QStringLiteral("螺止规"), 3105, 270);

    caption(gauge, QStringLiteral("大径"), 135, 450);
    txtT23 = makeFormatBox(gauge, QStringLiteral("txtT23"), Pattern::Fixed3, Tw{90, 675, 720, 270});
    caption(gauge, QStringLiteral("0"), 870, 600);
    txtT24 = makeFormatBox(gauge, QStringLiteral("txtT24"), Pattern::Fixed3, Tw{870, 810, 615, 285});
    caption(gauge, QStringLiteral("大径"), 4635, 450);
    txtT25 = makeFormatBox(gauge, QStringLiteral("txtT25"), Pattern::Fixed3, Tw{4350, 720, 735, 270});
    caption(gauge, QStringLiteral("0"), 5160, 600);
    txtT26 = makeFormatBox(gauge, QStringLiteral("txtT26"), Pattern::Fixed3, Tw{5130, 840, 615, 285});
    makeLabel(gauge, arrayName(QStringLiteral("lblMD"), 29), QString(), Tw{840, 720, 225, 165});
    makeLabel(gauge, arrayName(QStringLiteral("lblMD"), 30), QString(), Tw{5130, 780, 225, 165});

    // Text1 and Text2 hold the GO and NO-GO gauge lengths. Command1_Click fills them from the
    // table, and keeps what the user typed when the table has no length.
    Text1 = makeBox(gauge, QStringLiteral("Text1"), Tw{1110, 1320, 645, 270});
    Text2 = makeBox(gauge, QStringLiteral("Text2"), Tw{4620, 1320, 645, 270});
    caption(gauge, QStringLiteral("优选三针"), 2070, 1080);
    // Text5 and Text10 hold the preferred and second wires. Command1_Click reads or fills them
    // before the M values are worked out.
    Text5 = makeBox(gauge, QStringLiteral("Text5"), Tw{2820, 1035, 735, 270});
    caption(gauge, QStringLiteral("次选三针"), 2070, 1440);
    Text10 = makeBox(gauge, QStringLiteral("Text10"), Tw{2820, 1395, 735, 270});

    caption(gauge, QStringLiteral("中径"), 585, 1770);
    Text6 = makeFormatBox(gauge, QStringLiteral("Text6"), Pattern::Fixed3, Tw{990, 1740, 810, 270});
    caption(gauge, QStringLiteral("0"), 1860, 1680);
    txtT28 = makeFormatBox(gauge, QStringLiteral("txtT28"), Pattern::Fixed3, Tw{1830, 1890, 735, 285});
    caption(gauge, QStringLiteral("中径"), 3600, 1770);
    Text7 = makeFormatBox(gauge, QStringLiteral("Text7"), Pattern::Fixed3, Tw{4020, 1710, 720, 270});
    caption(gauge, QStringLiteral("0"), 4830, 1650);
    txtT31 = makeFormatBox(gauge, QStringLiteral("txtT31"), Pattern::Fixed3, Tw{4800, 1860, 795, 270});

    makeNote(gauge, QStringLiteral("优选三针M值"), Tw{90, 2205, 585, 450});
    txtT27 = makeFormatBox(gauge, QStringLiteral("txtT27"), Pattern::Fixed3, Tw{675, 2250, 720, 270});
    makeNote(gauge, QStringLiteral("次选三针M值"), Tw{1440, 2205, 585, 450});
    Text11 = makeFormatBox(gauge, QStringLiteral("Text11"), Pattern::Fixed3, Tw{2025, 2250, 720, 270});
    makeNote(gauge, QStringLiteral("优选三针M值"), Tw{3030, 2160, 540, 450});
    txtT30 = makeFormatBox(gauge, QStringLiteral("txtT30"), Pattern::Fixed3, Tw{3600, 2205, 720, 270});
    makeNote(gauge, QStringLiteral("次选三针M值"), Tw{4365, 2160, 585, 450});
    Text12 = makeFormatBox(gauge, QStringLiteral("Text12"), Pattern::Fixed3, Tw{4950, 2205, 720, 270});

    caption(gauge, QStringLiteral("磨损尺寸"), 210, 2700);
    Text8 = makeFormatBox(gauge, QStringLiteral("Text8"), Pattern::Fixed3, Tw{990, 2640, 720, 270});
    caption(gauge, QStringLiteral("磨损尺寸"), 3285, 2655);
    Text9 = makeFormatBox(gauge, QStringLiteral("Text9"), Pattern::Fixed3, Tw{4095, 2610, 720, 270});

    caption(gauge, QStringLiteral("磨损尺寸优选三针M值"), 90, 3015);
    txtT29 = makeFormatBox(gauge, QStringLiteral("txtT29"), Pattern::Fixed3, Tw{1890, 2970, 735, 270});
    caption(gauge, QStringLiteral("磨损尺寸次选三针M值"), 90, 3375);
    Text13 = makeFormatBox(gauge, QStringLiteral("Text13"), Pattern::Fixed3, Tw{1890, 3375, 735, 270});
    caption(gauge, QStringLiteral("磨损尺寸优选三针M值"), 3015, 3015);
    txtT32 = makeFormatBox(gauge, QStringLiteral("txtT32"), Pattern::Fixed3, Tw{4815, 2970, 735, 270});
    caption(gauge, QStringLiteral("磨损尺寸次选三针M值"), 3015, 3375);
    Text14 = makeFormatBox(gauge, QStringLiteral("Text14"), Pattern::Fixed3, Tw{4815, 3330, 735, 270});

    caption(gauge, QStringLiteral("小径:≤"), 360, 3705);
    txtT40 = makeBox(gauge, QStringLiteral("txtT40"), Tw{1110, 3660, 705, 270});
    caption(gauge, QStringLiteral("小径:≤"), 3420, 3705);
    txtT41 = makeBox(gauge, QStringLiteral("txtT41"), Tw{4170, 3660, 705, 270});

    // The window's default button. Enter presses it from what its press
    // reads: the size, the class, and the wires and gauge lengths the user
    // may type where the tables have none. The result boxes and the
    // external tab take no press.
    enterPresses(Command1, {Text3, Text4, Op7, Op8, Op9, Text5, Text10, Text1, Text2});
    // Tab: the size, its class, the commands, then the results frame by frame.
    tabOrder({Text3, Text4, Op7, Op8, Op9, Command1, print});
}

// ---- External tab ------------------------------------------------------------

void Form2::showLimits(ExternalClass cls) {
    // Only T1 to T3 are opened, so a refusal or a failed commit touches no other box on the tab.
    Inputs in({T1, T2, T3});
    const int position = Combo2->currentIndex();
    // A series header, nothing picked, or a size typed into the list
    // (typing leaves no item picked) has no limits.
    if (!in.require(trapezoidal::sizeAt(position).has_value(), Combo2, notes::pickSize())) return;
    // Gives no limits for a size that has no rows in the class's table, even after sizeAt has
    // accepted the position.
    const auto texts = trapezoidal::externalLimits(position, cls);
    WritePlan plan(in);
    // A size without rows in the tables shows "--" in each box.
    plan.text(T1, texts ? std::optional(texts->major) : std::nullopt);
    plan.text(T2, texts ? std::optional(texts->pitch) : std::nullopt);
    plan.text(T3, texts ? std::optional(texts->minor) : std::nullopt);
    in.commit(plan);
}

// For example, 7e passes ExternalClass::c7e, and showLimits looks up the current position's row
// for that class.
void Form2::CommandT7h_Click() { showLimits(ExternalClass::c7h); }
void Form2::CommandT7e_Click() { showLimits(ExternalClass::c7e); }
void Form2::CommandT8e_Click() { showLimits(ExternalClass::c8e); }
void Form2::CommandT8c_Click() { showLimits(ExternalClass::c8c); }

// Works the same way as showLimits, but for the four wire and M value boxes. The row depends only
// on the picked position, not on any class.
void Form2::CommandTM_Click() {
    Inputs in({T4, T5, T6, T7});
    const int position = Combo2->currentIndex();
    if (!in.require(trapezoidal::sizeAt(position).has_value(), Combo2, notes::pickSize())) return;
    // Sizes with a pitch of 10 or more, and Tr18x2, have no M values.
    const auto row = trapezoidal::mValueRow(position);
    WritePlan plan(in);
    // All four boxes come from one row, so a size without a row shows no value in any of the four,
    // never only some of them.
    plan.plain(T4, row ? std::optional(row->wire1) : std::nullopt);
    plan.plain(T5, row ? std::optional(row->m1) : std::nullopt);
    plan.plain(T6, row ? std::optional(row->wire2) : std::nullopt);
    plan.plain(T7, row ? std::optional(row->m2) : std::nullopt);
    in.commit(plan);
}

void Form2::CommandT1_Click() {
    // Writes a single space, not an empty string, into every external result box. The size list
    // and the internal tab are left as they are.
    for (QLineEdit* b : {T1, T2, T3, T4, T5, T6, T7}) b->setText(QStringLiteral(" "));
}

void Form2::Commandtd_Click(QPushButton* pressed) { printWindow(this, pressed); }

// ---- Internal tab ------------------------------------------------------------

void Form2::Command3_Click(QPushButton* pressed) { printWindow(this, pressed); }

// The steps are: read and check the size and pitch, check that the pitch fits the size, choose the
// class, settle both wires, calculate, and stage the gauge lengths and results. Everything is then
// written in one commit. The Inputs list holds every box this handler may write, including the
// wire and length boxes the user may also type into.
void Form2::Command1_Click() {
    Inputs in({Text5,  Text10, Text1,  Text2,  txtT10, txtT11, txtT12, txtT13, txtT14, txtT23,
               txtT24, txtT25, txtT26, txtT27, txtT28, txtT29, txtT30, txtT31, txtT32, Text6,
               Text7,  Text8,  Text9,  Text11, Text12, Text13, Text14, txtT40, txtT41});
    // Both values are read before the single ok() check. d and P are dereferenced only after that
    // check has passed.
    const auto d = in.positive(Text3);
    const auto P = in.positive(Text4);
    if (!in.ok()) return;
    // A pitch that leaves no pitch or minor diameter makes no thread.
    if (!in.require(trapezoidal::calculatorPitchFits(*d, *P), Text4, notes::pitchTooCoarse())) return;
    // Tested in the order 9H, then 8H, then 7H. If more than one option were checked, the higher
    // class would win.
    const InternalClass cls = Op9->isChecked()   ? InternalClass::c9H
                              : Op8->isChecked() ? InternalClass::c8H
                                                 : InternalClass::c7H;
    WritePlan plan(in);
    // The wires of the pitch's row; for a pitch without one, the wires the
    // user typed, or "--" and no M values over them.
    const auto rowWires = trapezoidal::calculatorWires(*P);
    // A wire comes from the pitch's table row when there is one, otherwise from what the user
    // typed in Text5 or Text10. The second ok() check stops the handler when a typed wire cannot
    // be read.
    const auto w1 = tableOrKept(in, plan, Text5, rowWires ? std::optional(rowWires->preferred) : std::nullopt);
    const auto w2 = tableOrKept(in, plan, Text10, rowWires ? std::optional(rowWires->second) : std::nullopt);
    if (!in.ok()) return;
    // Either wire may be absent here. The M values over a missing wire are then missing, while the
    // other results are still worked out.
    const auto r = trapezoidal::calculateInternal(*d, *P, cls, w1, w2);
    // The gauge lengths are only shown; a length the user typed where the
    // table has none stays.
    std::optional<QString> goLength, noGoLength;
    if (r.lengths) {
        // QString::number uses its default shortest form, so a length of 25.5 is shown as "25.5"
        // and a length of 30.0 as "30".
        goLength = QString::number(r.lengths->go);
        noGoLength = QString::number(r.lengths->noGo);
    }
    tableTextOrKept(plan, Text1, goLength);
    tableTextOrKept(plan, Text2, noGoLength);
    // Staged after the two lengths, so the lengths' texts are already in the plan when the result
    // boxes are added.
    stageInternal(plan, r);
    // A result too large to show comes from the largest number read: the
    // size, the pitch, or a wire the user typed (a wire from the table never
    // makes one).
    in.commit(plan);
}

// Stages every result box of the internal tab from one InternalResult. Each gauge M value over the
// second wire goes to a Text box, and each M value over the preferred wire goes to a txtT box.
void Form2::stageInternal(WritePlan& plan, const trapezoidal::InternalResult& r) {
    // The tolerance is not shown, but a tolerance that overflowed changes no box.
    if (!finiteValue(r.computedTolerance)) plan.reject();

    plan.sign(txtT10, r.D4);
    plan.sign(txtT11, r.D2);
    plan.sign(txtT12, r.TD2);
    plan.sign(txtT13, r.D1);
    plan.sign(txtT14, r.TD1);
    // Without a preferred tolerance there are no gauge constants: every
    // gauge size and M value shows "--".
    const trapezoidal::GaugeSizes& g = r.gauge;
    plan.plain(Text6, g.goPitch);
    plan.plain(Text11, g.goM.overW2);
    plan.plain(Text7, g.noGoPitch);
    plan.plain(Text12, g.noGoM.overW2);
    plan.plain(Text8, g.goWear);
    plan.plain(Text13, g.goWearM.overW2);
    plan.plain(Text9, g.noGoWear);
    plan.plain(Text14, g.noGoWearM.overW2);
    plan.sign(txtT32, g.noGoWearM.overW1);
    plan.sign(txtT23, g.goMajor);
    // One major diameter deviation serves both gauges, so it is staged into both txtT24 and
    // txtT26. The same is done with the pitch deviation below.
    plan.sign(txtT24, g.majorDeviation);
    plan.sign(txtT25, g.noGoMajor);
    plan.sign(txtT26, g.majorDeviation);
    plan.sign(txtT27, g.goM.overW1);
    plan.sign(txtT28, g.pitchDeviation);
    plan.sign(txtT29, g.goWearM.overW1);
    plan.sign(txtT30, g.noGoM.overW1);
    plan.sign(txtT31, g.pitchDeviation);
    // txtT40 gets the gauge minor diameter in double precision, while txtT41 gets it in single
    // precision. For one result the two boxes can therefore differ in their last digits.
    plan.sign(txtT40, r.gaugeMinor);
    // The NO-GO side shows the gauge minor diameter in single precision.
    if (r.gaugeMinor) {
        // toSingle gives no value when the double is beyond single precision's range. The whole
        // plan is then rejected, so neither side is shown with only half of the minor diameter.
        if (const std::optional<float> single = toSingle(*r.gaugeMinor))
            plan.signSingle(txtT41, *single);
        else
            plan.reject();
    } else {
        // With no gauge minor diameter, txtT41 is marked missing just as sign does for txtT40 with
        // an absent value.
        plan.missing(txtT41);
    }
}
