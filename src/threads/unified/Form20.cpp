/*
 * Builds and runs the unified inch thread window. The constructor lays out an input frame, five
 * result frames (external, internal, three wires, gauge, tapping) and a size list, and gathers the
 * result boxes into results_. Command1_Click reads the threads per inch and the mixed-fraction
 * size into an Inputs over results_. It works the base tolerance and the class limits through the
 * unified functions and stages every result in one WritePlan, which is committed only at its end,
 * so a refusal returns before anything staged is committed. Clicking a size in the list shows its
 * series text.
 */
#include "threads/unified/Form20.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string_view>

#include "common/numtext.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/fonts.h"
#include "common/ui/formatbox.h"
#include "common/ui/keyboard.h"
#include "common/ui/labels.h"
#include "common/ui/linesketch.h"
#include "common/ui/lookuplist.h"
#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/viewtext.h"
#include "common/ui/writeplan.h"
#include "common/units.h"
#include "threads/common/inchentry.h"
#include "threads/common/inchgauge.h"
#include "threads/common/inchgaugeframe.h"
#include "threads/common/inchinputs.h"
#include "threads/common/inchsizeentry.h"
#include "threads/unified/seriesbox.h"
#include "threads/unified/unified.h"

using namespace quorvil;
using namespace quorvil::unified;

// The order of these calls matters. buildInput must run before buildInternal, whose minor-diameter
// pattern and toggle hooks read Op1 to Op3 through selectedClass. gauge_ must also exist before
// enterPresses asks it for its two tolerance boxes.
Form20::Form20() : ToolWindow(QStringLiteral("Form20"), QStringLiteral("12.美制统一螺纹"), 8100, 9435) {
    buildInput();
    QWidget* external = buildExternal();
    QWidget* internal = buildInternal();
    QWidget* wires = buildWires();
    gauge_ = new inch::GaugeFrame(this, inch::GaugeFrame::Layout::Unified, {180, 5910, 5925, 3465});
    QWidget* tapping = buildTapping();
    buildSeries();
    // The four frames returned above and gauge_ are the five result frames whose boxes make up
    // results_, which Command1_Click builds its Inputs over.
    results_ = inch::boxesIn({external, internal, wires, gauge_, tapping});
    // The calculation reads the size, the class and, where their tables have
    // no row for the threads per inch, the wires and gauge tolerances the
    // user typed.
    using Role = inch::GaugeFrame::Role;
    enterPresses(Command1, {txtw1, txtw2, txtw3, txtw4, Op1, Op2, Op3, Text1, Text5, gauge_->box(Role::GoTolerance),
                            gauge_->box(Role::NoGoTolerance)});
}

void Form20::buildInput() {
    QGroupBox* input = makeFrame(this, arrayName(QStringLiteral("Frame3"), 17),
                                 QStringLiteral("输入螺纹尺寸(牙形角60°)"), {210, 135, 5955, 900});
    // makeSizeEntry lays out the whole-number, numerator, denominator and threads-per-inch boxes
    // under the four names given, in that order. The rectangles place the caption, dash, fraction
    // bar and unit labels around them.
    const inch::SizeEntry entry = inch::makeSizeEntry(
        input, {QStringLiteral("txtw1"), QStringLiteral("txtw2"), QStringLiteral("txtw3"), QStringLiteral("txtw4")},
        {.caption = QStringLiteral("公称直径UNC.UNF.UN"),
         .captionAt = {75, 450, 1845, 225},
         .whole = {1920, 405, 465, 270},
         .dash = {2385, 435, 165, 225},
         .dashCentred = true,
         .numerator = {2550, 270, 450, 270},
         .bar = {2985, 780, 3165, 300},
         .denominator = {3150, 540, 450, 270},
         .inch = {3660, 450, 420, 225},
         .pitchCaption = {4200, 450, 420, 225},
         .threadsPerInch = {4620, 405, 600, 270},
         .perInch = {5280, 450, 555, 225}});
    txtw1 = entry.whole;
    txtw2 = entry.numerator;
    txtw3 = entry.denominator;
    txtw4 = entry.threadsPerInch;
    // Tab runs whole, numerator, denominator, then threads per inch, the order in which a size is
    // written.
    tabOrder({txtw1, txtw2, txtw3, txtw4});

    QGroupBox* cls = makeFrame(this, arrayName(QStringLiteral("Frame3"), 19), QStringLiteral("输入螺纹公差级别"),
                               {180, 1080, 3300, 660});
    Op1 = makeOption(cls, QStringLiteral("Op1"), QStringLiteral("1A(B)"), {180, 300, 945, 255});
    Op2 = makeOption(cls, QStringLiteral("Op2"), QStringLiteral("2A(B)"), {1215, 300, 945, 255});
    Op3 = makeOption(cls, QStringLiteral("Op3"), QStringLiteral("3A(B)"), {2250, 300, 945, 255});
    // With 1A(B) checked from the start, selectedClass returns One while buildInternal runs, so
    // the internal minor boxes start with three decimals.
    Op1->setChecked(true);

    QGroupBox* commands =
        makeFrame(this, arrayName(QStringLiteral("Frame3"), 18), QStringLiteral("命令"), {3690, 1080, 2445, 660});
    Command1 = makeButton(commands, QStringLiteral("Command1"), QStringLiteral("计 算"), {300, 255, 825, 315});
    auto* print = makeButton(commands, QStringLiteral("Command6"), QStringLiteral("打 印"), {1320, 255, 825, 315});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The print button is not kept as a member; the lambda captures it so that printWindow is told
    // which button was pressed.
    connect(print, &QPushButton::clicked, this, [this, print] { Command6_Click(print); });
}

