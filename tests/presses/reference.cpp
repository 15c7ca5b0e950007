// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases referencePresses() {
    PressCases c;
    return c;
}

}  // namespace quorvil::test
