// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

namespace {

// Every box the calculate button of the metric internal thread page writes.
const QStringList kInternalResults = {"w10", "w11", "w12",   "w13",   "w14", "w15", "w19", "w23",    "w24", "w25",
                                      "w26", "w27", "Text1", "Text2", "w28", "w29", "w30", "w31",    "w32", "Text11",
                                      "w33", "w34", "w35",   "w36",   "w37", "w38", "w39", "Text12", "w40", "w41"};

QStringList without(QStringList boxes, const QString& typed) {
    boxes.removeAll(typed);
    return boxes;
}

}  // namespace

PressCases metricPresses() {
    const Notes n;
    const QStringList m10 = {"w1=10", "w2=1.5", "click:Command1"};
    // M10x1.25 has rows that M10x0.9 lacks: the press reads what is typed
    // into the table boxes.
    const QStringList m10fine = {"w1=10", "w2=1.25", "click:Command1"};
    PressCases c;
    c.refusals = {
        {"Form15", m10, {"w2=1,5", "click:Command1"}, "w2", n.decimalPoint, kInternalResults},
        // What a Chinese input method types: full-width digits, its comma
        // and full stop for "," and ".".
        {"Form15", m10, {"w1=１２", "click:Command1"}, "w1", n.otherSigns, kInternalResults},
        {"Form15", m10, {"w2=1，5", "click:Command1"}, "w2", n.decimalPoint, kInternalResults},
        {"Form15", m10, {"w2=1。5", "click:Command1"}, "w2", n.decimalPoint, kInternalResults},
        {"Form15", m10, {"w1=", "click:Command1"}, "w1", n.number, kInternalResults},
        {"Form15", m10, {"w2=0", "click:Command1"}, "w2", n.positive, kInternalResults},
        {"Form15", m10, {"w2=-1.5", "click:Command1"}, "w2", n.positive, kInternalResults},
        {"Form15", m10, {"w1=-10", "click:Command1"}, "w1", n.positive, kInternalResults},
        {"Form15", m10, {"w1=1.5e308", "click:Command1"}, "w1", n.tooLarge, kInternalResults},
        {"Form15", m10, {"w1=1e300", "click:Command1"}, "w1", n.tooLarge, kInternalResults},
        // A pitch that leaves no pitch or minor diameter (M1x3 had a pitch
        // diameter of -0.949 and a tap drill of -2.18).
        {"Form15", m10, {"w1=1", "w2=3", "click:Command1"}, "w2", n.pitchTooCoarse, kInternalResults},
        {"Form15", m10, {"w1=0.5", "w2=0.5", "click:Command1"}, "w2", n.pitchTooCoarse, kInternalResults},
        {"Form15", m10, {"w2=", "click:Command1"}, "w2", n.number, kInternalResults},
        {"Form15", m10, {"w1=abc", "click:Command1"}, "w1", n.number, kInternalResults},
        {"Form15", m10, {"w2=1.5mm", "click:Command1"}, "w2", n.number, kInternalResults},
        {"Form15", m10, {"w1=inf", "click:Command1"}, "w1", n.number, kInternalResults},
        {"Form15", m10, {"w2=nan", "click:Command1"}, "w2", n.number, kInternalResults},
        {"Form15", m10, {"w1=0", "click:Command1"}, "w1", n.positive, kInternalResults},
        {"Form15", m10, {"w1=1e400", "click:Command1"}, "w1", n.tooLarge, kInternalResults},
        {"Form15", m10, {"w1=1.5e308", "w2=1", "click:Command1"}, "w1", n.tooLarge, kInternalResults},
        // Both sizes so large that the tapped depth overflows.
        {"Form15", m10, {"w1=1.7e308", "w2=1e308", "click:Command1"}, "w1", n.tooLarge, kInternalResults},
        {"Form15", m10, {"w1=1.0825", "w2=1", "click:Command1"}, "w2", n.pitchTooCoarse, kInternalResults},
        {"Form15", m10, {"w2=1e308", "click:Command1"}, "w2", n.pitchTooCoarse, kInternalResults},
        // Without a wire row the press reads the wire the user typed.
        {"Form15", m10, {"w2=0.9", "w15=abc", "click:Command1"}, "w15", n.number, without(kInternalResults, "w15")},
        // A wire typed above 0 that reads as 0 is too small; one typed 0 or
        // with a minus is not above 0.
        {"Form15",
         m10,
         {"w2=0.9", "w15=1e-330", "click:Command1"},
         "w15",
         n.tooSmall,
         without(kInternalResults, "w15")},
        {"Form15",
         m10,
         {"w2=0.9", "w15=-1e-330", "click:Command1"},
         "w15",
         n.positive,
         without(kInternalResults, "w15")},
        {"Form15", m10, {"w2=0.9", "w15=0", "click:Command1"}, "w15", n.positive, without(kInternalResults, "w15")},
        {"Form15", m10, {"w1=1e-330", "click:Command1"}, "w1", n.tooSmall, kInternalResults},
        // Without any row (D 10, P 0.9) the press reads the tolerance, the
        // minor tolerance and the wires the user typed.
        {"Form15", m10fine, {"w12=abc", "w2=0.9", "click:Command1"}, "w12", n.number, without(kInternalResults, "w12")},
        {"Form15",
         m10fine,
         {"w14=abc", "w15=0.5", "w2=0.9", "click:Command1"},
         "w14",
         n.number,
         without(without(kInternalResults, "w14"), "w15")},
        {"Form15",
         m10fine,
         {"w15=0,866", "w2=0.9", "click:Command1"},
         "w15",
         n.decimalPoint,
         without(kInternalResults, "w15")},
        {"Form15",
         m10fine,
         {"w12=0.14", "w15=1e308", "w2=0.9", "click:Command1"},
         "w15",
         n.tooLarge,
         without(without(kInternalResults, "w12"), "w15")},
        // A wire or a tolerance the press reads is a size above 0 (M100x8
        // with a wire of 0 showed an M value of 94.8).
        {"Form15", m10, {"w1=100", "w2=8", "w15=0", "click:Command1"}, "w15", n.positive, kInternalResults},
        {"Form15", m10, {"w1=100", "w2=8", "w19=-1", "click:Command1"}, "w19", n.positive, kInternalResults},
        {"Form15", m10fine, {"w12=0", "w2=0.9", "click:Command1"}, "w12", n.positive, kInternalResults},
        {"Form15", m10fine, {"w14=-0.1", "w2=0.9", "click:Command1"}, "w14", n.positive, kInternalResults},
        // Each of them refuses 0 and below 0 alike.
        {"Form15", m10, {"w1=100", "w2=8", "w15=-1", "click:Command1"}, "w15", n.positive, kInternalResults},
        {"Form15", m10, {"w1=100", "w2=8", "w19=0", "click:Command1"}, "w19", n.positive, kInternalResults},
        {"Form15", m10fine, {"w12=-1", "w2=0.9", "click:Command1"}, "w12", n.positive, kInternalResults},
        {"Form15", m10fine, {"w14=0", "w2=0.9", "click:Command1"}, "w14", n.positive, kInternalResults},
    };
    // No size picked (a series header, the blank last item) when a class or
    // the M values are clicked: refused at the list, its own boxes emptied
    // but for what the user typed there, the other press's boxes kept.
    // Picking alone changes no result.
    const QStringList bothShown = {"tab:SSTab1=1",   "pick:Combo1=22", "click:Op6f",
                                   "click:CommandM", "M13=8.4",        "M17=10.8"};
    const QStringList limitBoxes = {"M11", "M12"}, mBoxes = {"M14", "M15", "M16"};
    for (const int noSize : {0, 125, 240}) {
        const QStringList good = bothShown + QStringList{QStringLiteral("pick:Combo1=%1").arg(noSize)};
        for (const char* option : {"Op6hh", "Op6g", "Op6e", "Op6f"}) {
            const QStringList press = {QStringLiteral("click:") + QLatin1String(option)};
            c.refusals << Refusal{"Form15", good, press, "Combo1", n.pickSize, limitBoxes};
        }
        c.refusals << Refusal{"Form15", good, {"click:CommandM"}, "Combo1", n.pickSize, mBoxes};
    }
    c.enter = {
        {"Form15", {}, "w1", "Command1"},
        {"Form15", {}, "w2", "Command1"},
        {"Form15", m10, "w12", "Command1"},
        {"Form15", m10, "w14", "Command1"},
        {"Form15", m10, "w15", "Command1"},
        {"Form15", m10, "Text2", "Command1"},
        {"Form15", {"tab:SSTab1=1"}, "Combo1", "CommandM"},
    };
    c.firstInputs = {
        {"Form15", "w1"},
    };
    // The size, its class and the commands, then the results; on the
    // external page each frame's options and buttons before the boxes they
    // fill.
    c.tabChains = {
        {"Form15", {}, {"w1", "w2", "Op5H", "Command1", "Command8", "w10", "w11"}},
        {"Form15",
         {"tab:SSTab1=1"},
         {"Combo1", "Op6hh", "M11", "M12", "M13", "CommandM", "M14", "M15", "M16", "M17", "CommandMQ", "CommandMD",
          "SSTab1_tabs", "Combo1"}},
    };
    return c;
}

}  // namespace quorvil::test
