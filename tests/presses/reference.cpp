// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases referencePresses() {
    PressCases c;
    c.firstInputs = {
        {"Form4", "List1"},
        {"Form5", "Op07"},
        {"Form9", "List1"},
        {"Form16", "Option0"},
    };
    return c;
}

}  // namespace quorvil::test
