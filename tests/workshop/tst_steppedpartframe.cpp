// The stepped part weight frame on its own, box by box: both layouts, both
// units, the clear button and input that gives no weight.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/refusal.h"
#include "uitest.h"
#include "windowtest.h"
#include "workshop/steppedpartframe.h"

using quorvil::SteppedPartFrame;
using quorvil::test::WindowProbe;

// Builds both frame layouts in one host for each test and reads them through a WindowProbe on that
// host.
class TestSteppedPartFrame : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensEmpty();
    void calculate_data();
    void calculate();
    void refused_data();
    void refused();
    void clearKeepsDensityAndUnit();
    void eachFrameReadsOnlyItsOwnBoxes();

private:
    // Made by init and deleted by cleanup around every test, so no test sees another's typing.
    QWidget* host = nullptr;
};

void TestSteppedPartFrame::init() {
    host = new QWidget;
    host->resize(440, 520);
    // The name list gives, in order, the group box, the calculate button and the clear button.
    auto* three = new SteppedPartFrame(
        host, SteppedPartFrame::Layout::ThreeSections,
        {QStringLiteral("Frame1_1"), QStringLiteral("Commanda"), QStringLiteral("Commandb")}, {90, 0, 6390, 2700});
    auto* four = new SteppedPartFrame(
        host, SteppedPartFrame::Layout::FourSections,
        {QStringLiteral("Frame2_5"), QStringLiteral("Commandd"), QStringLiteral("Commandc")}, {90, 2760, 6390, 3780});
    // A click reaches calculate or clear only through these connections.
    connect(three->calculateButton(), &QPushButton::clicked, three, &SteppedPartFrame::calculate);
    connect(three->clearButton(), &QPushButton::clicked, three, &SteppedPartFrame::clear);
    connect(four->calculateButton(), &QPushButton::clicked, four, &SteppedPartFrame::calculate);
    connect(four->clearButton(), &QPushButton::clicked, four, &SteppedPartFrame::clear);
    host->show();
}

void TestSteppedPartFrame::cleanup() {
    delete host;
    host = nullptr;
}

