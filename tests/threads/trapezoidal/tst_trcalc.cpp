// M values of the size list and the internal thread calculator, without the
// window.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "threads/r40.h"
#include "threads/trapezoidal/tr_internal.h"
#include "threads/trapezoidal/tr_sizes.h"
#include "threads/trapezoidal/tr_wires.h"

using namespace quorvil::trapezoidal;
using quorvil::Pattern;
using quorvil::test::r40Number;
using quorvil::test::r40Step;
using IC = InternalClass;
// Lets InternalClass be a QTest column type; addColumn<IC> and QFETCH(IC, …) below need this
// registration.
Q_DECLARE_METATYPE(quorvil::trapezoidal::InternalClass)

namespace {
// Text as quorvil::plainText gives it, so the table rows compare as strings rather than as doubles
// with rounding noise.
QString plain(double v) { return QString::fromStdString(quorvil::plainText(v)); }
QString fixed3(double v) { return QString::fromStdString(quorvil::formatPattern(v, Pattern::Fixed3)); }
// An empty optional becomes "none", so a missing value fails as a text mismatch instead of
// dereferencing an empty optional.
QString fixed3(const std::optional<double>& v) { return v ? fixed3(*v) : QStringLiteral("none"); }
}  // namespace

// Each private slot is one test; a slot named X_data fills the rows that QTest runs the slot X
// over, one call per row.
class TestTrCalc : public QObject {
    Q_OBJECT
private slots:
    void mValueRows();
    void mValueRows_data();
    void mValueKeyedPositions();
    void wireTablesDiffer();
    void commonSteps();
    void commonSteps_data();
    void gaugeLengthPairs();
    void minorToleranceTableNearFormula();
    void minorTolerancePitchesAreTheSizeList();
    void classTolerances();
    void classTolerances_data();
    void preferredSeriesBounds();
    void preferredSeriesBounds_data();
    void preferredSeriesInR40Steps();
    void gaugeSizes7H();
    void gaugeSizesOtherClasses();
    void noRoundedToleranceNoGauges();
    void missingWireGivesNoMValue();
    void tableWiresStandOverTypedOnes();
    void pitchFits_data();
    void pitchFits();
};

// Rows are keyed by position in the size list, not in ascending order; wire and M values are
// compared as the text plain() gives. Tr8x1.5 traced through the M form used in
// mValueKeyedPositions: d2 = 8 - 0.75 = 7.25, 7.25 + 4.864·0.796 - 1.866·1.5 = 8.3227 → "8.32".
void TestTrCalc::mValueRows_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("w2");
    QTest::addColumn<QString>("m2");
    QTest::addRow("Tr8x1.5") << 1 << "0.796"
                             << "8.32"
                             << "0.866"
                             << "8.66";
    QTest::addRow("Tr10x2") << 2 << "1.047"
                            << "10.36"
                            << "1.157"
                            << "10.9";
    QTest::addRow("Tr60x9") << 34 << "4.4"
                            << "60.11"
                            << "4.773"
                            << "61.92";
    QTest::addRow("Tr40x7") << 22 << "3.666"
                            << "41.27"
                            << "4.091"
                            << "43.34";
    // the published row had lost its second wire; formed like Tr60x9
    QTest::addRow("Tr55x9") << 97 << "4.4"
                            << "55.11"
                            << "4.773"
                            << "56.92";
    QTest::addRow("Tr22x5") << 73 << "2.595"
                            << "22.79"
                            << "2.886"
                            << "24.21";
    QTest::addRow("Tr9x1.5") << 66 << "0.796"
                             << "9.32"
                             << "0.866"
                             << "9.66";
    QTest::addRow("Tr230x8") << 132 << "4.141"
                             << "231.21"
                             << "4.211"
                             << "231.55";
}

