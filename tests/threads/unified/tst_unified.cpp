/*
 * Checks the unified thread calculations against fixed cases: the engagement length chosen by
 * thread count, the base tolerance and its refusal of a zero or negative diameter or count,
 * whether a pitch is too coarse for a class's limits, the wire table and the series texts. Each
 * data function adds rows that Qt Test feeds one by one, through QFETCH, to the test function of
 * the same name. The tolerance and pitch tests build their inputs from lengthOfEngagement, so a
 * change there shows up in three tests.
 */
#include <QTest>

#include <cmath>
#include <set>
#include <string>

#include "threads/unified/unified.h"

using namespace quorvil::unified;

// Lets ThreadClass be a column type of the data rows, as pitchTooCoarse_data adds it with
// addColumn.
Q_DECLARE_METATYPE(quorvil::unified::ThreadClass)

class TestUnified : public QObject {
    Q_OBJECT
private slots:
    void lengthOfEngagement_data();
    void lengthOfEngagement();
    void baseTolerance_data();
    void baseTolerance();
    void pitchTooCoarse_data();
    void pitchTooCoarse();
    void wireTable();
    void seriesTable();
};

void TestUnified::lengthOfEngagement_data() {
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("LE");
    const float D = 1.375f;
    // At 4 to 10 threads per inch the expected length is the diameter itself, 1.375.
    for (float n : {4.0f, 6.0f, 8.0f, 10.0f}) QTest::addRow("%g: D", double(n)) << n << D;
    // The named counts expect 9/n: 12 gives 0.75, 16 gives 0.5625, and 28 gives 0.3214 within the
    // closeness QCOMPARE allows for floats.
    QTest::newRow("12") << 12.0f << 0.75f;
    QTest::newRow("16") << 16.0f << 0.5625f;
    QTest::newRow("20") << 20.0f << 0.45f;
    QTest::newRow("28") << 28.0f << 0.321428f;
    QTest::newRow("32") << 32.0f << 0.28125f;
    // Counts without a row of their own, the fractional 4.5 included, expect 0.
    for (float n : {4.5f, 5.0f, 7.0f, 9.0f, 11.0f, 13.0f, 14.0f, 18.0f, 24.0f})
        QTest::addRow("%g: none", double(n)) << n << 0.0f;
}

void TestUnified::lengthOfEngagement() {
    QFETCH(float, n);
    QFETCH(float, LE);
    QCOMPARE(quorvil::unified::lengthOfEngagement(n, 1.375f), LE);
}

void TestUnified::baseTolerance_data() {
    QTest::addColumn<float>("D");
    QTest::addColumn<float>("n");
    QTest::addColumn<double>("T");  // 0: no value
    QTest::newRow("1-8") << 1.0f << 8.0f << 0.00675;
    QTest::newRow("1/4-20") << 0.25f << 20.0f << 0.0039870;
    QTest::newRow("1/2-13, no engagement length") << 0.5f << 13.0f << 0.0039036;
    QTest::newRow("1/2-12") << 0.5f << 12.0f << 0.0053514;
    QTest::newRow("D 0") << 0.0f << 8.0f << 0.0;
    QTest::newRow("D negative") << -1.0f << 8.0f << 0.0;
    QTest::newRow("n 0") << 1.0f << 0.0f << 0.0;
    QTest::newRow("n negative") << 1.0f << -8.0f << 0.0;
}

void TestUnified::baseTolerance() {
    QFETCH(float, D);
    QFETCH(float, n);
    QFETCH(double, T);
    // The tolerance is asked for with the engagement length of the same D and n; for 1/2-13 that
    // length is 0, yet a value still comes back.
    const auto t = quorvil::unified::baseTolerance(D, n, quorvil::unified::lengthOfEngagement(n, D));
    // A row's T of 0 means no value, so the function must return an empty optional there and a
    // value for every other row.
    QCOMPARE(t.has_value(), T != 0);
    // An absolute margin of 5e-8 absorbs float rounding; on failure the message shows the computed
    // value to 9 significant digits.
    if (t) QVERIFY2(std::abs(double(*t) - T) < 5e-8, qPrintable(QString::number(double(*t), 'g', 9)));
}