void TestSteppedPartFrame::opensEmpty() {
    WindowProbe p(host);
    // Both densities open at 7.85, while every other input and both results open empty.
    QVERIFY2(p.matches({"txtt1=",      "txtT2=",     "txtT3=",         "txtT4=",         "txtT5=",   "txtT6=",
                        "txtT7=",      "txtT8=7.85", "txtT9=",         "txtT11=",        "txtT12=",  "txtT13=",
                        "txtT14=",     "txtT15=",    "txtT16=",        "txtT17=",        "txtT18=",  "txtT19=",
                        "txtT20=7.85", "txtT21=",    "Commanda=计 算", "Commandb=清 除", "Op105=mm", "Op106=英寸"}),
             p.why());
    QCOMPARE(p.get<QGroupBox>("Frame1_1")->title(), QStringLiteral("复杂件重量计算"));
    // Each frame starts on its own first unit option, Op105 and Op107.
    QVERIFY(p.get<QRadioButton>("Op105")->isChecked());
    QVERIFY(p.get<QRadioButton>("Op107")->isChecked());
    // Inputs and results alike are centred horizontally.
    for (const char* name : {"txtt1", "txtT9", "txtT21"})
        QCOMPARE(p.box(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

void TestSteppedPartFrame::calculate_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("option");  // clicked before the button, or empty
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");

    const QStringList three = {"txtt1=40", "txtT2=60", "txtT3=50", "txtT4=40", "txtT5=50", "txtT6=20", "txtT7=120"};
    const QStringList four = {"txtT11=80", "txtT12=60", "txtT13=50", "txtT14=20", "txtT15=70",
                              "txtT16=20", "txtT17=30", "txtT18=25", "txtT19=150"};
    // The three-section frame in mm at 7.85 gives 1.726; the four-section result stays empty.
    QTest::newRow("three mm") << three << ""
                              << "Commanda" << QStringList{"txtT9=1.726", "txtT21="};
    // Weight scales with density: 1.726 × 2.7 / 7.85 ≈ 0.594.
    QTest::newRow("three density 2.7") << three + QStringList{"txtT8=2.7"} << ""
                                       << "Commanda" << QStringList{"txtT9=0.594"};
    QTest::newRow("four mm") << four << ""
                             << "Commandd" << QStringList{"txtT21=2.996", "txtT9="};
    // Op108 switches only the four-section frame to inches; 2.996 × 25.4³ ≈ 49100.
    QTest::newRow("four inch") << four << "Op108"
                               << "Commandd" << QStringList{"txtT21=49100.300"};
    // 1 inch by 1 inch: π/4 × 16.387 cm³ × 7.85 ≈ 101 g, shown in kg as 0.101.
    QTest::newRow("three inch 1 by 1") << QStringList{"txtt1=1", "txtT7=1"} << "Op106"
                                       << "Commanda" << QStringList{"txtT9=0.101"};
    QTest::newRow("three inch single-precision weight") << QStringList{"txtt1=30", "txtT7=200"} << "Op106"
                                                        << "Commanda" << QStringList{"txtT9=18185.300"};
    // The same 1 by 1 in mm is about 0.006 g, which rounds to 0.000.
    QTest::newRow("three below half a gram") << QStringList{"txtt1=1", "txtT7=1"} << ""
                                             << "Commanda" << QStringList{"txtT9=0.000"};
    // The sections other than the one whose length is the rest, and the
    // bore, may be left out: both their boxes empty count as 0.
    QTest::newRow("four, only section 3") << QStringList{"txtT13=50", "txtT19=150"} << ""
                                          << "Commandd" << QStringList{"txtT21=2.312"};
    // A 0 in a pair counts as leaving it out: π/4 × 50² × 150 mm³ at 7.85 g/cm³ ≈ 2.312 kg either
    // way.
    QTest::newRow("four, section 4 with 0 typed")
        << QStringList{"txtT13=50", "txtT19=150", "txtT15=70", "txtT18=0"} << ""
        << "Commandd" << QStringList{"txtT21=2.312"};
    // A 0 beside an empty partner box is accepted too.
    QTest::newRow("four, a 0 beside an empty box")
        << QStringList{"txtT13=50", "txtT19=150", "txtT11=0", "txtT17=0"} << ""
        << "Commandd" << QStringList{"txtT21=2.312"};
    // A bore wider than its section is not refused: π/4 × (20² − 30²) × 100 mm³ × 7.85 ≈ −308 g.
    QTest::newRow("three bore wider, negative") << QStringList{"txtt1=20", "txtT6=30", "txtT7=100"} << ""
                                                << "Commanda" << QStringList{"txtT9=-0.308"};
    // Each box is read up to its leading number, so trailing units and spaces are ignored: π/4 ×
    // 40² × 120 × 7.85 ≈ 1.184 kg.
    QTest::newRow("leading numbers") << QStringList{"txtt1=40mm", "txtT7=120 ", "txtT8=7.85g/cm³"} << ""
                                     << "Commanda" << QStringList{"txtT9=1.184"};
    // With "英寸" picked the dimensions read inches.
    QTest::newRow("inches with their unit") << QStringList{"txtt1=1\"", "txtT7=1in"} << "Op106"
                                            << "Commanda" << QStringList{"txtT9=0.101"};
}

void TestSteppedPartFrame::calculate() {
    QFETCH(QStringList, typed);
    QFETCH(QString, option);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    WindowProbe p(host);
    p.type(typed);
    // The unit option is clicked after typing and before the press.
    if (!option.isEmpty()) p.click(option);
    p.click(button);
    QVERIFY2(p.matches(expected), p.why());
    // Keeps only typed density entries; the press must leave their text unchanged.
    QVERIFY2(p.matches(typed.filter(QRegularExpression("^txtT(8|20)="))), "the density stays as typed");
}

void TestSteppedPartFrame::refused_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("at");  // the box refused
    QTest::addColumn<QString>("note");
    using namespace quorvil::notes;

    const QStringList three = {"txtt1=40", "txtT2=60", "txtT3=50", "txtT4=40", "txtT5=50", "txtT6=20", "txtT7=120"};
    const QStringList four = {"txtT11=80", "txtT12=60", "txtT13=50", "txtT14=20", "txtT15=70",
                              "txtT16=20", "txtT17=30", "txtT18=25", "txtT19=150"};
    // With nothing typed, each frame refuses at its first needed box: txtt1 here and txtT13 for
    // the four-section frame.
    QTest::newRow("three all empty") << QStringList{} << "Commanda"
                                     << "txtt1" << number();
    QTest::newRow("four all empty") << QStringList{} << "Commandd"
                                    << "txtT13" << number();
    QTest::newRow("three, no overall length") << three + QStringList{"txtT7="} << "Commanda"
                                              << "txtT7" << number();
    // The refusal points at the emptied box, whose partner in its pair is still filled.
    QTest::newRow("three, a diameter without its length") << three + QStringList{"txtT3="} << "Commanda"
                                                          << "txtT3" << number();
    // A box holding only a space counts as empty.
    QTest::newRow("four, a length without its diameter") << four + QStringList{"txtT15= "} << "Commandd"
                                                         << "txtT15" << number();
    QTest::newRow("three, letters") << three + QStringList{"txtT6=abc"} << "Commanda"
                                    << "txtT6" << number();
    // A comma as decimal separator gets its own note rather than the plain number note.
    QTest::newRow("four, decimal comma") << four + QStringList{"txtT19=150,5"} << "Commandd"
                                         << "txtT19" << decimalPoint();
    QTest::newRow("three density emptied") << three + QStringList{"txtT8="} << "Commanda"
                                           << "txtT8" << number();
    // Density must be above 0; 0 and negative values both get the positive note.
    QTest::newRow("four density 0") << four + QStringList{"txtT20=0"} << "Commandd"
                                    << "txtT20" << positive();
    QTest::newRow("four density negative") << four + QStringList{"txtT20=-7.85"} << "Commandd"
                                           << "txtT20" << positive();
    // 1e39 is already beyond a float and is refused at its own box.
    QTest::newRow("input beyond single") << QStringList{"txtt1=1e39", "txtT7=1"} << "Commanda"
                                         << "txtt1" << tooLarge();
    // Both inputs fit a float but their weight does not; the refusal points at txtT7.
    QTest::newRow("weight beyond single") << QStringList{"txtt1=1e30", "txtT7=2e30"} << "Commanda"
                                          << "txtT7" << tooLarge();
    // The weight, about 6e15 kg, fits a float but is still refused as too large to show.
    QTest::newRow("weight too large to show") << QStringList{"txtt1=1e6", "txtT7=1e9"} << "Commanda"
                                              << "txtT7" << tooLarge();
}

// A press that cannot use what is typed empties its frame's result, which
// an earlier press wrote, and says why at the box; the other frame keeps
// its weight.
void TestSteppedPartFrame::refused() {
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, at);
    QFETCH(QString, note);
    WindowProbe p(host);
    // Plants 9 in both results as if earlier presses wrote them, so the test can see whether the
    // press empties its own.
    for (const char* r : {"txtT9", "txtT21"}) p.written(QString::fromLatin1(r), QStringLiteral("9"));
    p.type(typed);
    QMap<QString, QString> expected = p.snapshot();
    // Only the pressed frame's result may change, to empty; every other box keeps its snapshot
    // text.
    expected[button == QStringLiteral("Commanda") ? QStringLiteral("txtT9") : QStringLiteral("txtT21")] = QString();
    p.click(button);
    QCOMPARE(p.snapshot(), expected);
    // The note must appear at the named box.
    QVERIFY2(p.refused(at, note), p.why());
}