// Column places shared by the external and internal thread grids.
namespace {
// Tops of the major, pitch and minor diameter rows. Row labels sit 30 lower, and the upper and
// lower signs sit 60 above and 135 below a row's top.
constexpr int kRowTop[3] = {285, 660, 1035};
// Left edges of the grid columns: inch maximum, inch minimum, the tall inch caption, mm value,
// sign pair and mm tolerance. The 180-wide dash label starts at kInchMax + kBoxW = 1395 and so
// ends exactly at kInchMin, 1575.
constexpr int kInchMax = 600, kInchMin = 1575, kTallInch = 2400, kMmValue = 2655, kSigns = 3480, kMmTol = 3645;
constexpr int kBoxW = 795, kTolW = 690, kBoxH = 270;

void rowLabels(QWidget* frame) {
    const char* names[3] = {"大径", "中径", "小径"};
    for (int r = 0; r < 3; ++r) label(frame, QString::fromUtf8(names[r]), {135, kRowTop[r] + 30, 420, 225});
}

// The labels "upper" over "lower" before a mm deviation box.
void signs(QWidget* frame, int row, const QString& upper, const QString& lower) {
    centredLabel(frame, upper, {kSigns, kRowTop[row] - 60, 150, 195});
    centredLabel(frame, lower, {kSigns, kRowTop[row] + 135, 150, 195});
}

// height is the frame's own height, so the vertical rule at 4740 runs from 180 to 60 short of the
// bottom, between the grid and the depth and tool tip labels that start at 4815.
void gridLabels(QWidget* frame, int height) {
    makeWrappedLabel(frame, QString(), QStringLiteral("英寸"), {kTallInch, 420, 225, 480}, Qt::AlignCenter);
    label(frame, QStringLiteral("MM"), {kMmTol + kTolW + 45, 720, 315, 225});
    new LineSketch(frame, Sketch{{4740, 180, 4740, height - 60, 1, kInvertedLine}});
}
}  // namespace

