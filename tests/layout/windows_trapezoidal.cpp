#include "layoutexamples.h"

namespace quorvil::test {

LayoutWindow layoutForm2() {
    LayoutWindow w;
    // The external tab's sizes and classes are all swept; the internal tab
    // is driven through the worked examples and the largest sizes, each in
    // every class.
    w.examples = {
        {"tab:SSTab1=1", "Text3=40", "Text4=6", "sweep"},
        {"tab:SSTab1=1", "Text3=8", "Text4=1.5", "sweep"},
        {"tab:SSTab1=1", "Text3=100", "Text4=20", "sweep"},
        {"tab:SSTab1=1", "Text3=200", "Text4=12", "click:Op9", "click:Command1", "Text3=5", "Text4=1", "click:Op7",
         "click:Command1"},
        {"tab:SSTab1=1", "Text3=290", "Text4=12", "sweep"},
        {"tab:SSTab1=1", "Text3=290", "Text4=24", "sweep"},
        {"tab:SSTab1=1", "Text3=290", "Text4=44", "sweep"},
        // Diameters on the edges of the representative bands.
        {"tab:SSTab1=1", "Text3=11.21", "Text4=2", "sweep"},
        {"tab:SSTab1=1", "Text3=180.01", "Text4=3", "sweep"},
        {"tab:SSTab1=1", "Text3=180.01", "Text4=44", "sweep"},
        // Wires the user typed for a pitch without any, and a refused pitch
        // with its note.
        {"tab:SSTab1=1", "Text3=40", "Text4=7", "Text5=3.666", "Text10=4.091", "click:Command1", "Text4=0",
         "click:Command1"},
        // A pitch too coarse for the diameter.
        {"tab:SSTab1=1", "Text3=3", "Text4=6", "click:Command1"},
        // A size typed into the list: the presses ask for a picked one.
        {"tab:SSTab1=0", "keys:Combo2=Tr40×7", "click:CommandT7h", "click:CommandTM"},
    };
    return w;
}

}  // namespace quorvil::test