void TestSteppedPartFrame::clearKeepsDensityAndUnit() {
    WindowProbe p(host);
    p.type({"txtt1=40", "txtT2=60", "txtT3=50", "txtT4=40", "txtT5=50", "txtT6=20", "txtT7=120", "txtT8=2.7"});
    p.type({"txtT11=1", "txtT12=2", "txtT13=3", "txtT14=4", "txtT15=5", "txtT16=6", "txtT17=7", "txtT18=8", "txtT19=9",
            "txtT20=8.9"});
    p.click("Op106");
    p.click("Commanda");
    p.click("Commandd");
    // Clears the three-section frame after both frames have calculated.
    p.click("Commandb");
    // Its dimensions and result are emptied, but its density 2.7 stays and the four-section inputs
    // are untouched.
    QVERIFY2(p.matches({"txtt1=", "txtT2=", "txtT3=", "txtT4=", "txtT5=", "txtT6=", "txtT7=", "txtT8=2.7",
                        "txtT9=", "txtT11=1", "txtT19=9", "txtT20=8.9"}),
             p.why());
    // The inch choice survives the clear.
    QVERIFY(p.get<QRadioButton>("Op106")->isChecked());
    // The other frame's result is kept.
    QVERIFY(!p.text("txtT21").isEmpty());
    p.click("Commandc");
    // Commandc empties the four-section frame in the same way, result included, and keeps density
    // 8.9.
    QVERIFY2(p.matches({"txtT11=", "txtT12=", "txtT13=", "txtT14=", "txtT15=", "txtT16=", "txtT17=", "txtT18=",
                        "txtT19=", "txtT20=8.9", "txtT21="}),
             p.why());
    // The density is still there: the next calculation gives a weight.
    p.type({"txtt1=1", "txtT7=1"});
    p.click("Commanda");
    // Still in inches at 2.7: 0.101 × 2.7 / 7.85 ≈ 0.035.
    QVERIFY2(p.matches({"txtT9=0.035"}), p.why());
}

void TestSteppedPartFrame::eachFrameReadsOnlyItsOwnBoxes() {
    WindowProbe p(host);
    // Density 1 and the dimensions typed into the other frame must not reach this frame, which
    // uses only 40 × 120 at 7.85.
    p.type({"txtt1=40", "txtT7=120", "txtT11=80", "txtT19=150", "txtT20=1"});
    p.click("Commanda");
    QVERIFY2(p.matches({"txtT9=1.184", "txtT21="}), p.why());
    // Op108 belongs to the other frame's unit choice, so Op105 stays checked.
    p.click("Op108");
    QVERIFY(p.get<QRadioButton>("Op105")->isChecked());
    p.click("Commanda");
    // The weight is unchanged, so this frame still reads millimetres.
    QVERIFY2(p.matches({"txtT9=1.184"}), p.why());
}

QUORVIL_UI_TEST_MAIN(TestSteppedPartFrame)
#include "tst_steppedpartframe.moc"
