// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases workshopPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        // Bolt: after the worked example, 1.6 MPa typed with a comma must not
        // leave d1 of 1 MPa (10.16 where 12.85 is needed) standing.
        {"Form13",
         {"m1=1", "m2=200", "m3=8", "m5=360", "m6=0.3", "m7=1.6", "m8=1.0", "m9=3.9", "M11=230", "click:Command1",
          "click:Command2"},
         {"m1=1,6", "click:Command1"},
         "m1",
         n.comma, {/* emptied */}},
        {"Form13",
         {"m1=1", "m2=200", "m3=8", "m5=360", "m6=0.3", "m7=1.6", "m8=1.0", "m9=3.9", "M11=230", "click:Command2"},
         {"M11=0", "click:Command2"},
         "M11",
         n.positive, {/* emptied */}},
        // Converter: a numerator over no denominator, letters.
        {"Form6",
         {"Text1000=1", "text3000=2", "text4000=3", "click:Command1000"},
         {"text4000=", "click:Command1000"},
         "text4000",
         n.denominator, {/* emptied */}},
        {"Form6", {"c440=30.5", "click:Command121"}, {"c440=30度", "click:Command121"}, "c440", n.number, {/* emptied */}},
        // Spring: equal loads, a series header for the wire.
        {"Form14",
         {"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10", "txtA13=200", "txtA14=400", "txtA10=79",
          "click:Command1"},
         {"txtA13=400", "click:Command1"},
         "txtA14",
         notes::equalLoads(), {/* emptied */}},
        {"Form14",
         {"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10", "txtA13=200", "txtA14=400", "txtA10=79",
          "click:Command1"},
         {"txtCombo2=第二系列", "click:Command1"},
         "txtCombo2",
         n.number, {/* emptied */}},
    };
    c.enter = {
        {"Form13", {}, "m1", "Command1"},
    };
    return c;
}

}  // namespace quorvil::test
