// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

namespace {

// Every box the calculation of Form20 writes.
// clang-format off
const QStringList kForm20Results = {
    "w5",  "w6",  "w7",  "w8",  "w9",  "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20",
    "w21", "w22", "w23", "w24", "w25", "w34", "w29", "w30", "w31", "w32", "w33",
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10", "Text11",
    "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A10", "A11", "A12", "A13"};
// clang-format on

// The results but the boxes the user typed into, which keep their text.
QStringList resultsBut(const QStringList& typed) {
    QStringList r = kForm20Results;
    for (const QString& t : typed) r.removeAll(t);
    return r;
}

}  // namespace

PressCases unifiedPresses() {
    const Notes n;
    PressCases c;
    const QStringList good{"txtw1=1", "txtw4=8", "click:Command1"};
    const QStringList all = resultsBut({});
    c.refusals = {
        {"Form20", good, {"txtw4=", "click:Command1"}, "txtw4", n.number, all},
        {"Form20", good, {"txtw1=1,5", "click:Command1"}, "txtw1", n.decimalPoint, all},
        {"Form20", good, {"txtw4=0", "click:Command1"}, "txtw4", n.positive, all},
        {"Form20", good, {"txtw4=-8", "click:Command1"}, "txtw4", n.positive, all},
        {"Form20", good, {"txtw1=0", "click:Command1"}, "txtw1", n.positive, all},
        {"Form20", good, {"txtw2=3", "txtw3=0", "click:Command1"}, "txtw3", n.denominator, all},
        {"Form20", good, {"txtw1=1e39", "click:Command1"}, "txtw1", n.tooLarge, all},
        // A fraction of an inch has no sign of its own: 1 with 1/-2 is no 1-1/2.
        {"Form20", good, {"txtw2=1", "txtw3=-2", "click:Command1"}, "txtw3", n.notNegative, all},
        {"Form20", good, {"txtw2=-1", "txtw3=2", "click:Command1"}, "txtw2", n.notNegative, all},
        // -1 and 3/2 is -1 3/2, no size (it read as 1/2 inch).
        {"Form20", good, {"txtw1=-1", "txtw2=3", "txtw3=2", "click:Command1"}, "txtw1", n.positive, all},
        // And -0 and 3/4 is -3/4 (it read as 3/4 inch).
        {"Form20", good, {"txtw1=-0", "txtw2=3", "txtw3=4", "click:Command1"}, "txtw1", n.positive, all},
        // A pitch that leaves no minor diameter: 1/4-4 would show w34 -1.211.
        {"Form20", good, {"txtw1=", "txtw2=1", "txtw3=4", "txtw4=4", "click:Command1"}, "txtw4", n.pitchTooCoarse, all},
        {"Form20", good, {"txtw4=1e-14", "click:Command1"}, "txtw4", n.pitchTooCoarse, all},
        // So many threads per inch that the pitch vanishes, or so few that
        // it has no value: too coarse for a thread.
        {"Form20", good, {"txtw4=1e99", "click:Command1"}, "txtw4", n.tooLarge, all},
        {"Form20", good, {"txtw4=1e300", "click:Command1"}, "txtw4", n.tooLarge, all},
        {"Form20", good, {"txtw4=1e-50", "click:Command1"}, "txtw4", n.pitchTooCoarse, all},
        // Read as 0, yet typed above 0: as few threads as 1e-50, not none.
        {"Form20", good, {"txtw4=1e-330", "click:Command1"}, "txtw4", n.pitchTooCoarse, all},
        // Read leniently ("8牙" is 8), yet what a user reads as part of the
        // number refuses: "8/2" read as 8, "１２" as no number at all.
        {"Form20", good, {"txtw4=8/2", "click:Command1"}, "txtw4", n.decimalFraction, all},
        {"Form20", good, {"txtw4=１２", "click:Command1"}, "txtw4", n.otherSigns, all},
        {"Form20", good, {"txtw4=1 3", "click:Command1"}, "txtw4", n.innerBlank, all},
        // Nor is it cut short: "0.0.1", read as 0.0, was a pitch too coarse.
        {"Form20", good, {"txtw4=0.0.1", "click:Command1"}, "txtw4", n.number, all},
        // A size that single precision holds as 0 is too small, not 0: at the
        // whole inches, or at the numerator of a fraction too small.
        {"Form20", good, {"txtw1=1e-50", "click:Command1"}, "txtw1", n.tooSmall, all},
        {"Form20", good, {"txtw1=0", "txtw2=1e-50", "txtw3=1", "click:Command1"}, "txtw2", n.tooSmall, all},
        // Results too large to show, refused at the input they come from.
        {"Form20", good, {"txtw1=1e14", "click:Command1"}, "txtw1", n.tooLarge, all},
        {"Form20", good, {"txtw4=3", "Text1=1e15", "click:Command1"}, "Text1", n.tooLarge, resultsBut({"Text1"})},
        // Without a row the press reads the wire or tolerance the user typed.
        {"Form20", good, {"txtw4=3", "Text5=1,5", "click:Command1"}, "Text5", n.decimalPoint, resultsBut({"Text5"})},
        {"Form20", good, {"txtw4=13", "A12=x", "click:Command1"}, "A12", n.number, resultsBut({"A12"})},
        {"Form20", good, {"txtw4=abc", "click:Command1"}, "txtw4", n.number, all},
        {"Form20", good, {"txtw4=8,0", "click:Command1"}, "txtw4", n.decimalPoint, all},
        {"Form20", good, {"txtw4=1e400", "click:Command1"}, "txtw4", n.tooLarge, all},
        {"Form20", good, {"txtw4=1e39", "click:Command1"}, "txtw4", n.tooLarge, all},
        {"Form20", good, {"txtw1=", "click:Command1"}, "txtw1", n.positive, all},
        {"Form20", good, {"txtw1=0", "txtw2=0", "txtw3=4", "click:Command1"}, "txtw1", n.positive, all},
        {"Form20", good, {"txtw1=-1", "click:Command1"}, "txtw1", n.positive, all},
        // The size boxes read their leading number ("1in" is 1): a text
        // without one, or with what a reader takes for part of it, refuses.
        // A fraction in the whole box belongs in the two boxes beside it.
        {"Form20", good, {"txtw1=in", "click:Command1"}, "txtw1", n.number, all},
        {"Form20", good, {"txtw1=3/4", "click:Command1"}, "txtw1", n.fractionInWhole, all},
        {"Form20", good, {"txtw1=1 3/4", "click:Command1"}, "txtw1", n.fractionInWhole, all},
        {"Form20", good, {"txtw1=1-1/2", "click:Command1"}, "txtw1", n.fractionInWhole, all},
        {"Form20", good, {"txtw2=3/4", "txtw3=1", "click:Command1"}, "txtw2", n.decimalFraction, all},
        {"Form20", good, {"txtw2=1", "txtw3=1 6", "click:Command1"}, "txtw3", n.innerBlank, all},
        {"Form20", good, {"txtw1=１", "click:Command1"}, "txtw1", n.otherSigns, all},
        // Too large where the press read the parts: at the denominator under
        // 1000, typed with the entry's unit, not at the empty whole box.
        {"Form20", good, {"txtw1=", "txtw2=1000", "txtw3=1e-14in", "click:Command1"}, "txtw3", n.tooLarge, all},
        // Each box reads its own unit: threads per inch "8mm" were 8 threads,
        // a whole of "4mm" 4 inches; the numerator is a count.
        {"Form20", good, {"txtw4=8mm", "click:Command1"}, "txtw4", n.wrongUnit, all},
        {"Form20", good, {"txtw1=4mm", "click:Command1"}, "txtw1", n.wrongUnit, all},
        {"Form20", good, {"txtw2=3in", "txtw3=4", "click:Command1"}, "txtw2", n.wrongUnit, all},
        {"Form20", good, {"txtw2=3", "txtw3=4cm", "click:Command1"}, "txtw3", n.wrongUnit, all},
        // "8ｍｍ", in full-width letters, were 8 threads; "4分" is no 4 inches.
        {"Form20", good, {"txtw4=8ｍｍ", "click:Command1"}, "txtw4", n.wrongUnit, all},
        {"Form20", good, {"txtw1=4分", "click:Command1"}, "txtw1", n.wrongUnit, all},
        // 8 threads per centimetre are 20.32 per inch, not 8.
        {"Form20", good, {"txtw4=8牙/厘米", "click:Command1"}, "txtw4", n.wrongUnit, all},
        {"Form20", good, {"txtw4=8牙/cm", "click:Command1"}, "txtw4", n.wrongUnit, all},
        // A letter for a digit is no end of the number: "1O" was 1 inch.
        {"Form20", good, {"txtw1=1O", "click:Command1"}, "txtw1", n.number, all},
        {"Form20", good, {"txtw2=3", "click:Command1"}, "txtw3", n.denominator, all},
        {"Form20", good, {"txtw1=", "txtw2=3", "txtw3=0", "click:Command1"}, "txtw3", n.denominator, all},
        {"Form20", good, {"txtw1=1e300", "click:Command1"}, "txtw1", n.tooLarge, all},
        {"Form20", good, {"txtw1=", "txtw2=1e39", "txtw3=2", "click:Command1"}, "txtw2", n.tooLarge, all},
        {"Form20", good, {"txtw1=", "txtw2=1000", "txtw3=1e-14", "click:Command1"}, "txtw3", n.tooLarge, all},
        {"Form20", good, {"txtw4=3", "Text1=1.5x", "click:Command1"}, "Text1", n.number, resultsBut({"Text1"})},
        {"Form20", good, {"txtw4=13", "A10=x", "click:Command1"}, "A10", n.number, resultsBut({"A10"})},
        // The M value over the wire has no finite number at all.
        {"Form20", good, {"txtw4=3", "Text5=1e308", "click:Command1"}, "Text5", n.tooLarge, resultsBut({"Text5"})},
        {"Form20", good, {"txtw4=13", "A12=2e15", "click:Command1"}, "A12", n.tooLarge, resultsBut({"A12"})},
        // A wire or a gauge tolerance the press reads is a size above 0:
        // 0.06-80 with a wire of -1 showed an M value of -1.968.
        {"Form20", good, {"txtw1=0.06", "txtw4=80", "Text1=-1", "click:Command1"}, "Text1", n.positive, all},
        {"Form20", good, {"txtw4=3", "Text5=0", "click:Command1"}, "Text5", n.positive, all},
        {"Form20", good, {"txtw4=13", "A10=0", "click:Command1"}, "A10", n.positive, all},
        {"Form20", good, {"txtw4=13", "A12=-0.01", "click:Command1"}, "A12", n.positive, all},
        {"Form20", good, {"txtw1=0.06", "txtw4=80", "Text1=0", "click:Command1"}, "Text1", n.positive, all},
        {"Form20", good, {"txtw4=3", "Text5=-1", "click:Command1"}, "Text5", n.positive, all},
        {"Form20", good, {"txtw4=13", "A10=-1", "click:Command1"}, "A10", n.positive, all},
        {"Form20", good, {"txtw4=13", "A12=0", "click:Command1"}, "A12", n.positive, all},
    };
    c.enter = {
        {"Form20", {}, "txtw1", "Command1"},
        {"Form20", {}, "txtw3", "Command1"},
        {"Form20", {}, "txtw4", "Command1"},
        {"Form20", {}, "Text1", "Command1"},
        {"Form20", {}, "Text5", "Command1"},
        {"Form20", {}, "A10", "Command1"},
        {"Form20", {}, "A12", "Command1"},
        // Results the calculation only writes: no press reads them.
        {"Form20", {}, "w5", ""},
        {"Form20", {}, "Text11", ""},
    };
    c.firstInputs = {
        {"Form20", "txtw1"},
    };
    c.tabChains = {
        {"Form20", {}, {"txtw1", "txtw2", "txtw3", "txtw4", "Op1", "Command1", "Command6", "w5"}},
    };
    return c;
}

}  // namespace quorvil::test
