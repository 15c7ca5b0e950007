/*
 * Qt Test cases for the Form19 window, which has two tabs: a metric calculation on tab 0 (inputs
 * w1 and w2, button Command1, result boxes w3 to w41) and a trapezoidal one on tab 1 (inputs txtt1
 * and txtT2, button Command2, result boxes txtT3 to txtT34, txtT40 and txtT41). Each slot drives
 * the window w through the helper p. The slots check the opening state, how boxes format their own
 * text, worked examples and the cases where a table has no row, and that a press leaves no text
 * from an earlier one. They also cover which button Enter presses and is drawn as the default, and
 * what printing captures. Many slots first write "x" into result boxes, so any expected box whose
 * "x" is gone proves the press wrote it.
 */
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "common/ui/printing.h"
#include "common/ui/tabcontainer.h"
#include "threads/nonstandard/Form19.h"
#include "uitest.h"
#include "windowtest.h"

namespace {

// "w3=16.000 w4=-.037": box name and shown text; "_" in a text stands for a
// blank, so " 36" is written "_36".
QList<QPair<QString, QString>> parsePairs(const QString& list) {
    // Splits at blanks, skipping runs of them, then cuts each item at its first "=": "txtT3=_36"
    // gives ("txtT3", " 36"). A later "=" stays in the text. An item with no "=" gets the whole
    // item as both name and text, since indexOf gives -1, left(-1) returns the whole string and
    // mid(0) does too.
    QList<QPair<QString, QString>> out;
    for (const QString& item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        QString value = item.mid(eq + 1);
        value.replace(QLatin1Char('_'), QLatin1Char(' '));
        out.append({item.left(eq), value});
    }
    return out;
}

// w3 to w41 inclusive: 39 names, the tab-0 result count that openingState checks.
QStringList metricResultBoxes() {
    QStringList names;
    for (int n = 3; n <= 41; ++n) names << QStringLiteral("w%1").arg(n);
    return names;
}

// txtT3 to txtT34 is 32 names, and txtT40 and txtT41 bring the total to 34, which
// trapWritesAll34Boxes relies on; txtT35 to txtT39 are not listed.
QStringList trapResultBoxes() {
    QStringList names;
    for (int n = 3; n <= 34; ++n) names << QStringLiteral("txtT%1").arg(n);
    names << QStringLiteral("txtT40") << QStringLiteral("txtT41");
    return names;
}

}  // namespace

// The window w and helper p used by every slot are not declared here; each slot starts from the
// window the fixture gives it, which metricWithoutWireRow treats as a new window.
class TestForm19 : public quorvil::test::WindowTest<Form19> {
    Q_OBJECT
private slots:
    void openingState();
    void selfFormatting_data();
    void selfFormatting();

    void examples_data();
    void examples();
    void metricGapTakesRangeBelow();
    void metricWithoutGaugeRow_data();
    void metricWithoutGaugeRow();
    void metricWithoutWireRow();
    void metricTapDrill();

    void trapCoarsePitches_data();
    void trapCoarsePitches();
    void noTextOfAnEarlierPress_data();
    void noTextOfAnEarlierPress();
    void trapWritesAll34Boxes();
    void classChangeComputesNothing();
    void enterPressesItsTabsButton();
    void defaultFollowsTheKeyboard();
    void printsTabInFront();

private:
    // Writes the same text into each named box, in list order.
    void fill(const QStringList& names, const QString& text) const {
        for (const QString& n : names) p.type(n, text);
    }
    // Every metric result box "x", but the wire boxes, which a press reads
    // where the wire table has no row: as in a new window.
    void fillMetricResults() const { fill(metricResultsButWires(), QStringLiteral("x")); }
    // Removes the two wire boxes from the 39 metric names, leaving 37.
    QStringList metricResultsButWires() const {
        QStringList names = metricResultBoxes();
        names.removeAll(QStringLiteral("w15"));
        names.removeAll(QStringLiteral("w19"));
        return names;
    }
    // Expected lists use "_" for blanks; they are rebuilt as "name=text" with the blanks restored,
    // and p.why() supplies the failure message when p.matches rejects them.
    void checkBoxes(const QString& list) const {
        QStringList expected;
        for (const auto& [name, text] : parsePairs(list)) expected << name + QLatin1Char('=') + text;
        QVERIFY2(p.matches(expected), p.why());
    }
    // Texts are returned in the order of the names, so two calls with the same list compare box by
    // box.
    QStringList texts(const QStringList& names) const {
        QStringList out;
        for (const QString& n : names) out << p.text(n);
        return out;
    }
    // Calls Command1_Click directly, not through a click, so focus and the default button stay as
    // they were.
    void metric(const QString& d, const QString& P) const {
        p.type({"w1=" + d, "w2=" + P});
        w->Command1_Click();
    }
    // The diameter box name is lowercase "txtt1" while the pitch box is "txtT2"; the names are
    // used as they stand.
    void trap(const QString& d, const QString& P) const {
        p.type({"txtt1=" + d, "txtT2=" + P});
        w->Command2_Click();
    }
    // Index 0 is the metric tab and 1 the trapezoidal tab, as in examples_data.
    void showTab(int index) const { p.get<quorvil::TabContainer>(QStringLiteral("SSTab1"))->setCurrentIndex(index); }
};

