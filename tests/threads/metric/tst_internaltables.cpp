// Internal thread tables, tapping data and gauge block of metric threads.
#include <QTest>

#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "threads/metric/internaltables.h"
#include "threads/metric/tapping.h"
#include "threads/r40.h"

using namespace quorvil;
using namespace quorvil::metric;
using quorvil::test::r40Step;

// Registers InternalClass as a Qt metatype so that it can be held in a QVariant.
Q_DECLARE_METATYPE(quorvil::metric::InternalClass)

namespace {

// Ordered finest to coarsest: the shape tests take kClasses[c - 1] as the next-finer class of
// kClasses[c], so reordering this array breaks their R40 step checks.
const InternalClass kClasses[3] = {InternalClass::c5H, InternalClass::c6H, InternalClass::c7H};

// Every pitch any of the tables knows, and a few that none does.
const std::vector<double> kPitches = {0.2,  0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8, 1, 1.25, 1.5,
                                      1.75, 2,    2.5, 3,    3.5, 4,    4.5, 5,   5.5, 6,    7,   8, 9};

// Turns an optional tolerance into one comparable string, three decimals or "-" when there is no
// entry, so a single QString column covers both cases; for example 0.15 gives "0.150".
QString text3(std::optional<double> v) {
    return v ? QString::fromStdString(formatPattern(*v, Pattern::Fixed3)) : QStringLiteral("-");
}

}  // namespace

class TestInternalTables : public QObject {
    Q_OBJECT
private slots:
    void lengths_data();
    void lengths();
    void lengthCountsPerBand();
    void pitchDiameter_data();
    void pitchDiameter();
    void pitchDiameterCountsAndShape();
    void minor_data();
    void minor();
    void minorCountsAndShape();
    void tapping_data();
    void tapping();
};

// Each row gives a diameter and a pitch with the expected GO and NO-GO thread lengths. The bands
// are open below and closed above: 10 still takes the (6, 10] lengths while 10.5 takes the next
// band's, 6 itself has none, and 100.5 lies past the last band. The pitch must equal a table key,
// so 1.26 finds nothing.
void TestInternalTables::lengths_data() {
    // clang-format off
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("go");  // "-": no entry
    QTest::addColumn<QString>("nogo");
    // 10 closes the (6, 10] band, so it gets 12 and 10 where 10.5 gets 10 and 7.5.
    QTest::newRow("10x1.5 upper bound") << 10.0 << 1.5 << "12" << "10";
    QTest::newRow("10.5x1.5") << 10.5 << 1.5 << "10" << "7.5";
    QTest::newRow("6x1 lower bound") << 6.0 << 1.0 << "-" << "-";
    QTest::newRow("6.5x1") << 6.5 << 1.0 << "10" << "7.5";
    QTest::newRow("8x1.25") << 8.0 << 1.25 << "10" << "9";
    QTest::newRow("12x1.75") << 12.0 << 1.75 << "12" << "9";
    QTest::newRow("16x1.75") << 16.0 << 1.75 << "-" << "-";
    QTest::newRow("24x3") << 24.0 << 3.0 << "20" << "15";
    QTest::newRow("25x2.5") << 25.0 << 2.5 << "-" << "-";
    QTest::newRow("40x4.5") << 40.0 << 4.5 << "30" << "23";
    QTest::newRow("45x4.5") << 45.0 << 4.5 << "30" << "23";
    // In this band pitch 3.5 maps to the same lengths as pitch 3, as the next row shows.
    QTest::newRow("36x3.5 same as P3") << 36.0 << 3.5 << "23" << "18";
    QTest::newRow("36x3") << 36.0 << 3.0 << "23" << "18";
    QTest::newRow("100x6") << 100.0 << 6.0 << "48" << "30";
    QTest::newRow("100.5x6") << 100.5 << 6.0 << "-" << "-";
    QTest::newRow("45x0.5") << 45.0 << 0.5 << "5.5" << "3";
    QTest::newRow("8x0.35") << 8.0 << 0.35 << "5" << "3.2";
    // A pitch read back from the text "1.250" must hit the same key as the literal 1.25.
    QTest::newRow("8x1.250 typed") << 8.0 << *readStrict("1.250") << "10" << "9";
    QTest::newRow("8x1.26") << 8.0 << 1.26 << "-" << "-";
    QTest::newRow("20x2.5") << 20.0 << 2.5 << "18" << "13";
    QTest::newRow("5x0.8") << 5.0 << 0.8 << "-" << "-";
    // clang-format on
}

