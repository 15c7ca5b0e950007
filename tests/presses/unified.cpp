// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases unifiedPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        {"Form20", {"txtw1=1", "txtw4=8", "click:Command1"}, {"txtw4=", "click:Command1"}, "txtw4", n.number, {/* emptied */}},
        {"Form20", {"txtw1=1", "txtw4=8", "click:Command1"}, {"txtw1=1,5", "click:Command1"}, "txtw1", n.comma, {/* emptied */}},
        {"Form20", {"txtw1=1", "txtw4=8", "click:Command1"}, {"txtw4=0", "click:Command1"}, "txtw4", n.positive, {/* emptied */}},
        {"Form20",
         {"txtw1=1", "txtw4=8", "click:Command1"},
         {"txtw2=3", "txtw3=0", "click:Command1"},
         "txtw3",
         n.denominator, {/* emptied */}},
        {"Form20", {"txtw1=1", "txtw4=8", "click:Command1"}, {"txtw1=1e39", "click:Command1"}, "txtw1", n.large, {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
