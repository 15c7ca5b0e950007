/*
 * Tests the window that weighs complex parts, with one frame per part spread over three tab pages.
 * It covers the opening state, each frame's calculate and clear buttons, where Enter goes, and the
 * MM/英寸 pair that each frame reads for its own lengths. Inputs are typed into boxes by object
 * name, buttons are clicked by name, and results are compared as name=text lists. staleAfter plays
 * two input sequences and reports where a window that went through the first differs from a fresh
 * one given only the second. The kUnitFrames rows drive the unit tests through unitFrameRows and
 * unitFrameFault.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <vector>

#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "shell/launch.h"
#include "uitest.h"
#include "unitframes.h"
#include "windowtest.h"
#include "workshop/Form17.h"

namespace {
// The 33 length boxes of all five frames; the window opens with each one empty, and clearButtons
// snapshots them to check that a clear empties only its own frame's boxes.
const QStringList kDimensionBoxes = {
    "txtT30", "txtT31", "txtT32", "txtt35", "txtt36", "txtt50", "txtt51", "txtt52", "txtt60", "txtt61", "txtt62",
    "txtt64", "txtt65", "txtt66", "txtt67", "txtt68", "txtt69", "txtt1",  "txtT2",  "txtT3",  "txtT4",  "txtT5",
    "txtT6",  "txtT7",  "txtT11", "txtT12", "txtT13", "txtT14", "txtT15", "txtT16", "txtT17", "txtT18", "txtT19"};
// One weight box per frame, in the order sleeve, disc, shaft, three-section, four-section; the
// density boxes below follow the same order.
const QStringList kResultBoxes = {"txtt37", "txtt54", "txtt71", "txtT9", "txtT21"};
const QStringList kDensityBoxes = {"txtT34", "txtt53", "txtt70", "txtT8", "txtT20"};

// Inputs for the sleeve, disc and shaft rows; each row stays in millimetres unless it clicks an
// inch option, and the density stays at the opening 7.85.
const QStringList sleeve = {"txtT30=40", "txtt36=100", "txtT31=30", "txtt35=20", "txtT32=20"};
// txtt52 is the disc's diameter and txtt51 its width across the flats: the flats rows below make
// txtt51 equal to txtt52 or wider.
const QStringList disc = {"txtt52=100", "txtt51=80", "txtt50=10"};
const QStringList shaft = {"txtt60=60",  "txtt67=30", "txtt62=50", "txtt68=40", "txtt65=40",
                           "txtt69=120", "txtt61=30", "txtt66=25", "txtt64=20"};

// Every frame with a MM/英寸 pair, a part in it and its weight in inches and
// in millimetres, worked out as for Form3's frames (tst_form3.cpp): from the
// part's shape with pi as 3.1415 (the disc's flats cut off two segments of
// R^2 acos(s/D) - (s/2) sqrt(R^2 - s^2/4) each), inch lengths times 25.4, the
// weight held as a float and shown in its 7 digits.
// clang-format off
const std::vector<quorvil::test::UnitFrame> kUnitFrames = {
    {"sleeve", "Op202", "Op203",
     {"tab:SSTab1=0", "txtT30=120", "txtT31=85", "txtt35=50", "txtT32=60", "txtt36=140", "txtT34=7.85"},
     "CommandM", "txtt37", "134444.900", "8.204"},
    {"flatted disc", "OpL", "OpK",
     {"tab:SSTab1=0", "txtt50=25", "txtt51=110", "txtt52=150", "txtt53=2.7"},
     "Command7", "txtt54", "16447.590", "1.004"},
    {"stepped-bore shaft", "Op303", "Op304",
     {"tab:SSTab1=1", "txtt60=100", "txtt67=40", "txtt61=55", "txtt66=35", "txtt62=80", "txtt68=50", "txtt64=30",
      "txtt65=65", "txtt69=175", "txtt70=8.5"},
     "Command9", "txtt71", "92684.840", "5.656"},
    {"three-section", "Op105", "Op106",
     {"tab:SSTab1=2", "txtt1=88", "txtT2=120", "txtT3=45", "txtT4=60", "txtT5=70", "txtT6=32", "txtT7=190",
      "txtT8=2.7"},
     "Command1", "txtT9", "48845.940", "2.981"},
    {"four-section", "Op107", "Op108",
     {"tab:SSTab1=2", "txtT11=110", "txtT12=90", "txtT13=75", "txtT14=35", "txtT15=55", "txtT16=30", "txtT17=50",
      "txtT18=45", "txtT19=220", "txtT20=8.9"},
     "Command4", "txtT21", "133900.700", "8.171"},
};
// clang-format on
}  // namespace

// Each _data slot fills QTest rows that the slot of the same name fetches.
class TestForm17 : public quorvil::test::WindowTest<Form17> {
    Q_OBJECT
private slots:
    void opensAsDesigned();
    void launchIndex15();
    void calculate_data();
    void calculate();
    void sameScreenWhateverCameBefore_data();
    void sameScreenWhateverCameBefore();
    void enterPressesItsFrame();
    void clearButtons_data();
    void clearButtons();
    void eachFrameWeighsByItsOwnUnit_data();
    void eachFrameWeighsByItsOwnUnit();
};

void TestForm17::opensAsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("8.复杂件重量计算2"));
    auto* tabs = p.get<quorvil::TabContainer>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    // The window opens on the third page, index 2, which is why Frame1 is shown while Frame3, on
    // another page, is hidden.
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->tabBar()->tabText(0), QStringLiteral("复杂件重量1"));
    QCOMPARE(tabs->tabBar()->tabText(1), QStringLiteral("复杂件重量2"));
    QCOMPARE(tabs->tabBar()->tabText(2), QStringLiteral("复杂件重量3"));
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"})
        QCOMPARE(p.get<QGroupBox>(frame)->title(), QStringLiteral("复杂件重量计算"));
    QVERIFY(p.get<QWidget>("Frame1")->isVisible() && !p.get<QWidget>("Frame3")->isVisible());
    for (const QString& n : kDimensionBoxes + kResultBoxes) QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
    for (const QString& n : kDensityBoxes) QCOMPARE(p.text(n), QStringLiteral("7.85"));
    // Every frame starts in millimetres.
    for (const char* mm : {"Op202", "OpL", "Op303", "Op105", "Op107"})
        QVERIFY2(p.get<QRadioButton>(mm)->isChecked(), mm);
    // The shaft's millimetre option reads lower-case mm, unlike the MM of the other frames, and
    // each button caption has a blank between its two characters.
    QVERIFY2(p.matches({"Op202=MM", "Op203=英寸", "OpL=MM", "OpK=英寸", "Op303=mm", "Op304=英寸", "CommandM=计 算",
                        "Command6=清 除", "Command7=计 算", "Command5=清 除", "Command9=计 算", "Command8=清 除",
                        "Command1=计 算", "Command2=清 除", "Command4=计 算", "Command3=清 除"}),
             p.why());
}

void TestForm17::launchIndex15() {
    // Launching index 15 yields a Form17, and a second launch returns the same open window.
    QPointer<QWidget> launched = quorvil::launchToolWindow(15);
    QVERIFY(dynamic_cast<Form17*>(launched.data()));
    QCOMPARE(quorvil::launchToolWindow(15), launched.data());
    launched->close();
    // Closing deletes the window, which the QPointer sees as null; QTRY_VERIFY retries, so the
    // deletion may come on a later pass of the event loop.
    QTRY_VERIFY(launched.isNull());
}

void TestForm17::calculate_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("clicks");  // options, then the calculate button
    QTest::addColumn<QStringList>("expected");

    // A press fills only its own frame's weight; the other frames' weight boxes stay empty.
    QTest::newRow("sleeve mm") << sleeve << QStringList{"CommandM"}
                               << QStringList{"txtt37=0.678", "txtt54=", "txtt71="};
    // The same numbers read as inches raise the weight by 25.4³ ≈ 16387: 0.678 becomes 11113.240,
    // the gap coming from the rounding of the shown millimetre value.
    QTest::newRow("sleeve inch") << sleeve << QStringList{"Op203", "CommandM"} << QStringList{"txtt37=11113.240"};
    // The bores may be left out.
    QTest::newRow("sleeve without bores")
        << QStringList{"txtT30=40", "txtt36=100"} << QStringList{"CommandM"} << QStringList{"txtt37=0.986"};
    // A bore wider than the outer size leaves a negative volume, which is shown as a negative
    // weight rather than refused.
    QTest::newRow("sleeve bore wider, negative") << QStringList{"txtT30=0", "txtT32=20", "txtt36=100"}
                                                 << QStringList{"CommandM"} << QStringList{"txtt37=-0.247"};

    QTest::newRow("disc mm") << disc << QStringList{"Command7"} << QStringList{"txtt54=0.552", "txtt37="};
    QTest::newRow("disc inch") << disc << QStringList{"OpK", "Command7"} << QStringList{"txtt54=9051.315"};
    // Flats as wide as the disc cut nothing, since acos(1) = 0: 3.1415 × 50² × 10 × 7.85 / 10⁶ =
    // 0.61652, shown as 0.617.
    QTest::newRow("disc flats vanish") << QStringList{"txtt52=100", "txtt51=100", "txtt50=10"}
                                       << QStringList{"Command7"} << QStringList{"txtt54=0.617"};

    QTest::newRow("shaft mm") << shaft << QStringList{"Command9"} << QStringList{"txtt71=1.403"};
    QTest::newRow("shaft inch") << shaft << QStringList{"Op304", "Command9"} << QStringList{"txtt71=22984.190"};
    // The shaft's other sections may stay empty; txtt65, txtt69 and txtt64 alone give a weight.
    QTest::newRow("shaft, only the right section") << QStringList{"txtt65=40", "txtt69=120", "txtt64=20"}
                                                   << QStringList{"Command9"} << QStringList{"txtt71=0.888"};

    QTest::newRow("three-section") << QStringList{"txtt1=40", "txtT2=60", "txtT3=50", "txtT4=40",
                                                  "txtT5=50", "txtT6=20", "txtT7=120"}
                                   << QStringList{"Command1"} << QStringList{"txtT9=1.726", "txtT21="};
    // The four-section frame in inches, with the three-section weight box left empty.
    QTest::newRow("four-section inch") << QStringList{"txtT11=80", "txtT12=60", "txtT13=50", "txtT14=20", "txtT15=70",
                                                      "txtT16=20", "txtT17=30", "txtT18=25", "txtT19=150"}
                                       << QStringList{"Op108", "Command4"} << QStringList{"txtT21=49100.300", "txtT9="};
}

void TestForm17::calculate() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    p.type(typed);
    for (const QString& c : clicks) p.click(c);
    QVERIFY2(p.matches(expected), p.why());
}

// A press answers for the inputs on screen: after another press, a refused
// one leaves what it leaves in a fresh window.
void TestForm17::sameScreenWhateverCameBefore_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // 4e38 lies beyond the largest float, about 3.4e38, yet after an earlier good press the window
    // must show what a fresh one shows for this input.
    QTest::newRow("sleeve, then one beyond single")
        << QStringList{"tab:SSTab1=0", "txtT30=40", "txtt36=100", "click:CommandM"}
        << QStringList{"tab:SSTab1=0", "txtT30=4e38", "txtt36=100", "click:CommandM"};
    QTest::newRow("disc, then flats wider than the disc")
        << QStringList{"tab:SSTab1=0", "txtt52=100", "txtt51=80", "txtt50=10", "click:Command7"}
        << QStringList{"tab:SSTab1=0", "txtt52=100", "txtt51=120", "txtt50=10", "click:Command7"};
    // With the overall length emptied, the earlier 1.726-style result must not survive the second
    // press.
    QTest::newRow("three-section, then no overall length") << QStringList{"txtt1=40", "txtT7=120", "click:Command1"}
                                                           << QStringList{"txtt1=40", "txtT7=", "click:Command1"};
}

void TestForm17::sameScreenWhateverCameBefore() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const QString differences = staleAfter(first, second);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Enter in a frame presses that frame's calculate button, from an option as
// from a box; never a frame of another page.
void TestForm17::enterPressesItsFrame() {
    p.type({"txtt1=40", "txtT7=120", "txtt52=100", "txtt51=80", "txtt50=10"});
    p.get<QRadioButton>("Op108")->setFocus();
    // Enter on the four-section inch option presses Command4; with no four-section sizes typed it
    // refuses at txtT13, the first box it needs, and no other frame's weight appears.
    QTest::keyClick(p.get<QRadioButton>("Op108"), Qt::Key_Return);
    QVERIFY2(p.refused("txtT13", quorvil::notes::number()), p.why());
    QVERIFY2(p.matches({"txtT9=", "txtt54="}), p.why());
    p.box("txtT7")->setFocus();
    // Enter in a three-section box calculates only that frame: 40 and 120 alone give 1.184.
    QTest::keyClick(p.box("txtT7"), Qt::Key_Return);
    QVERIFY2(p.matches({"txtT9=1.184", "txtT21=", "txtt54="}), p.why());
    p.get<quorvil::TabContainer>("SSTab1")->setCurrentIndex(0);
    p.click("OpK");
    p.get<QRadioButton>("OpK")->setFocus();
    // The keypad Enter carries KeypadModifier and counts like Return. On page 0 it presses the
    // disc's button, in inches because OpK was clicked, while the three-section result from before
    // stays.
    QTest::keyClick(p.get<QRadioButton>("OpK"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY2(p.matches({"txtt54=9051.315", "txtt37=", "txtT9=1.184"}), p.why());
}

// Each clear button empties its frame's dimensions and result and keeps the
// density and the unit; the next calculation asks for the dimensions.
void TestForm17::clearButtons_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("inch");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("refusedAt");  // a calculation after clearing: the first empty box it needs

    QTest::newRow("sleeve") << sleeve + QStringList{"txtT34=2.7"} << "Op203"
                            << "CommandM"
                            << "Command6" << QStringList{"txtT30", "txtT31", "txtT32", "txtt35", "txtt36", "txtt37"}
                            << "txtT34"
                            << "txtT30";
    QTest::newRow("shaft") << shaft + QStringList{"txtt70=2.7"} << "Op304"
                           << "Command9"
                           << "Command8" << QStringList{"txtt60", "txtt61", "txtt62", "txtt64", "txtt65",
                                                        "txtt66", "txtt67", "txtt68", "txtt69", "txtt71"}
                           << "txtt70"
                           << "txtt65";
    QTest::newRow("disc") << disc + QStringList{"txtt53=2.7"} << "OpK"
                          << "Command7"
                          << "Command5" << QStringList{"txtt50", "txtt51", "txtt52", "txtt54"} << "txtt53"
                          << "txtt50";
    QTest::newRow("three-section") << QStringList{"txtt1=40", "txtT7=120", "txtT8=2.7"} << "Op106"
                                   << "Command1"
                                   << "Command2" << QStringList{"txtt1", "txtT2", "txtT3", "txtT4",
                                                                "txtT5", "txtT6", "txtT7", "txtT9"}
                                   << "txtT8"
                                   << "txtt1";
    QTest::newRow("four-section") << QStringList{"txtT11=40", "txtT19=120", "txtT20=2.7"} << "Op108"
                                  << "Command4"
                                  << "Command3" << QStringList{"txtT11", "txtT12", "txtT13", "txtT14", "txtT15",
                                                               "txtT16", "txtT17", "txtT18", "txtT19", "txtT21"}
                                  << "txtT20"
                                  << "txtT13";
}

void TestForm17::clearButtons() {
    QFETCH(QStringList, typed);
    QFETCH(QString, inch);
    QFETCH(QString, calculate);
    QFETCH(QString, clear);
    QFETCH(QStringList, emptied);
    QFETCH(QString, density);
    QFETCH(QString, refusedAt);
    p.type(typed);
    p.click(inch);
    p.click(calculate);
    // Snapshots every dimension, result and density box of all frames, so the loop below can check
    // that a clear touches only its own frame's boxes.
    const QMap<QString, QString> before = p.texts(kDimensionBoxes + kResultBoxes + kDensityBoxes);
    p.click(clear);
    for (auto it = before.begin(); it != before.end(); ++it) {
        // A box listed as emptied must now be empty; every other box keeps the text it had,
        // including other frames' results and the density.
        const QString want = emptied.contains(it.key()) ? QString() : it.value();
        QCOMPARE(p.text(it.key()), want);
    }
    QCOMPARE(p.text(density), QStringLiteral("2.7"));
    // The inch option picked before the clear stays checked.
    QVERIFY(p.get<QRadioButton>(inch)->isChecked());
    // A calculation after the clear must change nothing on screen and show only a refusal. That
    // refusal falls at the first empty box the frame needs, which is txtt65 for the shaft and
    // txtT13 for the four-section, not their first listed boxes.
    const QMap<QString, QString> cleared = p.snapshot();
    p.click(calculate);
    QCOMPARE(p.snapshot(), cleared);
    QVERIFY2(p.refused(refusedAt, quorvil::notes::number()), p.why());
}

// Each frame with a MM/英寸 pair reads its dimensions, and weighs, by its own
// pair: 英寸 in it alone gives the inch weight, MM in it alone the millimetre
// weight of the same numbers.
void TestForm17::eachFrameWeighsByItsOwnUnit_data() { quorvil::test::unitFrameRows(kUnitFrames); }

void TestForm17::eachFrameWeighsByItsOwnUnit() {
    QFETCH(int, frame);
    QFETCH(bool, inch);
    // An empty string means the frame gave the expected weight for the chosen unit; otherwise the
    // string is printed as the failure message.
    const QString fault = quorvil::test::unitFrameFault(p, kUnitFrames, frame, inch);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QUORVIL_UI_TEST_MAIN(TestForm17)
#include "tst_form17.moc"
