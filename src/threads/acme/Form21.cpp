#include "threads/acme/Form21.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

#include "common/numtext.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/formatbox.h"
#include "common/ui/keyboard.h"
#include "common/ui/labels.h"
#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/writeplan.h"
#include "threads/acme/acmeclass.h"
#include "threads/acme/acmelimits.h"
#include "threads/common/inchgauge.h"
#include "threads/common/inchgaugeframe.h"
#include "threads/common/inchinputs.h"
#include "threads/common/inchsizeentry.h"

using namespace quorvil;
using namespace quorvil::acme;

Form21::Form21() : ToolWindow(QStringLiteral("Form21"), QStringLiteral("13.ACME螺纹"), 6705, 9420) {
    buildInput();
    QWidget* external = buildExternal();

    CaptionFrame* commands =
        makeFrame(this, arrayName(QStringLiteral("Frame3"), 0), QStringLiteral("命令"), {5265, 1575, 1260, 1335});
    commands->setCaptionFont(font());
    Command5 = makeButton(commands, QStringLiteral("Command5"), QStringLiteral("计 算"), {180, 300, 900, 375});
    auto* print = makeButton(commands, QStringLiteral("Commandacme"), QStringLiteral("打 印"), {180, 810, 900, 375});
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(print, &QPushButton::clicked, this, [this, print] { Commandacme_Click(print); });

    QWidget* internal = buildInternal();
    QWidget* wires = buildWires();
    gauge_ = new inch::GaugeFrame(this, inch::GaugeFrame::Layout::Acme, {225, 5760, 6285, 3600});
    results_ = inch::boxesIn({external, internal, wires, gauge_});
    // The calculation reads the size, the class and, where their tables have
    // no row for the threads per inch, the wires and gauge tolerances the
    // user typed.
    using Role = inch::GaugeFrame::Role;
    enterPresses(Command5, {txtw1, txtw2, txtw3, w4, Op1, Op2, Op3, Text1, w19, gauge_->box(Role::GoTolerance),
                            gauge_->box(Role::NoGoTolerance)});

    // Tab: the four inputs, the class, the two buttons, then the results,
    // the gauges' in the frame's order.
    QList<QWidget*> order{txtw1, txtw2, txtw3, w4,  Op1, Op2, Op3, Command5, print, w5,    w6,  w7,    w8,   w9,  w10,
                          w11,   w12,   w13,   w14, w15, w16, w17, w18,      w20,   w21,   w22, w23,   w24,  w25, w26,
                          w27,   w28,   w29,   w30, w31, w32, w33, Text1,    Text2, Text4, w19, Text5, Text7};
    for (int r = 0; r < inch::GaugeFrame::kRoles; ++r) order << gauge_->box(inch::GaugeFrame::Role(r));
    tabOrder(order);
}

void Form21::buildInput() {
    QGroupBox* in =
        makeFrame(this, QStringLiteral("Fra12"), QStringLiteral("输入螺纹尺寸(牙形角29°)"), {225, 180, 4875, 855});
    // The fraction bar: from the numerator's upper right corner down towards the denominator.
    const inch::SizeEntry entry = inch::makeSizeEntry(
        in, {QStringLiteral("txtw1"), QStringLiteral("txtw2"), QStringLiteral("txtw3"), QStringLiteral("w4")},
        {.caption = QStringLiteral("公称直径"),
         .captionAt = {120, 420, 780, 255},
         .whole = {900, 360, 495, 300},
         .dash = {1425, 390, 120, 255},
         .dashCentred = false,
         .numerator = {1560, 255, 405, 300},
         .bar = {2070, 300, 2010, 735},
         .denominator = {2100, 480, 405, 300},
         .inch = {2565, 510, 420, 255},
         .pitchCaption = {3045, 420, 420, 255},
         .threadsPerInch = {3480, 360, 600, 300},
         .perInch = {4140, 420, 600, 255}});
    txtw1 = entry.whole;
    txtw2 = entry.numerator;
    txtw3 = entry.denominator;
    w4 = entry.threadsPerInch;

    CaptionFrame* cls =
        makeFrame(this, QStringLiteral("Fra22"), QStringLiteral("输入公差级别"), {5220, 180, 1320, 1380});
    cls->setCaptionFont(font());
    Op1 = makeOption(cls, QStringLiteral("Op1"), QStringLiteral("2G"), {300, 330, 780, 285});
    Op2 = makeOption(cls, QStringLiteral("Op2"), QStringLiteral("3G"), {300, 690, 780, 285});
    Op3 = makeOption(cls, QStringLiteral("Op3"), QStringLiteral("4G"), {300, 1050, 780, 285});
    Op1->setChecked(true);
}