// The row must exist before its fields are read; each QTEST compares against the column of the
// same name.
void TestTrCalc::mValueRows() {
    QFETCH(int, position);
    const auto row = mValueRow(position);
    QVERIFY(row.has_value());
    QTEST(plain(row->wire1), "w1");
    QTEST(plain(row->m1), "m1");
    QTEST(plain(row->wire2), "w2");
    QTEST(plain(row->m2), "m2");
}

// Walks every position of the size list once, so a row added or lost anywhere changes either the
// membership check or the final count.
void TestTrCalc::mValueKeyedPositions() {
    // Positions without a row: headers, Tr18x2 and every pitch of 10 or more.
    const QList<int> without = {0,   64,  72,  17,  20,  23,  26,  29,  32,  35,  37,  38,  40,  41,  43,  44,  46,
                                47,  49,  50,  52,  53,  55,  56,  58,  59,  61,  62,  80,  83,  86,  89,  92,  95,
                                98,  100, 101, 103, 104, 106, 107, 109, 110, 112, 113, 115, 116, 118, 119, 121, 122,
                                124, 125, 127, 128, 130, 131, 133, 134, 135, 136, 137, 138, 139, 140, 141};
    // Adding the bool counts 0 or 1 per position.
    int keyed = 0;
    for (int pos = 0; pos < kSizeListCount; ++pos) {
        const auto row = mValueRow(pos);
        const bool has = row.has_value();
        // Exactly one of "has a row" and "listed as without" must hold; the message names the
        // failing position.
        QVERIFY2(has != without.contains(pos), qPrintable(QString::number(pos)));
        // no unrounded M value lies near a half-way point, so rounding to
        // 0.01 cannot depend on the last bit
        if (has) {
            // A position with a row has a size, so it is dereferenced without a check.
            const auto size = sizeAt(pos);
            // Pitch diameter d - P/2; for Tr40x7 this is 36.5.
            const double d2 = size->d - 0.5 * size->pitch();
            for (double wire : {row->wire1, row->wire2}) {
                // Three-wire M in hundredths. Tr40x7 with wire 3.666: 36.5 + 17.8314 - 13.062 =
                // 41.2694, which is 4126.94 hundredths and prints as 41.27.
                const double hundredths = (d2 + 4.864 * wire - 1.866 * size->pitch()) * 100;
                // The fractional part must stay more than 1e-6 away from 0.5; 4126.94 gives 0.44.
                QVERIFY(std::abs(hundredths - std::floor(hundredths) - 0.5) > 1e-6);
            }
        }
        keyed += has;
    }
    // 76 of the positions carry an M row.
    QCOMPARE(keyed, 76);
    // A negative position gives no row rather than reading outside the list.
    QVERIFY(!mValueRow(-1).has_value());
}

// Three wire tables are compared: the family's wires(), calculatorWires and sizeListWires, each
// answering per pitch on its own.
void TestTrCalc::wireTablesDiffer() {
    // P 1.5 in both of this window's tables, not in the family's; 7 and 9
    // only for the size list; 10 and 12 only for the calculator.
    QVERIFY(!quorvil::trapezoidal::wires(1.5));
    QCOMPARE(calculatorWires(1.5)->preferred, 0.796);
    QCOMPARE(sizeListWires(1.5)->second, 0.866);
    QVERIFY(!calculatorWires(7) && !calculatorWires(9));
    QCOMPARE(sizeListWires(7)->preferred, 3.666);
    QCOMPARE(sizeListWires(9)->second, 4.773);
    QVERIFY(calculatorWires(12) && !sizeListWires(12));
    // At P 8 the calculator's preferred wire equals the family's.
    QCOMPARE(calculatorWires(8)->preferred, quorvil::trapezoidal::wires(8)->preferred);
    // Lookup is by exact pitch: 1.49 does not fall back to the nearby 1.5.
    QVERIFY(!calculatorWires(1.49));
}