// The opening state has tab 0 in front, every line edit empty, one default option in each of the
// four option groups, all four buttons enabled, and the keyboard in w1.
void TestForm19::openingState() {
    QCOMPARE(w->windowTitle(), QStringLiteral("10.非标螺纹参数<可输入任意参数计算>"));
    auto* tabs = p.get<quorvil::TabContainer>(QStringLiteral("SSTab1"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 2);
    for (QLineEdit* b : w->findChildren<QLineEdit*>()) QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
    // Op1 and Op4 are the default metric classes (external, internal), and Op7e and Op7 the
    // trapezoidal ones, matching the external and internal columns of examples_data.
    for (const char* on : {"Op1", "Op4", "Op7e", "Op7"}) QVERIFY(p.get<QRadioButton>(QLatin1String(on))->isChecked());
    for (const char* off : {"Op2", "Op3", "Op5", "Op6", "Op7h", "Op8e", "Op8c", "Op8"})
        QVERIFY(!p.get<QRadioButton>(QLatin1String(off))->isChecked());
    for (const char* b : {"Command1", "Command8", "Command2", "Command4"})
        QVERIFY(p.get<QAbstractButton>(QLatin1String(b))->isEnabled());
    QCOMPARE(w->focusWidget(), p.box(QStringLiteral("w1")));
    // 39 result boxes on tab 0, 34 on tab 1, 4 inputs.
    QCOMPARE(w->findChildren<QLineEdit*>().size(), 39 + 34 + 4);
}

// Result boxes show three decimals with no leading zero ("0.5" becomes ".500", "0" becomes
// ".000"). Halves round away from zero, so "-0.0125" becomes "-.013". Input boxes and the raw
// boxes txtT3, txtT15 and txtT41 keep their text unchanged.
void TestForm19::selfFormatting_data() {
    // typed: the user types the text key by key; otherwise it is written.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // "1" typed into w3 stays "1" while typing and becomes "1.000" only after Return.
    QTest::newRow("typing 1") << "w3" << true << "1"
                              << "1.000";
    // Text that is not a number stays as it is.
    QTest::newRow("typing letters") << "w9" << true << "abc"
                                    << "abc";
    QTest::newRow("half") << "w12" << false << "0.5"
                          << ".500";
    QTest::newRow("negative") << "w5" << false << "-0.021"
                              << "-.021";
    QTest::newRow("zero") << "txtT5" << false << "0"
                          << ".000";
    // A leading blank does not stop the formatting: " .0125" rounds to ".013".
    QTest::newRow("signed text") << "txtT28" << false << " .0125"
                                 << ".013";
    QTest::newRow("negative half away from zero") << "w29" << false << "-0.0125"
                                                  << "-.013";
    QTest::newRow("thousands") << "w24" << false << "12345.6785"
                               << "12345.679";
    // w1 is an input, so a typed "1" stays "1" even after Return.
    QTest::newRow("input has no pattern") << "w1" << true << "1"
                                          << "1";
    // The blank in " 1" survives, which is why examples writes txtT3 as "_36".
    QTest::newRow("raw tab-1 box") << "txtT3" << false << " 1"
                                   << " 1";
    QTest::newRow("raw wire box") << "txtT15" << false << " .5"
                                  << " .5";
    QTest::newRow("raw gauge minor") << "txtT41" << true << "2"
                                     << "2";
}

// Each row either types the text and presses Return, or writes it in one go; then the shown text
// is compared. Last, the box is cleared to check that an empty box is not formatted into ".000".
void TestForm19::selfFormatting() {
    QFETCH(QString, name);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QLineEdit* b = p.box(name);
    // Before Return the box must still hold exactly what was typed; only Return ends the edit and
    // formats the text.
    if (typed) {
        // A typed text stays as typed until the user is done with it.
        p.keys(name, text);
        QCOMPARE(b->text(), text);
        QTest::keyClick(b, Qt::Key_Return);
    } else {
        p.written(name, text);
    }
    QCOMPARE(b->text(), shown);
    b->clear();
    QCOMPARE(b->text(), QString());
}

// Examples of both tabs; "tab" picks the calculation: 0 metric, 1
// trapezoidal. Every result box of the tab shows a text first, so each
// box listed must have been written by the press.
void TestForm19::examples_data() {
    // Each row gives the tab, the d and P inputs, the external and internal class options to
    // click, and the "name=text" list of boxes to check.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("external");
    QTest::addColumn<QString>("internal");
    QTest::addColumn<QString>("expected");
    // The only row that lists all 39 metric boxes; the later rows list just the boxes their case
    // changes.
    QTest::newRow("metric 16x2 6g 6H")
        << 0 << "16"
        << "2"
        << "Op2"
        << "Op5"
        << "w3=16.000 w4=-.037 w5=-.321 w6=14.701 w7=-.037 w8=-.194 w9=13.835 w10=16.000 w11=14.701 w12=.206 "
           "w13=13.835 w14=.374 w15=1.157 w16=16.441 w17=-.037 w18=-.194 w19=1.302 w20=16.876 w21=-.037 "
           "w22=-.194 w23=13.880 w24=27.200 w25=21.000 w26=1.263 w27=.320 w28=16.030 w29=-.028 w30=14.724 "
           "w31=-.014 w32=16.464 w33=-.028 w34=13.835 w35=15.328 w36=-.028 w37=14.921 w38=-.014 w39=16.661 "
           "w40=-.022 w41=13.835";
    // d = 12 lies on the lower bound of the 12-22 range, so it takes that range's tolerances.
    QTest::newRow("metric 12x1.75 6f 5H, lower bound of 12-22")
        << 0 << "12"
        << "1.75"
        << "Op1"
        << "Op4"
        << "w4=-.049 w5=-.308 w6=10.863 w8=-.198 w9=10.106 w12=.156 w14=.272 w15=1.008 w16=12.373 w19=1.047 "
           "w20=12.490 w23=10.145 w28=12.023 w29=-.022 w30=10.881 w31=-.011 w32=12.390 w33=-.023 w35=11.386 "
           "w37=11.031 w39=12.540 w40=-.017";
    // Class h (Op3) has no fundamental deviation: every upper deviation box shows ".000".
    QTest::newRow("metric 64x4 6h 7H")
        << 0 << "64"
        << "4"
        << "Op3"
        << "Op6"
        << "w4=.000 w7=.000 w17=.000 w21=.000 w5=-.452 w8=-.238 w18=-.238 w22=-.238 w12=.391 w14=.759 "
           "w28=64.042 w30=61.435 w32=64.906 w33=-.036 w35=62.620 w37=61.811 w39=65.282 w40=-.028 w24=108.800 "
           "w25=74.000";
    // Band 2 with its wear allowances 0.0095 and 0.0075:
    // -(0.0035 + 0.0095) and -(0.0035 + 0.0075).
    QTest::newRow("metric 10x0.35 6f 5H, band 2") << 0 << "10"
                                                  << "0.35"
                                                  << "Op1"
                                                  << "Op4"
                                                  << "w12=.077 w28=10.009 w29=-.014 w31=-.007 w33=-.013 w40=-.011";
    // 48 - 5 x 1.0825 = 42.5875, halfway between two shown thousandths.
    QTest::newRow("metric 48x5 minor diameter") << 0 << "48"
                                                << "5"
                                                << "Op2"
                                                << "Op5"
                                                << "w9=42.588 w13=42.588 w34=42.588 w41=42.588";
    // A typed "10" reaches both d boxes as "10.000", formatted like any other result.
    QTest::newRow("metric typed 10 reaches w3 and w10") << 0 << "10"
                                                        << "1.5"
                                                        << "Op1"
                                                        << "Op4"
                                                        << "w3=10.000 w10=10.000";
    // The full trapezoidal example. txtT6 and txtT11 show 36 - 6/2 = 33.000, and txtT13 shows 36 -
    // 6 = 30.000. txtT3, txtT15, txtT19, txtT40 and txtT41 are raw, hence the leading blanks.
    QTest::newRow("trapezoidal 36x6 7e 7H")
        << 1 << "36"
        << "6"
        << "Op7e"
        << "Op7"
        << "txtT3=_36 txtT4=_0 txtT5=-.375 txtT6=33.000 txtT7=-.116 txtT8=-.443 txtT9=29.000 txtT33=.000 "
           "txtT34=-.524 txtT10=37.000 txtT11=33.000 txtT12=.444 txtT13=30.000 txtT14=.508 txtT15=_3.106 "
           "txtT16=36.912 txtT17=-.116 txtT18=-.443 txtT19=_3.177 txtT20=37.257 txtT21=-.116 txtT22=-.443 "
           "txtT23=36.061 txtT24=-.052 txtT27=36.947 txtT28=.013 txtT29=36.908 txtT40=_29 txtT25=34.683 "
           "txtT26=-.052 txtT30=37.368 txtT31=.013 txtT32=37.340 txtT41=_29";
    // Class 7h zeroes the same upper deviation boxes that 6h does on the metric tab.
    QTest::newRow("trapezoidal 36x6 7h") << 1 << "36"
                                         << "6"
                                         << "Op7h"
                                         << "Op7"
                                         << "txtT7=.000 txtT17=.000 txtT21=.000 txtT8=-.326 txtT34=-.408";
    QTest::newRow("trapezoidal 36x6 8c") << 1 << "36"
                                         << "6"
                                         << "Op8c"
                                         << "Op7"
                                         << "txtT7=-.236 txtT8=-.653 txtT34=-.758";
    // Changing both the external and the internal class moves the deviations of both.
    QTest::newRow("trapezoidal 36x6 8e 8H") << 1 << "36"
                                            << "6"
                                            << "Op8e"
                                            << "Op8"
                                            << "txtT8=-.534 txtT12=.553 txtT23=36.078 txtT24=-.064 txtT25=34.801";
    // No wire row: the wires and every M value over them show "--".
    QTest::newRow("trapezoidal 40x7 8c 8H, no wires")
        << 1 << "40"
        << "7"
        << "Op8c"
        << "Op8"
        << "txtT15=-- txtT19=-- txtT16=-- txtT20=-- txtT27=-- txtT29=-- txtT30=-- txtT32=-- "
           "txtT5=-.425 txtT9=32.000 txtT12=.589 txtT23=40.078";
    // Pitch 1.5 has no wire row, but it still has a major-diameter tolerance and crest clearance,
    // so txtT9 and txtT10 are computed.
    QTest::newRow("trapezoidal 8x1.5, no wires") << 1 << "8"
                                                 << "1.5"
                                                 << "Op7e"
                                                 << "Op7"
                                                 << "txtT15=-- txtT9=6.200 txtT40=_6.2 txtT41=_6.2 txtT10=8.300";
    // No row in any pitch table: no Td, no crest clearance, no wires.
    QTest::newRow("trapezoidal 50x11, no rows")
        << 1 << "50"
        << "11"
        << "Op7e"
        << "Op7"
        << "txtT5=-- txtT9=-- txtT10=-- txtT40=-- txtT41=-- txtT15=-- txtT16=-- "
           "txtT19=-- txtT20=-- txtT27=-- txtT29=-- txtT30=-- txtT32=-- "
           "txtT6=44.500 txtT13=39.000 txtT23=50.078 txtT33=.000";
    // A d that falls exactly on a bound is still shown raw in txtT3.
    QTest::newRow("trapezoidal 22.4 on a bound") << 1 << "22.4"
                                                 << "4"
                                                 << "Op7e"
                                                 << "Op7"
                                                 << "txtT3=_22.4";
    // P = 6.0000001 reads as exactly 6 in single precision, so the wire and the tolerance match
    // the 36x6 row.
    QTest::newRow("trapezoidal 6.0000001 is 6 in single precision") << 1 << "36"
                                                                    << "6.0000001"
                                                                    << "Op7e"
                                                                    << "Op7"
                                                                    << "txtT15=_3.106 txtT5=-.375";
    // Single precision: 128.624 in double, 128.625 through the float's text.
    QTest::newRow("trapezoidal 130x7 8H single precision") << 1 << "130"
                                                           << "7"
                                                           << "Op7e"
                                                           << "Op8"
                                                           << "txtT25=128.625";
    // Leading blanks and trailing text such as "mm" are ignored when the inputs are read: the
    // results match the plain 36x6 row.
    QTest::newRow("trapezoidal leading blanks and trailing text") << 1 << "  36mm"
                                                                  << "6 "
                                                                  << "Op7e"
                                                                  << "Op7"
                                                                  << "txtT3=_36 txtT16=36.912";
}

// The class options are clicked before the boxes are filled, so a class change cannot have cleared
// an "x". On the metric tab the wire boxes are left empty, because a press reads them.
void TestForm19::examples() {
    QFETCH(int, tab);
    QFETCH(QString, d);
    QFETCH(QString, P);
    QFETCH(QString, external);
    QFETCH(QString, internal);
    QFETCH(QString, expected);
    p.click(external);
    p.click(internal);
    if (tab == 0) {
        fillMetricResults();
        metric(d, P);
    } else {
        fill(trapResultBoxes(), QStringLiteral("x"));
        trap(d, P);
    }
    checkBoxes(expected);
}

// d = 11.5 lies between the ranges 6-11 and 12-22. It must take every tolerance of d = 11, and d =
// 12 must change at least w8.
void TestForm19::metricGapTakesRangeBelow() {
    // 11 < d < 12 takes dr of the range up to 11: every tolerance the same.
    const QStringList dependent{"w8", "w12", "w14", "w29", "w31", "w33"};
    p.click(QStringLiteral("Op5"));
    metric(QStringLiteral("11"), QStringLiteral("1.5"));
    const QStringList at11 = texts(dependent);
    metric(QStringLiteral("11.5"), QStringLiteral("1.5"));
    QCOMPARE(texts(dependent), at11);
    metric(QStringLiteral("12"), QStringLiteral("1.5"));
    // w8 is the first dependent box, so its text at 12 is compared with the first text at 11.
    QVERIFY(texts({"w8"}) != at11.mid(0, 1));
    // The other gaps likewise.
    for (const auto& [below, gap] :
         {std::pair{"22", "23"}, std::pair{"45", "47"}, std::pair{"90", "94"}, std::pair{"180", "184.9"}}) {
        // For each gap value, w12 must equal its value at the upper bound of the range below.
        metric(QLatin1String(below), QStringLiteral("1.5"));
        const QString w12 = p.text(QStringLiteral("w12"));
        metric(QLatin1String(gap), QStringLiteral("1.5"));
        QCOMPARE(p.text(QStringLiteral("w12")), w12);
    }
}

// Each row puts the gauge table's key outside the rows it has: one pitch too fine, one too coarse.
void TestForm19::metricWithoutGaugeRow_data() {
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("internal");
    QTest::newRow("key at most 0.024") << "1"
                                       << "0.01"
                                       << "Op5";
    QTest::newRow("key above 0.67") << "200"
                                    << "12"
                                    << "Op6";
}

// Without a gauge row, the twelve gauge boxes show "--". Each of the other listed boxes must have
// lost its "x" and must not show "--" either.
void TestForm19::metricWithoutGaugeRow() {
    QFETCH(QString, d);
    QFETCH(QString, P);
    QFETCH(QString, internal);
    p.click(internal);
    fillMetricResults();
    metric(d, P);
    // The gauge constants are unknown: every gauge box that needs them shows
    // "--", never sizes over constants of 0; the rest is computed.
    for (int n : {28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40})
        QCOMPARE(p.box(QStringLiteral("w%1").arg(n))->text(), QStringLiteral("--"));
    for (int n : {3, 4, 5, 6, 9, 11, 12, 13, 14, 23, 34, 41}) {
        const QString shown = p.box(QStringLiteral("w%1").arg(n))->text();
        QVERIFY2(shown != QStringLiteral("x") && shown != QStringLiteral("--"), qPrintable(QString::number(n)));
    }
}

// Pitch 6 has no metric wire row, so the wire boxes and the M values built on them show "--". w28
// does not depend on a wire, so it is still computed as 36.030.
void TestForm19::metricWithoutWireRow() {
    // A new window and a pitch without a wire row: no wire, so no M value
    // over it either; the gauge sizes need no wire.
    metric(QStringLiteral("36"), QStringLiteral("6"));
    checkBoxes(QStringLiteral("w15=-- w19=-- w16=-- w20=-- w32=-- w39=--"));
    QCOMPARE(p.text(QStringLiteral("w28")), QStringLiteral("36.030"));
    // A wire the user types is kept and used.
    p.keys(QStringLiteral("w15"), QStringLiteral("3.5"));
    metric(QStringLiteral("36"), QStringLiteral("6"));
    checkBoxes(QStringLiteral("w15=3.500 w19=-- w16=37.410 w20=--"));  // 36 - 9.09 + 10.5
    QVERIFY(p.text(QStringLiteral("w32")) != QStringLiteral("--"));
    // Kept over further presses, until the program writes the box.
    metric(QStringLiteral("36"), QStringLiteral("5.8"));
    checkBoxes(QStringLiteral("w15=3.500 w19=--"));
    // The wires of a pitch with a row belong to that pitch: a pitch without
    // one shows no wire, not the earlier pitch's.
    metric(QStringLiteral("10"), QStringLiteral("1.5"));
    checkBoxes(QStringLiteral("w15=.866 w19=1.008"));
    // Pitch 0.9 has no row, so the program's .866 and 1.008 must not carry over to it.
    metric(QStringLiteral("10"), QStringLiteral("0.9"));
    checkBoxes(QStringLiteral("w15=-- w19=-- w16=-- w20=-- w32=-- w39=--"));
    // A typed wire the press cannot use refuses it: the press table.
}

// For M10x1 the tap drill box w23 shows 10 - 1 = 9.000. Pitch 1.25 gives 8.675, not 10 - 1.25, so
// the drill does not simply follow d - P.
void TestForm19::metricTapDrill() {
    metric(QStringLiteral("10"), QStringLiteral("1"));
    checkBoxes(QStringLiteral("w23=9.000 w24=17.000 w25=12.500"));
    metric(QStringLiteral("10"), QStringLiteral("1.25"));
    checkBoxes(QStringLiteral("w23=8.675"));
}

// The pitch table reaches P 44, as the trapezoidal sizes do: major-diameter
// tolerance and crest clearance for every pitch of the list, no wires past 12.
void TestForm19::trapCoarsePitches_data() {
    // clang-format off
    QTest::addColumn<QString>("P");
    // At d = 100, each listed pitch gives txtT9 = 100 - P - 2 and txtT10 = 100 + 2 = 102.000; for
    // P = 24 that is 74.000.
    QTest::addColumn<QString>("expected");
    QTest::newRow("24") << "24" << "txtT5=-.950 txtT9=74.000 txtT10=102.000 txtT40=_74 txtT41=_74";
    QTest::newRow("28") << "28" << "txtT5=-1.060 txtT9=70.000 txtT10=102.000 txtT40=_70 txtT41=_70";
    QTest::newRow("32") << "32" << "txtT5=-1.120 txtT9=66.000 txtT10=102.000 txtT40=_66 txtT41=_66";
    QTest::newRow("36") << "36" << "txtT5=-1.250 txtT9=62.000 txtT10=102.000 txtT40=_62 txtT41=_62";
    QTest::newRow("40") << "40" << "txtT5=-1.320 txtT9=58.000 txtT10=102.000 txtT40=_58 txtT41=_58";
    QTest::newRow("44") << "44" << "txtT5=-1.400 txtT9=54.000 txtT10=102.000 txtT40=_54 txtT41=_54";
    // 26 is not in the pitch list, so every value that needs a row shows "--".
    QTest::newRow("26, no row") << "26" << "txtT5=-- txtT9=-- txtT10=-- txtT40=-- txtT41=--";
    // clang-format on
}

// Goes through the tab, key presses and a real click on Command2 instead of trap(). Every row also
// checks the wire boxes, since no pitch here has a wire row.
void TestForm19::trapCoarsePitches() {
    QFETCH(QString, P);
    QFETCH(QString, expected);
    showTab(1);
    p.keys(QStringLiteral("txtt1"), QStringLiteral("100"));
    p.keys(QStringLiteral("txtT2"), P);
    p.click(QStringLiteral("Command2"));
    checkBoxes(expected + QStringLiteral(" txtT15=-- txtT19=-- txtT16=-- txtT27=-- txtT32=--"));
}

// Every press answers for the inputs on screen: after an earlier press, the
// texts are what the second press alone gives in a new window, but for the
// boxes the user typed into.
void TestForm19::noTextOfAnEarlierPress_data() {
    // first and second are scripts of steps ("tab:name=index", "name=text", "click:name"). keeps
    // lists boxes that may keep their earlier text; staleAfter returns an empty message when no
    // box does otherwise.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("keeps");
    const QStringList trap{"tab:SSTab1=1"};
    const QStringList metric{"tab:SSTab1=0"};
    QTest::newRow("Tr36x6, then Tr8x1.5 without wires")
        << trap + QStringList{"txtt1=36", "txtT2=6", "click:Command2"}
        << trap + QStringList{"txtt1=8", "txtT2=1.5", "click:Command2"} << QStringList{};
    QTest::newRow("Tr100x12, then Tr100x24")
        << trap + QStringList{"txtt1=100", "txtT2=12", "click:Command2"}
        << trap + QStringList{"txtt1=100", "txtT2=24", "click:Command2"} << QStringList{};
    QTest::newRow("Tr40x7, then 40x11 without any row")
        << trap + QStringList{"txtt1=40", "txtT2=7", "click:Command2"}
        << trap + QStringList{"txtt1=40", "txtT2=11", "click:Command2"} << QStringList{};
    // A pitch of 0 must still clear or rewrite every box that the 36x6 press wrote.
    QTest::newRow("Tr36x6, then a pitch of 0")
        << trap + QStringList{"txtt1=36", "txtT2=6", "click:Command2"}
        << trap + QStringList{"txtt1=36", "txtT2=0", "click:Command2"} << QStringList{};
    QTest::newRow("M16x2 6H, then 200x12 7H without a gauge band or wires")
        << metric + QStringList{"w1=16", "w2=2", "click:Op5", "click:Command1"}
        << metric + QStringList{"w1=200", "w2=12", "click:Op6", "click:Command1"} << QStringList{};
    QTest::newRow("M1x0.01 5H without a band, after M10x0.35 in band 2")
        << metric + QStringList{"w1=10", "w2=0.35", "click:Op4", "click:Command1"}
        << metric + QStringList{"w1=1", "w2=0.01", "click:Op5", "click:Command1"} << QStringList{};
    // The same holds after a negative pitch.
    QTest::newRow("M16x2, then a negative pitch")
        << metric + QStringList{"w1=16", "w2=2", "click:Command1"}
        << metric + QStringList{"w1=16", "w2=-2", "click:Command1"} << QStringList{};
    // The user types the wires where the pitch has no row: the press reads
    // them and refuses one; what the user typed stays.
    QTest::newRow("M10x1.5, then M10x0.9 over a typed wire and a refused one")
        << metric + QStringList{"w1=10", "w2=1.5", "click:Command1"}
        << metric + QStringList{"w1=10", "w2=0.9", "w15=0.8", "w19=abc", "click:Command1"} << QStringList{};
}

void TestForm19::noTextOfAnEarlierPress() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, keeps);
    const QString stale = staleAfter(first, second, keeps);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

