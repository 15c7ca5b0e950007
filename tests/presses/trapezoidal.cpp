// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "buildsettings.h"
#include "presses.h"

namespace quorvil::test {

PressCases trapezoidalPresses() {
    const Notes n;
    PressCases c;
    // The limits of Tr8x1.5 on the external page, then the internal thread:
    // a refused press there leaves the other page as it was.
    const QStringList internal{"tab:SSTab1=0", "pick:Combo2=1", "click:CommandT7h", "tab:SSTab1=1",
                               "Text3=40",     "Text4=6",       "click:Command1"};
    // Everything the calculate button writes. d 40, P 6 has no gauge
    // lengths, so Text1 and Text2 show "--".
    const QStringList results{"Text5",  "Text10", "Text1",  "Text2",  "txtT10", "txtT11", "txtT12", "txtT13",
                              "txtT14", "txtT23", "txtT24", "txtT25", "txtT26", "txtT27", "txtT28", "txtT29",
                              "txtT30", "txtT31", "txtT32", "Text6",  "Text7",  "Text8",  "Text9",  "Text11",
                              "Text12", "Text13", "Text14", "txtT40", "txtT41"};
    QStringList resultsButTypedW1 = results;
    resultsButTypedW1.removeAll("Text5");
    QStringList resultsButTypedWires = resultsButTypedW1;
    resultsButTypedWires.removeAll("Text10");
    const QStringList limits{"T1", "T2", "T3"}, mValues{"T4", "T5", "T6", "T7"};
    // Tr36x6 picked and both frames filled, before the list is changed.
    const QStringList external{"tab:SSTab1=0", "pick:Combo2=19", "click:CommandT7e", "click:CommandTM"};
    c.refusals = {
        {"Form2", internal, {"Text4=", "click:Command1"}, "Text4", n.number, results},
        {"Form2", internal, {"Text4=6,0", "click:Command1"}, "Text4", n.decimalPoint, results},
        {"Form2", internal, {"Text4=0", "click:Command1"}, "Text4", n.positive, results},
        {"Form2", internal, {"Text3=-40", "click:Command1"}, "Text3", n.positive, results},
        {"Form2", internal, {"Text3=1e400", "click:Command1"}, "Text3", n.tooLarge, results},
        // Every size shows, but the minor diameter would read "1E+20".
        {"Form2", internal, {"Text3=1e20", "click:Command1"}, "Text3", n.tooLarge, results},
        // A pitch that leaves no pitch or minor diameter, or no gauge minor limit.
        {"Form2", internal, {"Text3=3", "click:Command1"}, "Text4", n.pitchTooCoarse, results},
        {"Form2", internal, {"Text3=1.6", "Text4=1.5", "click:Command1"}, "Text4", n.pitchTooCoarse, results},
        // A pitch without wires reads the wire boxes, which hold letters; the
        // letters are the user's and stay.
        {"Form2", internal, {"Text4=7", "Text5=abc", "click:Command1"}, "Text5", n.number, resultsButTypedW1},
        {"Form2",
         internal,
         {"Text4=7", "Text5=3.666", "Text10=4,091", "click:Command1"},
         "Text10",
         n.thousandsComma,  // three digits after the comma: no note asks for a point
         resultsButTypedWires},
        // A typed wire so large that its M values cannot be shown.
        {"Form2",
         internal,
         {"Text4=7", "Text5=1e15", "Text10=4.091", "click:Command1"},
         "Text5",
         n.tooLarge,
         resultsButTypedWires},
        // A wire is a size above 0.
        {"Form2", internal, {"Text4=7", "Text5=0", "click:Command1"}, "Text5", n.positive, results},
        {"Form2", internal, {"Text4=7", "Text5=3.666", "Text10=-1", "click:Command1"}, "Text10", n.positive, results},
        {"Form2", internal, {"Text4=7", "Text5=-1", "click:Command1"}, "Text5", n.positive, results},
        {"Form2", internal, {"Text4=7", "Text5=3.666", "Text10=0", "click:Command1"}, "Text10", n.positive, results},
        {"Form2", internal, {"Text3=", "click:Command1"}, "Text3", n.number, results},
        {"Form2", internal, {"Text3=abc", "click:Command1"}, "Text3", n.number, results},
        {"Form2", internal, {"Text4=6mm", "click:Command1"}, "Text4", n.number, results},
        {"Form2", internal, {"Text3=1,5", "click:Command1"}, "Text3", n.decimalPoint, results},
        {"Form2", internal, {"Text4=-6", "click:Command1"}, "Text4", n.positive, results},
        {"Form2", internal, {"Text3=0", "click:Command1"}, "Text3", n.positive, results},
        {"Form2", internal, {"Text3=1e999", "click:Command1"}, "Text3", n.tooLarge, results},
        // The single-precision gauge minor diameter would overflow.
        {"Form2", internal, {"Text3=1e300", "Text4=2", "click:Command1"}, "Text3", n.tooLarge, results},
        // Within the single range, but "1E+30" is no size to read off a box.
        {"Form2", internal, {"Text3=1e30", "Text4=2", "click:Command1"}, "Text3", n.tooLarge, results},
        {"Form2", internal, {"Text3=3e20", "Text4=1e20", "click:Command1"}, "Text3", n.tooLarge, results},
        // No minor diameter at all, and a pitch far too coarse.
        {"Form2", internal, {"Text3=6", "click:Command1"}, "Text4", n.pitchTooCoarse, results},
        {"Form2", internal, {"Text4=1e20", "click:Command1"}, "Text4", n.pitchTooCoarse, results},
        // A series header or a size typed into the list picks no size.
        {"Form2", external + QStringList{"pick:Combo2=0"}, {"click:CommandT7h"}, "Combo2", n.pickSize, limits},
        {"Form2", external + QStringList{"pick:Combo2=64"}, {"click:CommandTM"}, "Combo2", n.pickSize, mValues},
        {"Form2", external, {"keys:Combo2=Tr36×6", "click:CommandT8c"}, "Combo2", n.pickSize, limits},
        {"Form2", external, {"keys:Combo2=Tr40×7", "click:CommandTM"}, "Combo2", n.pickSize, mValues},
    };
    const QStringList internalTab{"tab:SSTab1=1"}, externalTab{"tab:SSTab1=0"};
    c.enter = {
        {"Form2", internalTab, "Text3", "Command1"},
        {"Form2", internalTab, "Text4", "Command1"},
        {"Form2", internalTab, "Text5", "Command1"},
        {"Form2", internalTab, "Text10", "Command1"},
        {"Form2", internalTab, "Text1", "Command1"},
        {"Form2", internalTab, "Text2", "Command1"},
        // Results: no press reads them.
        {"Form2", internalTab, "txtT12", ""},
        {"Form2", internalTab, "Text6", ""},
        {"Form2", internalTab, "txtT40", ""},
        // The size list shows the M values of the size picked, as in the
        // metric window; the class buttons are pressed one by one.
        {"Form2", externalTab + QStringList{"pick:Combo2=19"}, "Combo2", "CommandTM"},
        {"Form2", externalTab, "T2", ""},
    };
    // The packaged build opens on the internal thread page.
    c.firstInputs = {{"Form2", build::kTrapezoidalStartTab == 0 ? "Combo2" : "Text3"}};
    c.tabChains = {
        // The size, its class and the commands, then the results.
        {"Form2", internalTab, {"Text3", "Text4", "Op7", "Command1", "Command3", "txtT10"}},
        // The size, then each frame's buttons before the boxes they fill,
        // then the page's buttons.
        {"Form2",
         externalTab,
         {"Combo2", "CommandT7h", "CommandT7e", "CommandT8e", "CommandT8c", "T1", "T2", "T3", "CommandTM", "T4", "T5",
          "T6", "T7", "CommandT1", "Commandtd", "SSTab1_tabs", "Combo2"}},
    };
    return c;
}

}  // namespace quorvil::test
