// The unit of every box a window reads by its leading number. Each box asks
// for one unit where its press reads it, and nothing else pins that choice:
// a spring's load read as millimetres would take "400mm" for 400 N and
// refuse "400N", and every other test would still pass. So each box is
// driven in its real window, with the plain number, with the number and its
// own unit in a Latin and a Chinese spelling (the same press, the same
// answers), and with the number and a unit of every other kind (refused at
// the box, "单位不符").
#include <QPointer>
#include <QTest>

#include "common/unitwords.h"
#include "presses.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;
using namespace quorvil::test;

namespace {

// A box read by its leading number: after `steps` (a press that works,
// WindowProbe::step) the box holds `number` and `press` is clicked; the
// window reads the box as `unit`. No press ("") where the box converts as
// it is typed.
struct BoxUnit {
    // Class name of the window under test; FreshWindow hands it, converted from Latin-1, to
    // openWindow, so a fresh instance of this class is opened for each attempt.
    const char* window;
    // Steps run through WindowProbe::run before the box is typed, so the press has every other
    // input it needs. A step may also fill the box under test; the later typing of `number`
    // replaces it.
    QStringList steps;
    // Object name of the box under test. WindowProbe::type and WindowProbe::get use it, and it is
    // left out when two snapshots are compared.
    const char* box;
    // The plain number, with no unit. Each unit spelling is appended to it, so the first answers
    // and every later attempt share the same value.
    const char* number;
    // The unit the window reads this box in. spellingsOf picks the row's own spellings and the row
    // name with it, and the other-unit loop skips this unit.
    Unit unit;
    // Step that makes the window read the box. When it is empty, the box is taken to convert as it
    // is typed, and a refusal is checked through the shown note and the keyboard focus instead.
    const char* press;
};

// What a unit is called in a row's name, two of its own spellings (Latin,
// Chinese), and the spelling that stands for it in a box of another unit.
struct Spellings {
    // Key that spellingsOf matches against BoxUnit::unit; each unit used in a row needs exactly
    // one entry here.
    Unit unit;
    // Short word put into each data row's name after the window and the box, e.g. "Form14: txtA14
    // force".
    const char* name;
    // Spellings appended to the number when the box's own unit is tested, each in its own fresh
    // window. Count has none, so count rows only check the plain number and the refusal of other
    // units.
    QStringList own;
    // Suffix typed after the number in a box that reads a different unit. When it is empty
    // (Count), the other-unit loop skips the entry, so no box is ever fed a bare count as a
    // foreign unit.
    QString asOther;
};

// Built once, the first time it is called, as a function-local static. Its order sets the order in
// which other units are tried, and so the order of any fault messages.
const QList<Spellings>& spellings() {
    static const QList<Spellings> s = {
        {Unit::Millimetre, "mm", {"mm", "毫米"}, "mm"},
        {Unit::Inch, "inch", {"\"", "英寸"}, "in"},
        {Unit::ThreadsPerInch, "tpi", {"tpi", "牙"}, "tpi"},
        {Unit::Newton, "force", {"N", "牛"}, "N"},
        {Unit::Gigapascal, "modulus", {"GPa", "吉帕"}, "GPa"},
        {Unit::GramPerCubicCentimetre, "density", {"g/cm3", "克/立方厘米"}, "g/cm3"},
        {Unit::Count, "count", {}, {}},
    };
    return s;
}

// Linear search that returns the first entry whose unit matches. The table is seven entries long,
// so each data row and each test run pays only a few comparisons.
const Spellings& spellingsOf(Unit u) {
    for (const Spellings& s : spellings())
        if (s.unit == u) return s;
    // qFatal stops the whole test run. This is reached only when a row names a unit with no entry
    // in spellings(), which makes the table itself inconsistent rather than any one window.
    qFatal("a unit without spellings");
}

// Every box of every window that reads its leading number, one row for each
// option of a frame's MM/英寸 pair. Every other box is read strictly (the
// threads per inch of Form8, Form18, Form21 and Form22 among them): it takes
// no unit at all and has no row.
const QList<BoxUnit>& boxUnits() {
    // The immediately invoked lambda fills the static table once. The step lists below are locals,
    // copied into the rows that use them.
    static const QList<BoxUnit> rows = [] {
        // One-letter-free short names for the units, so each row fits the table's one-line-per-box
        // layout.
        const Unit mm = Unit::Millimetre, inch = Unit::Inch, tpi = Unit::ThreadsPerInch, force = Unit::Newton,
                   modulus = Unit::Gigapascal, density = Unit::GramPerCubicCentimetre, count = Unit::Count;
        // clang-format off
        // Form3: bars, tube and plate in millimetres.
        const QStringList roundBar{"tab:SSTab1=0", "txtq1=20", "txtq2=1000"};
        const QStringList square{"tab:SSTab1=0", "txtq4=10", "txtq5=1000"};
        const QStringList hexagon{"tab:SSTab1=0", "txtq7=24", "txtq8=1000"};
        const QStringList tube{"tab:SSTab1=0", "txtqzv11=60", "txtqzv21=50", "txtqzv31=1000"};
        const QStringList plate{"tab:SSTab1=0", "txtq10=1000", "txtq11=500", "txtq12=10"};
        // Form3: the turned parts, each frame under its MM/英寸 pair.
        const QStringList turned1{"tab:SSTab1=1", "txtwg1=40", "txtwg2=60", "txtwg3=30", "txtwg4=20", "txtwg5=40",
                                  "txtwg6=20", "txtwg7=100"};
        // The MM/英寸 option click goes before the page and box steps, so the unit is chosen before
        // any box is filled. Rows pair the "mm" list with `mm` and the "in" list with `inch`.
        const QStringList turned1mm = QStringList{"click:Option21"} + turned1;
        const QStringList turned1in = QStringList{"click:Option22"} + turned1;
        const QStringList turned2{"tab:SSTab1=1", "txtwg11=20", "txtwg12=30", "txtwg13=80", "txtwg14=20",
                                  "txtwg15=50", "txtwg16=70", "txtwg17=120"};
        const QStringList turned2mm = QStringList{"click:Option23"} + turned2;
        const QStringList turned2in = QStringList{"click:Option24"} + turned2;
        const QStringList turned3{"tab:SSTab1=2", "txtwg01=40", "txtwg02=60", "txtwg04=20", "txtwg05=40",
                                  "txtwg07=100"};
        const QStringList turned3mm = QStringList{"click:Option26"} + turned3;
        const QStringList turned3in = QStringList{"click:Option25"} + turned3;
        const QStringList turned4{"tab:SSTab1=2", "txtwg21=100", "txtwg22=60", "txtwg23=50", "txtwg24=30"};
        const QStringList turned4mm = QStringList{"click:Option27"} + turned4;
        const QStringList turned4in = QStringList{"click:Option28"} + turned4;
        // Form3: cuboid (MM/英寸), trapezoid and steel sections (millimetres).
        const QStringList cuboid{"tab:SSTab1=3", "txtw60=100", "txtw61=50", "txtw62=20"};
        const QStringList cuboidMm = QStringList{"click:Option34"} + cuboid;
        const QStringList cuboidIn = QStringList{"click:Option33"} + cuboid;
        const QStringList trapezoid{"tab:SSTab1=3", "txtw50=100", "txtw53=200", "txtw51=50", "txtw52=10"};
        const QStringList angle{"tab:SSTab1=3", "pick:List101=18", "txte1=6000"};
        const QStringList channel{"tab:SSTab1=3", "pick:List103=3", "txte3=6000"};
        // Form3: ring and body of revolution.
        const QStringList ring{"tab:SSTab1=4", "txtw90=100", "txtw91=20", "txtw92=60"};
        const QStringList ringMm = QStringList{"click:Option29"} + ring;
        const QStringList ringIn = QStringList{"click:Option30"} + ring;
        const QStringList body{"tab:SSTab1=4", "txtw70=20", "txtw72=50", "txtw74=30", "txtw76=40", "txtw77=40",
                               "txtw75=25", "txtw81=15", "txtw80=60", "txtw79=25", "txtw78=130", "txtw71=10"};
        const QStringList bodyMm = QStringList{"click:Option31"} + body;
        const QStringList bodyIn = QStringList{"click:Option32"} + body;
        // The stepped part frames, in Form3 and Form17 alike.
        const QStringList stepped3{"txtt1=40", "txtT2=60", "txtT3=50", "txtT4=40", "txtT5=50", "txtT6=20",
                                   "txtT7=120"};
        const QStringList stepped4{"txtT11=80", "txtT12=60", "txtT13=50", "txtT14=20", "txtT15=70", "txtT16=20",
                                   "txtT17=30", "txtT18=25", "txtT19=150"};
        // Form3 and Form17 share box names and option names for these frames; only the tab index
        // and the press in the rows tell the two windows apart.
        const QStringList form3Stepped3Mm = QStringList{"tab:SSTab1=5", "click:Op105"} + stepped3;
        const QStringList form3Stepped3In = QStringList{"tab:SSTab1=5", "click:Op106"} + stepped3;
        const QStringList form3Stepped4Mm = QStringList{"tab:SSTab1=5", "click:Op107"} + stepped4;
        const QStringList form3Stepped4In = QStringList{"tab:SSTab1=5", "click:Op108"} + stepped4;
        const QStringList form17Stepped3Mm = QStringList{"tab:SSTab1=2", "click:Op105"} + stepped3;
        const QStringList form17Stepped3In = QStringList{"tab:SSTab1=2", "click:Op106"} + stepped3;
        const QStringList form17Stepped4Mm = QStringList{"tab:SSTab1=2", "click:Op107"} + stepped4;
        const QStringList form17Stepped4In = QStringList{"tab:SSTab1=2", "click:Op108"} + stepped4;
        // Form17: sleeve, disc and shaft.
        const QStringList sleeve{"tab:SSTab1=0", "txtT30=40", "txtt36=100", "txtT31=30", "txtt35=20", "txtT32=20"};
        const QStringList sleeveMm = QStringList{"click:Op202"} + sleeve;
        const QStringList sleeveIn = QStringList{"click:Op203"} + sleeve;
        const QStringList disc{"tab:SSTab1=0", "txtt52=100", "txtt51=80", "txtt50=10"};
        const QStringList discMm = QStringList{"click:OpL"} + disc;
        const QStringList discIn = QStringList{"click:OpK"} + disc;
        const QStringList shaft{"tab:SSTab1=1", "txtt60=60", "txtt67=30", "txtt62=50", "txtt68=40", "txtt65=40",
                                "txtt69=120", "txtt61=30", "txtt66=25", "txtt64=20"};
        const QStringList shaftMm = QStringList{"click:Op303"} + shaft;
        const QStringList shaftIn = QStringList{"click:Op304"} + shaft;
        // The threads: a worm, a trapezoidal thread, the inch sizes 1-1/2".
        const QStringList worm{"txtdf=22.4", "txtmc=2", "txtz1=1"};
        const QStringList spring{"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10", "txtA13=200", "txtA14=400",
                                 "txtA10=79"};
        const QStringList tr36{"tab:SSTab1=1", "txtt1=36", "txtT2=6"};
        const QStringList unified{"txtw1=1", "txtw2=1", "txtw3=2", "txtw4=6"};
        const QStringList stubAcme{"txts1=1", "txts2=1", "txts3=2", "s4=4"};
        const QStringList acme{"txtw1=1", "txtw2=1", "txtw3=2", "w4=4"};

        // Rows in table order. A data row's index is its place in this list, so inserting a row
        // renumbers the ones after it. Each density row uses only the inch option's steps.
        return QList<BoxUnit>{
            // The main window's converter, from inches as they are typed.
            {"Form1", {}, "txtT1", "5", inch, ""},

            {"Form3", roundBar, "txtq1", "20", mm, "click:Command001"},
            {"Form3", roundBar, "txtq2", "1000", mm, "click:Command001"},
            {"Form3", square, "txtq4", "10", mm, "click:Command002"},
            {"Form3", square, "txtq5", "1000", mm, "click:Command002"},
            {"Form3", hexagon, "txtq7", "24", mm, "click:Command1"},
            {"Form3", hexagon, "txtq8", "1000", mm, "click:Command1"},
            {"Form3", tube, "txtqzv11", "60", mm, "click:Command123"},
            {"Form3", tube, "txtqzv21", "50", mm, "click:Command123"},
            {"Form3", tube, "txtqzv31", "1000", mm, "click:Command123"},
            {"Form3", plate, "txtq10", "1000", mm, "click:Command2"},
            {"Form3", plate, "txtq11", "500", mm, "click:Command2"},
            {"Form3", plate, "txtq12", "10", mm, "click:Command2"},

            {"Form3", turned1mm, "txtwg1", "40", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg1", "40", inch, "click:Commandwg"},
            {"Form3", turned1mm, "txtwg2", "60", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg2", "60", inch, "click:Commandwg"},
            {"Form3", turned1mm, "txtwg3", "30", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg3", "30", inch, "click:Commandwg"},
            {"Form3", turned1mm, "txtwg4", "20", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg4", "20", inch, "click:Commandwg"},
            {"Form3", turned1mm, "txtwg5", "40", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg5", "40", inch, "click:Commandwg"},
            {"Form3", turned1mm, "txtwg6", "20", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg6", "20", inch, "click:Commandwg"},
            {"Form3", turned1mm, "txtwg7", "100", mm, "click:Commandwg"},
            {"Form3", turned1in, "txtwg7", "100", inch, "click:Commandwg"},
            {"Form3", turned1in, "txtwg9", "7.85", density, "click:Commandwg"},

            {"Form3", turned2mm, "txtwg11", "20", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg11", "20", inch, "click:Commandwg2"},
            {"Form3", turned2mm, "txtwg12", "30", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg12", "30", inch, "click:Commandwg2"},
            {"Form3", turned2mm, "txtwg13", "80", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg13", "80", inch, "click:Commandwg2"},
            {"Form3", turned2mm, "txtwg14", "20", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg14", "20", inch, "click:Commandwg2"},
            {"Form3", turned2mm, "txtwg15", "50", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg15", "50", inch, "click:Commandwg2"},
            {"Form3", turned2mm, "txtwg16", "70", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg16", "70", inch, "click:Commandwg2"},
            {"Form3", turned2mm, "txtwg17", "120", mm, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg17", "120", inch, "click:Commandwg2"},
            {"Form3", turned2in, "txtwg19", "7.85", density, "click:Commandwg2"},

            {"Form3", turned3mm, "txtwg01", "40", mm, "click:Commandwg0"},
            {"Form3", turned3in, "txtwg01", "40", inch, "click:Commandwg0"},
            {"Form3", turned3mm, "txtwg02", "60", mm, "click:Commandwg0"},
            {"Form3", turned3in, "txtwg02", "60", inch, "click:Commandwg0"},
            {"Form3", turned3mm, "txtwg04", "20", mm, "click:Commandwg0"},
            {"Form3", turned3in, "txtwg04", "20", inch, "click:Commandwg0"},
            {"Form3", turned3mm, "txtwg05", "40", mm, "click:Commandwg0"},
            {"Form3", turned3in, "txtwg05", "40", inch, "click:Commandwg0"},
            {"Form3", turned3mm, "txtwg07", "100", mm, "click:Commandwg0"},
            {"Form3", turned3in, "txtwg07", "100", inch, "click:Commandwg0"},
            {"Form3", turned3in, "txtwg03", "7.85", density, "click:Commandwg0"},

            {"Form3", turned4mm, "txtwg21", "100", mm, "click:Commandwg5"},
            {"Form3", turned4in, "txtwg21", "100", inch, "click:Commandwg5"},
            {"Form3", turned4mm, "txtwg22", "60", mm, "click:Commandwg5"},
            {"Form3", turned4in, "txtwg22", "60", inch, "click:Commandwg5"},
            {"Form3", turned4mm, "txtwg23", "50", mm, "click:Commandwg5"},
            {"Form3", turned4in, "txtwg23", "50", inch, "click:Commandwg5"},
            {"Form3", turned4mm, "txtwg24", "30", mm, "click:Commandwg5"},
            {"Form3", turned4in, "txtwg24", "30", inch, "click:Commandwg5"},
            {"Form3", turned4in, "txtwg26", "7.85", density, "click:Commandwg5"},

            {"Form3", cuboidMm, "txtw60", "100", mm, "click:Commandw60"},
            {"Form3", cuboidIn, "txtw60", "100", inch, "click:Commandw60"},
            {"Form3", cuboidMm, "txtw61", "50", mm, "click:Commandw60"},
            {"Form3", cuboidIn, "txtw61", "50", inch, "click:Commandw60"},
            {"Form3", cuboidMm, "txtw62", "20", mm, "click:Commandw60"},
            {"Form3", cuboidIn, "txtw62", "20", inch, "click:Commandw60"},
            {"Form3", cuboidIn, "txtw63", "7.85", density, "click:Commandw60"},
            {"Form3", trapezoid, "txtw50", "100", mm, "click:Commandw10"},
            {"Form3", trapezoid, "txtw51", "50", mm, "click:Commandw10"},
            {"Form3", trapezoid, "txtw52", "10", mm, "click:Commandw10"},
            {"Form3", trapezoid, "txtw53", "200", mm, "click:Commandw10"},
            {"Form3", trapezoid, "txtw54", "7.85", density, "click:Commandw10"},
            {"Form3", angle, "txte1", "6000", mm, "click:Command106"},
            {"Form3", channel, "txte3", "6000", mm, "click:Command202"},

            {"Form3", ringMm, "txtw90", "100", mm, "click:Commandw90"},
            {"Form3", ringIn, "txtw90", "100", inch, "click:Commandw90"},
            {"Form3", ringMm, "txtw91", "20", mm, "click:Commandw90"},
            {"Form3", ringIn, "txtw91", "20", inch, "click:Commandw90"},
            {"Form3", ringMm, "txtw92", "60", mm, "click:Commandw90"},
            {"Form3", ringIn, "txtw92", "60", inch, "click:Commandw90"},
            {"Form3", ringIn, "txtw93", "7.85", density, "click:Commandw90"},

            {"Form3", bodyMm, "txtw70", "20", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw70", "20", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw71", "10", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw71", "10", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw72", "50", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw72", "50", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw74", "30", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw74", "30", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw75", "25", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw75", "25", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw76", "40", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw76", "40", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw77", "40", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw77", "40", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw78", "130", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw78", "130", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw79", "25", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw79", "25", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw80", "60", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw80", "60", inch, "click:Commandw80"},
            {"Form3", bodyMm, "txtw81", "15", mm, "click:Commandw80"},
            {"Form3", bodyIn, "txtw81", "15", inch, "click:Commandw80"},
            {"Form3", bodyIn, "txtw73", "7.85", density, "click:Commandw80"},

            {"Form3", form3Stepped3Mm, "txtt1", "40", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtt1", "40", inch, "click:Commanda"},
            {"Form3", form3Stepped3Mm, "txtT2", "60", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT2", "60", inch, "click:Commanda"},
            {"Form3", form3Stepped3Mm, "txtT3", "50", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT3", "50", inch, "click:Commanda"},
            {"Form3", form3Stepped3Mm, "txtT4", "40", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT4", "40", inch, "click:Commanda"},
            {"Form3", form3Stepped3Mm, "txtT5", "50", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT5", "50", inch, "click:Commanda"},
            {"Form3", form3Stepped3Mm, "txtT6", "20", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT6", "20", inch, "click:Commanda"},
            {"Form3", form3Stepped3Mm, "txtT7", "120", mm, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT7", "120", inch, "click:Commanda"},
            {"Form3", form3Stepped3In, "txtT8", "7.85", density, "click:Commanda"},

            {"Form3", form3Stepped4Mm, "txtT11", "80", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT11", "80", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT12", "60", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT12", "60", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT13", "50", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT13", "50", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT14", "20", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT14", "20", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT15", "70", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT15", "70", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT16", "20", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT16", "20", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT17", "30", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT17", "30", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT18", "25", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT18", "25", inch, "click:Commandd"},
            {"Form3", form3Stepped4Mm, "txtT19", "150", mm, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT19", "150", inch, "click:Commandd"},
            {"Form3", form3Stepped4In, "txtT20", "7.85", density, "click:Commandd"},

            {"Form11", worm, "txtmc", "2", mm, "click:Command2"},
            {"Form11", worm, "txtz1", "1", count, "click:Command2"},
            {"Form11", worm, "txtdf", "22.4", mm, "click:Command2"},

            {"Form14", spring, "txtCombo2", "4", mm, "click:Command1"},
            {"Form14", spring, "txtCombo1", "32", mm, "click:Command1"},
            {"Form14", spring, "txtA12", "60", mm, "click:Command1"},
            {"Form14", spring, "txtA21", "10", mm, "click:Command1"},
            {"Form14", spring, "txtA13", "200", force, "click:Command1"},
            {"Form14", spring, "txtA14", "400", force, "click:Command1"},
            {"Form14", spring, "txtA10", "79", modulus, "click:Command1"},

            {"Form17", sleeveMm, "txtT30", "40", mm, "click:CommandM"},
            {"Form17", sleeveIn, "txtT30", "40", inch, "click:CommandM"},
            {"Form17", sleeveMm, "txtT31", "30", mm, "click:CommandM"},
            {"Form17", sleeveIn, "txtT31", "30", inch, "click:CommandM"},
            {"Form17", sleeveMm, "txtT32", "20", mm, "click:CommandM"},
            {"Form17", sleeveIn, "txtT32", "20", inch, "click:CommandM"},
            {"Form17", sleeveMm, "txtt35", "20", mm, "click:CommandM"},
            {"Form17", sleeveIn, "txtt35", "20", inch, "click:CommandM"},
            {"Form17", sleeveMm, "txtt36", "100", mm, "click:CommandM"},
            {"Form17", sleeveIn, "txtt36", "100", inch, "click:CommandM"},
            {"Form17", sleeveIn, "txtT34", "7.85", density, "click:CommandM"},

            {"Form17", discMm, "txtt50", "10", mm, "click:Command7"},
            {"Form17", discIn, "txtt50", "10", inch, "click:Command7"},
            {"Form17", discMm, "txtt51", "80", mm, "click:Command7"},
            {"Form17", discIn, "txtt51", "80", inch, "click:Command7"},
            {"Form17", discMm, "txtt52", "100", mm, "click:Command7"},
            {"Form17", discIn, "txtt52", "100", inch, "click:Command7"},
            {"Form17", discIn, "txtt53", "7.85", density, "click:Command7"},

            {"Form17", shaftMm, "txtt60", "60", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt60", "60", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt61", "30", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt61", "30", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt62", "50", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt62", "50", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt64", "20", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt64", "20", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt65", "40", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt65", "40", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt66", "25", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt66", "25", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt67", "30", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt67", "30", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt68", "40", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt68", "40", inch, "click:Command9"},
            {"Form17", shaftMm, "txtt69", "120", mm, "click:Command9"},
            {"Form17", shaftIn, "txtt69", "120", inch, "click:Command9"},
            {"Form17", shaftIn, "txtt70", "7.85", density, "click:Command9"},

            {"Form17", form17Stepped3Mm, "txtt1", "40", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtt1", "40", inch, "click:Command1"},
            {"Form17", form17Stepped3Mm, "txtT2", "60", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT2", "60", inch, "click:Command1"},
            {"Form17", form17Stepped3Mm, "txtT3", "50", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT3", "50", inch, "click:Command1"},
            {"Form17", form17Stepped3Mm, "txtT4", "40", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT4", "40", inch, "click:Command1"},
            {"Form17", form17Stepped3Mm, "txtT5", "50", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT5", "50", inch, "click:Command1"},
            {"Form17", form17Stepped3Mm, "txtT6", "20", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT6", "20", inch, "click:Command1"},
            {"Form17", form17Stepped3Mm, "txtT7", "120", mm, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT7", "120", inch, "click:Command1"},
            {"Form17", form17Stepped3In, "txtT8", "7.85", density, "click:Command1"},

            {"Form17", form17Stepped4Mm, "txtT11", "80", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT11", "80", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT12", "60", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT12", "60", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT13", "50", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT13", "50", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT14", "20", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT14", "20", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT15", "70", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT15", "70", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT16", "20", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT16", "20", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT17", "30", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT17", "30", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT18", "25", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT18", "25", inch, "click:Command4"},
            {"Form17", form17Stepped4Mm, "txtT19", "150", mm, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT19", "150", inch, "click:Command4"},
            {"Form17", form17Stepped4In, "txtT20", "7.85", density, "click:Command4"},

            // The inch size 1-1/2": whole inches and the denominator read
            // inches (1-1/2"), the numerator is a count.
            {"Form18", stubAcme, "txts1", "1", inch, "click:Command5"},
            {"Form18", stubAcme, "txts2", "1", count, "click:Command5"},
            {"Form18", stubAcme, "txts3", "2", inch, "click:Command5"},

            {"Form19", tr36, "txtt1", "36", mm, "click:Command2"},
            {"Form19", tr36, "txtT2", "6", mm, "click:Command2"},

            {"Form20", unified, "txtw1", "1", inch, "click:Command1"},
            {"Form20", unified, "txtw2", "1", count, "click:Command1"},
            {"Form20", unified, "txtw3", "2", inch, "click:Command1"},
            {"Form20", unified, "txtw4", "6", tpi, "click:Command1"},

            {"Form21", acme, "txtw1", "1", inch, "click:Command5"},
            {"Form21", acme, "txtw2", "1", count, "click:Command5"},
            {"Form21", acme, "txtw3", "2", inch, "click:Command5"},
        };
        // clang-format on
    }();
    // Later calls return the same list, so the indices stored by readsItsOwnUnit_data stay valid
    // in readsItsOwnUnit.
    return rows;
}

// A window opened for one press, gone when the press is checked (the next
// launch of its class opens it afresh).
class FreshWindow {
public:
    // Opens the window through openWindow and keeps it in a QPointer, which becomes null if the
    // widget is destroyed elsewhere.
    explicit FreshWindow(const char* className) : w_(openWindow(QString::fromLatin1(className))) {}
    // A window already destroyed leaves w_ null, and the early return skips both close and delete
    // for it. If close() destroys the window itself, w_.data() is null by then, and deleting a
    // null pointer does nothing.
    ~FreshWindow() {
        if (!w_) return;
        w_->close();
        delete w_.data();
    }
    // Copying is deleted so that one object alone deletes the window; a copy would delete it a
    // second time.
    FreshWindow(const FreshWindow&) = delete;
    FreshWindow& operator=(const FreshWindow&) = delete;
    // Returns null once the window is gone, and qWaitForWindowExposed then fails the test.
    QWidget* get() const { return w_; }

private:
    // Guarded pointer rather than a raw one, so the destructor can tell whether the window still
    // exists.
    QPointer<QWidget> w_;
};

}  // namespace

// Qt Test class with one data-driven slot; each data row is one BoxUnit from the table.
class TestBoxUnits : public QObject {
    Q_OBJECT
private slots:
    // Adds one data row per table entry, carrying only the entry's index.
    void readsItsOwnUnit_data();
    // Checks one box: the plain number works, a unit of any other kind is refused, and the box's
    // own spellings give the same answers as the plain number.
    void readsItsOwnUnit();
};

// Only an index goes into the data column; the row itself is looked up again in the test through
// the same static table.
void TestBoxUnits::readsItsOwnUnit_data() {
    // Column is an int because a BoxUnit with QStringList and Unit members is not registered as a
    // metatype for QFETCH.
    QTest::addColumn<int>("row");
    const QList<BoxUnit>& rows = boxUnits();
    // Row names come from window, box and the unit's short name. The mm and inch rows of the same
    // box therefore get distinct names, e.g. "Form3: txtwg1 mm" and "Form3: txtwg1 inch".
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%s: %s %s", rows[i].window, rows[i].box, spellingsOf(rows[i].unit).name) << i;
}

void TestBoxUnits::readsItsOwnUnit() {
    // Index set by readsItsOwnUnit_data for this data row.
    QFETCH(int, row);
    const BoxUnit& r = boxUnits()[row];
    const QString box = QString::fromLatin1(r.box), number = QString::fromUtf8(r.number);
    // wrongUnit is the refusal text every other-unit attempt must show; a refusal for any other
    // reason still counts as a fault.
    const QString press = QString::fromLatin1(r.press), wrongUnit = notes::wrongUnit();
    // The row's steps, `text` in the box, then the press.
    const auto pressWith = [&](const WindowProbe& p, const QString& text) {
        // Steps are rerun for each window because a fresh window holds none of the earlier inputs.
        p.run(r.steps);
        p.type(box, text);
        // Converter rows have no press; typing alone makes the window react.
        if (!press.isEmpty()) p.step(press);
    };
    // Why the last press was not refused at the box for its unit; empty when
    // it was. The converter refuses as the user types and leaves the cursor
    // where the next key goes, with nothing selected.
    const auto notRefused = [&](const WindowProbe& p) {
        QString why;
        // With a press, WindowProbe::refused decides whether the box was refused with wrongUnit,
        // and why() supplies the reason when it was not.
        if (!press.isEmpty()) {
            if (!p.refused(box, wrongUnit)) why = QString::fromUtf8(p.why());
        } else {
            // Without a press there is no step to check, so the shown refusal label's text is
            // compared with wrongUnit directly.
            if (const QString says = noteSays(shownRefusal(p.window())); says != wrongUnit)
                why += QStringLiteral("the note says \"%1\"; ").arg(says);
            // The converter must also keep the keyboard in the box being typed, so the user can
            // correct the unit without clicking back.
            if (p.window()->focusWidget() != p.get(box)) why += QStringLiteral("the keyboard is not in the box; ");
        }
        // Drops the trailing separator left by the last appended reason, so "a; b; " becomes "a;
        // b".
        if (why.endsWith(QStringLiteral("; "))) why.chop(2);
        return why;
    };

    // The plain number: the press works.
    FreshWindow plain(r.window);
    // If the window is never shown, the data row fails here and nothing below runs.
    QVERIFY(QTest::qWaitForWindowExposed(plain.get()));
    WindowProbe p(plain.get());
    pressWith(p, number);
    // A refused plain number stops the row at once: there are no answers to compare the spellings
    // with, and the other-unit attempts would mean nothing.
    if (const QLabel* note = shownRefusal(plain.get()))
        QFAIL(qPrintable(QStringLiteral("\"%1\" refused: %2").arg(number, noteSays(note))));
    // Reference answers from the plain number. Every own-unit spelling must reproduce them, apart
    // from the box's own text.
    const QMap<QString, QString> answers = p.snapshot();

    // Faults are collected rather than failing at the first one, so a single run reports every
    // spelling and unit that misbehaves in this box.
    QStringList faults;
    // A unit of every other kind, typed over the plain number in the same
    // window: refused at the box, the size or kind not the box's.
    const Spellings& own = spellingsOf(r.unit);
    // Each other unit is typed over the current box text in the same window, and the steps are not
    // rerun. For Form14's txtA14 ("400", force) this tries "400mm", "400in", "400tpi", "400GPa"
    // and "400g/cm3"; Count is skipped.
    for (const Spellings& other : spellings()) {
        // Skips the box's own unit and any entry with no foreign spelling, so with seven entries a
        // row tries at most five other units.
        if (other.unit == r.unit || other.asOther.isEmpty()) continue;
        const QString text = number + other.asOther;
        // type() replaces the box's text, so each attempt carries one unit only, not the previous
        // attempt's suffix as well.
        p.type(box, text);
        // The press is repeated so each attempt is judged on its own press, not on the state left
        // by the last one.
        if (!press.isEmpty()) p.step(press);
        if (const QString why = notRefused(p); !why.isEmpty())
            faults << QStringLiteral("\"%1\" not refused as another unit: %2").arg(text, why);
    }
    // The box's own unit, spelled either way: the same press in a fresh
    // window gives the same answers.
    for (const QString& spelling : own.own) {
        const QString text = number + spelling;
        // A fresh window per spelling, so no refusal or value left from the other-unit attempts
        // can change these answers.
        FreshWindow fresh(r.window);
        // Fails the whole row if this window is never shown, like the plain window above.
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        WindowProbe q(fresh.get());
        // Same steps and press as the plain run; only the box text differs, so any difference in
        // answers comes from how the unit is read.
        pressWith(q, text);
        // A refused spelling of the box's own unit is a fault. Its answers are not compared, since
        // a refused press leaves no answers to compare.
        if (const QLabel* note = shownRefusal(fresh.get())) {
            faults << QStringLiteral("\"%1\" refused: %2").arg(text, noteSays(note));
            continue;
        }
        // The box itself is left out of the comparison because its text differs from the plain run
        // ("40mm" against "40"). Every other value in the snapshot must match.
        if (const QString d = snapshotDifferences(q.snapshot(), answers, {box}); !d.isEmpty())
            faults << QStringLiteral("\"%1\" answers otherwise than \"%2\": %3").arg(text, number, d);
    }
    // Fails once, with every collected fault joined by " | ", so a single run shows all spellings
    // and units that went wrong for this box.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

// Test entry point for this class; the moc include below supplies the meta-object code that the
// private slots need.
QUORVIL_UI_TEST_MAIN(TestBoxUnits)
#include "tst_boxunits.moc"