// Two presses with different inputs must each write every one of the 34 boxes. txtT3 then shows
// the second diameter raw, as " 52".
void TestForm19::trapWritesAll34Boxes() {
    fill(trapResultBoxes(), QStringLiteral("x"));
    trap(QStringLiteral("36"), QStringLiteral("6"));
    const QStringList first = texts(trapResultBoxes());
    QVERIFY(!first.contains(QStringLiteral("x")));
    trap(QStringLiteral("52"), QStringLiteral("8"));
    const QStringList second = texts(trapResultBoxes());
    QVERIFY(!second.contains(QStringLiteral("x")));
    QCOMPARE(second.at(0), QStringLiteral(" 52"));
    QCOMPARE(second.size(), 34);
}

// Changing class options and switching tabs must not start a calculation: all 73 result texts stay
// exactly as the two presses left them.
void TestForm19::classChangeComputesNothing() {
    metric(QStringLiteral("16"), QStringLiteral("2"));
    trap(QStringLiteral("36"), QStringLiteral("6"));
    const QStringList before = texts(metricResultBoxes() + trapResultBoxes());
    for (const char* op : {"Op3", "Op6", "Op8c", "Op8"}) p.click(QLatin1String(op));
    showTab(1);
    QCOMPARE(texts(metricResultBoxes() + trapResultBoxes()), before);
}