void TestTrCalc::commonSteps_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("dr");
    QTest::addColumn<QString>("lengths");  // "GO/NO-GO" or "none"
    QTest::addColumn<double>("ac");        // -1: no value
    QTest::addColumn<double>("D2");
    QTest::addColumn<double>("D1");
    QTest::addColumn<double>("TD1");  // -1: no value
    QTest::addRow("8 x 1.5") << 8.0 << 1.5 << 9.38 << "12/8" << 0.15 << 7.25 << 6.5 << 0.19;
    QTest::addRow("40 x 7") << 40.0 << 7.0 << 32.496 << "56/32" << 0.5 << 36.5 << 33.0 << 0.56;
    QTest::addRow("100 x 20") << 100.0 << 20.0 << 130.767 << "140/90" << 1.0 << 90.0 << 80.0 << 1.18;
    QTest::addRow("14 x 3") << 14.0 << 3.0 << 16.248 << "24/14" << 0.25 << 12.5 << 11.0 << 0.315;
    QTest::addRow("22 x 3") << 22.0 << 3.0 << 16.248 << "24/15" << 0.25 << 20.5 << 19.0 << 0.315;
    QTest::addRow("20 x 4") << 20.0 << 4.0 << 16.248 << "32/18" << 0.25 << 18.0 << 16.0 << 0.375;
    QTest::addRow("65 x 4") << 65.0 << 4.0 << 64.343 << "32/20" << 0.25 << 63.0 << 61.0 << 0.375;
    // P 2 has ac and TD1 here but no gauge-length pair at d 8.
    QTest::addRow("8 x 2, no pair") << 8.0 << 2.0 << 9.38 << "none" << 0.25 << 7.0 << 6.0 << 0.236;
    // the minor-diameter tolerance and the crest clearance reach P 44, as the
    // size list does; P 26 is no pitch of it
    QTest::addRow("200 x 24") << 200.0 << 24.0 << 238.746 << "none" << 1.0 << 188.0 << 176.0 << 1.32;
    // P 26 has no ac and no TD1, yet D2 = 200 - 13 = 187 and D1 = 200 - 26 = 174 are still
    // produced.
    QTest::addRow("200 x 26") << 200.0 << 26.0 << 238.746 << "none" << -1.0 << 187.0 << 174.0 << -1.0;
    QTest::addRow("d 11.2") << 11.2 << 2.0 << 9.38 << "none" << 0.25 << 10.2 << 9.2 << 0.236;
    QTest::addRow("d 11.21") << 11.21 << 2.0 << 16.248 << "none" << 0.25 << 10.21 << 9.21 << 0.236;
    QTest::addRow("d 180") << 180.0 << 12.0 << 130.767 << "none" << 0.5 << 174.0 << 168.0 << 0.8;
    QTest::addRow("d 180.01") << 180.01 << 12.0 << 238.746 << "none" << 0.5 << 174.01 << 168.01 << 0.8;
    // d 0 is not rejected: D2 = 0 - 1 = -1 and D1 = 0 - 2 = -2 come out negative.
    QTest::addRow("d 0") << 0.0 << 2.0 << 9.38 << "none" << 0.25 << -1.0 << -2.0 << 0.236;
    // With no row for P 1.49, only the plain formulas give values: 8 - 0.745 = 7.255 and 8 - 1.49
    // = 6.51.
    QTest::addRow("P 1.49") << 8.0 << 1.49 << 9.38 << "none" << -1.0 << 7.255 << 6.51 << -1.0;
}

