// The trapezoidal thread window as a user works it.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include "common/ui/captionframe.h"
#include "common/ui/formatbox.h"
#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "common/ui/twips.h"
#include "threads/trapezoidal/Form2.h"
#include "uitest.h"
#include "windowtest.h"

namespace {
using Texts = QMap<QString, QString>;

const QStringList kFormatted = {"Text6",  "Text7",  "Text8",  "Text9",  "Text11", "Text12", "Text13",
                                "Text14", "txtT12", "txtT14", "txtT23", "txtT24", "txtT25", "txtT26",
                                "txtT27", "txtT28", "txtT29", "txtT30", "txtT31", "txtT32"};
const QStringList kExternal = {"T1", "T2", "T3", "T4", "T5", "T6", "T7"};
const QStringList kOverWires = {"txtT27", "txtT29", "txtT30", "txtT32", "Text11", "Text12", "Text13", "Text14"};
}  // namespace

class TestForm2 : public quorvil::test::WindowTest<Form2> {
    Q_OBJECT
private slots:
    void opensAsDesigned();
    void classButtons();
    void classButtons_data();
    void mValues();
    void mValues_data();
    void noSizePickedRefuses();
    void clearWritesOneBlank();
    void typingUnpicksTheList();
    void printBothTabs();
    void internal7H();
    void internalOtherClasses();
    void internalOtherClasses_data();
    void noRoundedTolerance();
    void wiresFromTheBoxes();
    void gaugeLengthsFromTheTable();
    void coarsePitches();
    void coarsePitches_data();
    void noTextOfAnEarlierPress();
    void noTextOfAnEarlierPress_data();
    void singlePrecisionMinor();
    void optionAloneChangesNothing();
    void enterPressesCalculate();
    void separatorLinesShow_data();
    void separatorLinesShow();

private:
    // Nothing picked (-1) is how the window opens.
    void pick(int position) const {
        if (position >= 0) p.pick(QStringLiteral("Combo2"), position);
    }
    quorvil::TabContainer* tabs() const { return p.get<quorvil::TabContainer>(QStringLiteral("SSTab1")); }
    Texts allBoxes() const {
        Texts t;
        for (QLineEdit* b : w->findChildren<QLineEdit*>())
            if (!b->objectName().isEmpty()) t[b->objectName()] = b->text();
        return t;
    }
    void calculate(const QString& d, const QString& P, const QString& option = "Op7") const {
        p.keys("Text3", d);
        p.keys("Text4", P);
        p.click(option);
        p.click("Command1");
    }
};

void TestForm2::opensAsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("11.梯形螺纹(牙形角30°)"));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), kForm2StartTab);
    auto* combo = p.get<QComboBox>("Combo2");
    QCOMPARE(combo->count(), 142);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(combo->itemText(0), QStringLiteral("第一系列"));
    QCOMPARE(combo->itemText(64), QStringLiteral("第二系列"));
    QCOMPARE(combo->itemText(141), QStringLiteral("Tr290×12"));
    QVERIFY(p.get<QRadioButton>("Op7")->isChecked());
    QVERIFY(!p.get<QRadioButton>("Op8")->isChecked());
    for (const auto& [name, text] : allBoxes().asKeyValueRange()) QVERIFY2(text.isEmpty(), qPrintable(name));
    int formatted = 0;
    for (QLineEdit* b : w->findChildren<QLineEdit*>()) {
        if (b->objectName().isEmpty()) continue;
        const bool isFormat = dynamic_cast<quorvil::FormatBox*>(b) != nullptr;
        QCOMPARE(isFormat, kFormatted.contains(b->objectName()));
        formatted += isFormat;
    }
    QCOMPARE(formatted, 20);
    // the options can be chosen in turn and back
    p.click("Op9");
    p.click("Op7");
    QVERIFY(p.get<QRadioButton>("Op7")->isChecked());
    QVERIFY(!p.get<QRadioButton>("Op9")->isChecked());
}