// Any absent entry becomes "-", so rows without lengths compare as text like the rest.
void TestInternalTables::lengths() {
    QFETCH(double, d);
    QFETCH(double, p);
    QFETCH(QString, go);
    QFETCH(QString, nogo);
    const auto l = gaugeThreadLengths(d, p);
    QCOMPARE(QString(l ? l->go : "-"), go);
    QCOMPARE(QString(l ? l->nogo : "-"), nogo);
}

// For each band, probes every known pitch at the band's upper bound and 0.5 below it. The two
// probes must agree on whether an entry exists and on its GO length, which shows the lookup is
// constant across the band. Half a unit below the bound always stays inside, because the narrowest
// band, (6, 10], is 4 wide.
void TestInternalTables::lengthCountsPerBand() {
    const double uppers[7] = {10, 14, 18, 24, 30, 40, 100};
    const int counts[7] = {6, 8, 6, 7, 7, 9, 11};
    int total = 0;
    for (int b = 0; b < 7; ++b) {
        int n = 0;
        for (double p : kPitches) {
            const auto atUpper = gaugeThreadLengths(uppers[b], p);
            const auto inside = gaugeThreadLengths(uppers[b] - 0.5, p);
            QCOMPARE(atUpper.has_value(), inside.has_value());
            if (atUpper) {
                ++n;
                QCOMPARE(QString(atUpper->go), QString(inside->go));
            }
        }
        QCOMPARE(n, counts[b]);
        total += n;
    }
    // The per-band counts add to 6 + 8 + 6 + 7 + 7 + 9 + 11 = 54.
    QCOMPARE(total, 54);
    // (6, 10] is longer than (10, 14] at P 1.
    QCOMPARE(QString(gaugeThreadLengths(10, 1)->go), QString("10"));
    QCOMPARE(QString(gaugeThreadLengths(14, 1)->go), QString("7.5"));
}

// Pitch-diameter tolerances for 5H, 6H and 7H per diameter and pitch, with "-" where a class has
// no entry. Diameter 1 has an entry and 0.99 has none. 5.6 closes its band while 5.61 lies outside
// it for pitch 0.8. Pitch 0.5 is not listed at diameter 10, and a negative diameter matches no
// band.
void TestInternalTables::pitchDiameter_data() {
    // clang-format off
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("h5");
    QTest::addColumn<QString>("h6");
    QTest::addColumn<QString>("h7");
    QTest::newRow("10x1") << 10.0 << 1.0 << "0.118" << "0.150" << "0.190";
    QTest::newRow("16x1.5 7H 0.236") << 16.0 << 1.5 << "0.150" << "0.190" << "0.236";
    QTest::newRow("1.4x0.3 on bound") << 1.4 << 0.3 << "0.060" << "0.075" << "-";
    QTest::newRow("1x0.25") << 1.0 << 0.25 << "0.056" << "-" << "-";
    QTest::newRow("0.99x0.25") << 0.99 << 0.25 << "-" << "-" << "-";
    QTest::newRow("2.8x0.45") << 2.8 << 0.45 << "0.075" << "0.095" << "-";
    QTest::newRow("5.6x0.8") << 5.6 << 0.8 << "0.100" << "0.125" << "0.160";
    QTest::newRow("5.61x0.8") << 5.61 << 0.8 << "-" << "-" << "-";
    QTest::newRow("3x0.35") << 3.0 << 0.35 << "0.071" << "0.090" << "-";
    QTest::newRow("4x0.7") << 4.0 << 0.7 << "0.095" << "0.118" << "0.150";
    QTest::newRow("4x0.75") << 4.0 << 0.75 << "0.095" << "0.118" << "0.150";
    QTest::newRow("355x8") << 355.0 << 8.0 << "0.375" << "0.475" << "0.600";
    QTest::newRow("356x8") << 356.0 << 8.0 << "-" << "-" << "-";
    QTest::newRow("8x1.250") << 8.0 << *readStrict("1.250") << "0.125" << "0.160" << "0.200";
    QTest::newRow("8x1.26") << 8.0 << 1.26 << "-" << "-" << "-";
    QTest::newRow("10x0.5") << 10.0 << 0.5 << "-" << "-" << "-";
    QTest::newRow("10x1.5") << 10.0 << 1.5 << "0.140" << "0.180" << "0.224";
    QTest::newRow("100x6") << 100.0 << 6.0 << "0.315" << "0.400" << "0.500";
    QTest::newRow("-10x1") << -10.0 << 1.0 << "-" << "-" << "-";
    // clang-format on
}