QWidget* Form20::buildExternal() {
    QGroupBox* f =
        makeFrame(this, arrayName(QStringLiteral("Frame3"), 20), QStringLiteral("外螺纹参数"), {180, 1800, 5955, 1470});
    rowLabels(f);
    gridLabels(f, 1470);
    // External major row: inch maximum in w5 and minimum in w6, then the maximum in mm in w7 with
    // deviations 0 over minus the tolerance in w8.
    w5 = makeFormatBox(f, QStringLiteral("w5"), inch::kInchPattern, {kInchMax, kRowTop[0], kBoxW, kBoxH});
    centredLabel(f, QStringLiteral("-"), {kInchMax + kBoxW, kRowTop[0] + 30, 180, 225});
    w6 = makeFormatBox(f, QStringLiteral("w6"), inch::kInchPattern, {kInchMin, kRowTop[0], kBoxW, kBoxH});
    w7 = makeFormatBox(f, QStringLiteral("w7"), inch::kMmPattern, {kMmValue, kRowTop[0], kBoxW, kBoxH});
    signs(f, 0, QStringLiteral("0"), QStringLiteral("-"));
    w8 = makeFormatBox(f, QStringLiteral("w8"), inch::kMmPattern, {kMmTol, kRowTop[0], kTolW, kBoxH});

    w9 = makeFormatBox(f, QStringLiteral("w9"), inch::kInchPattern, {kInchMax, kRowTop[1], kBoxW, kBoxH});
    centredLabel(f, QStringLiteral("-"), {kInchMax + kBoxW, kRowTop[1] + 30, 180, 225});
    w10 = makeFormatBox(f, QStringLiteral("w10"), inch::kInchPattern, {kInchMin, kRowTop[1], kBoxW, kBoxH});
    w11 = makeFormatBox(f, QStringLiteral("w11"), inch::kMmPattern, {kMmValue, kRowTop[1], kBoxW, kBoxH});
    signs(f, 1, QStringLiteral("0"), QStringLiteral("-"));
    w12 = makeFormatBox(f, QStringLiteral("w12"), inch::kMmPattern, {kMmTol, kRowTop[1], kTolW, kBoxH});

    // The external minor row holds one mm value only, with no inch limits and no tolerance.
    w34 = makeFormatBox(f, QStringLiteral("w34"), inch::kMmPattern, {kInchMax, kRowTop[2], kBoxW, kBoxH});
    label(f, QStringLiteral("MM"), {kInchMax + kBoxW + 45, kRowTop[2] + 30, 315, 225});

    label(f, QStringLiteral("牙形实际高度"), {4815, 270, 1080, 225});
    w13 = makeFormatBox(f, QStringLiteral("w13"), Pattern::Fixed2, {4995, 525, 780, kBoxH});
    label(f, QStringLiteral("刀尖宽度"), {4830, 870, 1080, 225});
    w14 = makeFormatBox(f, QStringLiteral("w14"), Pattern::Fixed2, {4995, 1110, 780, kBoxH});
    return f;
}

QWidget* Form20::buildInternal() {
    QGroupBox* f =
        makeFrame(this, arrayName(QStringLiteral("Frame3"), 16), QStringLiteral("内螺纹参数"), {180, 3330, 5955, 1485});
    rowLabels(f);
    gridLabels(f, 1485);
    // The internal major row shows only its minimum in mm.
    w15 = makeFormatBox(f, QStringLiteral("w15"), inch::kMmPattern, {kInchMax, kRowTop[0], kBoxW, kBoxH});
    label(f, QStringLiteral("MM"), {kInchMax + kBoxW + 45, kRowTop[0] + 30, 315, 225});

    w16 = makeFormatBox(f, QStringLiteral("w16"), inch::kInchPattern, {kInchMax, kRowTop[1], kBoxW, kBoxH});
    centredLabel(f, QStringLiteral("-"), {kInchMax + kBoxW, kRowTop[1] + 30, 180, 225});
    w17 = makeFormatBox(f, QStringLiteral("w17"), inch::kInchPattern, {kInchMin, kRowTop[1], kBoxW, kBoxH});
    w18 = makeFormatBox(f, QStringLiteral("w18"), inch::kMmPattern, {kMmValue, kRowTop[1], kBoxW, kBoxH});
    // Here the mm value is the minimum, so the deviations read + over 0, the reverse of the
    // external rows' 0 over -.
    signs(f, 1, QStringLiteral("+"), QStringLiteral("0"));
    w19 = makeFormatBox(f, QStringLiteral("w19"), inch::kMmPattern, {kMmTol, kRowTop[1], kTolW, kBoxH});

    // The internal minor diameter formats by the class selected when its
    // text changes: four decimals for 3B, three otherwise.
    const Pattern minor = internalMinorPattern(selectedClass());
    w20 = makeFormatBox(f, QStringLiteral("w20"), minor, {kInchMax, kRowTop[2], kBoxW, kBoxH});
    centredLabel(f, QStringLiteral("-"), {kInchMax + kBoxW, kRowTop[2] + 30, 180, 225});
    w21 = makeFormatBox(f, QStringLiteral("w21"), minor, {kInchMin, kRowTop[2], kBoxW, kBoxH});
    // Each toggle, whether on or off, reads the class that is checked now. The two signals one
    // class change sends therefore both leave w20 and w21 on the new class's pattern.
    for (QRadioButton* op : {Op1, Op2, Op3})
        connect(op, &QRadioButton::toggled, this, [this] {
            const Pattern p = internalMinorPattern(selectedClass());
            w20->setPattern(p);
            w21->setPattern(p);
        });
    w22 = makeFormatBox(f, QStringLiteral("w22"), inch::kMmPattern, {kMmValue, kRowTop[2], kBoxW, kBoxH});
    signs(f, 2, QStringLiteral("+"), QStringLiteral("0"));
    w23 = makeFormatBox(f, QStringLiteral("w23"), inch::kMmPattern, {kMmTol, kRowTop[2], kTolW, kBoxH});

    label(f, QStringLiteral("牙形实际高度"), {4815, 270, 1080, 225});
    w24 = makeFormatBox(f, QStringLiteral("w24"), Pattern::Fixed2, {4995, 525, 780, kBoxH});
    label(f, QStringLiteral("刀尖宽度"), {4830, 870, 1080, 225});
    w25 = makeFormatBox(f, QStringLiteral("w25"), Pattern::Fixed2, {4995, 1110, 780, kBoxH});
    return f;
}

