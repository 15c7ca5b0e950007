// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases pipePresses() {
    const Notes n;
    // British thread: 0-1/2 at 12 threads per inch, over the wire 1.157.
    const QStringList good = {"w2=1", "w3=2", "w4=12", "pick:txtw15=7", "click:Command1"};
    const QStringList results = {"w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w16"};
    PressCases c;
    c.refusals = {
        {"Form22", good, {"w4=", "click:Command1"}, "w4", n.number, results},
        {"Form22", good, {"w4=12牙", "click:Command1"}, "w4", n.number, results},
        {"Form22", good, {"w3=2,5", "click:Command1"}, "w3", n.decimalPoint, results},
        {"Form22", good, {"w4=0", "click:Command1"}, "w4", n.positive, results},
        {"Form22", good, {"w4=-12", "click:Command1"}, "w4", n.positive, results},
        // A tap drill typed for a size without one in the table (9/16) is a
        // size above 0, as a typed wire is.
        {"Form22", good, {"w2=9", "w3=16", "w13=0", "click:Command1"}, "w13", n.positive, results},
        {"Form22", good, {"w2=9", "w3=16", "w13=-1", "click:Command1"}, "w13", n.positive, results},
        {"Form22", good, {"w2=9", "w3=16", "w13=abc", "click:Command1"}, "w13", n.number, results},
        {"Form22", good, {"w1=-1", "w2=0", "w3=0", "click:Command1"}, "w1", n.positive, results},
        {"Form22", good, {"w3=", "click:Command1"}, "w3", n.denominator, results},
        {"Form22", good, {"w1=1e300", "click:Command1"}, "w1", n.tooLarge, results},
        {"Form22", good, {"w1=1e14", "click:Command1"}, "w1", n.tooLarge, results},
        // A fraction of an inch has no sign of its own: 1 with 1/-2 is no 1-1/2.
        {"Form22", good, {"w1=1", "w2=1", "w3=-2", "click:Command1"}, "w3", n.notNegative, results},
        {"Form22", good, {"w1=1", "w2=-1", "w3=2", "click:Command1"}, "w2", n.notNegative, results},
        {"Form22", good, {"w1=-1", "w2=3", "w3=2", "click:Command1"}, "w1", n.positive, results},
        {"Form22", good, {"w1=-0", "w2=3", "w3=4", "click:Command1"}, "w1", n.positive, results},
        // A pitch that leaves no minor diameter (1/8 inch at 4 threads per inch).
        {"Form22", good, {"w2=1", "w3=8", "w4=4", "click:Command1"}, "w4", n.pitchTooCoarse, results},
        {"Form22", good, {"w4=1e-14", "click:Command1"}, "w4", n.pitchTooCoarse, results},
        // So many threads per inch that the pitch vanishes (the major
        // diameter would show below the pitch diameter), or so few that it
        // has no value: refused as in every inch window.
        {"Form22", good, {"w4=1e99", "click:Command1"}, "w4", n.tooLarge, results},
        {"Form22", good, {"w4=1e300", "click:Command1"}, "w4", n.tooLarge, results},
        {"Form22", good, {"w4=1e-50", "click:Command1"}, "w4", n.pitchTooCoarse, results},
        {"Form22", good, {"w4=1e-330", "click:Command1"}, "w4", n.pitchTooCoarse, results},
        // A size typed above 0 that reads as 0 is too small, not 0.
        {"Form22", good, {"w1=1e-330", "w2=", "w3=", "click:Command1"}, "w1", n.tooSmall, results},
        {"Form22", good, {"w1=-1e-330", "w2=", "w3=", "click:Command1"}, "w1", n.positive, results},
        // The size typed whole: a size of 0 or less is refused at its first
        // negative part, else at the whole inches.
        {"Form22", good, {"w1=0", "w2=1", "w3=0", "w4=12", "click:Command1"}, "w3", n.denominator, results},
        {"Form22", good, {"w1=0", "w2=1", "w3=-0.000001", "w4=12", "click:Command1"}, "w3", n.notNegative, results},
        {"Form22", good, {"w1=a", "w2=1", "w3=2", "w4=12", "click:Command1"}, "w1", n.number, results},
        // A fraction in the whole box belongs in the two boxes beside it.
        {"Form22", good, {"w1=3/4", "w2=", "w3=", "click:Command1"}, "w1", n.fractionInWhole, results},
        {"Form22", good, {"w1=0", "w2=1", "w3=2,5", "w4=12", "click:Command1"}, "w3", n.decimalPoint, results},
        {"Form22", good, {"w1=", "w2=", "w3=", "w4=12", "click:Command1"}, "w1", n.positive, results},
        {"Form22", good, {"w1=0", "w2=-1", "w3=2", "w4=12", "click:Command1"}, "w2", n.notNegative, results},
        {"Form22", good, {"w1=0", "w2=1", "w3=-2", "w4=12", "click:Command1"}, "w3", n.notNegative, results},
        {"Form22", good, {"w1=1e300", "w2=0", "w3=0", "w4=12", "click:Command1"}, "w1", n.tooLarge, results},
        {"Form22", good, {"w1=0", "w2=1e39", "w3=1", "w4=12", "click:Command1"}, "w2", n.tooLarge, results},
        {"Form22", good, {"w1=1", "w2=0", "w3=0", "w4=1e-320", "click:Command1"}, "w4", n.pitchTooCoarse, results},
        // Results of 1e15 mm and more, from the size.
        {"Form22", good, {"w1=1e14", "w2=0", "w3=0", "w4=12", "click:Command1"}, "w1", n.tooLarge, results},
        {"Form22", good, {"w1=0", "w2=1e14", "w3=1", "w4=12", "click:Command1"}, "w2", n.tooLarge, results},
        {"Form22", good, {"w1=1", "w2=0", "w3=0", "w4=1e-14", "click:Command1"}, "w4", n.pitchTooCoarse, results},
    };
    c.enter = {
        {"Form22", {}, "w1", "Command1"},
        {"Form22", {"w1=0", "w2=1", "w3=2"}, "w4", "Command1"},
        {"Form22", {}, "txtw15", "Command1"},
        // The press reads a tap drill the user typed for a size the table lacks.
        {"Form22", {}, "w13", "Command1"},
        {"Form22", {}, "w16", ""},
    };
    c.firstInputs = {
        {"Form7", "ListN"},
        {"Form22", "w1"},
    };
    c.tabChains = {
        {"Form7", {}, {"ListN", "Command1", "N1"}},
        {"Form7", {"tab:SSTab1=1"}, {"ListR", "Command2", "R1"}},
        {"Form22",
         {},
         {"w1", "w2", "w3", "w4", "txtw15", "Command1", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14",
          "w16"}},
    };
    return c;
}

}  // namespace quorvil::test
