// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases acmePresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        {"Form21", {"txtw1=1", "w4=5", "click:Command5"}, {"w4=abc", "click:Command5"}, "w4", n.number, {/* emptied */}},
        {"Form21", {"txtw1=1", "w4=5", "click:Command5"}, {"w4=5,0", "click:Command5"}, "w4", n.comma, {/* emptied */}},
        {"Form21", {"txtw1=1", "w4=5", "click:Command5"}, {"w4=0", "click:Command5"}, "w4", n.positive, {/* emptied */}},
        {"Form21", {"txtw1=1", "w4=5", "click:Command5"}, {"txtw2=1", "click:Command5"}, "txtw3", n.denominator, {/* emptied */}},
        {"Form21", {"txtw1=1", "w4=5", "click:Command5"}, {"txtw1=1e39", "click:Command5"}, "txtw1", n.large, {/* emptied */}},
        {"Form18", {"txts2=1", "txts3=2", "s4=10", "click:Command5"}, {"s4=", "click:Command5"}, "s4", n.number, {/* emptied */}},
        {"Form18", {"txts2=1", "txts3=2", "s4=10", "click:Command5"}, {"txts2=a", "click:Command5"}, "txts2", n.number, {/* emptied */}},
        {"Form18", {"txts2=1", "txts3=2", "s4=10", "click:Command5"}, {"s4=0", "click:Command5"}, "s4", n.positive, {/* emptied */}},
        {"Form18",
         {"txts2=1", "txts3=2", "s4=10", "click:Command5"},
         {"txts3=0", "click:Command5"},
         "txts3",
         n.denominator, {/* emptied */}},
        {"Form18", {"txts2=1", "txts3=2", "s4=10", "click:Command5"}, {"s4=1e400", "click:Command5"}, "s4", n.large, {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
