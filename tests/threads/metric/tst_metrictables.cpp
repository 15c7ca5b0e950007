// Shared metric tables: wire table, three-wire form, gauge tolerance table.
#include <QTest>

#include <cmath>

#include "common/numtext.h"
#include "threads/common/gaugetolerance.h"
#include "threads/common/threewire.h"
#include "threads/metric/wires.h"

using namespace quorvil;
using namespace quorvil::metric;

// Checks the metric wire table and its lookup, the two three-wire M formulas, and the banded gauge
// tolerance lookup.
class TestMetricTables : public QObject {
    Q_OBJECT
private slots:
    void wireLookup_data();
    void wireLookup();
    void wireTableShape();
    void wireTableWithoutPitch6();
    void threeWireForm_data();
    void threeWireForm();
    void gaugeTolerance_data();
    void gaugeTolerance();
};

// Each row gives a pitch, whether the table has it, and both wire diameters as plainText renders
// them, with trailing zeros dropped, as in "3.58" and "0.17". A pitch must equal a key: 1.2 falls
// between keys, 8 lies above the table and 0.1 below it.
void TestMetricTables::wireLookup_data() {
    QTest::addColumn<double>("pitch");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("second");
    QTest::newRow("1") << 1.0 << true << "0.572"
                       << "0.724";
    QTest::newRow("1.5") << 1.5 << true << "0.866"
                         << "1.008";
    QTest::newRow("6") << 6.0 << true << "3.468"
                       << "3.58";
    QTest::newRow("3.5 two decimals") << 3.5 << true << "2.02"
                                      << "2.071";
    // At 0.2 and 0.3 both wires are the same size, and at 0.5 the second wire is the smaller one.
    QTest::newRow("0.2 equal wires") << 0.2 << true << "0.118"
                                     << "0.118";
    QTest::newRow("0.3 equal wires") << 0.3 << true << "0.17"
                                     << "0.17";
    QTest::newRow("0.5") << 0.5 << true << "0.291"
                         << "0.29";
    QTest::newRow("0.45") << 0.45 << true << "0.26"
                          << "0.29";
    QTest::newRow("1.25 second 0.794") << 1.25 << true << "0.724"
                                       << "0.794";
    QTest::newRow("typed 1.50") << *readStrict("1.50") << true << "0.866"
                                << "1.008";
    QTest::newRow("1.2 between keys") << 1.2 << false << ""
                                      << "";
    QTest::newRow("8 no row") << 8.0 << false << ""
                              << "";
    QTest::newRow("0.1 below") << 0.1 << false << ""
                               << "";
}

// The wire texts are only compared when the lookup found a row.
void TestMetricTables::wireLookup() {
    QFETCH(double, pitch);
    QFETCH(bool, found);
    QFETCH(QString, preferred);
    QFETCH(QString, second);
    const auto w = wiresForPitch(pitch);
    QCOMPARE(w.has_value(), found);
    if (w) {
        QCOMPARE(QString::fromStdString(plainText(w->preferred)), preferred);
        QCOMPARE(QString::fromStdString(plainText(w->second)), second);
    }
}

// The regularities and irregularities the table is known to have.
void TestMetricTables::wireTableShape() {
    // The table has 24 rows from 0.2 to 6. Each preferred wire lies within 0.006 of P / sqrt(3) ≈
    // 0.57735 P, and 1e-12 absorbs floating-point error at that limit; for P 1, 0.572 is 0.00535
    // below 0.57735. Second wires may repeat between rows, as 0.45 and 0.5 both have 0.29, hence
    // >= rather than >.
    const auto t = wireTable();
    QCOMPARE(t.size(), std::size_t(24));
    QCOMPARE(t.front().pitch, 0.2);
    QCOMPARE(t.back().pitch, 6.0);
    for (std::size_t i = 0; i < t.size(); ++i) {
        QVERIFY2(std::abs(t[i].preferred - 0.57735 * t[i].pitch) <= 0.006 + 1e-12,
                 qPrintable(QString::number(t[i].pitch)));
        if (i > 0) {
            QVERIFY(t[i].pitch > t[i - 1].pitch);
            QVERIFY(t[i].preferred > t[i - 1].preferred);
            QVERIFY(t[i].second >= t[i - 1].second);
        }
        const double p = t[i].pitch;
        // The only exceptions to a second wire larger than the preferred one: equal at 0.2 and
        // 0.3, smaller at 0.5 and 0.6.
        if (p == 0.2 || p == 0.3)
            QCOMPARE(t[i].second, t[i].preferred);
        else if (p == 0.5 || p == 0.6)
            QVERIFY(t[i].second < t[i].preferred);
        else
            QVERIFY2(t[i].second > t[i].preferred, qPrintable(QString::number(p)));
    }
}

// WithoutPitch6 drops only the last row; the remaining 23 rows match the full table in order and
// value, and the lookup then ends at 5.5.
void TestMetricTables::wireTableWithoutPitch6() {
    const auto all = wireTable();
    const auto t = wireTable(WireRows::WithoutPitch6);
    QCOMPARE(t.size(), std::size_t(23));
    QCOMPARE(t.back().pitch, 5.5);
    for (std::size_t i = 0; i < t.size(); ++i) {
        QCOMPARE(t[i].pitch, all[i].pitch);
        QCOMPARE(t[i].preferred, all[i].preferred);
        QCOMPARE(t[i].second, all[i].second);
    }
    QVERIFY(!wiresForPitch(6, WireRows::WithoutPitch6));
    const auto w = wiresForPitch(5.5, WireRows::WithoutPitch6);
    QVERIFY(w);
    QCOMPARE(w->preferred, 3.177);
    QCOMPARE(w->second, 3.287);
}

