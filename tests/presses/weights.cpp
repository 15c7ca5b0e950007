// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases weightsPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        // Weights: an empty length, a density of 0, a size not picked, a
        // weight beyond the single range, flats wider than the disc.
        {"Form3", {"txtq1=20", "txtq2=1000", "click:Command001"}, {"txtq2=", "click:Command001"}, "txtq2", n.number, {/* emptied */}},
        {"Form3",
         {"tab:SSTab1=3", "txtw60=100", "txtw61=50", "txtw62=20", "click:Commandw60"},
         {"txtw63=0", "click:Commandw60"},
         "txtw63",
         n.positive, {/* emptied */}},
        {"Form3",
         {"tab:SSTab1=3", "pick:List101=18", "txte1=6000", "click:Command106"},
         {"txte3=6000", "click:Command202"},
         "List103",
         notes::pickSize(), {/* emptied */}},
        {"Form17",
         {"tab:SSTab1=0", "txtT30=40", "txtt36=100", "click:CommandM"},
         {"txtT30=1e30", "txtt36=1e30", "click:CommandM"},
         "txtT30",
         n.large, {/* emptied */}},
        {"Form17",
         {"tab:SSTab1=0", "txtt52=100", "txtt51=80", "txtt50=10", "click:Command7"},
         {"txtt51=120", "click:Command7"},
         "txtt51",
         notes::overDiameter(), {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