void TestForm2::classButtons_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");
    QTest::addRow("Tr8x1.5 7h") << 1 << "CommandT7h" << QStringList{"8-0.15", "7.25-0.17", "6.2-0.212"};
    QTest::addRow("Tr8x1.5 7e") << 1 << "CommandT7e" << QStringList{"8-0.15", "7.25(-0.067/-0.237)", "6.2-0.279"};
    QTest::addRow("Tr8x1.5 8e") << 1 << "CommandT8e" << QStringList{"8-0.15", "7.25(-0.067/-0.279)", "6.2-0.332"};
    QTest::addRow("Tr8x1.5 8c") << 1 << "CommandT8c" << QStringList{"8-0.15", "7.25(-0.14/-0.352)", "6.2-0.405"};
    QTest::addRow("Tr80x4 8e") << 42 << "CommandT8e" << QStringList{"80-0.3", "78(-0.095/-0.47)", "75.5-0.564"};
    QTest::addRow("Tr200x18 8e") << 61 << "CommandT8e" << QStringList{"200-0.80", "191(-0.20/-1.0)", "180-1.2"};
    QTest::addRow("Tr290x44 7h") << 140 << "CommandT7h" << QStringList{"290-1.4", "268-0.90", "244-1.125"};
    // P 40: its es of position c (0.6) sets both the pitch and the minor limit.
    QTest::addRow("Tr250x40 8c") << 134 << "CommandT8c" << QStringList{"250-1.32", "230(-0.6/-1.66)", "208-1.925"};
    QTest::addRow("Tr270x40 8c") << 137 << "CommandT8c" << QStringList{"270-1.32", "250(-0.6/-1.66)", "228-1.925"};
}

void TestForm2::classButtons() {
    QFETCH(int, position);
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    for (const char* n : {"T1", "T2", "T3"}) p.type(QLatin1String(n), QStringLiteral("earlier ") + QLatin1String(n));
    pick(position);
    p.click(button);
    QCOMPARE(p.text("T1"), texts[0]);
    QCOMPARE(p.text("T2"), texts[1]);
    QCOMPARE(p.text("T3"), texts[2]);
    for (const char* n : {"T4", "T5", "T6", "T7"}) QCOMPARE(p.text(n), QString());
}

void TestForm2::mValues_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("texts");
    const QStringList none{"--", "--", "--", "--"};
    QTest::addRow("Tr8x1.5") << 1 << QStringList{"0.796", "8.32", "0.866", "8.66"};
    QTest::addRow("Tr10x2") << 2 << QStringList{"1.047", "10.36", "1.157", "10.9"};
    QTest::addRow("Tr60x9") << 34 << QStringList{"4.4", "60.11", "4.773", "61.92"};
    QTest::addRow("Tr55x9") << 97 << QStringList{"4.4", "55.11", "4.773", "56.92"};
    QTest::addRow("Tr230x8") << 132 << QStringList{"4.141", "231.21", "4.211", "231.55"};
    QTest::addRow("Tr32x10, no row") << 17 << none;
    QTest::addRow("Tr18x2, no row") << 72 << none;
}

void TestForm2::mValues() {
    QFETCH(int, position);
    QFETCH(QStringList, texts);
    p.click("CommandT1");
    pick(position);
    p.click("CommandTM");
    QCOMPARE(p.text("T4"), texts[0]);
    QCOMPARE(p.text("T5"), texts[1]);
    QCOMPARE(p.text("T6"), texts[2]);
    QCOMPARE(p.text("T7"), texts[3]);
    QCOMPARE(p.text("T1"), QStringLiteral(" "));
}

// A new window has no size picked: every press of the external tab asks
// for one at the list (a header or a typed size: the press table).
void TestForm2::noSizePickedRefuses() {
    tabs()->setCurrentIndex(0);
    for (const char* b : {"CommandT7h", "CommandT7e", "CommandT8e", "CommandT8c", "CommandTM"}) {
        p.click(QLatin1String(b));
        QVERIFY2(p.refused("Combo2", quorvil::notes::pickSize()), p.why());
    }
    for (const auto& [name, text] : allBoxes().asKeyValueRange()) QVERIFY2(text.isEmpty(), qPrintable(name));
}