QWidget* Form20::buildWires() {
    QGroupBox* f = makeFrame(this, arrayName(QStringLiteral("Frame3"), 13), QStringLiteral("外螺纹三针测量M值"),
                             {180, 4965, 7770, 885});
    const int top = 405;
    label(f, QStringLiteral("优先三针"), {150, top + 30, 780, 225});
    // Text1 is a plain box. When threads per inch has no wire row, it, like Text5, keeps what the
    // user typed, and tableOrKept reads that.
    Text1 = makeBox(f, QStringLiteral("Text1"), {930, top, 720, 270});
    label(f, QStringLiteral("M值"), {1725, top + 30, 360, 225});
    Text2 = makeFormatBox(f, QStringLiteral("Text2"), inch::kMmPattern, {2085, top, 900, 270});
    centredLabel(f, QStringLiteral("0"), {3000, top - 60, 150, 195});
    centredLabel(f, QStringLiteral("-"), {3000, top + 135, 150, 195});
    // stageLimits fills Text4 and Text8 with a copy of w12, the external pitch tolerance in mm.
    Text4 = makeBox(f, QStringLiteral("Text4"), {3165, top, 690, 270});

    label(f, QStringLiteral("其次三针"), {4020, top + 30, 780, 225});
    Text5 = makeFormatBox(f, QStringLiteral("Text5"), inch::kMmPattern, {4800, top, 720, 270});
    label(f, QStringLiteral("M值"), {5595, top + 30, 360, 225});
    Text6 = makeFormatBox(f, QStringLiteral("Text6"), inch::kMmPattern, {5955, top, 900, 270});
    centredLabel(f, QStringLiteral("0"), {6870, top - 60, 150, 195});
    centredLabel(f, QStringLiteral("-"), {6870, top + 135, 150, 195});
    Text8 = makeBox(f, QStringLiteral("Text8"), {7035, top, 660, 270});
    return f;
}

QWidget* Form20::buildTapping() {
    QGroupBox* f =
        makeFrame(this, arrayName(QStringLiteral("Frame3"), 22), QStringLiteral("攻丝要素"), {6255, 5910, 1680, 3450});
    label(f, QStringLiteral("底孔直径"), {300, 480, 1080, 225});
    w29 = makeFormatBox(f, QStringLiteral("w29"), Pattern::Fixed1, {300, 750, 1080, 270});
    label(f, QStringLiteral("底孔深度"), {300, 1410, 1080, 225});
    w30 = makeFormatBox(f, QStringLiteral("w30"), Pattern::Fixed1, {300, 1680, 1080, 270});
    label(f, QStringLiteral("螺孔深度"), {300, 2340, 1080, 225});
    w31 = makeFormatBox(f, QStringLiteral("w31"), Pattern::Fixed1, {300, 2610, 1080, 270});
    return f;
}

