/*
 * Drives the Form11 window by widget name: it checks the window's initial look and fills the three
 * inputs. It then presses Command2 and compares the result boxes' texts. Before each calculation
 * every result box is pre-written with a marker text, so the test can prove that the press rewrote
 * each one. Further tests check that a second press leaves no text from the first, that Enter in a
 * result box only reformats its own text without a refusal, and that Command1 prints one image of
 * the window's size without calculating.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "common/ui/captionframe.h"
#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "threads/nonstandard/Form11.h"
#include "uitest.h"
#include "windowtest.h"

// kResults names every result box; calculate requires each of them to be rewritten by a press, and
// rejects data rows naming any other box.
static const QStringList kInputs = {"txtdf", "txtmc", "txtz1"};
static const QStringList kResults = {"txtde1", "txtdi1", "txtText1", "txttn",  "txtan", "txtq",
                                     "txtsn",  "txthx",  "txtsc",    "txtf",   "txtw",  "txth",
                                     "txtd0",  "txtc10", "txtc20",   "txtc30", "txtm5"};
static const QString kUntouched = QStringLiteral("x");  // no number, so no box re-formats it

// Each slot runs against a freshly opened Form11 provided by WindowTest.
class TestForm11 : public quorvil::test::WindowTest<Form11> {
    Q_OBJECT
private slots:
    void opensAsDesigned();
    void calculate_data();
    void calculate();
    void noTextOfAnEarlierPress_data();
    void noTextOfAnEarlierPress();
    void resultBoxesFormatWhatIsTyped_data();
    void resultBoxesFormatWhatIsTyped();
    void prints();
};

// The window opens titled, with every input and result box empty, Frame1 to Frame3 painted cyan
// (0, 255, 255), and Frame2's caption in blue.
void TestForm11::opensAsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("2.阿基米德蜗杆"));
    for (const QString& n : kInputs + kResults) QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
    for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
        auto* f = p.get<QGroupBox>(name);
        QVERIFY(f->autoFillBackground());
        QCOMPARE(f->palette().color(QPalette::Window), QColor(0, 255, 255));
    }
    QCOMPARE(p.get<quorvil::CaptionFrame>("Frame2")->captionColor(), QColor(0, 0, 255));
}

// The three inputs as typed, and the texts of the result boxes afterwards
// (every box is written); the refused inputs are in the press table.
void TestForm11::calculate_data() {
    // Each shown entry is "name=text"; everything after the first '=' is the expected text, a
    // leading space included, so "txtd0= .511" expects " .511".
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QStringList>("shown");  // name=text

    const QStringList example1 = {"txtd0= 3.468", "txtq= 11.2",   "txtc10= 5",     "txtc20= 6",  "txtc30= 8",
                                  "txtde1=26.40", "txtdi1=17.60", "txtText1=6.28", "txttn=6.26", "txtan=19.93",
                                  "txtsn=3.13",   "txthx=2.00",   "txtsc=3.14",    "txtf=1.69",  "txtw=1.39",
                                  "txth=4.40",    "txtm5=27.41"};
    QTest::newRow("d1 22.4 m 2 z1 1") << "22.4"
                                      << "2"
                                      << "1" << example1;
    // The lenient reading takes the leading number of each box.
    QTest::newRow("leading numbers") << " 22.4mm"
                                     << "2.00"
                                     << "1头" << example1;

    // Module 5 has no wire row: no wire and no M value over it.
    QTest::newRow("no wire row") << "50"
                                 << "5"
                                 << "4" << QStringList{"txtd0=--",       "txtm5=--",    "txtq= 10",     "txtc10= 21",
                                                       "txtc20= 48",     "txtc30= 5",   "txtde1=60.00", "txtdi1=38.00",
                                                       "txtText1=15.71", "txttn=14.58", "txtan=18.67",  "txtsn=7.29",
                                                       "txthx=5.00",     "txtsc=7.85",  "txtf=4.22",    "txtw=3.49",
                                                       "txth=11.00"};
    // Only the listed boxes are compared by text, but every result box must still have lost the
    // marker.
    QTest::newRow("2.01 has no wire row")
        << "40"
        << "2.01"
        << "1" << QStringList{"txtd0=--", "txtm5=--", "txtq= 19.9005", "txtde1=44.02", "txth=4.42"};
    // Seconds that round to 60 carry into the minutes, and on into the degrees.
    QTest::newRow("0 54 60 shows 0 55 0")
        << "125"
        << "2"
        << "1" << QStringList{"txtd0= 3.468",  "txtq= 62.5",    "txtc10= 0",  "txtc20= 55",  "txtc30= 0",
                              "txtde1=129.00", "txtdi1=120.20", "txttn=6.28", "txtan=20.00", "txtm5=129.98"};
    // 59 minutes and 60 seconds carry into a full degree, giving 1 0 0.
    QTest::newRow("0 59 60 shows 1 0 0") << "57.29"
                                         << "1"
                                         << "1" << QStringList{"txtd0= 1.732", "txtc10= 1", "txtc20= 0", "txtc30= 0"};
    // Single precision: q keeps 7 digits, and the M value 21.114996 stored as
    // a float shows 21.115 and then 21.12 (a double would show 21.11).
    QTest::newRow("m 0.3 wire without leading zero")
        << "20"
        << "0.3"
        << "1" << QStringList{"txtd0= .511", "txtq= 66.66666", "txtc10= 0", "txtc20= 51", "txtc30= 34",
                              "txtf=0.25",   "txtw=0.21",      "txth=0.66", "txtm5=20.71"};
    QTest::newRow("single-precision M value") << "20"
                                              << "0.4"
                                              << "1" << QStringList{"txtd0= .724", "txtq= 50", "txtm5=21.12"};
    QTest::newRow("m 0.7") << "30"
                           << "0.7"
                           << "2" << QStringList{"txtd0= 1.441", "txtq= 42.85714"};
    QTest::newRow("m 0.8") << "30"
                           << "0.8"
                           << "2" << QStringList{"txtd0= 1.441", "txtq= 37.5"};
}

// Marks the results, pastes the three inputs and presses Command2. It then checks the listed
// texts, that every result box was rewritten, and that the press left the inputs as pasted.
void TestForm11::calculate() {
    QFETCH(QString, d1);
    QFETCH(QString, m);
    QFETCH(QString, z1);
    QFETCH(QStringList, shown);

    // Results the program wrote, not the user.
    for (const QString& n : kResults) p.written(n, kUntouched);
    // Pasted, as typing cannot enter every character.
    p.box("txtdf")->insert(d1);
    p.box("txtmc")->insert(m);
    p.box("txtz1")->insert(z1);

    p.click("Command2");

    QSet<QString> expected;
    // Rejects a data row naming a box that is not a result box, so a misspelt name cannot silently
    // go unchecked.
    for (const QString& s : shown) {
        expected.insert(s.left(s.indexOf('=')));
        QVERIFY2(kResults.contains(s.left(s.indexOf('='))), qPrintable(s));
    }
    for (const QString& s : shown) {
        const int eq = int(s.indexOf('='));
        // The name is the text before the first '=' and the expected text is everything after it.
        QCOMPARE(p.text(s.left(eq)), s.mid(eq + 1));
    }
    // Catches any result box that a press path leaves unwritten, including boxes a row does not
    // list.
    for (const QString& n : kResults) QVERIFY2(p.text(n) != kUntouched, qPrintable(n));
    // Pressing Command2 must not rewrite the inputs; " 22.4mm" stays as pasted.
    QCOMPARE(p.text("txtdf"), d1);
    QCOMPARE(p.text("txtmc"), m);
    QCOMPARE(p.text("txtz1"), z1);
}

// Every press answers for the inputs on screen: after a first press and a
// second one, the window shows what the second alone shows in a fresh one.
void TestForm11::noTextOfAnEarlierPress_data() {
    // clang-format off
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // The first press in each row computes a full result with a wire row, so it leaves wire and M
    // texts that the second press must not keep.
    const QStringList withWire = {"txtdf=22.4", "txtmc=2", "txtz1=1", "click:Command2"};
    QTest::newRow("module 5 has no wire row")
        << withWire << QStringList{"txtdf=50", "txtmc=5", "txtz1=4", "click:Command2"};
    QTest::newRow("module 2.01 has no wire row")
        << withWire << QStringList{"txtdf=40", "txtmc=2.01", "txtz1=1", "click:Command2"};
    // A module of 0 and a diameter of 1e16 are second presses that cannot show a normal full
    // result, which is where stale texts could otherwise survive.
    QTest::newRow("then a module of 0") << withWire << QStringList{"txtdf=22.4", "txtmc=0", "txtz1=1", "click:Command2"};
    QTest::newRow("then a worm too large to show")
        << withWire << QStringList{"txtdf=1e16", "txtmc=2", "txtz1=1", "click:Command2"};
    // clang-format on
}

// staleAfter returns a description of any box that differs from a fresh window given only the
// second press; the message prints it when it is not empty.
void TestForm11::noTextOfAnEarlierPress() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const QString stale = staleAfter(first, second);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

// Number boxes reformat typed text to two decimals, rounding half away from zero so "-.005"
// becomes "-0.01". txtq and txtc30 keep what was typed, and text without a number stays as it is.
void TestForm11::resultBoxesFormatWhatIsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("formats") << "txtde1"
                             << "3"
                             << "3.00";
    QTest::newRow("half away from zero") << "txtm5"
                                         << "-.005"
                                         << "-0.01";
    QTest::newRow("no number") << "txtan"
                               << "abc"
                               << "abc";
    QTest::newRow("quotient keeps its text") << "txtq"
                                             << "3"
                                             << "3";
    QTest::newRow("seconds keep their text") << "txtc30"
                                             << " 60"
                                             << " 60";
}

void TestForm11::resultBoxesFormatWhatIsTyped() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Typed where the user types: Enter in a result box presses nothing.
    p.box(name)->setFocus();
    p.box(name)->insert(typed);
    QTest::keyClick(p.box(name), Qt::Key_Return);
    // Enter in a result box must not raise the refusal shown for bad inputs.
    QVERIFY(!quorvil::shownRefusal(w));
    QCOMPARE(p.text(name), shown);
}

// Captures printed images through the print sink; the scope guard clears the sink even when a
// failing QCOMPARE returns early.
void TestForm11::prints() {
    QList<QImage> printed;
    quorvil::setPrintSink([&printed](const QImage& image) { printed.append(image); });
    const auto noSink = qScopeGuard([] { quorvil::setPrintSink({}); });
    p.type("txtdf", "22.4");
    p.click("Command1");
    QCOMPARE(printed.size(), 1);
    // Dividing by the device pixel ratio compares the image in logical pixels, so the check holds
    // on high-density screens.
    QCOMPARE(printed[0].size() / printed[0].devicePixelRatio(), w->size());
    QCOMPARE(p.text("txtdf"), QStringLiteral("22.4"));
    // Printing does not calculate: with only an input typed, txtde1 stays empty.
    QCOMPARE(p.text("txtde1"), QString());
}

QUORVIL_UI_TEST_MAIN(TestForm11)
#include "tst_form11.moc"