// Enter in a box or on a class option presses the calculation of its own
// tab, never the other tab's; the tst_enter table has the boxes.
void TestForm19::enterPressesItsTabsButton() {
    // Both tabs get inputs, so a press of the wrong tab would show up as text in the other tab's
    // boxes.
    p.type({"txtt1=36", "txtT2=6", "w1=16", "w2=2"});
    const auto enterOn = [](QWidget* control) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
    };
    enterOn(p.box(QStringLiteral("w1")));
    QCOMPARE(p.text(QStringLiteral("w16")), QStringLiteral("16.441"));
    // The trapezoidal boxes stay empty, so Enter in w1 pressed only Command1.
    for (const QString& t : texts(trapResultBoxes())) QVERIFY(t.isEmpty());
    // On a class option, the class it now shows.
    p.click(QStringLiteral("Op3"));
    enterOn(p.get<QRadioButton>(QStringLiteral("Op3")));
    QCOMPARE(p.text(QStringLiteral("w4")), QStringLiteral(".000"));
    for (const QString& t : texts(trapResultBoxes())) QVERIFY(t.isEmpty());
    // On the trapezoidal tab likewise.
    showTab(1);
    enterOn(p.get<QRadioButton>(QStringLiteral("Op8")));
    QCOMPARE(p.text(QStringLiteral("txtT16")), QStringLiteral("36.912"));
    // Enter on a button presses that button.
    p.box(QStringLiteral("w16"))->clear();
    showTab(0);
    enterOn(p.get<QAbstractButton>(QStringLiteral("Command1")));
    QCOMPARE(p.text(QStringLiteral("w16")), QStringLiteral("16.441"));
}

