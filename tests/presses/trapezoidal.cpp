// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases trapezoidalPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        {"Form2", {"tab:SSTab1=1", "Text3=40", "Text4=6", "click:Command1"}, {"Text4=", "click:Command1"}, "Text4",
         n.number, {/* emptied */}},
        {"Form2", {"tab:SSTab1=1", "Text3=40", "Text4=6", "click:Command1"}, {"Text4=6,0", "click:Command1"}, "Text4",
         n.comma, {/* emptied */}},
        {"Form2", {"tab:SSTab1=1", "Text3=40", "Text4=6", "click:Command1"}, {"Text4=0", "click:Command1"}, "Text4",
         n.positive, {/* emptied */}},
        {"Form2", {"tab:SSTab1=1", "Text3=40", "Text4=6", "click:Command1"}, {"Text3=1e400", "click:Command1"},
         "Text3", n.large, {/* emptied */}},
        // A pitch without wires reads the wire boxes, which hold letters.
        {"Form2", {"tab:SSTab1=1", "Text3=40", "Text4=6", "click:Command1"},
         {"Text4=7", "Text5=abc", "click:Command1"}, "Text5", n.number, {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
