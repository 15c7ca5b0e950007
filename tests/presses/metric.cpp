// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases metricPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        {"Form15", {"w1=10", "w2=1.5", "click:Command1"}, {"w2=1,5", "click:Command1"}, "w2", n.comma, {/* emptied */}},
        {"Form15", {"w1=10", "w2=1.5", "click:Command1"}, {"w1=", "click:Command1"}, "w1", n.number, {/* emptied */}},
        {"Form15", {"w1=10", "w2=1.5", "click:Command1"}, {"w2=0", "click:Command1"}, "w2", n.nonZero, {/* emptied */}},
        {"Form15", {"w1=10", "w2=1.5", "click:Command1"}, {"w1=1.5e308", "click:Command1"}, "w1", n.large, {/* emptied */}},
        // Without a wire row the press reads the wire the box keeps.
        {"Form15", {"w1=10", "w2=1.5", "click:Command1"}, {"w2=0.9", "w15=abc", "click:Command1"}, "w15", n.number, {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
