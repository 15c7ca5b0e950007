// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases workshopPresses() {
    const Notes n;
    const QStringList bolt = {"m1=1", "m2=200", "m3=8", "m5=360", "m6=0.3", "m7=1.6", "m8=1.0", "m9=3.9", "M11=230"};
    const QStringList spring = {"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10",
                                "txtA13=200",  "txtA14=400",   "txtA10=79"};
    const QStringList springResults = {"txtA1", "txtA2",  "txtA3",  "txtA4",   "txtA5",  "txtA6",  "txtA7", "txtA8",
                                       "txtA9", "txtA15", "txtA16", "txtA170", "txtA20", "txtA22", "txtA25"};
    const QStringList inchRange = {"qzv3", "qzv4", "qzv5", "qzv6", "qzv7", "qzv8"};
    // Bolt: both ways calculated, so a refused press leaves the other way's
    // result standing.
    const QStringList both = bolt + QStringList{"click:Command1", "click:Command2"};
    // Converter: every frame converted; a refused frame leaves the others.
    const QStringList frames = {"Text1000=1",
                                "text3000=2",
                                "text4000=3",
                                "click:Command1000",
                                "qzv1=1.23",
                                "qzv2=1.25",
                                "click:Command4",
                                "c1=8",
                                "c2=5",
                                "c3=8",
                                "click:Command101",
                                "c440=30.5",
                                "click:Command121",
                                "qzv55=60",
                                "click:Command789",
                                "x1=1.047198",
                                "click:Command1"};
    const QStringList inch = {"Text2000", "Text1"}, dms = {"c44"}, degrees = {"c10", "c20", "c30"};
    const QStringList goodSpring = spring + QStringList{"click:Command1"};
    PressCases c;
    // clang-format off
    c.refusals = {
        // Bolt: after the worked example, 2.5 MPa typed with a comma must not
        // leave d1 of 1 MPa (10.16 where 16.06 is needed) standing; the
        // fatigue result is another press's.
        {"Form13", both, {"m1=2,5", "click:Command1"}, "m1", n.decimalPoint, {"m4"}},
        {"Form13", both, {"m1=1,6", "click:Command1"}, "m1", n.decimalPoint, {"m4"}},
        {"Form13", both, {"M11=0", "click:Command2"}, "M11", n.positive, {"m10"}},
        {"Form13", both, {"m5=0", "click:Command1"}, "m5", n.positive, {"m4"}},
        {"Form13", both, {"m7=", "click:Command1"}, "m7", n.number, {"m4"}},
        {"Form13", both, {"m1=-1", "click:Command1"}, "m1", n.positive, {"m4"}},
        {"Form13", both, {"m7=-1", "click:Command1"}, "m7", n.positive, {"m4"}},
        {"Form13", both, {"m2=200mm", "click:Command1"}, "m2", n.number, {"m4"}},
        // A strict box names the fault a lenient box names (both were
        // "请输入数字").
        {"Form13", both, {"m1=3/4", "click:Command1"}, "m1", n.decimalFraction, {"m4"}},
        {"Form13", both, {"m2=1 000", "click:Command1"}, "m2", n.innerBlank, {"m4"}},
        // Bore and pressure read in that order: the first fault is shown.
        {"Form13", both, {"m1=abc", "m2=", "click:Command1"}, "m2", n.number, {"m4"}},
        {"Form13", both, {"m8=0", "click:Command2"}, "m8", n.positive, {"m10"}},
        {"Form13", both, {"m6=", "click:Command2"}, "m6", n.number, {"m10"}},
        {"Form13", both, {"m9=-3.9", "click:Command2"}, "m9", n.positive, {"m10"}},
        // A diameter of 1e15 mm or more is refused at the largest number.
        {"Form13", both, {"m1=1e30", "click:Command1"}, "m1", n.tooLarge, {"m4"}},
        {"Form13", both, {"m2=1e20", "click:Command2"}, "m2", n.tooLarge, {"m10"}},
        {"Form13", both, {"m1=1e308", "m2=1e308", "click:Command1"}, "m2", n.tooLarge, {"m4"}},
        {"Form13", both, {"m5=1e400", "click:Command1"}, "m5", n.tooLarge, {"m4"}},
        // A count of bolts is a whole number above 0 (2.5 bolts gave
        // d1 ≥ 18.17), in either way of calculating.
        {"Form13", both, {"m3=2.5", "click:Command1"}, "m3", n.wholeCount, {"m4"}},
        {"Form13", both, {"m3=-8", "click:Command2"}, "m3", n.wholeCount, {"m10"}},
        {"Form13", both, {"m3=0", "click:Command1"}, "m3", n.wholeCount, {"m4"}},
        {"Form13", both, {"m3=0", "click:Command2"}, "m3", n.wholeCount, {"m10"}},

        // Converter: a numerator over no denominator; nothing typed at all.
        {"Form6", frames, {"text4000=", "click:Command1000"}, "text4000", n.denominator, inch},
        {"Form6", frames, {"text3000=1", "text4000=", "click:Command1000"}, "text4000", n.denominator, inch},
        {"Form6", frames, {"text3000=1", "text4000=0", "click:Command1000"}, "text4000", n.denominator, inch},
        {"Form6", frames, {"Text1000=", "text3000=", "text4000=", "click:Command1000"}, "Text1000", n.number, inch},
        {"Form6", frames, {"Text1000=", "text3000=", "text4000= ", "click:Command1000"}, "Text1000", n.number, inch},
        {"Form6", frames, {"Text1000=1in", "text3000=1", "text4000=2", "click:Command1000"}, "Text1000", n.number, inch},
        // A fraction in the whole box belongs in the two boxes beside it.
        {"Form6", frames, {"Text1000=3/4", "text3000=", "text4000=", "click:Command1000"}, "Text1000", n.fractionInWhole, inch},
        // A fraction of an inch has no sign (1 with 1/-2 and with -1/2 read
        // as 0.5).
        {"Form6", frames, {"text3000=1", "text4000=-2", "click:Command1000"}, "text4000", n.notNegative, inch},
        {"Form6", frames, {"text3000=-1", "text4000=2", "click:Command1000"}, "text3000", n.notNegative, inch},
        {"Form6", frames, {"qzv2=", "click:Command4"}, "qzv2", n.number, inchRange},
        {"Form6", frames, {"qzv1=1,23", "click:Command4"}, "qzv1", n.decimalPoint, inchRange},
        {"Form6", frames, {"c1=", "c2=", "c3=", "click:Command101"}, "c1", n.number, dms},
        {"Form6", frames, {"c3=8s", "click:Command101"}, "c3", n.number, dms},
        // The sign of an angle goes in its degrees: a second minus flipped
        // the minutes back (-0 -30 0 gave +0.5, -8 -5 -8 gave -7.914).
        {"Form6", frames, {"c1=-0", "c2=-30", "c3=0", "click:Command101"}, "c2", n.notNegative, dms},
        {"Form6", frames, {"c1=-8", "c2=-5", "c3=-8", "click:Command101"}, "c2", n.notNegative, dms},
        {"Form6", frames, {"c1=8", "c2=5", "c3=-8", "click:Command101"}, "c3", n.notNegative, dms},
        {"Form6", frames, {"c1=1", "c2=-30", "c3=", "click:Command101"}, "c2", n.notNegative, dms},
        {"Form6", frames, {"c440=", "click:Command121"}, "c440", n.number, degrees},
        {"Form6", frames, {"c440=30度", "click:Command121"}, "c440", n.number, degrees},
        {"Form6", frames, {"c440=30°", "click:Command121"}, "c440", n.number, degrees},
        {"Form6", frames, {"x1=.", "click:Command1"}, "x1", n.number, {"x2"}},
        // Results of 1e15 and more, or beyond any number, in every frame.
        {"Form6", frames, {"Text1000=1e307", "text3000=1", "text4000=2", "click:Command1000"}, "Text1000", n.tooLarge, inch},
        {"Form6", frames, {"Text1000=", "text3000=1e14", "text4000=2", "click:Command1000"}, "text3000", n.tooLarge, inch},
        {"Form6", frames, {"qzv1=1e14", "click:Command4"}, "qzv1", n.tooLarge, inchRange},
        {"Form6", frames, {"qzv1=1e308", "qzv2=1e308", "click:Command4"}, "qzv1", n.tooLarge, inchRange},
        {"Form6", frames, {"qzv1=1", "qzv2=-1e14", "click:Command4"}, "qzv2", n.tooLarge, inchRange},
        {"Form6", frames, {"c3=1e20", "click:Command101"}, "c3", n.tooLarge, dms},
        {"Form6", frames, {"c1=1.79e308", "c2=1.79e308", "c3=0", "click:Command101"}, "c1", n.tooLarge, dms},
        {"Form6", frames, {"c1=", "c2=6e16", "c3=", "click:Command101"}, "c2", n.tooLarge, dms},
        {"Form6", frames, {"c440=1e15", "click:Command121"}, "c440", n.tooLarge, degrees},
        {"Form6", frames, {"c440=-1e15", "click:Command121"}, "c440", n.tooLarge, degrees},
        {"Form6", frames, {"qzv55=1e300", "click:Command789"}, "qzv55", n.tooLarge, {"qzv66"}},
        {"Form6", frames, {"qzv55=1e308", "click:Command789"}, "qzv55", n.tooLarge, {"qzv66"}},
        {"Form6", frames, {"x1=1e14", "click:Command1"}, "x1", n.tooLarge, {"x2"}},

        // Spring: equal loads, a series header for the wire, a load too large
        // to show.
        {"Form14", goodSpring, {"txtA13=400", "click:Command1"}, "txtA14", notes::aboveMinLoad(), springResults},
        {"Form14", goodSpring, {"txtA13=600", "click:Command1"}, "txtA14", notes::aboveMinLoad(), springResults},
        {"Form14", goodSpring, {"txtCombo2=第二系列", "click:Command1"}, "txtCombo2", n.pickSize, springResults},
        // The header picked from the list, as the user does.
        {"Form14", goodSpring, {"pick:txtCombo1=38", "click:Command1"}, "txtCombo1", n.pickSize, springResults},
        // The mean diameter is read first; the combos as they open name no size.
        {"Form14",
         goodSpring,
         {"txtCombo2=第一系列", "txtCombo1=第一系列", "click:Command1"},
         "txtCombo1",
         n.pickSize,
         springResults},
        {"Form14", goodSpring, {"txtCombo2=", "click:Command1"}, "txtCombo2", n.number, springResults},
        {"Form14", goodSpring, {"txtA21=", "click:Command1"}, "txtA21", n.number, springResults},
        {"Form14", goodSpring, {"txtA14=abc", "click:Command1"}, "txtA14", n.number, springResults},
        {"Form14", goodSpring, {"txtA10=", "click:Command1"}, "txtA10", n.number, springResults},
        {"Form14", goodSpring, {"txtA12=60,5", "click:Command1"}, "txtA12", n.decimalPoint, springResults},
        // Each box reads its own unit: the installed height took "60in" for
        // 60 mm.
        {"Form14", goodSpring, {"txtA12=60in", "click:Command1"}, "txtA12", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA14=0.5kN", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA10=79000MPa", "click:Command1"}, "txtA10", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtCombo2=4in", "click:Command1"}, "txtCombo2", n.wrongUnit, springResults},
        // "1OON" was a load of 1 N; "5牛/毫米" a load of 5 N, not a rate.
        {"Form14", goodSpring, {"txtA14=1OON", "click:Command1"}, "txtA14", n.number, springResults},
        {"Form14", goodSpring, {"txtA14=5牛/毫米", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        // Rates and moments were loads in newtons.
        {"Form14", goodSpring, {"txtA14=400N/m", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA14=400 N / mm", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA14=400牛顿/mm", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA14=60N·m", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA14=60N.m", "click:Command1"}, "txtA14", n.wrongUnit, springResults},
        {"Form14", goodSpring, {"txtA13=60牛米", "click:Command1"}, "txtA13", n.wrongUnit, springResults},
        // No spring has a wire, a coil, a modulus, a load or a height of 0 or
        // less: d -1 gave C -32.00, D2 -1 gave n -126400.0, G -1 a pitch of
        // -1310.72.
        {"Form14", goodSpring, {"txtCombo2=-1", "click:Command1"}, "txtCombo2", n.positive, springResults},
        // Too small for single precision: held as 0, but typed above 0.
        {"Form14", goodSpring, {"txtCombo2=1e-50", "click:Command1"}, "txtCombo2", n.tooSmall, springResults},
        {"Form14", goodSpring, {"txtA21=1e-50", "click:Command1"}, "txtA21", n.tooSmall, springResults},
        {"Form14", goodSpring, {"txtA21=-1e-50", "click:Command1"}, "txtA21", n.positive, springResults},
        // Read leniently, yet what a user reads as part of the number
        // refuses where it is typed: H1 "1/2" read as 1 was "须小于H1" at the
        // stroke.
        {"Form14", goodSpring, {"txtA12=1/2", "click:Command1"}, "txtA12", n.decimalFraction, springResults},
        {"Form14", goodSpring, {"txtCombo2=1/2", "click:Command1"}, "txtCombo2", n.decimalFraction, springResults},
        {"Form14", goodSpring, {"txtA12=1½", "click:Command1"}, "txtA12", n.decimalFraction, springResults},
        {"Form14", goodSpring, {"txtCombo1=３２", "click:Command1"}, "txtCombo1", n.otherSigns, springResults},
        {"Form14", goodSpring, {"txtCombo1=3 2", "click:Command1"}, "txtCombo1", n.innerBlank, springResults},
        {"Form14", goodSpring, {"txtA14=1 000", "click:Command1"}, "txtA14", n.innerBlank, springResults},
        {"Form14", goodSpring, {"txtCombo1=-1", "click:Command1"}, "txtCombo1", n.positive, springResults},
        {"Form14", goodSpring, {"txtCombo1=0", "click:Command1"}, "txtCombo1", n.positive, springResults},
        {"Form14", goodSpring, {"txtA10=-1", "click:Command1"}, "txtA10", n.positive, springResults},
        {"Form14", goodSpring, {"txtA10=0", "click:Command1"}, "txtA10", n.positive, springResults},
        // A minimum load of 0 is a spring without preload; below 0 none.
        {"Form14", goodSpring, {"txtA13=-1", "click:Command1"}, "txtA13", n.notNegative, springResults},
        {"Form14", goodSpring, {"txtA14=-400", "click:Command1"}, "txtA14", n.positive, springResults},
        {"Form14", goodSpring, {"txtA14=0", "click:Command1"}, "txtA14", n.positive, springResults},
        {"Form14", goodSpring, {"txtA12=0", "click:Command1"}, "txtA12", n.positive, springResults},
        {"Form14", goodSpring, {"txtA21=-10", "click:Command1"}, "txtA21", n.positive, springResults},
        {"Form14", goodSpring, {"txtA21=0", "click:Command1"}, "txtA21", n.positive, springResults},
        // Usable inputs that together make no spring.
        {"Form14", goodSpring, {"txtCombo2=32", "click:Command1"}, "txtCombo2", notes::belowMeanDiameter(), springResults},
        {"Form14", goodSpring, {"txtCombo2=40", "click:Command1"}, "txtCombo2", notes::belowMeanDiameter(), springResults},
        {"Form14", goodSpring, {"txtA21=60", "click:Command1"}, "txtA21", notes::belowInstalledHeight(), springResults},
        // Beyond single precision, typed or computed; within it, but F2 and
        // the solid load reach 1e15.
        {"Form14", goodSpring, {"txtA14=1e39", "click:Command1"}, "txtA14", n.tooLarge, springResults},
        {"Form14", goodSpring, {"txtA21=1e-30", "txtA14=3e38", "click:Command1"}, "txtA14", n.tooLarge, springResults},
        {"Form14", goodSpring, {"txtA12=3e38", "click:Command1"}, "txtA12", n.tooLarge, springResults},
        {"Form14", goodSpring, {"txtA14=1e20", "click:Command1"}, "txtA14", n.tooLarge, springResults},
    };
    // clang-format on
    c.enter = {
        // Bolt: the static way where it reads the box, else the fatigue way.
        {"Form13", bolt, "m1", "Command1"},
        {"Form13", bolt, "m7", "Command1"},
        {"Form13", bolt, "m6", "Command1"},
        {"Form13", bolt, "m8", "Command2"},
        {"Form13", bolt, "m9", "Command2"},
        {"Form13", bolt, "M11", "Command2"},
        {"Form13", bolt, "m4", ""},
        {"Form13", bolt, "m10", ""},
        // Converter: the button of the box's own frame.
        {"Form6", {}, "Text1000", "Command1000"},
        {"Form6", {}, "text4000", "Command1000"},
        {"Form6", {}, "qzv2", "Command4"},
        {"Form6", {}, "c2", "Command101"},
        {"Form6", {}, "c440", "Command121"},
        {"Form6", {}, "qzv55", "Command789"},
        {"Form6", {}, "x1", "Command1"},
        {"Form6", {}, "c44", ""},
        {"Form6", {}, "qzv66", ""},
        {"Form6", {}, "x2", ""},
        // Spring: every input, the combos' text too; no result box.
        {"Form14", spring, "txtCombo1", "Command1"},
        {"Form14", spring, "txtA18", "Command1"},
        {"Form14", spring, "txtA9", ""},
    };
    // The rest of the keyboard: each frame's boxes, options and buttons,
    // then its results.
    c.tabChains = {
        {"Form6", {}, {"Text1000", "text3000", "text4000", "Command1000", "Text2000", "Text1", "qzv1"}},
        {"Form6", {}, {"qzv2", "Command4", "qzv3", "qzv6", "qzv4", "qzv7", "qzv5", "qzv8", "c1"}},
        {"Form6",
         {},
         {"c3", "Command101", "Command201", "c44", "c440", "Command121", "Command20", "c10", "c20", "c30"}},
        {"Form6", {}, {"c30", "qzv55", "Command789", "qzv66", "x1", "Command1", "x2", "Text1000"}},
        // The static way reads the yield strength, Kc and Ko (m5 to m7) too.
        {"Form13", {}, {"m1", "m2", "m3", "m5", "m6", "m7", "Command1", "m4", "m8"}},
        {"Form13", {}, {"m8", "m9", "M11", "Command2", "m10", "m1"}},
        {"Form14",
         {},
         {"txtCombo2", "txtCombo1", "txtA12", "txtA21", "txtA13", "txtA14", "txtA18", "txtA10", "Command1", "Command2",
          "txtA15", "txtA16", "txtA170", "txtA25", "txtA1"}},
        {"Form14", {}, {"txtA9", "txtA20", "txtA22", "txtCombo2"}},
    };
    c.firstInputs = {
        {"Form6", "Text1000"},
        {"Form13", "m1"},
        {"Form14", "txtCombo2"},
        {"Form17", "txtt1"},
    };
    return c;
}

}  // namespace quorvil::test
