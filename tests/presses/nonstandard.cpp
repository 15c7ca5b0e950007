// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

namespace {

// Boxes named `prefix` followed by first .. last.
QStringList numbered(const QString& prefix, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n) names << prefix + QString::number(n);
    return names;
}

}  // namespace

PressCases nonstandardPresses() {
    // clang-format off
    const Notes n;
    PressCases c;

    // Form19: the metric tab writes w3 to w41, the trapezoidal tab txtT3 to
    // txtT34, txtT40 and txtT41.
    const QStringList metric = numbered(QStringLiteral("w"), 3, 41);
    QStringList metricButWires = metric;
    metricButWires.removeAll(QStringLiteral("w15"));
    metricButWires.removeAll(QStringLiteral("w19"));
    const QStringList trap = numbered(QStringLiteral("txtT"), 3, 34) + QStringList{"txtT40", "txtT41"};
    const QStringList m16{"tab:SSTab1=0", "w1=16", "w2=2", "click:Command1"};
    const QStringList tr36{"tab:SSTab1=1", "txtt1=36", "txtT2=6", "click:Command2"};
    // M10x0.9 has no wire row: the wires are the user's.
    const QStringList m10typedWires{"tab:SSTab1=0", "w1=10", "w2=0.9", "w15=0.866", "w19=1.008", "click:Command1"};
    // M20x6 has no wire row either: the wire boxes show "--" until typed into.
    const QStringList m20x6{"tab:SSTab1=0", "w1=20", "w2=6", "click:Command1"};
    const QStringList worm{"txtdf=22.4", "txtmc=2", "txtz1=1", "click:Command2"};
    const QStringList wormResults{"txtd0", "txtm5", "txttn", "txtan", "txth",  "txtsn",  "txtq",   "txtText1", "txtde1",
                                  "txtsc", "txtdi1", "txtf", "txtw",  "txthx", "txtc10", "txtc20", "txtc30"};
    // Form8: every frame of both tabs answered, the tab of the press in
    // front; a press that read another frame's boxes would find numbers there.
    const QStringList mmFrames{"tab:SSTab1=0", "sz1=1.5", "sz2=60", "click:Command3",
                               "sz4=2", "sz5=60", "sz6=1.157", "sz7=18.701", "click:Command2"};
    const QStringList tpiFrames{"tab:SSTab1=1", "sz10=8", "sz20=60", "click:Command6",
                                "sz40=8", "sz50=60", "sz60=1.833", "sz70=18", "click:Command5"};
    const QStringList bestMm = tpiFrames + mmFrames, overMm = bestMm;
    const QStringList bestTpi = mmFrames + tpiFrames, overTpi = bestTpi;

    c.refusals = {
        {"Form8", bestMm, {"sz2=0", "click:Command3"}, "sz2", n.nonZero, {"sz3"}},
        // An angle typed other than 0 that reads as 0 is too small, not 0.
        {"Form8", bestMm, {"sz2=1e-330", "click:Command3"}, "sz2", n.tooSmall, {"sz3"}},
        {"Form8", bestMm, {"sz2=-1e-330", "click:Command3"}, "sz2", n.tooSmall, {"sz3"}},
        {"Form8", bestMm, {"sz1=-1.5", "click:Command3"}, "sz1", n.positive, {"sz3"}},
        {"Form8", bestMm, {"sz1=1e300", "click:Command3"}, "sz1", n.tooLarge, {"sz3"}},
        // So few threads per inch that the pitch is beyond any number, or
        // too large to compute a wire with: the pitch is too coarse.
        {"Form8", bestTpi, {"sz10=1e-310", "click:Command6"}, "sz10", n.pitchTooCoarse, {"sz30"}},
        {"Form8", bestTpi, {"sz10=1e-50", "click:Command6"}, "sz10", n.pitchTooCoarse, {"sz30"}},
        // Read as 0, yet typed above 0: as few threads as 1e-50, not none.
        {"Form8", bestTpi, {"sz10=1e-330", "click:Command6"}, "sz10", n.pitchTooCoarse, {"sz30"}},
        {"Form8", overTpi, {"sz40=1e-330", "click:Command5"}, "sz40", n.pitchTooCoarse, {"sz80"}},
        {"Form8", overMm, {"sz7=1e-330", "click:Command2"}, "sz7", n.tooSmall, {"sz8"}},
        {"Form8", overTpi, {"sz40=1e-50", "click:Command5"}, "sz40", n.pitchTooCoarse, {"sz80"}},
        {"Form8", bestTpi, {"sz10=0", "click:Command6"}, "sz10", n.positive, {"sz30"}},
        {"Form8", bestTpi, {"sz10=1e-14", "click:Command6"}, "sz10", n.pitchTooCoarse, {"sz30"}},
        {"Form8", overTpi, {"sz40=1e-14", "click:Command5"}, "sz40", n.pitchTooCoarse, {"sz80"}},
        {"Form8", overMm, {"sz4=1e16", "click:Command2"}, "sz4", n.tooLarge, {"sz8"}},
        {"Form8", overMm, {"sz6=abc", "click:Command2"}, "sz6", n.number, {"sz8"}},
        {"Form8", overMm, {"sz4=-2", "click:Command2"}, "sz4", n.positive, {"sz8"}},
        {"Form8", overMm, {"sz7=0", "click:Command2"}, "sz7", n.positive, {"sz8"}},
        {"Form8", overMm, {"sz7=1e15", "click:Command2"}, "sz7", n.tooLarge, {"sz8"}},
        {"Form8", overTpi, {"sz40=-8", "click:Command5"}, "sz40", n.positive, {"sz80"}},
        {"Form8", overTpi, {"sz70=-18", "click:Command5"}, "sz70", n.positive, {"sz80"}},
        {"Form8", bestMm, {"sz1=", "click:Command3"}, "sz1", n.number, {"sz3"}},
        {"Form8", bestMm, {"sz1=1.5mm", "click:Command3"}, "sz1", n.number, {"sz3"}},
        {"Form8", bestMm, {"sz1=1,5", "click:Command3"}, "sz1", n.decimalPoint, {"sz3"}},
        {"Form8", bestMm, {"sz1=0", "click:Command3"}, "sz1", n.positive, {"sz3"}},
        {"Form8", bestMm, {"sz1=2e15", "click:Command3"}, "sz1", n.tooLarge, {"sz3"}},
        {"Form8", bestMm, {"sz1=1e308", "sz2=179", "click:Command3"}, "sz1", n.tooLarge, {"sz3"}},
        {"Form8", bestTpi, {"sz10=-8", "click:Command6"}, "sz10", n.positive, {"sz30"}},
        {"Form8", bestTpi, {"sz10=-", "click:Command6"}, "sz10", n.number, {"sz30"}},
        {"Form8", overMm, {"sz6=", "click:Command2"}, "sz6", n.number, {"sz8"}},
        {"Form8", overMm, {"sz5=0", "click:Command2"}, "sz5", n.nonZero, {"sz8"}},
        // An angle so small that its cotangent alone is too large to show.
        {"Form8", overMm, {"sz5=1e-14", "click:Command2"}, "sz5", n.tooLarge, {"sz8"}},
        {"Form8", overMm, {"sz5=1e-320", "click:Command2"}, "sz5", n.tooLarge, {"sz8"}},
        {"Form8", overMm, {"sz4=1", "sz6=1e308", "sz7=1.5e308", "click:Command2"}, "sz7", n.tooLarge, {"sz8"}},
        {"Form8", overTpi, {"sz40=0", "click:Command5"}, "sz40", n.positive, {"sz80"}},
        {"Form8", overTpi, {"sz70=", "click:Command5"}, "sz70", n.number, {"sz80"}},

        {"Form11", worm, {"txtmc=0", "click:Command2"}, "txtmc", n.positive, wormResults},
        // The starts are a count: no unit; the module and diameter millimetres.
        {"Form11", worm, {"txtz1=2mm", "click:Command2"}, "txtz1", n.wrongUnit, wormResults},
        {"Form11", worm, {"txtz1=1ｍｍ", "click:Command2"}, "txtz1", n.wrongUnit, wormResults},
        // "条" is the shop's hundredth of a millimetre, a unit in any box.
        {"Form11", worm, {"txtz1=2条", "click:Command2"}, "txtz1", n.wrongUnit, wormResults},
        {"Form11", worm, {"txtdf=22.4in", "click:Command2"}, "txtdf", n.wrongUnit, wormResults},
        {"Form11", worm, {"txtmc=-2", "click:Command2"}, "txtmc", n.positive, wormResults},
        {"Form11", worm, {"txtdf=-22.4", "click:Command2"}, "txtdf", n.positive, wormResults},
        {"Form11", worm, {"txtdf=22,4", "click:Command2"}, "txtdf", n.decimalPoint, wormResults},
        {"Form11", worm, {"txtz1=", "click:Command2"}, "txtz1", n.number, wormResults},
        {"Form11", worm, {"txtdf=1e16", "click:Command2"}, "txtdf", n.tooLarge, wormResults},
        // A worm has at least one start (-1.5 showed a lead angle of -8 22 19).
        {"Form11", worm, {"txtz1=-1.5", "click:Command2"}, "txtz1", n.positive, wormResults},
        {"Form11", worm, {"txtz1=0", "click:Command2"}, "txtz1", n.positive, wormResults},
        // d1 3.5 and m 2.5 gave a root diameter of -2.5.
        {"Form11", worm, {"txtdf=3.5", "txtmc=2.5", "click:Command2"}, "txtmc", n.moduleTooLarge, wormResults},
        // A root diameter of 0 or less comes before any result too large.
        {"Form11", worm, {"txtmc=1e15", "click:Command2"}, "txtmc", n.moduleTooLarge, wormResults},
        // Too small for single precision: held as 0, but typed above 0.
        {"Form11", worm, {"txtmc=1e-50", "click:Command2"}, "txtmc", n.tooSmall, wormResults},
        {"Form11", worm, {"txtdf=1e-50", "click:Command2"}, "txtdf", n.tooSmall, wormResults},
        {"Form11", worm, {"txtmc=-1e-50", "click:Command2"}, "txtmc", n.positive, wormResults},
        // Read leniently ("2mm" is 2), yet what a user reads as part of the
        // number refuses: d1 "1/2" read as 1 was "模数过大" at the module.
        {"Form11", worm, {"txtdf=1/2", "click:Command2"}, "txtdf", n.decimalFraction, wormResults},
        {"Form11", worm, {"txtmc=1 1/2", "click:Command2"}, "txtmc", n.decimalFraction, wormResults},
        {"Form11", worm, {"txtz1=１", "click:Command2"}, "txtz1", n.otherSigns, wormResults},
        {"Form11", worm, {"txtdf=22 4", "click:Command2"}, "txtdf", n.innerBlank, wormResults},
        {"Form11", worm, {"txtdf=22。4", "click:Command2"}, "txtdf", n.decimalPoint, wormResults},
        {"Form11", worm, {"txtdf=0", "click:Command2"}, "txtdf", n.positive, wormResults},
        {"Form11", worm, {"txtdf=-35.5", "txtmc=1.5", "txtz1=4", "click:Command2"}, "txtdf", n.positive, wormResults},
        // The module is read first.
        {"Form11", worm, {"txtdf=", "txtmc=", "txtz1=", "click:Command2"}, "txtmc", n.number, wormResults},
        {"Form11", worm, {"txtdf=abc", "txtmc=m2", "click:Command2"}, "txtmc", n.number, wormResults},
        {"Form11", worm, {"txtdf=1e39", "click:Command2"}, "txtdf", n.tooLarge, wormResults},
        // The quotient d1 / m beyond single precision, or too large to show.
        {"Form11", worm, {"txtdf=1e10", "txtmc=1e-30", "click:Command2"}, "txtmc", n.tooLarge, wormResults},
        {"Form11", worm, {"txtdf=1e10", "txtmc=1e-6", "click:Command2"}, "txtmc", n.tooLarge, wormResults},

        {"Form19", m16, {"w1=M16", "click:Command1"}, "w1", n.number, metric},
        {"Form19", m16, {"w1=-16", "click:Command1"}, "w1", n.positive, metric},
        {"Form19", m16, {"w2=0", "click:Command1"}, "w2", n.positive, metric},
        {"Form19", m16, {"w2=1e100", "click:Command1"}, "w2", n.pitchTooCoarse, metric},
        {"Form19", m16, {"w1=1e300", "click:Command1"}, "w1", n.tooLarge, metric},
        // The wires the user typed stay; the press reads them and refuses.
        {"Form19", m10typedWires, {"w19=1,0", "click:Command1"}, "w19", n.decimalPoint, metricButWires},
        {"Form19", m10typedWires, {"w15=1e300", "click:Command1"}, "w15", n.tooLarge, metricButWires},
        // A wire so large that its M value cannot be shown.
        {"Form19", m10typedWires, {"w19=1e308", "click:Command1"}, "w19", n.tooLarge, metricButWires},
        // A wire is a size above 0.
        {"Form19", m20x6, {"keys:w15=-1", "click:Command1"}, "w15", n.positive, metric},
        // Typed above 0, the wire shows .000 once formatted: too small, not 0.
        {"Form19", m20x6, {"keys:w15=0.0004", "click:Command1"}, "w15", n.tooSmall, metric},
        {"Form19", m20x6, {"keys:w15=0.0000", "click:Command1"}, "w15", n.positive, metric},
        {"Form19", m10typedWires, {"keys:w19=1e-330", "click:Command1"}, "w19", n.tooSmall, metricButWires},
        {"Form19", m10typedWires, {"w19=0", "click:Command1"}, "w19", n.positive, metricButWires},
        {"Form19", m20x6, {"keys:w15=0", "click:Command1"}, "w15", n.positive, metric},
        {"Form19", m10typedWires, {"w19=-1", "click:Command1"}, "w19", n.positive, metricButWires},
        // Typed key by key, the wire refused stays as typed, not formatted
        // into a number of 104 characters.
        {"Form19", m20x6, {"keys:w15=1e99", "click:Command1"}, "w15", n.tooLarge, metric},
        {"Form19", m16, {"w1=", "click:Command1"}, "w1", n.number, metric},
        {"Form19", m16, {"w2=", "click:Command1"}, "w2", n.number, metric},
        {"Form19", m16, {"w2=2mm", "click:Command1"}, "w2", n.number, metric},
        {"Form19", m16, {"w2=1,5", "click:Command1"}, "w2", n.decimalPoint, metric},
        // Strict on this tab, lenient on the other: the same text, the same
        // note (below, "36 000" and "3/2" on the trapezoidal tab).
        {"Form19", m16, {"w1=16 000", "click:Command1"}, "w1", n.innerBlank, metric},
        {"Form19", m16, {"w2=3/2", "click:Command1"}, "w2", n.decimalFraction, metric},
        {"Form19", m16, {"w2=-1", "click:Command1"}, "w2", n.positive, metric},
        {"Form19", m16, {"w1=0", "click:Command1"}, "w1", n.positive, metric},
        {"Form19", m16, {"w1=1e15", "click:Command1"}, "w1", n.tooLarge, metric},
        {"Form19", m16, {"w1=1e400", "click:Command1"}, "w1", n.tooLarge, metric},
        {"Form19", m16, {"w1=1.5e308", "click:Command1"}, "w1", n.tooLarge, metric},
        // The major-diameter tolerance over so fine a pitch is too large to show.
        {"Form19", m16, {"w2=1e-40", "click:Command1"}, "w2", n.tooLarge, metric},
        // Every double result finite, but the single-precision tolerance S not.
        {"Form19", m16, {"w1=2e100", "w2=1e100", "click:Command1"}, "w1", n.tooLarge, metric},
        {"Form19", m16, {"w2=1e308", "click:Command1"}, "w2", n.pitchTooCoarse, metric},
        {"Form19", tr36, {"txtT2=1,5", "click:Command2"}, "txtT2", n.decimalPoint, trap},
        {"Form19", tr36, {"txtt1=", "click:Command2"}, "txtt1", n.number, trap},
        {"Form19", tr36, {"txtt1=36\"", "click:Command2"}, "txtt1", n.wrongUnit, trap},
        {"Form19", tr36, {"txtT2=6tpi", "click:Command2"}, "txtT2", n.wrongUnit, trap},
        {"Form19", tr36, {"txtt1=0", "click:Command2"}, "txtt1", n.positive, trap},
        {"Form19", tr36, {"txtt1=-36", "click:Command2"}, "txtt1", n.positive, trap},
        {"Form19", tr36, {"txtt1=1e39", "click:Command2"}, "txtt1", n.tooLarge, trap},
        {"Form19", tr36, {"txtt1=1e20", "click:Command2"}, "txtt1", n.tooLarge, trap},
        {"Form19", tr36, {"txtT2=", "click:Command2"}, "txtT2", n.number, trap},
        {"Form19", tr36, {"txtt1=Tr36", "click:Command2"}, "txtt1", n.number, trap},
        {"Form19", tr36, {"txtt1=mm", "click:Command2"}, "txtt1", n.number, trap},
        {"Form19", tr36, {"txtT2=abc", "click:Command2"}, "txtT2", n.number, trap},
        // Read leniently, yet a decimal comma is no end of a number: 6,0 is not 6.
        {"Form19", tr36, {"txtT2=6,0", "click:Command2"}, "txtT2", n.decimalPoint, trap},
        {"Form19", tr36, {"txtT2=0", "click:Command2"}, "txtT2", n.positive, trap},
        // Too small for single precision: held as 0, but typed above 0.
        {"Form19", tr36, {"txtT2=1e-50", "click:Command2"}, "txtT2", n.tooSmall, trap},
        {"Form19", tr36, {"txtt1=1e-50", "click:Command2"}, "txtt1", n.tooSmall, trap},
        {"Form19", tr36, {"txtt1=-1e-50", "click:Command2"}, "txtt1", n.positive, trap},
        // Read leniently, yet what a user reads as part of the number
        // refuses: "36 000" read as 36, "1 1/2" as 1, "３６" as nothing.
        {"Form19", tr36, {"txtt1=36 000", "click:Command2"}, "txtt1", n.innerBlank, trap},
        {"Form19", tr36, {"txtT2=1 1/2", "click:Command2"}, "txtT2", n.decimalFraction, trap},
        {"Form19", tr36, {"txtT2=3/2", "click:Command2"}, "txtT2", n.decimalFraction, trap},
        {"Form19", tr36, {"txtt1=３６", "click:Command2"}, "txtt1", n.otherSigns, trap},
        {"Form19", tr36, {"txtT2=0mm", "click:Command2"}, "txtT2", n.positive, trap},
        {"Form19", tr36, {"txtT2=-6", "click:Command2"}, "txtT2", n.positive, trap},
        {"Form19", tr36, {"txtt1=1e400", "click:Command2"}, "txtt1", n.tooLarge, trap},
        {"Form19", tr36, {"txtT2=1e39", "click:Command2"}, "txtT2", n.tooLarge, trap},
        // Both within the single range, the results too large to show.
        {"Form19", tr36, {"txtt1=1e15", "click:Command2"}, "txtt1", n.tooLarge, trap},
        {"Form19", tr36, {"txtt1=3.4e38", "txtT2=3e38", "click:Command2"}, "txtt1", n.tooLarge, trap},
        {"Form19", tr36, {"txtT2=3e38", "click:Command2"}, "txtT2", n.pitchTooCoarse, trap},
        // A pitch that leaves no pitch or minor diameter (M3x6 had a minor
        // diameter of -3.495), on either tab.
        {"Form19", m16, {"w1=3", "w2=6", "click:Command1"}, "w2", n.pitchTooCoarse, metric},
        {"Form19", tr36, {"txtt1=3", "txtT2=6", "click:Command2"}, "txtT2", n.pitchTooCoarse, trap},
        {"Form19", tr36, {"txtt1=2", "txtT2=1.5", "click:Command2"}, "txtT2", n.pitchTooCoarse, trap},
    };

    // Form8: a thread angle lies between 0° and 180° (270 gave a best wire
    // of -2.245, 180 one of 34267.426); a wire is a size (-1.5 gave M
    // 4.634); threads per inch as every inch window reads them.
    const QStringList bestMmResult{"sz3"}, bestTpiResult{"sz30"}, overMmResult{"sz8"}, overTpiResult{"sz80"};
    c.refusals += {
        {"Form8", bestMm, {"sz2=270", "click:Command3"}, "sz2", n.angleRange, bestMmResult},
        {"Form8", bestMm, {"sz2=180", "click:Command3"}, "sz2", n.angleRange, bestMmResult},
        {"Form8", bestMm, {"sz2=-60", "click:Command3"}, "sz2", n.angleRange, bestMmResult},
        {"Form8", bestMm, {"sz1=1", "sz2=1.7e308", "click:Command3"}, "sz2", n.angleRange, bestMmResult},
        {"Form8", bestTpi, {"sz20=270", "click:Command6"}, "sz20", n.angleRange, bestTpiResult},
        {"Form8", bestTpi, {"sz20=0", "click:Command6"}, "sz20", n.nonZero, bestTpiResult},
        {"Form8", bestTpi, {"sz10=1e99", "click:Command6"}, "sz10", n.tooLarge, bestTpiResult},
        {"Form8", bestTpi, {"sz10=1e300", "click:Command6"}, "sz10", n.tooLarge, bestTpiResult},
        {"Form8", overMm, {"sz5=270", "click:Command2"}, "sz5", n.angleRange, overMmResult},
        {"Form8", overMm, {"sz5=180", "click:Command2"}, "sz5", n.angleRange, overMmResult},
        {"Form8", overMm, {"sz5=-60", "click:Command2"}, "sz5", n.angleRange, overMmResult},
        {"Form8", overMm, {"sz6=-1.5", "click:Command2"}, "sz6", n.positive, overMmResult},
        {"Form8", overMm, {"sz6=0", "click:Command2"}, "sz6", n.positive, overMmResult},
        {"Form8", overTpi, {"sz50=180", "click:Command5"}, "sz50", n.angleRange, overTpiResult},
        {"Form8", overTpi, {"sz60=-1.5", "click:Command5"}, "sz60", n.positive, overTpiResult},
        {"Form8", overTpi, {"sz40=1e99", "click:Command5"}, "sz40", n.tooLarge, overTpiResult},
        {"Form8", overTpi, {"sz40=1e300", "click:Command5"}, "sz40", n.tooLarge, overTpiResult},
    };

    // Each tab or frame presses its own button; the result boxes are read
    // by no press (the metric wires are, where the table has no row).
    const QStringList metricTab{"tab:SSTab1=0"}, trapTab{"tab:SSTab1=1"};
    const QStringList mmTab{"tab:SSTab1=0"}, tpiTab{"tab:SSTab1=1"};
    c.enter = {
        {"Form19", metricTab, "w1", "Command1"},
        {"Form19", metricTab, "w2", "Command1"},
        {"Form19", metricTab, "w15", "Command1"},
        {"Form19", metricTab, "w19", "Command1"},
        {"Form19", metricTab, "w16", ""},
        {"Form19", metricTab, "w32", ""},
        {"Form19", trapTab, "txtt1", "Command2"},
        {"Form19", trapTab, "txtT2", "Command2"},
        {"Form19", trapTab, "txtT15", ""},
        {"Form19", trapTab, "txtT16", ""},
        {"Form8", mmTab, "sz1", "Command3"},
        {"Form8", mmTab, "sz2", "Command3"},
        {"Form8", mmTab, "sz4", "Command2"},
        {"Form8", mmTab, "sz7", "Command2"},
        {"Form8", tpiTab, "sz10", "Command6"},
        {"Form8", tpiTab, "sz20", "Command6"},
        {"Form8", tpiTab, "sz50", "Command5"},
        {"Form8", tpiTab, "sz60", "Command5"},
        {"Form11", {}, "txtdf", "Command2"},
        {"Form11", {}, "txtmc", "Command2"},
        {"Form11", {}, "txtz1", "Command2"},
    };
    c.firstInputs = {
        {"Form8", "sz10"},
        {"Form11", "txtdf"},
        {"Form19", "w1"},
    };
    c.tabChains = {
        {"Form11", {}, {"txtdf", "txtmc", "txtz1", "Command2", "Command1", "txtde1"}},
        // Each tab: the size, the external and internal class, the commands,
        // then the results.
        {"Form19", {"tab:SSTab1=0"}, {"w1", "w2", "Op1", "Op4", "Command1", "Command8", "w3"}},
        {"Form19", {"tab:SSTab1=1"}, {"txtt1", "txtT2", "Op7e", "Op7", "Command2", "Command4", "txtT3"}},
    };
    // Form8: each frame's inputs, its buttons, its result; the wire list last.
    c.tabChains += {
        {"Form8",
         {},
         {"sz10", "sz20", "Command6", "sz30", "sz40", "sz50", "sz60", "sz70", "Command4", "Command5", "sz80",
          "txtw27"}},
        {"Form8",
         {"tab:SSTab1=0"},
         {"sz1", "sz2", "Command3", "sz3", "sz4", "sz5", "sz6", "sz7", "Command1", "Command2", "sz8", "Combo1"}},
    };
    return c;
    // clang-format on
}

}  // namespace quorvil::test