// The button drawn as the default is the one Enter presses from where the
// keyboard is, and none in a box that no press reads.
void TestForm19::defaultFollowsTheKeyboard() {
    auto* calcMetric = p.get<QPushButton>(QStringLiteral("Command1"));
    auto* calcTrap = p.get<QPushButton>(QStringLiteral("Command2"));
    // Gives "1 0" when Command1 is drawn as the default and Command2 is not.
    const auto drawn = [&] { return QStringLiteral("%1 %2").arg(calcMetric->isDefault()).arg(calcTrap->isDefault()); };
    // w19 counts as a box a press reads, because the wire is read where its table has no row.
    for (const char* control : {"w2", "Op5", "w19"}) {
        p.get<QWidget>(QLatin1String(control))->setFocus();
        QCOMPARE(drawn(), QStringLiteral("1 0"));
    }
    // No press reads w16, so neither button is drawn as the default.
    p.box(QStringLiteral("w16"))->setFocus();
    QCOMPARE(drawn(), QStringLiteral("0 0"));
    showTab(1);
    for (const char* control : {"txtt1", "Op8c", "Op8"}) {
        p.get<QWidget>(QLatin1String(control))->setFocus();
        QCOMPARE(drawn(), QStringLiteral("0 1"));
    }
}

// The sink collects every printed image instead of printing it; the scope guard removes it when
// the slot ends, even if a check fails.
void TestForm19::printsTabInFront() {
    QList<QImage> printed;
    quorvil::setPrintSink([&](const QImage& img) { printed.append(img); });
    const auto noSink = qScopeGuard([] { quorvil::setPrintSink({}); });
    metric(QStringLiteral("16"), QStringLiteral("2"));
    trap(QStringLiteral("36"), QStringLiteral("6"));
    const QStringList before = texts(metricResultBoxes() + trapResultBoxes());
    // Command8 prints tab 0, and the image must equal a grab of the window taken right after.
    p.click(QStringLiteral("Command8"));
    QCOMPARE(printed.size(), 1);
    const QImage tab0 = w->grab().toImage();
    showTab(1);
    // As the click will: the keyboard on the print button, drawn as the
    // default.
    p.get<QWidget>(QStringLiteral("Command4"))->setFocus();
    const QImage tab1 = w->grab().toImage();
    p.click(QStringLiteral("Command4"));
    QCOMPARE(printed.size(), 2);
    // The printed image has the size of the whole window.
    QCOMPARE(printed.at(0).size(), w->grab().toImage().size());
    QCOMPARE(printed.at(0), tab0);
    QCOMPARE(printed.at(1), tab1);
    // The two tabs must print different images, so each print shows the tab in front.
    QVERIFY(tab0 != tab1);
    // Printing must leave every result text as it was.
    QCOMPARE(texts(metricResultBoxes() + trapResultBoxes()), before);
}

QUORVIL_UI_TEST_MAIN(TestForm19)
#include "tst_form19.moc"