// Worked by hand from the two forms, M = ((E + 0.6495 P) - 1.515 P) + 3 w
// over a pitch diameter and M = (d - 1.515 P) + 3 w over a major diameter.
// Every pitch-diameter row would end 0.00003 P higher with 0.64952, and
// every row 0.0005 P lower with 1.5155.
void TestMetricTables::threeWireForm_data() {
    // Chooses which of the two metricThreeWireM overloads the row exercises.
    QTest::addColumn<bool>("overPitchDiameter");  // else over the major diameter
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<QString>("m");
    // The GO and NO-GO gauges of M10x1.5 5H (pitch diameters 9.04322 and
    // 9.17672), over both wires; the boxes show 10.343, 10.769, 10.476, 10.902.
    QTest::newRow("M10x1.5 GO, preferred wire") << true << 9.04322 << 0.866 << 1.5 << "10.34297";
    // The second wire adds 3 × (1.008 − 0.866) = 0.426 to the preferred-wire value: 10.34297 +
    // 0.426 = 10.76897.
    QTest::newRow("M10x1.5 GO, second wire") << true << 9.04322 << 1.008 << 1.5 << "10.76897";
    QTest::newRow("M10x1.5 NO-GO, preferred wire") << true << 9.17672 << 0.866 << 1.5 << "10.47647";
    QTest::newRow("M10x1.5 NO-GO, second wire") << true << 9.17672 << 1.008 << 1.5 << "10.90247";
    // M2x0.4 GO: from the unrounded pitch diameter, 2.095 shows; from the
    // shown 1.746 it would be 2.096.
    QTest::newRow("M2x0.4 GO, preferred wire") << true << 1.745692 << 0.232 << 0.4 << "2.095492";
    // 10 − 1.515 × 1.5 + 3 × 0.866 = 10 − 2.2725 + 2.598 = 10.3255.
    QTest::newRow("M10x1.5 over the thread") << false << 10.0 << 0.866 << 1.5 << "10.3255";
    QTest::newRow("M36x4, second wire: a half") << false << 36.0 << 2.595 << 4.0 << "37.725";
    QTest::newRow("M56x5.5, preferred wire") << false << 56.0 << 3.177 << 5.5 << "57.1985";
    QTest::newRow("M56x5.5, second wire") << false << 56.0 << 3.287 << 5.5 << "57.5285";
}

// The strong types PitchDiameter and MajorDiameter pick the formula at compile time, and plainText
// shows the full unrounded result.
void TestMetricTables::threeWireForm() {
    QFETCH(bool, overPitchDiameter);
    QFETCH(double, diameter);
    QFETCH(double, wire);
    QFETCH(double, pitch);
    QFETCH(QString, m);
    const double value = overPitchDiameter ? metricThreeWireM(PitchDiameter{diameter}, Wire{wire}, Pitch{pitch})
                                           : metricThreeWireM(MajorDiameter{diameter}, Wire{wire}, Pitch{pitch});
    QCOMPARE(QString::fromStdString(plainText(value)), m);
}

// Band is the 1-based row of the expected table in gaugeTolerance, or 0 for no entry. The bound
// rows show the bands (0.024, 0.05], (0.05, 0.08], and so on up to (0.5, 0.67]. A NaN key matches
// no band.
void TestMetricTables::gaugeTolerance_data() {
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("band");  // 0: none
    QTest::newRow("0.03") << 0.03 << 1;
    QTest::newRow("0.071") << 0.071 << 2;
    QTest::newRow("0.14") << 0.14 << 4;
    QTest::newRow("0.56") << 0.56 << 7;
    QTest::newRow("0.02") << 0.02 << 0;
    QTest::newRow("0.7") << 0.7 << 0;
    // A key on a bound belongs to the band it closes.
    QTest::newRow("0.024") << 0.024 << 0;
    QTest::newRow("0.05") << 0.05 << 1;
    QTest::newRow("0.08") << 0.08 << 2;
    QTest::newRow("0.125") << 0.125 << 3;
    QTest::newRow("0.2") << 0.2 << 4;
    QTest::newRow("0.315") << 0.315 << 5;
    QTest::newRow("0.5") << 0.5 << 6;
    QTest::newRow("0.67") << 0.67 << 7;
    QTest::newRow("0.6700001") << 0.6700001 << 0;
    QTest::newRow("0.0240001") << 0.0240001 << 1;
    QTest::newRow("read back 0.200") << *readStrict("0.200") << 4;
    QTest::newRow("nan") << std::nan("") << 0;
}

// Z, T, W and W2 are compared exactly against a copy of the seven rows.
void TestMetricTables::gaugeTolerance() {
    QFETCH(double, key);
    QFETCH(int, band);
    // Z, T, W, W2 of bands 1..7.
    static const double rows[7][4] = {
        {0, 0.006, 0.008, 0.006},       {0.002, 0.007, 0.0095, 0.0075}, {0.006, 0.009, 0.0125, 0.0095},
        {0.012, 0.011, 0.0175, 0.0115}, {0.016, 0.014, 0.021, 0.015},   {0.024, 0.018, 0.027, 0.019},
        {0.032, 0.022, 0.033, 0.023},
    };
    // Qualified because inside this member the bare name gaugeTolerance would find the slot rather
    // than the free function.
    const auto g = quorvil::gaugeTolerance(key);
    QCOMPARE(g.has_value(), band != 0);
    if (g) {
        const double* r = rows[band - 1];
        QCOMPARE(g->Z, r[0]);
        QCOMPARE(g->T, r[1]);
        QCOMPARE(g->W, r[2]);
        QCOMPARE(g->W2, r[3]);
    }
}

QTEST_APPLESS_MAIN(TestMetricTables)
#include "tst_metrictables.moc"