void TestForm2::clearWritesOneBlank() {
    calculate("40", "6");
    const Texts internal = allBoxes();
    tabs()->setCurrentIndex(0);
    pick(22);
    p.click("CommandT8c");
    p.click("CommandTM");
    p.click("CommandT1");
    for (const QString& n : kExternal) QCOMPARE(p.text(n), QStringLiteral(" "));
    QCOMPARE(p.get<QComboBox>("Combo2")->currentIndex(), 22);
    Texts after = allBoxes();
    for (const QString& n : kExternal) after.remove(n);
    Texts before = internal;
    for (const QString& n : kExternal) before.remove(n);
    QCOMPARE(after, before);
    // the size is still picked, so the buttons fill the boxes again
    p.click("CommandT8c");
    p.click("CommandTM");
    QCOMPARE(p.text("T2"), QStringLiteral("36.5(-0.25/-0.7)"));
    QCOMPARE(p.text("T4"), QStringLiteral("3.666"));
}

void TestForm2::typingUnpicksTheList() {
    auto* combo = p.get<QComboBox>("Combo2");
    pick(1);
    QTest::keyClicks(combo->lineEdit(), "x");
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QStringLiteral("Tr8×1.5(优选螺距)x"));
    // the exact text of an item picks nothing either, also with Enter
    combo->lineEdit()->selectAll();
    QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QStringLiteral("Tr10×2(优选螺距)"),
                        Qt::NoModifier);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->count(), 142);
    p.click("CommandT7h");
    QVERIFY2(p.refused("Combo2", quorvil::notes::pickSize()), p.why());
    for (const QString& n : kExternal) QCOMPARE(p.text(n), QString());
    pick(2);
    p.click("CommandT7h");
    QCOMPARE(p.text("T3"), QStringLiteral("7.5-0.238"));
}

