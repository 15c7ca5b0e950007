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
        {"Form10", "OLE11"},
    };
    // The tool slots row by row, as they are read.
    c.tabChains = {
        {"Form10",
         {},
         {"OLE11", "OLE10", "OLE12", "OLE13", "OLE1", "OLE4", "OLE5", "OLE14", "OLE3", "OLE2", "OLE6", "OLE7", "OLE8",
          "OLE9", "OLE11"}},
    };
    return c;
}

}  // namespace quorvil::test