// Queries all three classes with the same diameter and pitch, so one row checks a whole table
// line.
void TestInternalTables::pitchDiameter() {
    QFETCH(double, d);
    QFETCH(double, p);
    QFETCH(QString, h5);
    QFETCH(QString, h6);
    QFETCH(QString, h7);
    QCOMPARE(text3(internalPitchDiameterTolerance(InternalClass::c5H, d, p)), h5);
    QCOMPARE(text3(internalPitchDiameterTolerance(InternalClass::c6H, d, p)), h6);
    QCOMPARE(text3(internalPitchDiameterTolerance(InternalClass::c7H, d, p)), h7);
}

// For each band and class, walks the pitches in ascending order. Each entry found must grow with
// the pitch and lie on the R40 series, and it must sit four R40 places above the finer class's
// entry, which therefore has to exist. It must also exceed the same pitch's entry in the band
// below. The counts then pin down exactly which cells are filled.
void TestInternalTables::pitchDiameterCountsAndShape() {
    const double uppers[9] = {1.4, 2.8, 5.6, 11.2, 22.4, 45, 90, 180, 355};
    const int counts[9][3] = {{2, 1, 0}, {4, 3, 0}, {6, 6, 5}, {4, 4, 4}, {6, 6, 6},
                              {7, 7, 7}, {7, 7, 7}, {5, 5, 5}, {4, 4, 4}};
    int totals[3] = {0, 0, 0};
    for (int b = 0; b < 9; ++b) {
        for (int c = 0; c < 3; ++c) {
            int n = 0;
            // Starting at 0 lets the first entry pass the strict rise check, since every tolerance
            // is positive.
            double last = 0;
            for (double p : kPitches) {
                const auto v = internalPitchDiameterTolerance(kClasses[c], uppers[b], p);
                if (!v) continue;
                ++n;
                // Rises with the pitch, except P 0.7 and 0.75 of (2.8, 5.6].
                if (p == 0.75 && b == 2)
                    QCOMPARE(*v, last);
                else
                    QVERIFY(*v > last);
                last = *v;
                // A class's pairs are within the next-finer class's pairs,
                // four R40 places above.
                QVERIFY2(r40Step(*v), qPrintable(text3(v)));
                if (c > 0) {
                    const auto finer = internalPitchDiameterTolerance(kClasses[c - 1], uppers[b], p);
                    QVERIFY(finer);
                    // For example, at 10x1 the 5H entry is 0.118 and the 6H entry is 0.150: 0.118,
                    // 0.125, 0.132, 0.140, 0.150 is four steps.
                    QCOMPARE(*r40Step(*v) - *r40Step(*finer), 4);
                }
                // The previous band's lookup is only compared when that band lists this pitch.
                if (b > 0 && internalPitchDiameterTolerance(kClasses[c], uppers[b - 1], p))
                    QVERIFY(*v > *internalPitchDiameterTolerance(kClasses[c], uppers[b - 1], p));
            }
            // 7H has no entries in the two smallest bands, which is why its count there is 0.
            QCOMPARE(n, counts[b][c]);
            totals[c] += n;
        }
    }
    // Column sums of counts: 45 for 5H, 43 for 6H and 38 for 7H.
    QCOMPARE(totals[0], 45);
    QCOMPARE(totals[1], 43);
    QCOMPARE(totals[2], 38);
}

// The minor-diameter tolerance depends only on the class and the pitch; 0.2, 1.3 and 7 have no row
// in any class.
void TestInternalTables::minor_data() {
    // clang-format off
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("h5");
    QTest::addColumn<QString>("h6");
    QTest::addColumn<QString>("h7");
    QTest::newRow("1") << 1.0 << "0.190" << "0.236" << "0.300";
    QTest::newRow("1.25 6H 0.265") << 1.25 << "0.212" << "0.265" << "0.335";
    QTest::newRow("8") << 8.0 << "0.800" << "1.000" << "1.250";
    QTest::newRow("0.45") << 0.45 << "0.100" << "0.125" << "-";
    QTest::newRow("0.25") << 0.25 << "0.056" << "-" << "-";
    QTest::newRow("0.35") << 0.35 << "0.080" << "0.100" << "-";
    QTest::newRow("0.5") << 0.5 << "0.112" << "0.140" << "0.180";
    QTest::newRow("0.2") << 0.2 << "-" << "-" << "-";
    QTest::newRow("1.250 typed") << *readStrict("1.250") << "0.212" << "0.265" << "0.335";
    QTest::newRow("1.3") << 1.3 << "-" << "-" << "-";
    QTest::newRow("1.5") << 1.5 << "0.236" << "0.300" << "0.375";
    QTest::newRow("7") << 7.0 << "-" << "-" << "-";
    // clang-format on
}