QWidget* Form21::buildExternal() {
    QGroupBox* f =
        makeFrame(this, arrayName(QStringLiteral("Fra32"), 0), QStringLiteral("外螺纹参数"), {225, 1125, 4875, 1830});
    const QString rows[] = {QStringLiteral("大径"), QStringLiteral("中径"), QStringLiteral("小径")};
    const int top[] = {375, 870, 1365};
    // The tolerance sits a little lower than its row, so that the "0" above
    // it reads as its upper deviation and not as part of the row above.
    constexpr int kTolDown = 90;
    for (int r = 0; r < 3; ++r) {
        const int y = top[r];
        label(f, rows[r], {60, y + 30, 405, 255});
        label(f, QStringLiteral("-"), {1185, y + 30, 90, 255});
        label(f, QStringLiteral("英寸"), {2010, y + 30, 360, 255});
        label(f, QStringLiteral("0"), {3255, y + kTolDown - 180, 150, 180});
        label(f, QStringLiteral("-"), {3135, y + kTolDown + 30, 90, 255});
        label(f, QStringLiteral("MM"), {3795, y + kTolDown + 30, 330, 255});
    }
    // The mm column is wide enough for the largest sizes ("127.000"). The
    // inch columns give "MM" the room the Latin face needs; they still show
    // as many digits of a long limit as the design's boxes did.
    w5 = makeFormatBox(f, QStringLiteral("w5"), Pattern::Fixed4, {450, 375, 705, 300});
    w6 = makeFormatBox(f, QStringLiteral("w6"), Pattern::Fixed4, {1275, 375, 705, 300});
    w7 = makeFormatBox(f, QStringLiteral("w7"), Pattern::Fixed3, {2400, 375, 705, 300});
    w8 = makeFormatBox(f, QStringLiteral("w8"), Pattern::Fixed3, {3225, 375 + kTolDown, 540, 285});
    w9 = makeBox(f, QStringLiteral("w9"), {450, 870, 705, 300});
    w10 = makeBox(f, QStringLiteral("w10"), {1275, 870, 705, 300});
    w11 = makeFormatBox(f, QStringLiteral("w11"), Pattern::Fixed3, {2400, 870, 705, 300});
    w12 = makeFormatBox(f, QStringLiteral("w12"), Pattern::Fixed3, {3225, 870 + kTolDown, 540, 285});
    w13 = makeBox(f, QStringLiteral("w13"), {450, 1365, 705, 300});
    w14 = makeBox(f, QStringLiteral("w14"), {1275, 1365, 705, 300});
    w15 = makeFormatBox(f, QStringLiteral("w15"), Pattern::Fixed3, {2400, 1365, 705, 300});
    w16 = makeFormatBox(f, QStringLiteral("w16"), Pattern::Fixed3, {3225, 1365 + kTolDown, 540, 285});

    makeNote(f, QStringLiteral("牙形实际高度"), {4170, 300, 690, 420});
    w17 = makeFormatBox(f, QStringLiteral("w17"), Pattern::Fixed2, {4155, 750, 660, 300});
    label(f, QStringLiteral("刀尖宽度"), {4095, 1185, 765, 255});
    w18 = makeFormatBox(f, QStringLiteral("w18"), Pattern::Fixed2, {4155, 1455, 660, 300});
    return f;
}

