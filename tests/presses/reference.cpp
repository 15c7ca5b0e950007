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
    // The options, the button that reads them, then the time it shows.
    c.tabChains = {
        {"Form5", {}, {"Op07", "Op7", "Command101", "Text366", "SSTab1_tabs"}},
        {"Form5", {"tab:SSTab1=1"}, {"Op080", "Op10", "Command105", "Text365", "SSTab1_tabs"}},
        // The bore and pressure, the commands, then the pair's dimensions.
        {"Form16", {}, {"Option0", "Op2000", "Command3", "Command11", "Command6", "Text1", "Text3"}},
        {"Form16", {}, {"Text19", "Text26", "Text27", "Option0"}},
    };
    return c;
}

}  // namespace quorvil::test