// Runs with class 7H and no typed wires. ac, D4 and gaugeMinor must appear or vanish together.
void TestTrCalc::commonSteps() {
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(double, ac);
    QFETCH(double, TD1);
    const auto r = calculateInternal(d, P, IC::c7H, std::nullopt, std::nullopt);
    QTEST(r.dr, "dr");
    const auto& len = r.lengths;
    // An absent pair shows as "none"; a present one as "go/noGo".
    QTEST(len ? QStringLiteral("%1/%2").arg(len->go).arg(len->noGo) : QStringLiteral("none"), "lengths");
    QCOMPARE(r.ac.has_value(), ac >= 0);
    QCOMPARE(r.D4.has_value(), ac >= 0);
    QCOMPARE(r.gaugeMinor.has_value(), ac >= 0);
    if (r.ac) {
        QCOMPARE(*r.ac, ac);
        // For 40 x 7: D4 = 40 + 2·0.5 = 41 and gaugeMinor = 40 - 7 - 1 = 32.
        QCOMPARE(*r.D4, d + 2 * ac);
        QCOMPARE(*r.gaugeMinor, d - P - 2 * ac);
    }
    QTEST(r.D2, "D2");
    QTEST(r.D1, "D1");
    QCOMPARE(r.TD1.has_value(), TD1 >= 0);
    if (r.TD1) QCOMPARE(*r.TD1, TD1);
}

// Counts gauge-length pairs over every integer d from 0 to 300 at 17 pitches; the total of 95 pins
// down which cells are filled.
void TestTrCalc::gaugeLengthPairs() {
    int pairs = 0;
    const double pitches[] = {1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24};
    for (int d = 0; d <= 300; ++d)
        for (double P : pitches) pairs += gaugeLengths(d, P).has_value();
    QCOMPARE(pairs, 95);
    // The non-integer d 8.5 has no pair, although d 8 at P 1.5 gives 12/8 in the commonSteps rows.
    QVERIFY(!gaugeLengths(8.5, 1.5));
    QCOMPARE(gaugeLengths(100, 12)->go, 85);
    QCOMPARE(gaugeLengths(60, 9)->noGo, 40);
}

// Every pitch of the size list has a TD1, an R40 number next to the
// family's formula: no other R40 number lies between the two.
void TestTrCalc::minorToleranceTableNearFormula() {
    for (int position = 0; position < kSizeListCount; ++position) {
        const auto size = sizeAt(position);
        if (!size) continue;  // a series header
        const double P = size->pitch();
        // Each listed pitch must have a table TD1; the message names the pitch.
        const auto t = minorToleranceTable(P);
        QVERIFY2(t.has_value(), qPrintable(QString::number(P)));
        // The table value must itself be an R40 number, or r40Step has nothing to return.
        const auto step = r40Step(*t);
        QVERIFY2(step.has_value(), qPrintable(plain(*t)));
        const double formula = quorvil::trapezoidal::minorTolerance(P);
        // The formula value lies strictly between the table value's R40 neighbours.
        QVERIFY2(r40Number(*step - 1) < formula && formula < r40Number(*step + 1), qPrintable(QString::number(P)));
    }
    QCOMPARE(*minorToleranceTable(12), 0.8);
    QCOMPARE(*minorToleranceTable(44), 2.0);
    // 11, 26 and 30 are not pitches of the size list, so they have no row.
    QVERIFY(!minorToleranceTable(11) && !minorToleranceTable(26) && !minorToleranceTable(30));
}

// TD1 is kept for the pitches of the size list and no other: a pitch typed
// off the list shows none rather than a neighbour's. The table's pitches,
// each once, are the list's, and each gives its TD1 at that exact pitch only.
void TestTrCalc::minorTolerancePitchesAreTheSizeList() {
    // Distinct pitches of the size list; header positions give no size and are skipped.
    QList<double> listed;
    for (int position = 0; position < kSizeListCount; ++position)
        if (const auto size = sizeAt(position); size && !listed.contains(size->pitch())) listed << size->pitch();
    const std::vector<double> rows = minorTolerancePitches();
    QList<double> keyed(rows.begin(), rows.end());
    // In order, as text: a pitch too many or missing shows in the message.
    auto text = [](QList<double> pitches) {
        std::sort(pitches.begin(), pitches.end());
        QStringList t;
        for (const double P : pitches) t << QString::number(P);
        return t.join(u' ');
    };
    QCOMPARE(text(keyed), text(listed));
    for (const double P : rows) {
        QVERIFY2(minorToleranceTable(P).has_value(), qPrintable(QString::number(P)));
        // Offsets of ±1e-9 and ±0.05 must find nothing, so the lookup answers only at the exact
        // stored pitch.
        for (const double off : {-0.05, -1e-9, 1e-9, 0.05})
            QVERIFY2(!minorToleranceTable(P + off), qPrintable(QStringLiteral("%1 + %2").arg(P).arg(off)));
    }
}