void Form20::buildSeries() {
    QGroupBox* f =
        makeFrame(this, arrayName(QStringLiteral("Frame300"), 24), QStringLiteral("标准系列"), {6210, 135, 1725, 4830});
    QStringList sizes;
    // The list rows follow kSizes, so a row index is also the index of that size's text in
    // kSeriesTexts, which List111_Click shows.
    for (std::string_view s : kSizes) sizes << fromView(s);
    List111 = makeSizeList(f, QStringLiteral("List111"), {60, 300, 1605, 2790}, sizes, [this] { List111_Click(); });
    List111->setFont(songFont(10.5));
    // Items run down in columns, one column in view, scrolled sideways.
    List111->setFlow(QListView::TopToBottom);
    List111->setWrapping(true);
    List111->setResizeMode(QListView::Adjust);
    List111->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List111->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A column as wide as the list inside its border; the viewport takes
    // that width only when the list is first shown. A row a pixel taller
    // than its line, whose glyphs would touch the next row's.
    List111->setGridSize(QSize(List111->contentsRect().width(), List111->sizeHintForRow(0) + 1));

    txtText111 = makeTextArea(f, QStringLiteral("txtText111"), {60, 3120, 1605, 1665});
    breakLinesAtSeparators(txtText111);
    // The inner margin of a one-line box: with it the longest series
    // ("超细牙:24UNEF.", "其它系列:12UN.") fits a line.
    txtText111->document()->setDocumentMargin(2);
    setNavyOnWhite(txtText111, songFont(10.5));
}

// Op3 is tested first, and One is the fallback whenever neither Op3 nor Op2 is checked.
ThreadClass Form20::selectedClass() const {
    if (Op3->isChecked()) return ThreadClass::Three;
    if (Op2->isChecked()) return ThreadClass::Two;
    return ThreadClass::One;
}

void Form20::Command1_Click() {
    // Inputs: threads per inch first, by its leading number ("8牙" is 8),
    // then the size, each box by its leading number too (`1"` is 1) or
    // empty (0).
    Inputs in(results_);
    const std::optional<float> nRead = inch::readThreadsPerInchSingle(in, txtw4, Reading::Lenient);
    const std::optional<float> DRead = inch::readThreadSize(in, txtw1, txtw2, txtw3);
    // Both boxes are read before this check, so every unreadable box is recorded in the same
    // Inputs. The optionals are dereferenced only once in.ok() holds.
    if (!in.ok()) return;
    const float n = *nRead, D = *DRead;
    // The eight boxes that a too-large refusal or commit can point at; boxOf picks one of them
    // from what tooLargeInput reports.
    const inch::PressBoxes boxes{txtw1,
                                 txtw2,
                                 txtw3,
                                 txtw4,
                                 Text1,
                                 Text5,
                                 gauge_->box(inch::GaugeFrame::Role::GoTolerance),
                                 gauge_->box(inch::GaugeFrame::Role::NoGoTolerance)};
    // A threads per inch outside lengthOfEngagement's list gives an engagement of 0, which still
    // yields a T (for n = 13 it comes from D and P alone). An empty T refuses on the box that
    // tooLargeInput points to.
    const std::optional<float> T = baseTolerance(D, n, lengthOfEngagement(n, D));
    if (!T) return in.refuse(inch::boxOf(inch::tooLargeInput(D, n), boxes), notes::tooLarge());
    const ThreadClass cls = selectedClass();
    const Limits L = limits(cls, D, n, *T);
    // A pitch too coarse for the size refuses on the threads-per-inch box before anything is
    // staged.
    if (pitchTooCoarse(D, n, L)) return in.refuse(txtw4, notes::pitchTooCoarse());

    // From here on every result goes into plan. Nothing reaches the boxes before in.commit, so
    // each early return below drops the whole set.
    WritePlan plan(in);
    stageLimits(plan, D, n, L);

    // The gauge pitch tolerances and the wires come from tables by threads
    // per inch. Without a row such a box keeps only what the user typed
    // there, and the results are taken over that; otherwise it shows "--",
    // and so does every result that needs it.
    const inch::GaugeFrame::Tolerances gaugeTol =
        gauge_->readTolerances(in, plan, inch::gaugePitchToleranceMm(n, inch::GaugeColumn::Standard));
    // wr is empty for a threads per inch outside the wire table. tableOrKept then takes what Text1
    // or Text5 holds instead of a table value.
    const std::optional<Wires> wr = wires(n);
    const std::optional<double> preferred =
        tableOrKept(in, plan, Text1, wr ? std::optional(wr->preferred) : std::nullopt);
    const std::optional<double> second = tableOrKept(in, plan, Text5, wr ? std::optional(wr->second) : std::nullopt);
    // A typed wire or gauge tolerance that could not be read has already refused through in, so no
    // M value is worked from it.
    if (!in.ok()) return;
    // Both M values come from the class's external pitch diameter. stageOverWire writes each into
    // the box beside its wire box, and the gauge block uses only the preferred wire and the NO-GO
    // tolerance.
    const inch::ThreadMValues m = threadMValues(cls, D, n, *T, preferred, second);
    inch::stageOverWire(in, plan, Text2, Text1, m.preferred);
    inch::stageOverWire(in, plan, Text6, Text5, m.second);
    gauge_->stage(in, plan, gaugeBlock(cls, n, L, preferred, gaugeTol.noGo), Text1, gaugeTol);

    // Tapping data, whatever the class.
    const Tapping tp = tapping(D, n);
    plan.plain(w29, tp.drill);
    plan.plain(w30, tp.drillDepth);
    plan.plain(w31, tp.tappedDepth);

    // A result over a wire with no finite number has refused already.
    if (!in.ok()) return;
    // This time tooLargeInput also gets the two wires and the two gauge tolerances, besides D and
    // n; boxOf turns its answer into one of the eight boxes for commit.
    in.commit(plan, inch::boxOf(inch::tooLargeInput(D, n, {preferred, second, gaugeTol.go, gaugeTol.noGo}), boxes));
}