// A pitch too coarse for the diameter: some pitch or minor diameter, basic
// or a limit of the class, at or below 0.
void TestUnified::pitchTooCoarse_data() {
    QTest::addColumn<float>("D");
    QTest::addColumn<float>("n");
    QTest::addColumn<ThreadClass>("cls");
    QTest::addColumn<bool>("tooCoarse");
    QTest::newRow("1/4-4: minor diameter -1.211 mm") << 0.25f << 4.0f << ThreadClass::Two << true;
    QTest::newRow("1/4-5: minor diameter 0.3 mm") << 0.25f << 5.0f << ThreadClass::Two << false;
    QTest::newRow("1/4-20") << 0.25f << 20.0f << ThreadClass::One << false;
    QTest::newRow("1-8 3A") << 1.0f << 8.0f << ThreadClass::Three << false;
    // The basic minor diameter is 0.009 inch, but the internal minor
    // diameter's maximum lies below 0 (its tolerance turns negative).
    QTest::newRow("1.2-1: internal minor maximum") << 1.2f << 1.0f << ThreadClass::Two << true;
}

void TestUnified::pitchTooCoarse() {
    QFETCH(float, D);
    QFETCH(float, n);
    QFETCH(ThreadClass, cls);
    QFETCH(bool, tooCoarse);
    const auto T = quorvil::unified::baseTolerance(D, n, quorvil::unified::lengthOfEngagement(n, D));
    // Every row needs a base tolerance, since the class limits passed to pitchTooCoarse are built
    // from it.
    QVERIFY(T);
    QCOMPARE(quorvil::unified::pitchTooCoarse(D, n, limits(cls, D, n, *T)), tooCoarse);
}

void TestUnified::wireTable() {
    int rows = 0;
    // Scans 1 to 40 in half steps, 79 counts; 0.5 is exact in float, so the n == 9.0f comparison
    // below is exact too.
    for (float n = 1; n <= 40; n += 0.5f) {
        if (const auto w = wires(n)) {
            ++rows;
            // Only at 9 threads per inch is the second wire the smaller one.
            QCOMPARE(w->second < w->preferred, n == 9.0f);
        }
    }
    // Exactly 18 of the scanned counts have wires.
    QCOMPARE(rows, 18);
    QCOMPARE(wires(20)->preferred, 0.786);
    QCOMPARE(wires(4.5f)->second, 3.31);
    // 11 and 12 threads per inch share both wire sizes.
    QCOMPARE(wires(11)->preferred, wires(12)->preferred);
    QCOMPARE(wires(11)->second, wires(12)->second);
    QVERIFY(!wires(3));
    QVERIFY(!wires(2));
    QVERIFY(!wires(16.5f));
    // 4.75 lies off the half-step grid scanned above, so it is checked on its own.
    QVERIFY(!wires(4.75f));
}

void TestUnified::seriesTable() {
    // Duplicates collapse in the set, so 19 counts the different texts, fewer than the at least 34
    // sizes indexed below.
    std::set<std::string_view> distinct(kSeriesTexts.begin(), kSeriesTexts.end());
    QCOMPARE(distinct.size(), std::size_t(19));
    for (std::string_view t : kSeriesTexts) {
        QVERIFY(t.find('\n') == std::string_view::npos);
        QVERIFY(t.find("：") == std::string_view::npos);  // one-byte colons only
    }
    // No selection, or the last size selected: the text of the last size.
    QCOMPARE(seriesText(std::nullopt), kSeriesTexts[33]);
    QCOMPARE(seriesText(33), std::string_view("4UN.6UN.8UN.12UN.16UN"));
    QCOMPARE(seriesText(15), std::string_view("粗牙:5UNC.其它系列:6UN.8UN.12UN.16UN.20UN"));
    QCOMPARE(seriesText(0), std::string_view("粗牙:20UNC.细牙:28UNF.超细牙:32UNEF"));
}

// Runs without a QApplication, as none of these tests needs a widget.
QTEST_APPLESS_MAIN(TestUnified)
#include "tst_unified.moc"
