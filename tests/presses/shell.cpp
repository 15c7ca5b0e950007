// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases shellPresses() {
    PressCases c;
    // The converter follows the typing: Enter in it presses nothing.
    c.enter = {
        {"Form1", {"txtT1=1"}, "txtT1", ""},
    };
    c.firstInputs = {
        {"Form1", "txtT1"},
    };
    return c;
}

}  // namespace quorvil::test