QWidget* Form21::buildInternal() {
    QGroupBox* f =
        makeFrame(this, arrayName(QStringLiteral("Fra32"), 1), QStringLiteral("内螺纹参数"), {225, 3015, 6270, 1635});
    const QString rows[] = {QStringLiteral("大径"), QStringLiteral("中径"), QStringLiteral("小径")};
    const int top[] = {300, 750, 1200};
    // The tolerance sits a little higher than its row, with room under it
    // for its lower deviation "0" above the next row's tolerance.
    constexpr int kTolUp = 60;
    for (int r = 0; r < 3; ++r) {
        const int y = top[r];
        label(f, rows[r], {90, y + 30, 480, 255});
        label(f, QStringLiteral("-"), {1485, y + 30, 105, 255});
        label(f, QStringLiteral("英寸"), {2520, y + 30, 360, 255});
        label(f, QStringLiteral("+"), {3645, y - kTolUp + 30, 120, 255});
        label(f, QStringLiteral("0"), {3795, y - kTolUp + 270, 150, 180});
        label(f, QStringLiteral("MM"), {4410, y - kTolUp + 30, 315, 255});
    }
    // The minimum major diameter is the one box aligned to the left.
    w20 = makeFormatBox(f, QStringLiteral("w20"), Pattern::Fixed4, {540, 300, 900, 300}, false);
    w21 = makeFormatBox(f, QStringLiteral("w21"), Pattern::Fixed4, {1590, 300, 900, 300});
    w22 = makeFormatBox(f, QStringLiteral("w22"), Pattern::Fixed3, {2910, 300, 705, 300});
    w23 = makeFormatBox(f, QStringLiteral("w23"), Pattern::Fixed3, {3780, 300 - kTolUp, 600, 270});
    w24 = makeFormatBox(f, QStringLiteral("w24"), Pattern::Fixed4, {540, 750, 900, 300});
    w25 = makeFormatBox(f, QStringLiteral("w25"), Pattern::Fixed4, {1590, 750, 900, 300});
    w26 = makeFormatBox(f, QStringLiteral("w26"), Pattern::Fixed3, {2910, 750, 705, 300});
    w27 = makeFormatBox(f, QStringLiteral("w27"), Pattern::Fixed3, {3780, 750 - kTolUp, 600, 270});
    w28 = makeFormatBox(f, QStringLiteral("w28"), Pattern::Fixed4, {540, 1200, 900, 300});
    w29 = makeFormatBox(f, QStringLiteral("w29"), Pattern::Fixed4, {1590, 1200, 900, 300});
    w30 = makeFormatBox(f, QStringLiteral("w30"), Pattern::Fixed3, {2910, 1200, 705, 300});
    w31 = makeFormatBox(f, QStringLiteral("w31"), Pattern::Fixed3, {3780, 1200 - kTolUp, 600, 270});

    label(f, QStringLiteral("牙形实际高度"), {4890, 315, 1260, 255});
    w32 = makeFormatBox(f, QStringLiteral("w32"), Pattern::Fixed2, {5070, 600, 840, 300});
    label(f, QStringLiteral("刀尖宽度"), {4890, 990, 1260, 255});
    w33 = makeFormatBox(f, QStringLiteral("w33"), Pattern::Fixed2, {5070, 1275, 840, 300});
    return f;
}

QWidget* Form21::buildWires() {
    QGroupBox* f = makeFrame(this, arrayName(QStringLiteral("Frame3"), 13), QStringLiteral("外螺纹三针测量M值"),
                             {225, 4770, 6300, 885});
    label(f, QStringLiteral("优先三针"), {60, 450, 720, 255});
    Text1 = makeBox(f, QStringLiteral("Text1"), {810, 420, 540, 300});
    label(f, QStringLiteral("M值"), {1380, 450, 360, 255});
    Text2 = makeFormatBox(f, QStringLiteral("Text2"), Pattern::Fixed3, {1740, 420, 690, 300});
    label(f, QStringLiteral("-"), {2460, 450, 105, 255});
    label(f, QStringLiteral("0"), {2580, 225, 150, 195});
    Text4 = makeBox(f, QStringLiteral("Text4"), {2565, 420, 555, 300});
    label(f, QStringLiteral("其次三针"), {3150, 450, 720, 255});
    w19 = makeBox(f, QStringLiteral("w19"), {3900, 420, 540, 300});
    label(f, QStringLiteral("M值"), {4470, 450, 360, 255});
    Text5 = makeFormatBox(f, QStringLiteral("Text5"), Pattern::Fixed3, {4830, 420, 720, 300});
    label(f, QStringLiteral("-"), {5580, 450, 105, 255});
    label(f, QStringLiteral("0"), {5700, 225, 150, 195});
    Text7 = makeBox(f, QStringLiteral("Text7"), {5685, 420, 555, 300});
    return f;
}

AcmeClass Form21::selectedClass() const {
    return Op3->isChecked() ? AcmeClass::G4 : Op2->isChecked() ? AcmeClass::G3 : AcmeClass::G2;
}