// computed is the unrounded TD2 printed with three decimals; TD2 is the preferred value it rounds
// to; T is the gauge constant of that TD2. For 200x32 9H, 1.649 stays at 1.6 because it is below
// 1.65, halfway to 1.7. For 290x44 9H, 1.874 is above 1.85 and goes to 1.9.
void TestTrCalc::classTolerances_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<IC>("cls");
    QTest::addColumn<QString>("computed");
    QTest::addColumn<double>("TD2");
    QTest::addColumn<double>("T");
    QTest::addRow("40x6 7H") << 40.0 << 6.0 << IC::c7H << "0.444" << 0.45 << 0.026;
    QTest::addRow("40x6 8H") << 40.0 << 6.0 << IC::c8H << "0.553" << 0.56 << 0.032;
    QTest::addRow("40x6 9H") << 40.0 << 6.0 << IC::c9H << "0.692" << 0.71 << 0.032;
    // the 7H series has no 0.315
    QTest::addRow("20x3 7H") << 20.0 << 3.0 << IC::c7H << "0.314" << 0.3 << 0.02;
    QTest::addRow("20x3 8H") << 20.0 << 3.0 << IC::c8H << "0.391" << 0.4 << 0.026;
    QTest::addRow("20x3 9H") << 20.0 << 3.0 << IC::c9H << "0.489" << 0.5 << 0.026;
    QTest::addRow("10x2 8H") << 10.0 << 2.0 << IC::c8H << "0.315" << 0.315 << 0.02;
    QTest::addRow("200x10 9H") << 200.0 << 10.0 << IC::c9H << "1.036" << 1.06 << 0.038;
    QTest::addRow("150x12 9H") << 150.0 << 12.0 << IC::c9H << "1.049" << 1.06 << 0.038;
    QTest::addRow("200x12 9H") << 200.0 << 12.0 << IC::c9H << "1.114" << 1.12 << 0.038;
    QTest::addRow("8x1.5 7H") << 8.0 << 1.5 << IC::c7H << "0.225" << 0.224 << 0.02;
    // Past 1.25 the series goes on in R40 steps: 8H and 9H of the coarsest
    // pitches have values of their own, not 7H's.
    QTest::addRow("290x44 7H") << 290.0 << 44.0 << IC::c7H << "1.202" << 1.25 << 0.038;
    QTest::addRow("290x44 8H") << 290.0 << 44.0 << IC::c8H << "1.499" << 1.5 << 0.038;
    QTest::addRow("290x44 9H") << 290.0 << 44.0 << IC::c9H << "1.874" << 1.9 << 0.038;
    QTest::addRow("200x32 8H") << 200.0 << 32.0 << IC::c8H << "1.320" << 1.32 << 0.038;
    QTest::addRow("200x32 9H") << 200.0 << 32.0 << IC::c9H << "1.649" << 1.6 << 0.038;
    QTest::addRow("140x24 9H") << 140.0 << 24.0 << IC::c9H << "1.384" << 1.4 << 0.038;
    QTest::addRow("200x30 9H") << 200.0 << 30.0 << IC::c9H << "1.607" << 1.6 << 0.038;
}