void TestForm2::printBothTabs() {
    QList<QImage> printed;
    quorvil::setPrintSink([&](const QImage& img) { printed << img; });
    const auto noSink = qScopeGuard([] { quorvil::setPrintSink({}); });
    pick(1);
    p.click("CommandT7h");
    p.get<QWidget>("Commandtd")->setFocus();
    const QImage external = w->grab().toImage();
    p.click("Commandtd");
    tabs()->setCurrentIndex(1);
    calculate("40", "6");
    const Texts before = allBoxes();
    // As the click will: the keyboard on the print button, drawn as the
    // default.
    p.get<QWidget>("Command3")->setFocus();
    const QImage internal = w->grab().toImage();
    p.click("Command3");
    QCOMPARE(printed.size(), 2);
    QCOMPARE(printed[0].convertToFormat(QImage::Format_RGB32), external.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(printed[1].convertToFormat(QImage::Format_RGB32), internal.convertToFormat(QImage::Format_RGB32));
    QVERIFY(printed[0] != printed[1]);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(allBoxes(), before);
}

void TestForm2::internal7H() {
    calculate("40", "6");
    // d 40 has no gauge thread lengths for P 6
    const Texts expected = {
        {"Text5", "3.106"},   {"Text10", "3.177"},  {"Text1", "--"},      {"Text2", "--"},      {"txtT10", " 41"},
        {"txtT11", " 37"},    {"txtT12", "0.450"},  {"txtT13", " 34"},    {"txtT14", "0.500"},  {"txtT23", "40.061"},
        {"txtT24", "-0.052"}, {"txtT25", "38.689"}, {"txtT26", "-0.052"}, {"Text6", "37.048"},  {"txtT28", "-0.026"},
        {"Text7", "37.476"},  {"txtT31", "-0.026"}, {"txtT27", "40.960"}, {"Text11", "41.305"}, {"txtT30", "41.388"},
        {"Text12", "41.733"}, {"Text8", "36.996"},  {"Text9", "37.435"},  {"txtT29", "40.908"}, {"Text13", "41.253"},
        {"txtT32", "41.347"}, {"Text14", "41.692"}, {"txtT40", " 33"},    {"txtT41", " 33"},    {"Text3", "40"},
        {"Text4", "6"},
    };
    Texts shown = allBoxes();
    for (const QString& n : kExternal) QCOMPARE(shown.take(n), QString());
    QCOMPARE(shown, expected);
}

void TestForm2::internalOtherClasses_data() {
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("option");
    QTest::addColumn<Texts>("expected");
    QTest::addRow("40x6 8H") << "40"
                             << "6"
                             << "Op8" << Texts{{"txtT12", "0.560"}, {"txtT24", "-0.064"}, {"Text6", "37.062"},
                                               {"Text7", "37.592"}, {"txtT25", "38.808"}, {"txtT23", "40.078"},
                                               {"Text8", "36.998"}, {"Text9", "37.543"}};
    QTest::addRow("40x6 9H")
        << "40"
        << "6"
        << "Op9" << Texts{{"txtT12", "0.710"}, {"txtT24", "-0.064"}, {"Text7", "37.742"}, {"txtT25", "38.958"}};
    // the 7H series has no 0.315
    QTest::addRow("20x3 7H") << "20"
                             << "3"
                             << "Op7" << Texts{{"txtT12", "0.300"}, {"txtT28", "-0.020"}};
    QTest::addRow("20x3 8H") << "20"
                             << "3"
                             << "Op8" << Texts{{"txtT12", "0.400"}, {"txtT28", "-0.026"}};
    QTest::addRow("20x3 9H") << "20"
                             << "3"
                             << "Op9" << Texts{{"txtT12", "0.500"}, {"txtT28", "-0.026"}};
    // computed just below 0.315: the bound of the gauge band belongs below
    QTest::addRow("10x2 8H")
        << "10"
        << "2"
        << "Op8"
        << Texts{{"txtT12", "0.315"}, {"txtT28", "-0.020"}, {"Text6", "9.033"}, {"Text8", "8.993"}, {"Text9", "9.303"}};
    QTest::addRow("200x10 9H") << "200"
                               << "10"
                               << "Op9" << Texts{{"txtT12", "1.060"}, {"txtT28", "-0.038"}};
    QTest::addRow("150x12 9H") << "150"
                               << "12"
                               << "Op9" << Texts{{"txtT12", "1.060"}};
    QTest::addRow("200x12 9H") << "200"
                               << "12"
                               << "Op9" << Texts{{"txtT12", "1.120"}};
    QTest::addRow("8x1.5 7H") << "8"
                              << "1.5"
                              << "Op7"
                              << Texts{{"txtT12", "0.224"}, {"txtT40", " 6.2"}, {"txtT41", " 6.2"}, {"Text5", "0.796"},
                                       {"Text10", "0.866"}, {"Text1", "12"},    {"Text2", "8"},     {"txtT10", " 8.3"},
                                       {"txtT11", " 7.25"}, {"txtT13", " 6.5"}, {"txtT14", "0.190"}};
    // The coarsest pitch of the list: each class its own tolerance and
    // NO-GO gauge; P 30 is no pitch of the list and has no TD1.
    QTest::addRow("290x44 7H") << "290"
                               << "44"
                               << "Op7" << Texts{{"txtT12", "1.250"}, {"Text7", "269.288"}, {"txtT14", "2.000"}};
    QTest::addRow("290x44 8H") << "290"
                               << "44"
                               << "Op8" << Texts{{"txtT12", "1.500"}, {"Text7", "269.538"}, {"txtT14", "2.000"}};
    QTest::addRow("290x44 9H") << "290"
                               << "44"
                               << "Op9" << Texts{{"txtT12", "1.900"}, {"Text7", "269.938"}, {"txtT14", "2.000"}};
    QTest::addRow("200x30 9H") << "200"
                               << "30"
                               << "Op9" << Texts{{"txtT12", "1.600"}, {"Text7", "186.638"}, {"txtT14", "--"}};
    QTest::addRow("100x20 7H") << "100"
                               << "20"
                               << "Op7" << Texts{{"Text1", "140"},  {"Text2", "90"},   {"txtT10", " 102"},
                                                 {"txtT11", " 90"}, {"txtT13", " 80"}, {"txtT14", "1.180"}};
}

void TestForm2::internalOtherClasses() {
    QFETCH(QString, d);
    QFETCH(QString, P);
    QFETCH(QString, option);
    QFETCH(Texts, expected);
    calculate(d, P, option);
    const Texts shown = allBoxes();
    for (const auto& [name, text] : expected.asKeyValueRange()) QCOMPARE(shown.value(name), text);
}

void TestForm2::noRoundedTolerance() {
    calculate("200", "12", "Op9");
    calculate("5", "1", "Op7");  // computed 0.191, below the series
    // D2 and D1 as always; no tolerance, so no gauge constants: every gauge
    // size and M value "--"; no crest clearance, no minor tolerance, no
    // wires and no gauge lengths either: the wires of P 12 are gone.
    Texts expected = {{"txtT11", " 4.5"}, {"txtT13", " 4"}, {"Text3", "5"}, {"Text4", "1"}};
    for (const char* n : {"Text5",  "Text10", "Text1",  "Text2",  "txtT10", "txtT12", "txtT14", "txtT40", "txtT41",
                          "Text6",  "Text7",  "Text8",  "Text9",  "Text11", "Text12", "Text13", "Text14", "txtT23",
                          "txtT24", "txtT25", "txtT26", "txtT27", "txtT28", "txtT29", "txtT30", "txtT31", "txtT32"})
        expected[QLatin1String(n)] = QStringLiteral("--");
    Texts shown = allBoxes();
    for (const QString& n : kExternal) QCOMPARE(shown.take(n), QString());
    QCOMPARE(shown, expected);
}

void TestForm2::wiresFromTheBoxes() {
    // a pitch without wires: the wire boxes and every M value over them
    // show "--"; the rest is filled
    calculate("40", "7");
    QCOMPARE(p.text("Text5"), QStringLiteral("--"));
    QCOMPARE(p.text("Text10"), QStringLiteral("--"));
    QCOMPARE(p.text("Text1"), QStringLiteral("56"));
    QCOMPARE(p.text("txtT12"), QStringLiteral("0.475"));
    QCOMPARE(p.text("Text6"), QStringLiteral("36.548"));
    for (const QString& n : kOverWires) QCOMPARE(p.text(n), QStringLiteral("--"));
    // wires the user types are used, one without the other too, and stay
    // the user's for the presses after
    p.keys("Text5", "3.666");
    p.click("Command1");
    QCOMPARE(p.text("Text5"), QStringLiteral("3.666"));
    QCOMPARE(p.text("txtT27"), QStringLiteral("41.317"));
    QCOMPARE(p.text("Text10"), QStringLiteral("--"));
    QCOMPARE(p.text("Text11"), QStringLiteral("--"));
    p.keys("Text10", "4.091");
    p.click("Command1");
    p.click("Op8");
    p.click("Command1");
    QCOMPARE(p.text("Text5"), QStringLiteral("3.666"));
    QCOMPARE(p.text("Text10"), QStringLiteral("4.091"));
    QCOMPARE(p.text("Text11"), QStringLiteral("43.399"));  // 8H: Z 0.046, T 0.032
    // a pitch with wires shows its own; the wires it wrote are not the
    // user's, so a pitch without wires after it has none
    calculate("40", "6", "Op7");
    QCOMPARE(p.text("Text5"), QStringLiteral("3.106"));
    calculate("40", "7");
    QCOMPARE(p.text("Text5"), QStringLiteral("--"));
    QCOMPARE(p.text("Text10"), QStringLiteral("--"));
    for (const QString& n : kOverWires) QCOMPARE(p.text(n), QStringLiteral("--"));
    // a typed wire the press cannot use refuses it: the press table
}

// The gauge thread lengths are only shown: the table's pair, or a length
// the user typed where the table has none, or "--".
void TestForm2::gaugeLengthsFromTheTable() {
    calculate("50", "8");
    QVERIFY2(p.matches({"Text1=64", "Text2=36"}), p.why());
    calculate("50", "9");
    QVERIFY2(p.matches({"Text1=--", "Text2=--"}), p.why());
    p.keys("Text1", "70");
    p.click("Command1");
    QVERIFY2(p.matches({"Text1=70", "Text2=--"}), p.why());
    calculate("50", "12");
    QVERIFY2(p.matches({"Text1=85", "Text2=55"}), p.why());
}

// The pitch table reaches P 44, as the size list does: the size list's
// limits and the internal calculator have a major-diameter tolerance and a
// crest clearance for every pitch of the list, the internal calculator a
// minor-diameter tolerance too; the wires end at P 12.
void TestForm2::coarsePitches_data() {
    // clang-format off
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("major");  // T1, 7e
    QTest::addColumn<QString>("minor");  // T3, 7e
    QTest::addColumn<QString>("D4");
    QTest::addColumn<QString>("gaugeMinor");
    QTest::addColumn<QString>("TD1");
    QTest::addRow("Tr150x24") << 119 << "150" << "24" << "150-0.95" << "124-1.074" << " 152" << " 124" << "1.320";
    QTest::addRow("Tr170x28") << 122 << "170" << "28" << "170-1.06" << "140-1.138" << " 172" << " 140" << "1.500";
    QTest::addRow("Tr190x32") << 125 << "190" << "32" << "190-1.12" << "156-1.265" << " 192" << " 156" << "1.600";
    QTest::addRow("Tr210x36") << 128 << "210" << "36" << "210-1.25" << "172-1.343" << " 212" << " 172" << "1.800";
    QTest::addRow("Tr250x40") << 134 << "250" << "40" << "250-1.32" << "208-1.363" << " 252" << " 208" << "1.900";
    QTest::addRow("Tr290x44") << 140 << "290" << "44" << "290-1.4" << "244-1.44" << " 292" << " 244" << "2.000";
    // clang-format on
}

void TestForm2::coarsePitches() {
    QFETCH(int, position);
    QFETCH(QString, d);
    QFETCH(QString, P);
    QFETCH(QString, D4);
    QFETCH(QString, gaugeMinor);
    tabs()->setCurrentIndex(0);
    pick(position);
    p.click("CommandT7e");
    QTEST(p.text("T1"), "major");
    QTEST(p.text("T3"), "minor");
    tabs()->setCurrentIndex(1);
    calculate(d, P);
    QCOMPARE(p.text("txtT10"), D4);
    QCOMPARE(p.text("txtT40"), gaugeMinor);
    QCOMPARE(p.text("txtT41"), gaugeMinor);
    QTEST(p.text("txtT14"), "TD1");
}

// Every press answers for the inputs on screen: after an earlier press, the
// texts are what the second press alone gives, but for a box the user typed
// into (a wire or gauge length where the tables have none).
void TestForm2::noTextOfAnEarlierPress_data() {
    // clang-format off
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("keeps");
    const QStringList internal{"tab:SSTab1=1"};
    const auto press = [&](const char* d, const char* P, QStringList more = {}) {
        return internal + QStringList{QStringLiteral("Text3=%1").arg(QLatin1String(d)),
                                      QStringLiteral("Text4=%1").arg(QLatin1String(P))} +
               more + QStringList{"click:Command1"};
    };
    QTest::newRow("200x12 9H, then 5x1 without a preferred tolerance")
        << press("200", "12", {"click:Op9"}) << press("5", "1", {"click:Op7"}) << QStringList{};
    QTest::newRow("40x6, then 100x26 without wires, crest clearance or minor tolerance")
        << press("40", "6") << press("100", "26") << QStringList{};
    QTest::newRow("100x20 with gauge lengths, then 100x24")
        << press("100", "20") << press("100", "24") << QStringList{};
    QTest::newRow("50x8, then 50x9 without gauge lengths") << press("50", "8") << press("50", "9") << QStringList{};
    QTest::newRow("50x8 and 50x9, then 30x45 without wires")
        << press("50", "8") + press("50", "9") << press("30", "45") << QStringList{};
    // The user's typing where the tables have nothing is used, the rest of
    // an earlier press is not.
    QTest::newRow("40x6, then a second wire typed and 40x7")
        << press("40", "6") << press("40", "7", {"Text10=4.091"}) << QStringList{};
    QTest::newRow("50x8, then a GO length typed and 50x9")
        << press("50", "8") << press("50", "9", {"Text1=70"}) << QStringList{};
    QTest::newRow("40x7 with a typed wire, then 40x6 with its own")
        << press("40", "7", {"Text5=3.666"}) << press("40", "6") << QStringList{};
    QTest::newRow("Tr36x6 M values, then Tr32x10 without")
        << QStringList{"tab:SSTab1=0", "pick:Combo2=19", "click:CommandTM"}
        << QStringList{"tab:SSTab1=0", "pick:Combo2=17", "click:CommandTM"} << QStringList{};
    QTest::newRow("Tr36x6 limits and M values, then a header")
        << QStringList{"tab:SSTab1=0", "pick:Combo2=19", "click:CommandT7e", "click:CommandTM"}
        << QStringList{"tab:SSTab1=0", "pick:Combo2=64", "click:CommandT7e", "click:CommandTM"} << QStringList{};
    // clang-format on
}

void TestForm2::noTextOfAnEarlierPress() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, keeps);
    const QString stale = staleAfter(first, second, keeps);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