void TestInternalTables::minor() {
    QFETCH(double, p);
    QFETCH(QString, h5);
    QFETCH(QString, h6);
    QFETCH(QString, h7);
    QCOMPARE(text3(internalMinorDiameterTolerance(InternalClass::c5H, p)), h5);
    QCOMPARE(text3(internalMinorDiameterTolerance(InternalClass::c6H, p)), h6);
    QCOMPARE(text3(internalMinorDiameterTolerance(InternalClass::c7H, p)), h7);
}

// Same shape rules as the pitch-diameter test, without bands: strictly rising values on the R40
// series, with 24, 23 and 19 entries per class.
void TestInternalTables::minorCountsAndShape() {
    const int counts[3] = {24, 23, 19};
    for (int c = 0; c < 3; ++c) {
        int n = 0;
        double last = 0;
        for (double p : kPitches) {
            const auto v = internalMinorDiameterTolerance(kClasses[c], p);
            if (!v) continue;
            ++n;
            QVERIFY(*v > last);
            last = *v;
            // Four R40 places above the next-finer class.
            QVERIFY2(r40Step(*v), qPrintable(text3(v)));
            // Unlike the pitch-diameter test, a missing finer-class entry is not an error here;
            // the step check only runs when one exists, and never for the finest class.
            if (const auto finer = c > 0 ? internalMinorDiameterTolerance(kClasses[c - 1], p) : std::nullopt)
                QCOMPARE(*r40Step(*v) - *r40Step(*finer), 4);
        }
        QCOMPARE(n, counts[c]);
    }
}

// Expected tapping figures per size. In these three rows the drill depth is 1.7 d (17 for d 10)
// and the tapped depth is d + 2.5 P (10 + 3.75 = 13.75).
void TestInternalTables::tapping_data() {
    // clang-format off
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("drill");
    QTest::addColumn<QString>("drillDepth");
    QTest::addColumn<QString>("tappedDepth");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("depth");  // as its "0.00" box shows it
    QTest::newRow("10x1.5") << 10.0 << 1.5 << "8.41" << "17" << "13.75" << "0.24" << "0.95";
    // Pitch 1 gives the drill as d - P, 6 - 1 = 5, where 10x1.5 and 8x1.25 give 8.41 and 6.675.
    QTest::newRow("6x1 (P 1 takes d - P)") << 6.0 << 1.0 << "5" << "10.2" << "8.5" << "0.16" << "0.63";
    QTest::newRow("8x1.25") << 8.0 << 1.25 << "6.675" << "13.6" << "11.125" << "0.2" << "0.79";
    // clang-format on
}

// Every figure except the thread depth is compared as plainText renders it; the depth uses Fixed2,
// as the window's two-decimal box shows it.
void TestInternalTables::tapping() {
    QFETCH(double, d);
    QFETCH(double, p);
    QFETCH(QString, drill);
    QFETCH(QString, drillDepth);
    QFETCH(QString, tappedDepth);
    QFETCH(QString, tip);
    QFETCH(QString, depth);
    const TappingData t = tappingData(d, p);
    QCOMPARE(QString::fromStdString(plainText(t.tapDrill)), drill);
    QCOMPARE(QString::fromStdString(plainText(t.drillDepth)), drillDepth);
    QCOMPARE(QString::fromStdString(plainText(t.tappedDepth)), tappedDepth);
    QCOMPARE(QString::fromStdString(plainText(t.toolTipWidth)), tip);
    QCOMPARE(QString::fromStdString(formatPattern(t.threadDepth, Pattern::Fixed2)), depth);
}

// QTEST_APPLESS_MAIN creates no QApplication, which these table tests do not need.
QTEST_APPLESS_MAIN(TestInternalTables)
#include "tst_internaltables.moc"