// The typed wires of 1.0 only need to be present; TD2 and the gauge constants must exist for every
// row.
void TestTrCalc::classTolerances() {
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(IC, cls);
    const auto r = calculateInternal(d, P, cls, 1.0, 1.0);
    QTEST(fixed3(r.computedTolerance), "computed");
    QVERIFY(r.TD2.has_value());
    QTEST(*r.TD2, "TD2");
    QVERIFY(r.gauge.constants.has_value());
    QTEST(r.gauge.constants->T, "T");
}

// A TD2 of 0 means no preferred value. Rows probe each side of a band bound by 1e-12. A value
// lying exactly on a bound gets no value in that class, e.g. 0.237 in 9H. 0.3075 is such a bound
// for 8H but not for 7H.
void TestTrCalc::preferredSeriesBounds_data() {
    QTest::addColumn<double>("computed");
    QTest::addColumn<IC>("cls");
    QTest::addColumn<double>("TD2");  // 0: no value
    // Far larger than double spacing near these values, so value ± below lands on the intended
    // side of the bound.
    const double below = 1e-12;
    QTest::addRow("0.2 itself") << 0.2 << IC::c7H << 0.0;
    QTest::addRow("above 0.2") << 0.2 + below << IC::c7H << 0.224;
    QTest::addRow("on 0.237") << 0.237 << IC::c9H << 0.0;
    QTest::addRow("below 0.237") << 0.237 - below << IC::c9H << 0.224;
    QTest::addRow("above 0.237") << 0.237 + below << IC::c9H << 0.25;
    QTest::addRow("on 0.3075 7H") << 0.3075 << IC::c7H << 0.3;
    QTest::addRow("on 0.3075 8H") << 0.3075 << IC::c8H << 0.0;
    QTest::addRow("on 0.3175 8H") << 0.3175 << IC::c8H << 0.315;
    QTest::addRow("on 0.3175 7H") << 0.3175 << IC::c7H << 0.0;
    QTest::addRow("0.32 9H") << 0.32 << IC::c9H << 0.335;
    QTest::addRow("0.32 8H") << 0.32 << IC::c8H << 0.315;
    QTest::addRow("on 0.325 8H") << 0.325 << IC::c8H << 0.0;
    QTest::addRow("on 0.345") << 0.345 << IC::c8H << 0.0;
    QTest::addRow("on 1.285") << 1.285 << IC::c8H << 0.0;
    QTest::addRow("on 2.06") << 2.06 << IC::c9H << 0.0;
    QTest::addRow("on 2.575") << 2.575 << IC::c9H << 0.0;
    QTest::addRow("above 2.575") << 2.6 << IC::c9H << 0.0;
    // Below 0.2 there is no value in any band.
    QTest::addRow("below 0.2") << 0.19 << IC::c8H << 0.0;
}

// A preferred value must exist exactly when the row expects a nonzero TD2.
void TestTrCalc::preferredSeriesBounds() {
    QFETCH(double, computed);
    QFETCH(IC, cls);
    QFETCH(double, TD2);
    const auto r = preferredTolerance(computed, cls);
    QCOMPARE(r.has_value(), TD2 != 0);
    if (r) QCOMPARE(*r, TD2);
}

// From 1.25 to 2.5 every R40 number is a preferred value of every class, and
// the bound to the next one lies halfway; past 2.5 (halfway to 2.65) there
// is none.
void TestTrCalc::preferredSeriesInR40Steps() {
    // Probes just below and just above each halfway point.
    const double eps = 1e-9;
    // Both ends must be R40 numbers, or the dereferenced steps would be empty.
    for (int step = *r40Step(1.25); step <= *r40Step(2.5); ++step) {
        const double v = r40Number(step);
        const double next = r40Number(step + 1);
        const double halfway = (v + next) / 2;
        for (IC cls : {IC::c7H, IC::c8H, IC::c9H}) {
            // The message names the value and the class as an int.
            const QString at = QStringLiteral("%1, class %2").arg(plain(v)).arg(int(cls));
            QVERIFY2(preferredTolerance(v, cls) == v, qPrintable(at));
            QVERIFY2(preferredTolerance(halfway - eps, cls) == v, qPrintable(at));
            const auto above = preferredTolerance(halfway + eps, cls);
            // Above the halfway point the next R40 number is chosen while it is at most 2.5; past
            // that there is no value.
            QVERIFY2(next <= 2.5 ? above == next : !above, qPrintable(at));
        }
    }
}