void Form21::Command5_Click() {
    // The size, each box by its leading number (`1"` is 1) or empty (0),
    // then the threads per inch: the whole text of w4, read afresh wherever
    // a formula needs it; the pass never writes w4, so one reading stands
    // for all.
    Inputs in(results_);
    const std::optional<float> D = inch::readThreadSize(in, txtw1, txtw2, txtw3);
    const std::optional<double> n = inch::readThreadsPerInch(in, w4, Reading::Strict);
    if (!in.ok()) return;
    const AcmeClass cls = selectedClass();
    const ClassConstants& k = classConstants(cls);
    const ExternalLimits e = externalLimits(*D, *n, k);
    const InternalLimits i = internalLimits(*D, *n, k);
    if (pitchTooCoarse(e, i)) return in.refuse(w4, notes::pitchTooCoarse());

    // Every write is staged first; the gauge block computes from the limits
    // as their boxes will show them once the plan is written.
    WritePlan plan(in);

    // Common to every class. The tool tip width has no row for some threads
    // per inch: "--" then.
    const double depth = threadDepthMm(*n);
    plan.plain(w17, depth);
    plan.plain(w32, depth);
    const auto tip = toolTipWidthMm(*n);
    plan.plain(w18, tip);
    plan.plain(w33, tip);
    // Wires and gauge pitch tolerances from their tables (classes 3G and 4G
    // take their own column of tolerances). Without a row such a box keeps
    // only what the user typed there, and the results are taken over that;
    // otherwise it shows "--", and so does every result that needs it.
    const auto wires = acmeWires(*n);
    const auto preferred = tableOrKept(in, plan, Text1, wires ? std::optional(wires->preferred) : std::nullopt);
    const auto second = tableOrKept(in, plan, w19, wires ? std::optional(wires->second) : std::nullopt);
    const inch::GaugeFrame::Tolerances gaugeTol =
        gauge_->readTolerances(in, plan, inch::gaugePitchToleranceMm(*n, gaugeColumn(cls)));
    if (!in.ok()) return;

    stageLimits(plan, e, i);
    const inch::ThreadMValues m = threadMValues(*D, *n, k, preferred, second);
    inch::stageOverWire(in, plan, Text2, Text1, m.preferred);
    inch::stageOverWire(in, plan, Text5, w19, m.second);
    gauge_->stage(in, plan, gaugeBlock(cls, *n, e, i, preferred, gaugeTol.noGo), Text1, gaugeTol);

    // A result over a wire with no finite number has refused already.
    if (!in.ok()) return;
    const inch::PressBoxes boxes{txtw1,
                                 txtw2,
                                 txtw3,
                                 w4,
                                 Text1,
                                 w19,
                                 gauge_->box(inch::GaugeFrame::Role::GoTolerance),
                                 gauge_->box(inch::GaugeFrame::Role::NoGoTolerance)};
    in.commit(plan, inch::boxOf(inch::tooLargeInput(*D, *n, {preferred, second, gaugeTol.go, gaugeTol.noGo}), boxes));
}

// The limits of size.
void Form21::stageLimits(WritePlan& plan, const ExternalLimits& e, const InternalLimits& i) {
    plan.plain(w6, e.majorMin);
    plan.plainSingle(w5, e.majorMax);
    plan.plain(w7, e.majorMaxMm);
    plan.plain(w8, e.majorTolMm);
    plan.plain(w9, e.pitchMax);
    plan.plain(w10, e.pitchMin);
    plan.plain(w11, e.pitchMaxMm);
    plan.plain(w12, e.pitchTolMm);
    plan.plain(w13, e.minorMax);
    plan.plain(w14, e.minorMin);
    plan.plain(w15, e.minorMaxMm);
    plan.plain(w16, e.minorTolMm);
    plan.plainSingle(w20, i.majorMin);
    plan.plain(w21, i.majorMax);
    plan.plain(w22, i.majorMinMm);
    plan.plain(w23, i.majorTolMm);
    plan.plain(w24, i.pitchMin);
    plan.plain(w25, i.pitchMax);
    plan.plain(w26, i.pitchMinMm);
    plan.plain(w27, i.pitchTolMm);
    plan.plain(w28, i.minorMin);
    plan.plain(w29, i.minorMax);
    plan.plain(w30, i.minorMinMm);
    plan.plain(w31, i.minorTolMm);
    // The three-wire M values' tolerance, as w12 shows it.
    plan.copy(Text7, w12);
    plan.copy(Text4, w12);
}

void Form21::Commandacme_Click(QPushButton* pressed) { printWindow(this, pressed); }