void TestForm2::singlePrecisionMinor() {
    calculate("123.45678", "2");
    QCOMPARE(p.text("txtT40"), QStringLiteral(" 120.95678"));
    QCOMPARE(p.text("txtT41"), QStringLiteral(" 120.9568"));
}

void TestForm2::optionAloneChangesNothing() {
    calculate("40", "6");
    const Texts before = allBoxes();
    p.click("Op8");
    tabs()->setCurrentIndex(0);
    tabs()->setCurrentIndex(1);
    QCOMPARE(allBoxes(), before);
    p.click("Command1");
    QCOMPARE(p.text("txtT12"), QStringLiteral("0.560"));
}

void TestForm2::enterPressesCalculate() {
    tabs()->setCurrentIndex(1);
    p.keys("Text3", "40");
    p.keys("Text4", "6");
    QTest::keyClick(p.box("Text4"), Qt::Key_Return);
    QCOMPARE(p.text("txtT12"), QStringLiteral("0.450"));
    // On a class option too, and the calculate button is drawn as the default
    // while the keyboard is there; not in a result box, which no press reads.
    auto* calc = p.get<QPushButton>("Command1");
    auto* op9 = p.get<QRadioButton>("Op9");
    op9->setChecked(true);
    op9->setFocus();
    QVERIFY(calc->isDefault());
    QTest::keyClick(op9, Qt::Key_Return);
    QCOMPARE(p.text("txtT12"), QStringLiteral("0.710"));
    p.box("txtT12")->setFocus();
    QVERIFY(!calc->isDefault());
}

