// The refused presses and the Enter keys of the windows of one folder; the
// tables are run by tst_refusals and tst_enter.
#include "presses.h"

namespace quorvil::test {

namespace {

// A weight shown in every frame, as a press left it: a refused press
// empties its own frame's weight and no other.
QStringList shown(const QStringList& results) {
    QStringList steps;
    for (const QString& r : results) steps << QStringLiteral("written:%1=5").arg(r);
    return steps;
}

}  // namespace

PressCases weightsPresses() {
    const Notes n;
    PressCases c;
    // clang-format off
    const QStringList form3 = shown({"txtq3", "txtq6", "txtq9", "txtqzv41", "txtq13", "txtwg8", "txtwg18", "txtwg08",
                                     "txtwg25", "txtw64", "txtw55", "txte2", "txte4", "txtw94", "txtw82", "txtT9",
                                     "txtT21"});
    const QStringList bars = form3 + QStringList{"txtq1=20", "txtq2=1000", "click:Command001",
                                                 "txtq4=10", "txtq5=1000", "click:Command002"};
    const QStringList hexagon = form3 + QStringList{"txtq7=20", "txtq8=1000", "click:Command1"};
    const QStringList tube = form3 + QStringList{"txtqzv11=60", "txtqzv21=50", "txtqzv31=1000", "click:Command123"};
    const QStringList plate = form3 + QStringList{"txtq10=1000", "txtq11=500", "txtq12=10", "click:Command2"};
    const QStringList turned1 = form3 + QStringList{"tab:SSTab1=1", "txtwg1=40", "txtwg2=60", "txtwg5=40",
                                                    "txtwg7=100", "click:Commandwg"};
    const QStringList turned2 = turned1 + QStringList{"txtwg15=50", "txtwg17=120", "click:Commandwg2"};
    const QStringList turned3 = form3 + QStringList{"tab:SSTab1=2", "txtwg01=40", "txtwg02=60", "txtwg05=40",
                                                    "txtwg07=100", "click:Commandwg0"};
    const QStringList turned4 = form3 + QStringList{"tab:SSTab1=2", "txtwg21=100", "txtwg22=60", "click:Commandwg5"};
    const QStringList cuboid = form3 + QStringList{"tab:SSTab1=3", "txtw60=100", "txtw61=50", "txtw62=20",
                                                   "click:Commandw60"};
    const QStringList trapezoid = form3 + QStringList{"tab:SSTab1=3", "txtw50=100", "txtw53=200", "txtw51=50",
                                                      "txtw52=10", "click:Commandw10"};
    const QStringList sections = form3 + QStringList{"tab:SSTab1=3", "pick:List101=18", "txte1=6000",
                                                     "click:Command106", "pick:List103=3", "txte3=6000",
                                                     "click:Command202"};
    const QStringList ring = form3 + QStringList{"tab:SSTab1=4", "txtw90=100", "txtw91=20", "txtw92=60",
                                                 "click:Commandw90"};
    const QStringList ringInch = ring + QStringList{"click:Option30", "click:Commandw90"};
    const QStringList body = form3 + QStringList{"tab:SSTab1=4", "txtw70=20", "txtw72=50", "txtw74=30", "txtw76=40",
                                                 "txtw77=40", "txtw75=25", "txtw81=15", "txtw80=60", "txtw79=25",
                                                 "txtw78=130", "txtw71=10", "click:Commandw80"};
    const QStringList stepped3 = form3 + QStringList{"tab:SSTab1=5", "txtt1=40", "txtT7=120", "click:Commanda",
                                                     "txtT13=50", "txtT19=150", "click:Commandd"};

    const QStringList form17 = shown({"txtt37", "txtt54", "txtt71", "txtT9", "txtT21"});
    const QStringList sleeve = form17 + QStringList{"tab:SSTab1=0", "txtT30=40", "txtt36=100", "click:CommandM"};
    const QStringList sleeveBored = form17 + QStringList{"tab:SSTab1=0", "txtT30=40", "txtt36=100", "txtT31=30",
                                                         "txtt35=20", "txtT32=20", "click:CommandM"};
    const QStringList disc = form17 + QStringList{"tab:SSTab1=0", "txtt52=100", "txtt51=80", "txtt50=10",
                                                  "click:Command7"};
    const QStringList sleeveAndDisc = sleeve + QStringList{"txtt52=100", "txtt51=80", "txtt50=10", "click:Command7"};
    const QStringList shaft = form17 + QStringList{"tab:SSTab1=1", "txtt65=40", "txtt69=120", "click:Command9"};
    const QStringList shaftStepped = form17 + QStringList{"tab:SSTab1=1", "txtt60=60", "txtt67=30", "txtt62=50",
                                                          "txtt68=40", "txtt65=40", "txtt69=120", "txtt61=30",
                                                          "txtt66=25", "txtt64=20", "click:Command9"};
    const QStringList stepped17 = form17 + QStringList{"txtt1=40", "txtT7=120", "click:Command1", "txtT13=50",
                                                       "txtT19=150", "click:Command4"};

    c.refusals = {
        // Weights: an empty length, a density of 0, a weight too large to
        // show (1e15 kg and more, or beyond the single range), flats wider
        // than the disc. The other frames keep their weights.
        {"Form3", bars, {"txtq2=", "click:Command001"}, "txtq2", n.number, {"txtq3"}},
        // Read leniently ("1000mm" is 1000), yet a length of "1 000" read as
        // 1 weighed 0.002 kg, "1/2" read as 1 0.006 kg.
        {"Form3", bars, {"txtq2=1 000", "click:Command001"}, "txtq2", n.innerBlank, {"txtq3"}},
        {"Form3", bars, {"txtq2=1/2", "click:Command001"}, "txtq2", n.decimalFraction, {"txtq3"}},
        // The no-break blank of pasted text is a blank too; a comma that
        // groups thousands is no decimal comma (2,000 is no 2.000).
        {"Form3", bars, {"txtq2=1\u00A0000", "click:Command001"}, "txtq2", n.innerBlank, {"txtq3"}},
        {"Form3", bars, {"txtq2=2,000", "click:Command001"}, "txtq2", n.thousandsComma, {"txtq3"}},
        // An inch size as drawings write it: read as 1 inch, 1-1/2 weighed
        // 0.101 kg where 1.5 weighs 0.227.
        {"Form3", ringInch, {"txtw91=1-1/2", "click:Commandw90"}, "txtw91", n.decimalFraction, {"txtw94"}},
        // "0.0.1", read as 0.0, was a density too small.
        {"Form3", ring, {"txtw93=0.0.1", "click:Commandw90"}, "txtw93", n.number, {"txtw94"}},
        {"Form3", bars, {"txtq1=２０", "click:Command001"}, "txtq1", n.otherSigns, {"txtq3"}},
        // Each box reads its own unit: the round bar took 5" and 100cm for
        // millimetres, "20°" too; with "英寸" picked the cuboid took "4mm"
        // for 4 inches. The density is one in g/cm³.
        {"Form3", bars, {"txtq1=5\"", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq2=100cm", "click:Command001"}, "txtq2", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=20°", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", cuboid, {"click:Option33", "txtw60=4mm", "click:Commandw60"}, "txtw60", n.wrongUnit, {"txtw64"}},
        {"Form3", cuboid, {"txtw62=2in", "click:Commandw60"}, "txtw62", n.wrongUnit, {"txtw64"}},
        {"Form3", cuboid, {"txtw63=7850kg/m3", "click:Commandw60"}, "txtw63", n.wrongUnit, {"txtw64"}},
        {"Form3", stepped3, {"click:Op106", "txtT7=120mm", "click:Commanda"}, "txtT7", n.wrongUnit, {"txtT9"}},
        // However a unit is written: the round bar took "100cms", "5ｃｍ"
        // (full-width letters) and "5ｉｎ" for millimetres, and the shop's
        // "5道" and a share "5%" too.
        {"Form3", bars, {"txtq2=100cms", "click:Command001"}, "txtq2", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=5ｃｍ", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=5ｉｎ", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=5道", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq2=5%", "click:Command001"}, "txtq2", n.wrongUnit, {"txtq3"}},
        // The units a Chinese shop writes, and rates and products: the round
        // bar weighed "5公分" and "5英吋" as 5 mm, "5mm/s", "5mm^2" and an
        // input method's inch mark too; "1 OOmm" as 1 mm.
        {"Form3", bars, {"txtq1=5公分", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=5英吋", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq2=5尺", "click:Command001"}, "txtq2", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=5mm/s", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=0.2mm/r", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=5mm^2", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq1=100‘’", "click:Command001"}, "txtq1", n.wrongUnit, {"txtq3"}},
        {"Form3", bars, {"txtq2=1 OOmm", "click:Command001"}, "txtq2", n.number, {"txtq3"}},
        // "1OOmm" weighed a bar of 1 mm: letters O before the unit.
        {"Form3", bars, {"txtq1=1OOmm", "click:Command001"}, "txtq1", n.number, {"txtq3"}},
        // "1OO", the letter O for zeros, weighed a bar of 1 mm.
        {"Form3", bars, {"txtq1=1OO", "click:Command001"}, "txtq1", n.number, {"txtq3"}},
        {"Form3", bars, {"txtq2=1000-", "click:Command001"}, "txtq2", n.number, {"txtq3"}},
        {"Form3", hexagon, {"txtq8=1000，5", "click:Command1"}, "txtq8", n.decimalPoint, {"txtq9"}},
        // A density typed above 0 but too small for single precision.
        {"Form3", cuboid, {"txtw63=1e-50", "click:Commandw60"}, "txtw63", n.tooSmall, {"txtw64"}},
        {"Form3", bars, {"txtq1=1e200", "txtq2=1e201", "click:Command001"}, "txtq2", n.tooLarge, {"txtq3"}},
        // A square bar of 1e20 mm weighs 7.85e37 kg: no 38-digit text.
        {"Form3", bars, {"txtq4=1e20", "click:Command002"}, "txtq4", n.tooLarge, {"txtq6"}},
        {"Form3", hexagon, {"txtq7=1e6", "txtq8=1.5e8", "click:Command1"}, "txtq8", n.tooLarge, {"txtq9"}},
        {"Form3", tube, {"txtqzv21=", "click:Command123"}, "txtqzv21", n.number, {"txtqzv41"}},
        {"Form3", plate, {"txtq11=500,5", "click:Command2"}, "txtq11", n.decimalPoint, {"txtq13"}},
        // A section's diameter without its length, no overall length.
        {"Form3", turned1, {"txtwg1=", "click:Commandwg"}, "txtwg1", n.number, {"txtwg8"}},
        {"Form3", turned2, {"txtwg19=0", "click:Commandwg2"}, "txtwg19", n.positive, {"txtwg18"}},
        {"Form3", turned3, {"txtwg07=", "click:Commandwg0"}, "txtwg07", n.number, {"txtwg08"}},
        {"Form3", turned4, {"txtwg21=1e39", "click:Commandwg5"}, "txtwg21", n.tooLarge, {"txtwg25"}},
        {"Form3", turned4, {"txtwg21=1e12", "txtwg22=1e12", "click:Commandwg5"}, "txtwg21", n.tooLarge, {"txtwg25"}},
        {"Form3", cuboid, {"txtw63=0", "click:Commandw60"}, "txtw63", n.positive, {"txtw64"}},
        {"Form3", cuboid, {"txtw60=1e7", "txtw61=1e7", "txtw62=1e7", "click:Commandw60"}, "txtw60", n.tooLarge, {"txtw64"}},
        {"Form3", trapezoid, {"txtw54=", "click:Commandw10"}, "txtw54", n.number, {"txtw55"}},
        {"Form3", sections, {"txte1=1e39", "pick:List101=0", "click:Command106"}, "txte1", n.tooLarge, {"txte2"}},
        {"Form3", sections, {"txte3=1e39", "click:Command202"}, "txte3", n.tooLarge, {"txte4"}},
        {"Form3", ring, {"txtw93=-1", "click:Commandw90"}, "txtw93", n.positive, {"txtw94"}},
        {"Form3", body, {"txtw76=", "click:Commandw80"}, "txtw76", n.number, {"txtw82"}},
        {"Form3", stepped3, {"txtt1=d40", "click:Commanda"}, "txtt1", n.number, {"txtT9"}},
        {"Form3", stepped3, {"txtT8=", "click:Commanda"}, "txtT8", n.number, {"txtT9"}},
        {"Form3", stepped3, {"txtT13=1e6", "txtT19=1e9", "click:Commandd"}, "txtT19", n.tooLarge, {"txtT21"}},

        {"Form17", sleeve, {"txtT30=", "txtt36=", "click:CommandM"}, "txtT30", n.number, {"txtt37"}},
        // A bore's depth without its diameter.
        {"Form17", sleeveBored, {"txtT31=", "click:CommandM"}, "txtT31", n.number, {"txtt37"}},
        {"Form17", sleeveBored, {"txtT34=0", "click:CommandM"}, "txtT34", n.positive, {"txtt37"}},
        {"Form17", sleeve, {"txtT30=4e38", "txtt36=1", "click:CommandM"}, "txtT30", n.tooLarge, {"txtt37"}},
        {"Form17", sleeve, {"txtT30=1e7", "txtt36=1e7", "click:CommandM"}, "txtT30", n.tooLarge, {"txtt37"}},
        {"Form17", sleeve, {"txtT30=1e30", "txtt36=1e30", "click:CommandM"}, "txtT30", n.tooLarge, {"txtt37"}},
        {"Form17", sleeveAndDisc, {"txtt51=120", "click:Command7"}, "txtt51", notes::overDiameter(), {"txtt54"}},
        {"Form17", disc, {"txtt51=", "click:Command7"}, "txtt51", n.number, {"txtt54"}},
        {"Form17", disc, {"click:OpK", "txtt52=100mm", "click:Command7"}, "txtt52", n.wrongUnit, {"txtt54"}},
        {"Form17", shaft, {"txtt69=12cm", "click:Command9"}, "txtt69", n.wrongUnit, {"txtt71"}},
        {"Form17", disc, {"txtt51=0", "click:Command7"}, "txtt51", n.positive, {"txtt54"}},
        // A disc of no diameter: asked at the diameter, not at the flats.
        {"Form17", disc, {"txtt52=0", "click:Command7"}, "txtt52", n.positive, {"txtt54"}},
        {"Form17", disc, {"txtt52=-1", "click:Command7"}, "txtt52", n.positive, {"txtt54"}},
        {"Form17", disc, {"txtt53=", "click:Command7"}, "txtt53", n.number, {"txtt54"}},
        {"Form17", disc, {"txtt50=10,5", "click:Command7"}, "txtt50", n.decimalPoint, {"txtt54"}},
        {"Form17", sleeve, {"txtt36=1 000", "click:CommandM"}, "txtt36", n.innerBlank, {"txtt37"}},
        {"Form17", sleeve, {"txtt36=1/2", "click:CommandM"}, "txtt36", n.decimalFraction, {"txtt37"}},
        {"Form17", shaft, {"txtt69=1 1/2", "click:Command9"}, "txtt69", n.decimalFraction, {"txtt71"}},
        {"Form17", shaft, {"txtt65=４０", "click:Command9"}, "txtt65", n.otherSigns, {"txtt71"}},
        {"Form17", disc, {"txtt52=1e6", "txtt51=1e6", "txtt50=1e9", "click:Command7"}, "txtt50", n.tooLarge, {"txtt54"}},
        {"Form17", shaft, {"txtt69=120,5", "click:Command9"}, "txtt69", n.decimalPoint, {"txtt71"}},
        {"Form17", shaft, {"txtt65=", "txtt69=", "click:Command9"}, "txtt65", n.number, {"txtt71"}},
        {"Form17", shaft, {"txtt60=1e30", "txtt67=2e30", "txtt65=1", "txtt69=1", "click:Command9"}, "txtt67", n.tooLarge, {"txtt71"}},
        // A section's length without its diameter.
        {"Form17", shaftStepped, {"txtt62=", "click:Command9"}, "txtt62", n.number, {"txtt71"}},
        {"Form17", stepped17, {"txtT8=", "click:Command1"}, "txtT8", n.number, {"txtT9"}},
        {"Form17", stepped17, {"txtT13=", "click:Command4"}, "txtT13", n.number, {"txtT21"}},
        {"Form17", stepped17, {"txtT13=1e6", "txtT19=1e9", "click:Command4"}, "txtT19", n.tooLarge, {"txtT21"}},
    };
    // clang-format on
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
    // Tab goes through a frame's boxes, then its options (one of a group
    // takes Tab), then its buttons, then the weight they show, and on to the
    // next frame.
    c.tabChains = {
        {"Form3", {}, {"txtq1", "txtq2", "Option1", "Command001", "txtq3", "txtq4"}},
        {"Form3", {}, {"txtqzv31", "Option13", "Command123", "Command456", "txtqzv41", "txtq10"}},
        {"Form3", {"tab:SSTab1=1"}, {"txtwg6", "txtwg9", "Option21", "Commandwg", "Commandwg1", "txtwg8", "txtwg11"}},
        {"Form3", {"tab:SSTab1=1"}, {"txtwg17", "txtwg19", "Option23", "Commandwg2", "Commandwg3", "txtwg18"}},
        {"Form3", {"tab:SSTab1=2"}, {"txtwg04", "txtwg03", "Option26", "Commandwg0", "Command3", "txtwg08", "txtwg21"}},
        {"Form3", {"tab:SSTab1=2"}, {"txtwg24", "txtwg26", "Option27", "Commandwg5", "Commandwg6", "txtwg25"}},
        {"Form3", {"tab:SSTab1=3"}, {"txtw62", "txtw63", "Option34", "Commandw60", "txtw64", "txtw50"}},
        {"Form3",
         {"tab:SSTab1=3"},
         {"txtw54", "Commandw10", "txtw55", "List101", "txte1", "Command106", "txte2", "List103"}},
        {"Form3", {"tab:SSTab1=4"}, {"txtw91", "txtw93", "Option29", "Commandw90", "txtw94", "txtw70"}},
        {"Form3", {"tab:SSTab1=4"}, {"txtw71", "txtw73", "Option31", "Commandw80", "Commandw81", "txtw82"}},
        {"Form3", {"tab:SSTab1=5"}, {"txtT7", "txtT8", "Op105", "Commanda", "Commandb", "txtT9", "txtT11"}},
        {"Form3", {"tab:SSTab1=5"}, {"txtT19", "txtT20", "Op107", "Commandd", "Commandc", "txtT21"}},
        {"Form17", {"tab:SSTab1=0"}, {"txtt36", "txtT34", "Op202", "CommandM", "Command6", "txtt37", "txtt50"}},
        {"Form17", {"tab:SSTab1=0"}, {"txtt52", "txtt53", "OpL", "Command7", "Command5", "txtt54"}},
        {"Form17", {"tab:SSTab1=1"}, {"txtt69", "txtt70", "Op303", "Command9", "Command8", "txtt71"}},
        {"Form17", {}, {"txtT7", "txtT8", "Op105", "Command1", "Command2", "txtT9", "txtT11"}},
    };
    c.firstInputs = {
        {"Form3", "txtq1"},
    };
    return c;
}

}  // namespace quorvil::test
