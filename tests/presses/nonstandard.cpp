// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases nonstandardPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        {"Form8",
         {"tab:SSTab1=0", "sz1=1.5", "sz2=60", "click:Command3"},
         {"sz2=0", "click:Command3"},
         "sz2",
         n.nonZero, {/* emptied */}},
        {"Form8", {"sz10=8", "sz20=60", "click:Command6"}, {"sz10=1e-310", "click:Command6"}, "sz10", n.large, {/* emptied */}},
        {"Form8",
         {"tab:SSTab1=0", "sz4=2", "sz5=60", "sz6=1.157", "sz7=18.701", "click:Command2"},
         {"sz6=abc", "click:Command2"},
         "sz6",
         n.number, {/* emptied */}},
        {"Form11",
         {"txtdf=22.4", "txtmc=2", "txtz1=1", "click:Command2"},
         {"txtmc=0", "click:Command2"},
         "txtmc",
         n.nonZero, {/* emptied */}},
        {"Form11",
         {"txtdf=22.4", "txtmc=2", "txtz1=1", "click:Command2"},
         {"txtdf=22,4", "click:Command2"},
         "txtdf",
         n.comma, {/* emptied */}},
        {"Form11",
         {"txtdf=22.4", "txtmc=2", "txtz1=1", "click:Command2"},
         {"txtz1=", "click:Command2"},
         "txtz1",
         n.number, {/* emptied */}},
        {"Form19", {"tab:SSTab1=0", "w1=16", "w2=2", "click:Command1"}, {"w1=M16", "click:Command1"}, "w1", n.number, {/* emptied */}},
        {"Form19", {"tab:SSTab1=0", "w1=16", "w2=2", "click:Command1"}, {"w2=0", "click:Command1"}, "w2", n.positive, {/* emptied */}},
        {"Form19", {"tab:SSTab1=0", "w1=16", "w2=2", "click:Command1"}, {"w2=1e100", "click:Command1"}, "w2", n.large, {/* emptied */}},
        {"Form19", {"tab:SSTab1=1", "txtt1=36", "txtT2=6", "click:Command2"}, {"txtT2=1,5", "click:Command2"},
         "txtT2", n.comma, {/* emptied */}},
        {"Form19", {"tab:SSTab1=1", "txtt1=36", "txtT2=6", "click:Command2"}, {"txtt1=", "click:Command2"}, "txtt1",
         n.number, {/* emptied */}},
        {"Form19", {"tab:SSTab1=1", "txtt1=36", "txtT2=6", "click:Command2"}, {"txtt1=1e39", "click:Command2"},
         "txtt1", n.large, {/* emptied */}},
    };
    return c;
}

}  // namespace quorvil::test