void TestForm2::separatorLinesShow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QLine>("line");   // twips within the frame
    QTest::addColumn<int>("maxGray");  // how dark the line shows on the light page
    QTest::addRow("Line21(2)") << 0 << "Frame3_1" << QLine(0, 720, 3000, 720) << 64;
    QTest::addRow("Line21(3)") << 0 << "Frame3_1" << QLine(0, 1200, 3000, 1200) << 64;
    QTest::addRow("Line21(4)") << 0 << "Frame3_1" << QLine(0, 1740, 3000, 1740) << 64;
    QTest::addRow("Line21(1)") << 1 << "Frame3_3" << QLine(1800, 150, 1800, 945) << 64;
    QTest::addRow("Line21(0)") << 1 << "Frame3_3" << QLine(2700, 150, 2700, 945) << 64;
    QTest::addRow("Line4") << 1 << "Frame3_3" << QLine(4365, 150, 4365, 945) << 200;
}

// The separator lines show on the light page and end inside their frame,
// leaving its border whole.
void TestForm2::separatorLinesShow() {
    QFETCH(int, tab);
    QFETCH(QString, frame);
    QFETCH(QLine, line);
    QFETCH(int, maxGray);
    using quorvil::px;
    tabs()->setCurrentIndex(tab);
    auto* f = p.get<quorvil::CaptionFrame>(frame);
    const QImage image = f->grab().toImage();
    const QPoint a(px(line.x1()), px(line.y1())), b(px(line.x2()), px(line.y2()));
    const int pageGray = qGray(image.pixel(a + QPoint(5, 5)));
    QVERIFY2(qGray(image.pixel((a + b) / 2)) <= maxGray,
             qPrintable(QStringLiteral("gray %1 on a page of %2").arg(qGray(image.pixel((a + b) / 2))).arg(pageGray)));
    // The border's two lines (dark, then light to the right or below) where
    // the separator meets them are as they are a few pixels along.
    const QRect border = f->borderRect();
    const bool across = a.y() == b.y();
    const QPoint along = across ? QPoint(0, 4) : QPoint(4, 0);
    QList<QPoint> borderPixels;
    if (across) {
        for (int x : {border.left(), border.left() + 1, border.right(), border.right() + 1})
            borderPixels << QPoint(x, a.y());
    } else {
        for (int y : {border.top(), border.top() + 1, border.bottom(), border.bottom() + 1})
            borderPixels << QPoint(a.x(), y);
    }
    for (const QPoint& q : borderPixels)
        QVERIFY2(image.pixel(q) == image.pixel(q + along),
                 qPrintable(QStringLiteral("border at %1,%2").arg(q.x()).arg(q.y())));
}

QUORVIL_UI_TEST_MAIN(TestForm2)
#include "tst_form2.moc"