void TestTrCalc::gaugeSizes7H() {
    // P 6 has table wires, 3.106 and 3.177: the M values are over them.
    const auto r = calculateInternal(40, 6, IC::c7H, std::nullopt, std::nullopt);
    QVERIFY(r.gauge.constants.has_value());
    const GaugeSizes& g = r.gauge;
    QCOMPARE(g.constants->Z, 0.035);
    QCOMPARE(g.constants->WG, 0.039);
    QCOMPARE(g.constants->WN, 0.028);
    QCOMPARE(fixed3(*r.TD2), QStringLiteral("0.450"));
    QCOMPARE(fixed3(*r.TD1), QStringLiteral("0.500"));
    QCOMPARE(fixed3(g.goMajor), QStringLiteral("40.061"));
    QCOMPARE(fixed3(g.majorDeviation), QStringLiteral("-0.052"));
    QCOMPARE(fixed3(g.noGoMajor), QStringLiteral("38.689"));
    QCOMPARE(fixed3(g.goPitch), QStringLiteral("37.048"));
    QCOMPARE(fixed3(g.pitchDeviation), QStringLiteral("-0.026"));
    QCOMPARE(fixed3(g.noGoPitch), QStringLiteral("37.476"));
    QCOMPARE(fixed3(g.goM.overW1), QStringLiteral("40.960"));
    QCOMPARE(fixed3(g.goM.overW2), QStringLiteral("41.305"));
    QCOMPARE(fixed3(g.noGoM.overW1), QStringLiteral("41.388"));
    QCOMPARE(fixed3(g.noGoM.overW2), QStringLiteral("41.733"));
    QCOMPARE(fixed3(g.goWear), QStringLiteral("36.996"));
    QCOMPARE(fixed3(g.noGoWear), QStringLiteral("37.435"));
    QCOMPARE(fixed3(g.goWearM.overW1), QStringLiteral("40.908"));
    QCOMPARE(fixed3(g.goWearM.overW2), QStringLiteral("41.253"));
    QCOMPARE(fixed3(g.noGoWearM.overW1), QStringLiteral("41.347"));
    QCOMPARE(fixed3(g.noGoWearM.overW2), QStringLiteral("41.692"));
    QCOMPARE(*r.D4, 41.0);
    QCOMPARE(*r.gaugeMinor, 33.0);
}

// 8H and 9H at 40 x 6 give TD2 0.56 and 0.71. Both lie in the band up to 0.8, so both keep T
// 0.032.
void TestTrCalc::gaugeSizesOtherClasses() {
    const auto r8 = calculateInternal(40, 6, IC::c8H, std::nullopt, std::nullopt);
    QCOMPARE(r8.gauge.constants->Z, 0.046);
    QCOMPARE(r8.gauge.constants->WG, 0.048);
    QCOMPARE(r8.gauge.constants->WN, 0.033);
    QCOMPARE(fixed3(r8.gauge.goPitch), QStringLiteral("37.062"));
    QCOMPARE(fixed3(r8.gauge.noGoPitch), QStringLiteral("37.592"));
    QCOMPARE(fixed3(r8.gauge.noGoMajor), QStringLiteral("38.808"));
    const auto r9 = calculateInternal(40, 6, IC::c9H, std::nullopt, std::nullopt);
    QCOMPARE(fixed3(r9.gauge.noGoPitch), QStringLiteral("37.742"));
    QCOMPARE(fixed3(r9.gauge.noGoMajor), QStringLiteral("38.958"));
    QCOMPARE(r9.gauge.constants->T, 0.032);
}

