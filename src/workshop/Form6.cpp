/*
 * Builds a window of six framed converters: an inch fraction to millimetres, two inch limits to
 * three toleranced millimetre forms, degrees-minutes-seconds to degrees and back, and degrees to
 * radians and back. Each calculate button runs a handler that reads the frame's input boxes, calls
 * a function from conversions.h and writes the frame's result boxes. The handlers follow one
 * order. They build an Inputs over the boxes they will write, read the entries, and stop early
 * when in.ok() is false. They finish through a WritePlan committed by in.commit, or through
 * showResult. The two degree frames also have clear buttons that empty all of their boxes.
 */
#include "workshop/Form6.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/formatbox.h"
#include "common/ui/keyboard.h"
#include "common/ui/linesketch.h"
#include "common/ui/refusal.h"
#include "common/ui/writeplan.h"
#include "workshop/conversions.h"

using namespace quorvil;

// Builds every frame's boxes first, because the wiring at the end of the constructor refers to the
// button and box pointers made here.
Form6::Form6() : ToolWindow(QStringLiteral("Form6"), QStringLiteral("18.公英制、角度转换"), 9300, 6570) {
    // Inch fraction: the numerator sits higher than the denominator, with a
    // slanted fraction bar between them.
    CaptionFrame* fraction =
        makeFrame(this, QStringLiteral("Frame4"), QStringLiteral("公英制尺寸转换小程序1"), {120, 120, 4320, 2100});
    // The bar runs from (1320, 1050) low on the left to (1410, 450) high on the right. It slants
    // between the numerator box text3000, whose top is at 420, and the denominator box text4000,
    // whose top is at 780.
    auto* bar = new LineSketch(fraction, {{1320, 1050, 1410, 450}});
    bar->setObjectName(arrayName(QStringLiteral("Line5"), 3));
    // Text1000 holds the whole inches, text3000 the numerator and text4000 the denominator.
    // Text2000 and Text1 receive the millimetres and the decimal inches.
    Text1000 = makeBox(fraction, QStringLiteral("Text1000"), {120, 600, 510, 300});
    makeLabel(fraction, arrayName(QStringLiteral("Label15"), 5), QStringLiteral("-"), {660, 623, 120, 255});
    text3000 = makeBox(fraction, QStringLiteral("text3000"), {780, 420, 510, 300});
    text4000 = makeBox(fraction, QStringLiteral("text4000"), {1440, 780, 510, 300});
    makeLabel(fraction, arrayName(QStringLiteral("Label25"), 0), QStringLiteral("英寸"), {1980, 803, 420, 255});
    makeLabel(fraction, arrayName(QStringLiteral("Label1"), 0), QStringLiteral("="), {2430, 443, 180, 255});
    Text2000 = makeFormatBox(fraction, QStringLiteral("Text2000"), Pattern::Fixed3, {2640, 420, 1140, 300});
    makeLabel(fraction, arrayName(QStringLiteral("Label1"), 29), QStringLiteral("mm"), {3810, 443, 420, 255});
    makeLabel(fraction, arrayName(QStringLiteral("Label1"), 27), QStringLiteral("="), {2430, 923, 180, 255});
    Text1 = makeFormatBox(fraction, QStringLiteral("Text1"), Pattern::Fixed3, {2640, 900, 1140, 300});
    makeLabel(fraction, arrayName(QStringLiteral("Label1"), 28), QStringLiteral("英寸"), {3810, 923, 420, 255});
    auto* inchFraction =
        makeButton(fraction, QStringLiteral("Command1000"), QStringLiteral("英制转公制"), {120, 1320, 1500, 375});
    makeNote(fraction, QStringLiteral("例:将1-2/3英寸转换成42.333毫米"), {120, 1770, 4080, 255},
             arrayName(QStringLiteral("Label1"), 21));

    // Inch range: two limits, three equivalent mm forms.
    CaptionFrame* range = makeFrame(this, arrayName(QStringLiteral("Frame2"), 0),
                                    QStringLiteral("公英制尺寸转换小程序2"), {120, 2340, 4320, 3150});
    makeLabel(range, QStringLiteral("Label5"), QStringLiteral("输入英制尺寸"), {120, 360, 1200, 255});
    qzv1 = makeBox(range, QStringLiteral("qzv1"), {120, 720, 900, 300});
    qzv2 = makeBox(range, QStringLiteral("qzv2"), {120, 1080, 900, 300});
    makeLabel(range, arrayName(QStringLiteral("Label25"), 1), QStringLiteral("英寸"), {360, 1440, 420, 255});
    makeLabel(range, arrayName(QStringLiteral("Label1"), 1), QStringLiteral("="), {1080, 923, 180, 255});
    // The six results form three rows that name the same limits: qzv3 + qzv6 is the lower limit
    // plus the range, qzv4 ± qzv7 is the mean plus or minus half the range, and qzv5 − qzv8 is the
    // upper limit minus the range. For 1.23 and 1.25 inches these are 1.23 + 0.02, 1.24 ± 0.01 and
    // 1.25 − 0.02, each converted to mm.
    qzv3 = makeFormatBox(range, QStringLiteral("qzv3"), Pattern::Fixed3, {1320, 540, 1140, 300});
    makeLabel(range, arrayName(QStringLiteral("Label5n"), 5), QStringLiteral("+"), {2490, 563, 240, 255});
    qzv6 = makeFormatBox(range, QStringLiteral("qzv6"), Pattern::Fixed3, {2760, 540, 1140, 300});
    qzv4 = makeFormatBox(range, QStringLiteral("qzv4"), Pattern::Fixed3, {1320, 900, 1140, 300});
    makeLabel(range, arrayName(QStringLiteral("Label5n"), 6), QStringLiteral("±"), {2490, 923, 240, 255});
    qzv7 = makeFormatBox(range, QStringLiteral("qzv7"), Pattern::Fixed3, {2760, 900, 1140, 300});
    qzv5 = makeFormatBox(range, QStringLiteral("qzv5"), Pattern::Fixed3, {1320, 1260, 1140, 300});
    makeLabel(range, arrayName(QStringLiteral("Label15"), 20), QStringLiteral("-"), {2520, 1283, 240, 255});
    qzv8 = makeFormatBox(range, QStringLiteral("qzv8"), Pattern::Fixed3, {2760, 1260, 1140, 300});
    makeLabel(range, arrayName(QStringLiteral("Label1"), 30), QStringLiteral("mm"), {2430, 1620, 420, 255});
    auto* inchRange =
        makeButton(range, QStringLiteral("Command4"), QStringLiteral("英制转公制"), {120, 2010, 1500, 375});
    makeNote(range, QStringLiteral("例:将外国图纸上1.23∽1.25英寸转换成我国图纸上使用的有上下偏差表达式."),
             {120, 2490, 4080, 480}, arrayName(QStringLiteral("Label1"), 22));

    // Degrees, minutes and seconds to degrees.
    CaptionFrame* toDegrees =
        makeFrame(this, arrayName(QStringLiteral("Frame1"), 0), QStringLiteral("角度转换1"), {4560, 120, 4620, 1860});
    makeLabel(toDegrees, arrayName(QStringLiteral("Label1"), 8), QStringLiteral("输入度角分"), {120, 330, 1200, 255});
    c1 = makeBox(toDegrees, QStringLiteral("c1"), {120, 630, 540, 300});
    makeLabel(toDegrees, arrayName(QStringLiteral("Label1"), 7), QStringLiteral("°"), {690, 653, 180, 255});
    c2 = makeBox(toDegrees, QStringLiteral("c2"), {870, 630, 540, 300});
    makeLabel(toDegrees, arrayName(QStringLiteral("Label1"), 2), QStringLiteral("′"), {1440, 653, 180, 255});
    c3 = makeBox(toDegrees, QStringLiteral("c3"), {1620, 630, 660, 300});
    makeLabel(toDegrees, arrayName(QStringLiteral("Label1"), 3), QStringLiteral("″"), {2310, 653, 180, 255});
    makeLabel(toDegrees, arrayName(QStringLiteral("Label1"), 4), QStringLiteral("="), {2490, 653, 180, 255});
    c44 = makeBox(toDegrees, QStringLiteral("c44"), {2670, 630, 1680, 300});
    makeLabel(toDegrees, arrayName(QStringLiteral("Label1"), 5), QStringLiteral("°"), {4380, 653, 180, 255});
    auto* dmsToDegrees =
        makeButton(toDegrees, QStringLiteral("Command101"), QStringLiteral("计算"), {120, 1050, 900, 375});
    auto* clearDms =
        makeButton(toDegrees, QStringLiteral("Command201"), QStringLiteral("清除"), {1140, 1050, 900, 375});
    makeNote(toDegrees, QStringLiteral("例:将8°5′8″转换成8.08555°"), {120, 1500, 4080, 255},
             arrayName(QStringLiteral("Label1"), 6));

    // Degrees to degrees, minutes and seconds.
    CaptionFrame* toDms =
        makeFrame(this, arrayName(QStringLiteral("Frame1"), 1), QStringLiteral("角度转换2"), {4560, 2100, 4620, 1860});
    makeLabel(toDms, arrayName(QStringLiteral("Label1"), 15), QStringLiteral("输入度"), {120, 330, 1200, 255});
    c440 = makeBox(toDms, QStringLiteral("c440"), {120, 630, 1020, 300});
    makeLabel(toDms, arrayName(QStringLiteral("Label1"), 10), QStringLiteral("°"), {1170, 653, 180, 255});
    makeLabel(toDms, arrayName(QStringLiteral("Label1"), 11), QStringLiteral("="), {1350, 653, 180, 255});
    c10 = makeBox(toDms, QStringLiteral("c10"), {1530, 630, 600, 300});
    makeLabel(toDms, arrayName(QStringLiteral("Label1"), 14), QStringLiteral("°"), {2160, 653, 180, 255});
    c20 = makeBox(toDms, QStringLiteral("c20"), {2340, 630, 540, 300});
    makeLabel(toDms, arrayName(QStringLiteral("Label1"), 13), QStringLiteral("′"), {2910, 653, 180, 255});
    // c30 is wider than c10 and c20 because dmsOfDegrees can give seconds with up to three
    // decimals.
    c30 = makeBox(toDms, QStringLiteral("c30"), {3090, 630, 1200, 300});
    makeLabel(toDms, arrayName(QStringLiteral("Label1"), 12), QStringLiteral("″"), {4320, 653, 180, 255});
    auto* degreesToDms = makeButton(toDms, QStringLiteral("Command121"), QStringLiteral("计算"), {120, 1050, 900, 375});
    auto* clearDegrees = makeButton(toDms, QStringLiteral("Command20"), QStringLiteral("清除"), {1140, 1050, 900, 375});
    makeNote(toDms, QStringLiteral("例:将8.08555°转换成8°5′8″"), {120, 1500, 4080, 255},
             arrayName(QStringLiteral("Label1"), 9));

    // Degrees to radians.
    CaptionFrame* toRadians =
        makeFrame(this, arrayName(QStringLiteral("Frame2"), 1), QStringLiteral("角度转换3"), {4560, 4080, 4620, 1410});
    makeLabel(toRadians, arrayName(QStringLiteral("Label1"), 20), QStringLiteral("输入度数"), {120, 330, 1200, 255});
    qzv55 = makeBox(toRadians, QStringLiteral("qzv55"), {120, 630, 1020, 300});
    makeLabel(toRadians, arrayName(QStringLiteral("Label1"), 19), QStringLiteral("°"), {1170, 653, 180, 255});
    makeLabel(toRadians, arrayName(QStringLiteral("Label1"), 18), QStringLiteral("="), {1380, 653, 180, 255});
    qzv66 = makeBox(toRadians, QStringLiteral("qzv66"), {1590, 630, 1800, 300});
    makeLabel(toRadians, arrayName(QStringLiteral("Label1"), 17), QStringLiteral("弧度"), {3450, 653, 420, 255});
    auto* radians = makeButton(toRadians, QStringLiteral("Command789"), QStringLiteral("计算"), {120, 990, 900, 300});
    makeNote(toRadians, QStringLiteral("例:将60°转换成1.047198弧度"), {1140, 1013, 3060, 255},
             arrayName(QStringLiteral("Label1"), 16));

    // Radians to degrees, one row across the window.
    CaptionFrame* toAngle =
        makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("角度转换4"), {120, 5610, 9060, 840});
    makeLabel(toAngle, arrayName(QStringLiteral("Label1"), 23), QStringLiteral("输入弧度"), {120, 383, 840, 255});
    x1 = makeBox(toAngle, QStringLiteral("x1"), {960, 360, 1200, 300});
    makeLabel(toAngle, arrayName(QStringLiteral("Label1"), 24), QStringLiteral("="), {2220, 383, 180, 255});
    x2 = makeFormatBox(toAngle, QStringLiteral("x2"), Pattern::Fixed3, {2430, 360, 1200, 300});
    makeLabel(toAngle, arrayName(QStringLiteral("Label1"), 25), QStringLiteral("°"), {3660, 383, 180, 255});
    auto* degrees = makeButton(toAngle, QStringLiteral("Command1"), QStringLiteral("计算"), {3960, 323, 900, 375});
    makeNote(toAngle, QStringLiteral("例:将弧度1.047198转换成60°"), {5040, 383, 3600, 255},
             arrayName(QStringLiteral("Label1"), 26));

    // Each connection uses this as its context, so it ends when the window is destroyed. Each
    // lambda only forwards to the matching handler.
    connect(inchFraction, &QPushButton::clicked, this, [this] { Command1000_Click(); });
    connect(inchRange, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(dmsToDegrees, &QPushButton::clicked, this, [this] { Command101_Click(); });
    connect(clearDms, &QPushButton::clicked, this, [this] { Command201_Click(); });
    connect(degreesToDms, &QPushButton::clicked, this, [this] { Command121_Click(); });
    connect(clearDegrees, &QPushButton::clicked, this, [this] { Command20_Click(); });
    connect(radians, &QPushButton::clicked, this, [this] { Command789_Click(); });
    connect(degrees, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Enter converts in the frame being typed in.
    enterPresses(inchFraction, {Text1000, text3000, text4000});
    enterPresses(inchRange, {qzv1, qzv2});
    enterPresses(dmsToDegrees, {c1, c2, c3});
    enterPresses(degreesToDms, {c440});
    enterPresses(radians, {qzv55});
    enterPresses(degrees, {x1});
    // Tab: frame by frame, what the user types, the buttons, then what they
    // show.
    tabOrder({Text1000, text3000, text4000, inchFraction, Text2000, Text1});
    tabOrder({qzv1, qzv2, inchRange, qzv3, qzv6, qzv4, qzv7, qzv5, qzv8});
    tabOrder({c1, c2, c3, dmsToDegrees, clearDms, c44});
    tabOrder({c440, degreesToDms, clearDegrees, c10, c20, c30});
    tabOrder({qzv55, radians, qzv66});
    tabOrder({x1, degrees, x2});
}

// Each conversion reads its boxes strictly; a result too large to show
// refuses at the largest number typed.

namespace {

// A compound entry (a mixed fraction, an angle in degrees, minutes and
// seconds) with every part empty holds no number to convert.
bool anyTyped(Inputs& in, std::initializer_list<QLineEdit*> parts) {
    for (QLineEdit* p : parts)
        if (!isBlank(p)) return true;
    // Refuses on the first part, which is the whole-inch or degrees box. parts must not be empty,
    // because its first element is dereferenced.
    in.refuse(*parts.begin(), notes::number());
    return false;
}

}  // namespace

void Form6::Command1000_Click() {
    // An empty whole counts as 0, and so does a fraction left empty.
    Inputs in({Text2000, Text1});
    // Runs before in.fraction because an empty part counts as 0. Without this check, a fraction
    // left entirely empty would convert to 0 inches instead of being refused.
    if (!anyTyped(in, {Text1000, text3000, text4000})) return;
    const std::optional<FractionParts> f = in.fraction(Text1000, text3000, text4000);
    // When in.fraction yields no value, the handler returns without building a plan.
    if (!f) return;
    // For 1, 2, 3 this is 1 + 2/3 = 1.6667 inches, shown as 42.333 mm and 1.667 in. A numerator of
    // 0 ignores the denominator, so 5-0/0 is 5 inches.
    const auto size = mixedFractionSize(f->whole, f->numerator, f->denominator);
    WritePlan plan(in);
    if (size) {
        plan.plain(Text2000, size->millimetres);
        plan.plain(Text1, size->inches);
    } else {
        // Reached when a nonzero numerator sits over a zero denominator, or when the inches or
        // their millimetres are not finite.
        plan.reject();
    }
    // Both branches pass through commit, so a rejection takes the same path as a result.
    in.commit(plan);
}

void Form6::Command4_Click() {
    Inputs in({qzv3, qzv4, qzv5, qzv6, qzv7, qzv8});
    // Both limits are read before the single in.ok() check, so *a and *b are dereferenced only
    // after both have read.
    const auto a = in.number(qzv1), b = in.number(qzv2);
    if (!in.ok()) return;
    // The order of the limits does not matter, because inchRangeMillimetres takes the smaller one
    // as the lower limit. Equal limits give a range and half of 0.
    const auto r = inchRangeMillimetres(*a, *b);
    WritePlan plan(in);
    if (r) {
        plan.plain(qzv4, r->mean);
        plan.plain(qzv7, r->half);
        plan.plain(qzv3, r->lower);
        plan.plain(qzv5, r->upper);
        plan.plain(qzv6, r->range);
        // The full range appears twice: after the lower limit as a plus deviation and after the
        // upper limit as a minus deviation.
        plan.plain(qzv8, r->range);
    } else {
        plan.reject();
    }
    in.commit(plan);
}

void Form6::Command101_Click() {
    // Any part left empty counts as 0: 30°15′ without seconds, 0°30′ without
    // degrees. The sign of an angle stands before its degrees and holds for
    // the minutes and seconds too (-0 carries it: -0° 30′ is -0.5°); a minus
    // before the minutes as well would flip them back (-8° -5′ -8″ gave
    // -7.914 for -8.086), so minutes and seconds are never negative.
    Inputs in({c44});
    if (!anyTyped(in, {c1, c2, c3})) return;
    const auto d = in.part(c1), m = in.part(c2), sec = in.part(c3);
    // These checks run only for parts that read. The following in.ok() covers both read failures
    // and these requirements before d, m and sec are dereferenced.
    if (m) in.require(*m >= 0, c2, notes::notNegative());
    if (sec) in.require(*sec >= 0, c3, notes::notNegative());
    if (!in.ok()) return;
    // 8°5′8″ gives 8 + 5/60 + 8/3600 = 8.085556 degrees.
    showResult(in, c44, degreesOfDms(*d, *m, *sec));
}

void Form6::Command201_Click() {
    // Empties the inputs and the result together, so no old degrees stay beside new entries.
    for (QLineEdit* b : {c1, c2, c3, c44}) b->clear();
}

void Form6::Command121_Click() {
    Inputs in({c10, c20, c30});
    const auto x = in.number(c440);
    if (!in.ok()) return;
    // Works on the magnitude. 60.5 gives 60°30′0″, while -0.5 gives 0°30′0″ with negative set,
    // which dmsDegreesText writes as -0.
    const auto dms = dmsOfDegrees(*x);
    WritePlan plan(in);
    // The degrees go as text, to keep the sign of an angle above -1°.
    if (dms && showable(dms->degrees)) {
        plan.text(c10, QString::fromStdString(dmsDegreesText(*dms)));
        plan.plain(c20, dms->minutes);
        plan.plain(c30, dms->seconds);
    } else {
        plan.reject();
    }
    in.commit(plan);
}

void Form6::Command20_Click() {
    // Clears this frame's three results together with its input c440.
    for (QLineEdit* b : {c10, c20, c30, c440}) b->clear();
}

void Form6::Command789_Click() {
    Inputs in({qzv66});
    const auto degrees = in.number(qzv55);
    if (!in.ok()) return;
    // 60 gives 60 × 3.1415926 / 180 = 1.0471975 radians.
    showResult(in, qzv66, radiansOfDegrees(*degrees));
}

void Form6::Command1_Click() {
    Inputs in({x2});
    const auto radians = in.number(x1);
    if (!in.ok()) return;
    // 1.047198 gives about 60.0000066, which the three-decimal box x2 shows as 60.000.
    showResult(in, x2, degreesOfRadians(*radians));
}