// Thread depths and tool tips, the limits of size of the class.
void Form20::stageLimits(WritePlan& plan, float D, float n, const Limits& L) {
    // The depths and the external minor depend only on threads per inch and size; every other
    // value comes from L.
    const Depths dp = depths(n);
    plan.plain(w14, dp.externalTip);
    plan.plain(w25, dp.internalTip);
    plan.plain(w13, dp.externalDepth);
    plan.plain(w24, dp.internalDepth);
    plan.plain(w34, externalMinorMm(D, n));
    // Only class 3 has majorMaxSingle, which is D kept as a float and written with plainSingle.
    // Classes 1 and 2 write majorMax, that is D less the allowance.
    if (L.majorMaxSingle)
        plan.plainSingle(w5, *L.majorMaxSingle);
    else
        plan.plain(w5, L.majorMax);
    plan.plain(w6, L.majorMin);
    plan.plain(w7, L.majorMaxMm);
    plan.plain(w8, L.majorTolMm);
    plan.plain(w9, L.pitchMax);
    plan.plain(w10, L.pitchMin);
    plan.plain(w11, L.pitchMaxMm);
    plan.plain(w12, L.pitchTolMm);
    // As in the external rows, the left box of each internal row takes the maximum and the right
    // box the minimum, and the mm box holds the minimum with a plus tolerance.
    plan.plain(w17, L.intPitchMin);
    plan.plain(w16, L.intPitchMax);
    plan.plain(w18, L.intPitchMinMm);
    plan.plain(w19, L.intPitchTolMm);
    plan.plain(w21, L.intMinorMin);
    plan.plain(w20, L.intMinorMax);
    plan.plain(w22, L.intMinorMinMm);
    plan.plain(w23, L.intMinorTolMm);
    plan.plain(w15, L.intMajorMinMm);
    // The three-wire M values' tolerance, as w12 shows it.
    plan.copy(Text4, w12);
    plan.copy(Text8, w12);
}

void Form20::Command6_Click(QPushButton* pressed) { printWindow(this, pressed); }

// When no row is selected, firstSelectedRow gives no row and seriesText falls back to its last
// text.
void Form20::List111_Click() { txtText111->setPlainText(fromView(seriesText(firstSelectedRow(List111)))); }
