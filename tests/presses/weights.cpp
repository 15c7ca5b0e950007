// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

PressCases weightsPresses() {
    const Notes n;
    PressCases c;
    c.refusals = {
        // Weights: an empty length, a density of 0, a weight too large to
        // show (1e15 kg and more, or beyond the single range), flats wider
        // than the disc. The other frames of the page keep their weights.
        {"Form3",
         {"txtq1=20", "txtq2=1000", "click:Command001", "txtq4=10", "txtq5=1000", "click:Command002"},
         {"txtq2=", "click:Command001"},
         "txtq2",
         n.number,
         {"txtq3"}},
        // A square bar of 1e20 mm weighs 7.85e37 kg: no 38-digit text.
        {"Form3",
         {"txtq1=20", "txtq2=1000", "click:Command001", "txtq4=10", "txtq5=1000", "click:Command002"},
         {"txtq4=1e20", "click:Command002"},
         "txtq4",
         n.large,
         {"txtq6"}},
        {"Form3",
         {"tab:SSTab1=3", "txtw60=100", "txtw61=50", "txtw62=20", "click:Commandw60"},
         {"txtw63=0", "click:Commandw60"},
         "txtw63",
         n.positive,
         {"txtw64"}},
        {"Form3",
         {"tab:SSTab1=3", "txtw60=100", "txtw61=50", "txtw62=20", "click:Commandw60"},
         {"txtw60=1e7", "txtw61=1e7", "txtw62=1e7", "click:Commandw60"},
         "txtw60",
         n.large,
         {"txtw64"}},
        {"Form3",
         {"tab:SSTab1=3", "pick:List101=18", "txte1=6000", "click:Command106", "pick:List103=3", "txte3=6000",
          "click:Command202"},
         {"txte3=1e39", "click:Command202"},
         "txte3",
         n.large,
         {"txte4"}},
        {"Form3",
         {"tab:SSTab1=1", "txtwg1=40", "txtwg2=60", "txtwg5=40", "txtwg7=100", "click:Commandwg", "txtwg15=50",
          "txtwg17=120", "click:Commandwg2"},
         {"txtwg19=0", "click:Commandwg2"},
         "txtwg19",
         n.positive,
         {"txtwg18"}},
        {"Form3",
         {"tab:SSTab1=5", "txtt1=40", "txtT7=120", "click:Commanda", "txtT13=50", "txtT19=150", "click:Commandd"},
         {"txtT8=", "click:Commanda"},
         "txtT8",
         n.number,
         {"txtT9"}},
        {"Form17",
         {"tab:SSTab1=0", "txtT30=40", "txtt36=100", "click:CommandM"},
         {"txtT30=1e30", "txtt36=1e30", "click:CommandM"},
         "txtT30",
         n.large,
         {"txtt37"}},
        {"Form17",
         {"tab:SSTab1=0", "txtT30=40", "txtt36=100", "click:CommandM", "txtt52=100", "txtt51=80", "txtt50=10",
          "click:Command7"},
         {"txtt51=120", "click:Command7"},
         "txtt51",
         notes::overDiameter(),
         {"txtt54"}},
        // A disc of no diameter: asked at the diameter, not at the flats.
        {"Form17",
         {"tab:SSTab1=0", "txtt52=100", "txtt51=80", "txtt50=10", "click:Command7"},
         {"txtt52=0", "click:Command7"},
         "txtt52",
         n.positive,
         {"txtt54"}},
        {"Form17",
         {"tab:SSTab1=0", "txtt52=100", "txtt51=80", "txtt50=10", "click:Command7"},
         {"txtt52=-1", "click:Command7"},
         "txtt52",
         n.positive,
         {"txtt54"}},
        {"Form17",
         {"tab:SSTab1=1", "txtt65=40", "txtt69=120", "click:Command9"},
         {"txtt69=120,5", "click:Command9"},
         "txtt69",
         n.comma,
         {"txtt71"}},
        {"Form17",
         {"txtt1=40", "txtT7=120", "click:Command1", "txtT13=50", "txtT19=150", "click:Command4"},
         {"txtT13=", "click:Command4"},
         "txtT13",
         n.number,
         {"txtT21"}},
    };
    // Each frame's boxes press its own calculate button (the cuboid's is the
    // default button of Form3, for its own boxes only); a result box presses
    // nothing.
    c.enter = {
        {"Form3", {}, "txtq1", "Command001"},
        {"Form3", {}, "txtq5", "Command002"},
        {"Form3", {}, "txtq7", "Command1"},
        {"Form3", {}, "txtqzv21", "Command123"},
        {"Form3", {}, "txtq10", "Command2"},
        {"Form3", {}, "txtq13", ""},
        {"Form3", {"tab:SSTab1=1"}, "txtwg9", "Commandwg"},
        {"Form3", {"tab:SSTab1=1"}, "txtwg19", "Commandwg2"},
        {"Form3", {"tab:SSTab1=2"}, "txtwg01", "Commandwg0"},
        {"Form3", {"tab:SSTab1=2"}, "txtwg26", "Commandwg5"},
        {"Form3", {"tab:SSTab1=3"}, "txtw63", "Commandw60"},
        {"Form3", {"tab:SSTab1=3"}, "txtw64", ""},
        {"Form3", {"tab:SSTab1=3"}, "txtw50", "Commandw10"},
        {"Form3", {"tab:SSTab1=3"}, "txte1", "Command106"},
        {"Form3", {"tab:SSTab1=3"}, "txte3", "Command202"},
        {"Form3", {"tab:SSTab1=4"}, "txtw92", "Commandw90"},
        {"Form3", {"tab:SSTab1=4"}, "txtw78", "Commandw80"},
        {"Form3", {"tab:SSTab1=5"}, "txtT8", "Commanda"},
        {"Form3", {"tab:SSTab1=5"}, "txtT19", "Commandd"},
        {"Form3", {"tab:SSTab1=5"}, "txtT9", ""},
        {"Form17", {"tab:SSTab1=0"}, "txtT30", "CommandM"},
        {"Form17", {"tab:SSTab1=0"}, "txtt53", "Command7"},
        {"Form17", {"tab:SSTab1=0"}, "txtt37", ""},
        {"Form17", {"tab:SSTab1=1"}, "txtt69", "Command9"},
        {"Form17", {}, "txtt1", "Command1"},
        {"Form17", {}, "txtT20", "Command4"},
        {"Form17", {}, "txtT21", ""},
    };
    // Tab goes through a frame's boxes (the weight too), then its options
    // (only the selected one of a group takes Tab), then its buttons, and on
    // to the next frame.
    c.tabChains = {
        {"Form3", {}, {"txtq1", "txtq2", "txtq3", "Option1", "Command001", "txtq4"}},
        {"Form3", {}, {"txtqzv31", "txtqzv41", "Option13", "Command123", "Command456", "txtq10"}},
        {"Form3", {"tab:SSTab1=1"}, {"txtwg6", "txtwg9", "txtwg8", "Option21", "Commandwg", "Commandwg1", "txtwg11"}},
        {"Form3", {"tab:SSTab1=1"}, {"txtwg17", "txtwg18", "txtwg19", "Option23", "Commandwg2", "Commandwg3"}},
        {"Form3", {"tab:SSTab1=2"}, {"txtwg04", "txtwg03", "txtwg08", "Option26", "Commandwg0", "Command3", "txtwg21"}},
        {"Form3", {"tab:SSTab1=2"}, {"txtwg24", "txtwg26", "txtwg25", "Option27", "Commandwg5", "Commandwg6"}},
        {"Form3", {"tab:SSTab1=3"}, {"txtw62", "txtw63", "txtw64", "Option34", "Commandw60", "txtw50"}},
        {"Form3", {"tab:SSTab1=4"}, {"txtw91", "txtw93", "txtw94", "Option29", "Commandw90", "txtw70"}},
        {"Form3", {"tab:SSTab1=4"}, {"txtw71", "txtw73", "txtw82", "Option31", "Commandw80", "Commandw81"}},
        {"Form3", {"tab:SSTab1=5"}, {"txtT7", "txtT8", "txtT9", "Op105", "Commanda", "Commandb", "txtT11"}},
        {"Form3", {"tab:SSTab1=5"}, {"txtT19", "txtT20", "txtT21", "Op107", "Commandd", "Commandc"}},
        {"Form17", {"tab:SSTab1=0"}, {"txtt36", "txtT34", "txtt37", "Op202", "CommandM", "Command6", "txtt50"}},
        {"Form17", {"tab:SSTab1=0"}, {"txtt52", "txtt53", "txtt54", "OpL", "Command7", "Command5"}},
        {"Form17", {"tab:SSTab1=1"}, {"txtt69", "txtt70", "txtt71", "Op303", "Command9", "Command8"}},
        {"Form17", {}, {"txtT7", "txtT8", "txtT9", "Op105", "Command1", "Command2", "txtT11"}},
    };
    c.firstInputs = {
        {"Form3", "txtq1"},
    };
    return c;
}

}  // namespace quorvil::test
