// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases pipePresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        {"Form22", {"w2=1", "w3=2", "w4=12", "click:Command1"}, {"w4=", "click:Command1"}, "w4", n.number, {/* emptied */}},
        {"Form22", {"w2=1", "w3=2", "w4=12", "click:Command1"}, {"w4=12牙", "click:Command1"}, "w4", n.number, {/* emptied */}},
        {"Form22", {"w2=1", "w3=2", "w4=12", "click:Command1"}, {"w3=2,5", "click:Command1"}, "w3", n.comma, {/* emptied */}},
        {"Form22", {"w2=1", "w3=2", "w4=12", "click:Command1"}, {"w4=0", "click:Command1"}, "w4", notes::nonZero(), {/* emptied */}},
        {"Form22", {"w2=1", "w3=2", "w4=12", "click:Command1"}, {"w3=", "click:Command1"}, "w3", n.denominator, {/* emptied */}},
        {"Form22", {"w2=1", "w3=2", "w4=12", "click:Command1"}, {"w1=1e300", "click:Command1"}, "w1", n.large, {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
