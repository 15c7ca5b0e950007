// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

namespace {

// Every box the calculation of Form21 writes.
// clang-format off
const QStringList kForm21Results = {
    "w5",  "w6",  "w7",  "w8",  "w9",  "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18",
    "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33",
    "Text1", "Text2", "Text4", "w19", "Text5", "Text7",
    "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A10", "A11", "A12", "A13",
    "Text3", "Text6", "Text8", "Text9", "Text10", "Text11"};
// clang-format on

QStringList but(QStringList results, const QStringList& typed) {
    for (const QString& t : typed) results.removeAll(t);
    return results;
}

// The boxes s5 to s28 of Form18.
QStringList form18Results() {
    QStringList r;
    for (int i = 5; i <= 28; ++i) r << QStringLiteral("s%1").arg(i);
    return r;
}

}  // namespace

PressCases acmePresses() {
    const Notes n;
    PressCases c;
    const QStringList good21{"txtw1=1", "w4=5", "click:Command5"};
    const QStringList all21 = kForm21Results;
    const QStringList good18{"txts2=1", "txts3=2", "s4=10", "click:Command5"};
    const QStringList all18 = form18Results();
    // 0-1/2 at 10, and a result box the user typed into: a refused press
    // keeps the user's text there.
    const QStringList typed18{"txts1=0", "txts2=1", "txts3=2", "s4=10", "click:Command5", "s24=typed"};
    const QStringList but24 = but(all18, {"s24"});
    const auto size18 = [](const char* whole, const char* num, const char* den, const char* n) {
        return QStringList{QStringLiteral("txts1=") + QLatin1String(whole),
                           QStringLiteral("txts2=") + QLatin1String(num), QStringLiteral("txts3=") + QLatin1String(den),
                           QStringLiteral("s4=") + QLatin1String(n), QStringLiteral("click:Command5")};
    };
    // 5 inches at 8 threads per inch has wire and gauge tolerance rows; 7
    // has none, so the press reads what the user typed there.
    const QStringList five8{"txtw1=5", "w4=8", "click:Command5"};
    c.refusals = {
        {"Form21", good21, {"w4=abc", "click:Command5"}, "w4", n.number, all21},
        {"Form21", good21, {"txtw1=25mm", "click:Command5"}, "txtw1", n.wrongUnit, all21},
        {"Form21", good21, {"w4=5,0", "click:Command5"}, "w4", n.decimalPoint, all21},
        {"Form21", good21, {"w4=0", "click:Command5"}, "w4", n.positive, all21},
        {"Form21", good21, {"txtw1=-1", "click:Command5"}, "txtw1", n.positive, all21},
        // -0 and 1/2 is -1/2, no size (it read as 1/2 inch).
        {"Form21", good21, {"txtw1=-0", "txtw2=1", "txtw3=2", "click:Command5"}, "txtw1", n.positive, all21},
        {"Form21", good21, {"txtw1=", "click:Command5"}, "txtw1", n.positive, all21},
        {"Form21", good21, {"txtw2=1", "click:Command5"}, "txtw3", n.denominator, all21},
        {"Form21", good21, {"txtw1=1e39", "click:Command5"}, "txtw1", n.tooLarge, all21},
        // A fraction of an inch has no sign of its own: 1 with 1/-2 is no 1-1/2.
        {"Form21", good21, {"txtw2=1", "txtw3=-2", "click:Command5"}, "txtw3", n.notNegative, all21},
        {"Form21", good21, {"txtw2=-1", "txtw3=2", "click:Command5"}, "txtw2", n.notNegative, all21},
        // A pitch that leaves no minor diameter (1/4 inch at 2 threads per inch).
        {"Form21", good21, {"txtw1=", "txtw2=1", "txtw3=4", "w4=2", "click:Command5"}, "w4", n.pitchTooCoarse, all21},
        {"Form21", good21, {"w4=1e-14", "click:Command5"}, "w4", n.pitchTooCoarse, all21},
        // So many threads per inch that the pitch vanishes, or so few that
        // it has no value: refused as in every inch window.
        {"Form21", good21, {"w4=1e99", "click:Command5"}, "w4", n.tooLarge, all21},
        {"Form21", good21, {"w4=1e300", "click:Command5"}, "w4", n.tooLarge, all21},
        {"Form21", good21, {"w4=1e-50", "click:Command5"}, "w4", n.pitchTooCoarse, all21},
        // Results too large to show, refused at the input they come from.
        {"Form21", good21, {"txtw1=1e14", "click:Command5"}, "txtw1", n.tooLarge, all21},
        {"Form21",
         good21,
         {"w4=7", "Text1=2", "A12=2e15", "click:Command5"},
         "A12",
         n.tooLarge,
         but(all21, {"Text1", "A12"})},
        // Without a row the press reads the wire or tolerance the user typed.
        {"Form21", good21, {"w4=7", "w19=x", "click:Command5"}, "w19", n.number, but(all21, {"w19"})},
        {"Form21", good21, {"w4=7", "A10=0,02", "click:Command5"}, "A10", n.decimalPoint, but(all21, {"A10"})},
        {"Form21", five8, {"Text1=abc", "w4=7", "click:Command5"}, "Text1", n.number, but(all21, {"Text1"})},
        {"Form21", five8, {"w19=1,5", "w4=7", "click:Command5"}, "w19", n.decimalPoint, but(all21, {"w19"})},
        {"Form21", five8, {"A12=x", "w4=7", "click:Command5"}, "A12", n.number, but(all21, {"A12"})},
        // A wire too large to compute over, or to show the M value over it.
        {"Form21", five8, {"Text1=1e308", "w4=7", "click:Command5"}, "Text1", n.tooLarge, but(all21, {"Text1"})},
        {"Form21", five8, {"Text1=1e15", "w4=7", "click:Command5"}, "Text1", n.tooLarge, but(all21, {"Text1"})},
        {"Form21", five8, {"w19=1e15", "w4=7", "click:Command5"}, "w19", n.tooLarge, but(all21, {"w19"})},
        // A wire or a gauge tolerance is a size above 0.
        {"Form21", good21, {"w4=7", "Text1=0", "click:Command5"}, "Text1", n.positive, all21},
        {"Form21", good21, {"w4=7", "w19=-1", "click:Command5"}, "w19", n.positive, all21},
        {"Form21", good21, {"w4=7", "A12=0", "click:Command5"}, "A12", n.positive, all21},
        {"Form21", good21, {"w4=7", "Text1=-1", "click:Command5"}, "Text1", n.positive, all21},
        {"Form21", good21, {"w4=7", "w19=0", "click:Command5"}, "w19", n.positive, all21},
        {"Form21", good21, {"w4=7", "A12=-1", "click:Command5"}, "A12", n.positive, all21},
        {"Form21", good21, {"w4=7", "A10=0", "click:Command5"}, "A10", n.positive, all21},
        {"Form21", good21, {"w4=7", "A10=-1", "click:Command5"}, "A10", n.positive, all21},
        {"Form21", good21, {"w4=", "click:Command5"}, "w4", n.number, all21},
        {"Form21", good21, {"w4=-5", "click:Command5"}, "w4", n.positive, all21},
        {"Form21", good21, {"w4=8x", "click:Command5"}, "w4", n.number, all21},
        // So few threads per inch that the pitch overflows.
        {"Form21", good21, {"w4=1e-320", "click:Command5"}, "w4", n.pitchTooCoarse, all21},
        {"Form21", good21, {"w4=1e-330", "click:Command5"}, "w4", n.pitchTooCoarse, all21},
        // Read strictly: full-width digits are no number, and say so.
        {"Form21", good21, {"w4=１０", "click:Command5"}, "w4", n.otherSigns, all21},
        {"Form21", good21, {"txtw1=0", "txtw2=0", "txtw3=4", "click:Command5"}, "txtw1", n.positive, all21},
        {"Form21", good21, {"txtw1=abc", "txtw2=3", "txtw3=4", "click:Command5"}, "txtw1", n.number, all21},
        {"Form21", good21, {"txtw2=y", "txtw3=2", "click:Command5"}, "txtw2", n.number, all21},
        {"Form21", good21, {"txtw1=3/4", "click:Command5"}, "txtw1", n.fractionInWhole, all21},
        {"Form21", good21, {"txtw2=1/2", "txtw3=1", "click:Command5"}, "txtw2", n.decimalFraction, all21},
        {"Form21", good21, {"txtw1=", "txtw2=3", "txtw3=0", "click:Command5"}, "txtw3", n.denominator, all21},
        {"Form21", good21, {"txtw1=1e39", "w4=8", "click:Command5"}, "txtw1", n.tooLarge, all21},
        {"Form21", good21, {"txtw1=1e14", "w4=8", "click:Command5"}, "txtw1", n.tooLarge, all21},
        {"Form18", good18, {"s4=", "click:Command5"}, "s4", n.number, all18},
        {"Form18", good18, {"txts2=a", "click:Command5"}, "txts2", n.number, all18},
        {"Form18", good18, {"txts1=1mm", "click:Command5"}, "txts1", n.wrongUnit, all18},
        {"Form18", good18, {"txts1=1 3/4", "click:Command5"}, "txts1", n.fractionInWhole, all18},
        {"Form18", good18, {"txts3=2/1", "click:Command5"}, "txts3", n.decimalFraction, all18},
        {"Form18", good18, {"s4=0", "click:Command5"}, "s4", n.positive, all18},
        {"Form18", good18, {"txts2=-1", "click:Command5"}, "txts2", n.notNegative, all18},
        {"Form18", good18, {"txts3=0", "click:Command5"}, "txts3", n.denominator, all18},
        {"Form18", good18, {"s4=1e400", "click:Command5"}, "s4", n.tooLarge, all18},
        {"Form18", good18, {"txts1=1e14", "click:Command5"}, "txts1", n.tooLarge, all18},
        {"Form18", good18, {"txts1=1", "txts2=1", "txts3=-2", "click:Command5"}, "txts3", n.notNegative, all18},
        {"Form18", good18, {"txts1=1", "txts2=-1", "txts3=2", "click:Command5"}, "txts2", n.notNegative, all18},
        // A pitch that leaves no minor diameter: 1 inch at 0.01 threads per
        // inch would show s6 -4.0000.
        {"Form18", good18, {"txts1=1", "txts2=", "txts3=", "s4=0.01", "click:Command5"}, "s4", n.pitchTooCoarse, all18},
        {"Form18", good18, {"s4=1e-14", "click:Command5"}, "s4", n.pitchTooCoarse, all18},
        {"Form18", good18, {"s4=1e99", "click:Command5"}, "s4", n.tooLarge, all18},
        {"Form18", good18, {"s4=1e300", "click:Command5"}, "s4", n.tooLarge, all18},
        {"Form18", typed18, size18("1", "", "", "-4"), "s4", n.positive, but24},
        {"Form18", typed18, size18("1", "", "", "4x"), "s4", n.number, but24},
        {"Form18", typed18, size18("1", "", "", "4,5"), "s4", n.decimalPoint, but24},
        {"Form18", typed18, size18("1", "", "", "1e999"), "s4", n.tooLarge, but24},
        // So few threads per inch that the pitch overflows.
        {"Form18", typed18, size18("1", "", "", "1e-320"), "s4", n.pitchTooCoarse, but24},
        {"Form18", good18, {"s4=1e-50", "click:Command5"}, "s4", n.pitchTooCoarse, all18},
        // Read as 0, yet typed above 0: as few threads as 1e-50, not none.
        {"Form18", good18, {"s4=1e-330", "click:Command5"}, "s4", n.pitchTooCoarse, all18},
        {"Form18", good18, {"s4=-1e-330", "click:Command5"}, "s4", n.positive, all18},
        {"Form18", typed18, size18("1", "1", "", "5"), "txts3", n.denominator, but24},
        {"Form18", typed18, size18("", "3", "0", "5"), "txts3", n.denominator, but24},
        {"Form18", typed18, size18("", "", "", "10"), "txts1", n.positive, but24},
        {"Form18", typed18, size18("0", "0", "4", "10"), "txts1", n.positive, but24},
        {"Form18", typed18, size18("-1", "", "", "10"), "txts1", n.positive, but24},
        // A size of 0 or less, at its negative part.
        {"Form18", typed18, size18("0", "-1", "2", "10"), "txts2", n.notNegative, but24},
        {"Form18", typed18, size18("1", "a", "2", "10"), "txts2", n.number, but24},
        {"Form18", typed18, size18("1e39", "", "", "10"), "txts1", n.tooLarge, but24},
        // Results too large to show: refused where they come from.
        {"Form18", typed18, size18("1e14", "", "", "10"), "txts1", n.tooLarge, but24},
        {"Form18", typed18, size18("", "1000", "1e-14", "10"), "txts3", n.tooLarge, but24},
        {"Form18", typed18, size18("1", "", "", "1e-14"), "s4", n.pitchTooCoarse, but24},
    };
    c.enter = {
        {"Form21", {}, "txtw2", "Command5"},
        {"Form21", {}, "w4", "Command5"},
        {"Form21", {}, "Text1", "Command5"},
        {"Form21", {}, "w19", "Command5"},
        {"Form21", {}, "A10", "Command5"},
        {"Form21", {}, "A12", "Command5"},
        {"Form21", {}, "Text2", ""},
        {"Form21", {}, "A1", ""},
        {"Form18", {}, "txts1", "Command5"},
        {"Form18", {}, "s4", "Command5"},
        {"Form18", {}, "s9", ""},
        // The stub ACME table answers a pick in its list; no box is read.
        {"Form12", {"pick:ListN=2"}, "N1", ""},
        {"Form12", {"pick:ListN=2"}, "N27", ""},
    };
    c.firstInputs = {
        {"Form12", "ListN"},
        {"Form18", "txts1"},
        {"Form21", "txtw1"},
    };
    c.tabChains = {
        {"Form12", {}, {"ListN", "Command1", "N1", "N26", "N27", "N2"}},
        {"Form18", {}, {"txts1", "txts2", "txts3", "s4", "Command5", "Commandacme", "s5"}},
        {"Form21", {}, {"txtw1", "txtw2", "txtw3", "w4", "Op1", "Command5", "Commandacme", "w5"}},
    };
    return c;
}

}  // namespace quorvil::test