// P 1 has no crest clearance, so ac, D4 and gaugeMinor are absent as well. D2 = 5 - 0.5 and D1 = 5
// - 1 still come out. The typed wires do not bring back any M value.
void TestTrCalc::noRoundedToleranceNoGauges() {
    // computed 0.191 lies below the series: no TD2, so no gauge constants and
    // no gauge sizes rather than sizes over the constants of a zero tolerance
    const auto r = calculateInternal(5, 1, IC::c7H, 6.212, 6.585);
    QCOMPARE(fixed3(r.computedTolerance), QStringLiteral("0.191"));
    QVERIFY(!r.TD2 && !r.gauge.constants && !r.gauge.goMajor && !r.gauge.goM.overW1);
    QVERIFY(!r.ac && !r.D4 && !r.TD1 && !r.gaugeMinor);
    QCOMPARE(r.D2, 4.5);
    QCOMPARE(r.D1, 4.0);
}

// P 7 has no table wires and W1 is not typed, so each of the four M pairs has only its W2 value.
void TestTrCalc::missingWireGivesNoMValue() {
    const auto r = calculateInternal(40, 7, IC::c7H, std::nullopt, 4.0);
    QVERIFY(r.gauge.constants.has_value());
    for (const WireMs* m : {&r.gauge.goM, &r.gauge.noGoM, &r.gauge.goWearM, &r.gauge.noGoWearM}) {
        QVERIFY(!m->overW1);
        QVERIFY(m->overW2);
    }
}

// Typed wires count only for a pitch without table wires (P 7 has none).
void TestTrCalc::tableWiresStandOverTypedOnes() {
    // The typed 9.0 wires are ignored at P 6; the GO M matches gaugeSizes7H's 40.960.
    const auto table = calculateInternal(40, 6, IC::c7H, 9.0, 9.0);
    QVERIFY(table.tableWires.has_value());
    QCOMPARE(table.w1, 3.106);
    QCOMPARE(table.w2, 3.177);
    QCOMPARE(fixed3(table.gauge.goM.overW1), QStringLiteral("40.960"));
    // At P 7 the typed wires are used as given.
    const auto typed = calculateInternal(40, 7, IC::c7H, 3.666, 4.091);
    QVERIFY(!typed.tableWires.has_value());
    QCOMPARE(typed.w1, 3.666);
    QCOMPARE(typed.w2, 4.091);
}

// The pitch fits while D2, D1 and, with a crest clearance, the gauges'
// minor limit (d - P) - 2ac stay above 0.
void TestTrCalc::pitchFits_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Tr40x7") << 40.0 << 7.0 << true;
    QTest::newRow("Tr3x6") << 3.0 << 6.0 << false;
    // D1 = 6 - 6 = 0; the test expects false, so a D1 of exactly 0 does not fit.
    QTest::newRow("D1 exactly 0") << 6.0 << 6.0 << false;
    // D1 0.1, but the gauge minor limit 0.1 - 0.3 below 0.
    QTest::newRow("gauge minor limit below 0") << 1.6 << 1.5 << false;
    // P 1.5 has ac 0.15: 1.85 - 1.5 - 0.3 = 0.05, just above 0.
    QTest::newRow("gauge minor limit 0.05") << 1.85 << 1.5 << true;
    // P 1 has no crest clearance, so no gauge minor limit: D1 0.1 counts.
    QTest::newRow("no crest clearance") << 1.1 << 1.0 << true;
}

void TestTrCalc::pitchFits() {
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(bool, fits);
    QCOMPARE(calculatorPitchFits(d, P), fits);
}

// Runs the tests without creating a QApplication; the .moc include supplies the meta-object for
// the Q_OBJECT class defined in this file.
QTEST_APPLESS_MAIN(TestTrCalc)
#include "tst_trcalc.moc"
