/*
 * Checks the spring design functions without a window. It covers rounding a coil count up onto a
 * fixed series, the contents of that series and of the diameter lists, and a full design from one
 * worked set of inputs. It also covers the inputs for which designSpring returns nothing, and the
 * order in which springMismatch reports inputs that make no spring. Both take their inputs as d,
 * D2, H1, s, F1, F2 and G.
 */
#include <QTest>

#include <array>
#include <cmath>
#include <limits>

#include "workshop/spring.h"

using namespace quorvil;

class TestSpring : public QObject {
    Q_OBJECT
private slots:
    void coilSeriesRounding_data();
    void coilSeriesRounding();
    void seriesAndLists();
    void workedExample();
    void withoutPreload();
    void noSpringWithoutDivisors_data();
    void noSpringWithoutDivisors();
    void noSpringBeyondSinglePrecision();
    void mismatch_data();
    void mismatch();
};

void TestSpring::coilSeriesRounding_data() {
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("rounded");

    // Values between series members round up, never to the nearest: 3.857 goes to 4, not to 3.75.
    QTest::newRow("3.857 up to 4") << 3.857f << 4.0f;
    QTest::newRow("4 stays") << 4.0f << 4.0f;
    // 11 is not in the series, so 10.7 passes 10.5 and lands on 11.5.
    QTest::newRow("10.7 skips 11") << 10.7f << 11.5f;
    QTest::newRow("14.8") << 14.8f << 15.0f;
    // 15.5 is not in the series either; after 15 the next value is 16.
    QTest::newRow("15.2 skips 15.5") << 15.2f << 16.0f;
    // After 16 the series jumps to 18.
    QTest::newRow("16.1 skips 17") << 16.1f << 18.0f;
    QTest::newRow("29") << 29.0f << 30.0f;
    QTest::newRow("30 stays") << 30.0f << 30.0f;
    // Anything above 0 and below the first value 2 rises to 2, however small.
    QTest::newRow("0.5 up to 2") << 0.5f << 2.0f;
    QTest::newRow("just above 0") << 1e-30f << 2.0f;
    // 0, negative counts and counts above the last value 30 come back unchanged.
    QTest::newRow("0 stays") << 0.0f << 0.0f;
    QTest::newRow("31 stays") << 31.0f << 31.0f;
    QTest::newRow("-3 stays") << -3.0f << -3.0f;
    // No tolerance: even the next float above 2 rounds up to 2.25.
    QTest::newRow("2.0000002 up to 2.25") << std::nextafter(2.0f, 3.0f) << 2.25f;
    QTest::newRow("just below 2.25") << std::nextafter(2.25f, 0.0f) << 2.25f;
}

void TestSpring::coilSeriesRounding() {
    QFETCH(float, n);
    QFETCH(float, rounded);
    QCOMPARE(roundToCoilSeries(n), rounded);
}

// The series value by value; every value stays, and everything between two
// values goes to the upper one.
void TestSpring::seriesAndLists() {
    // clang-format off
    const std::array<float, 36> series = {
        2.0f,  2.25f, 2.5f,  2.75f, 3.0f,  3.25f, 3.5f,  3.75f, 4.0f,
        4.25f, 4.5f,  4.75f, 5.0f,  5.5f,  6.0f,  6.5f,  7.0f,  7.5f,
        8.0f,  8.5f,  9.0f,  9.5f,  10.0f, 10.5f, 11.5f, 12.5f, 13.5f,
        14.5f, 15.0f, 16.0f, 18.0f, 20.0f, 22.0f, 25.0f, 28.0f, 30.0f};
    // clang-format on
    for (std::size_t i = 0; i < series.size(); ++i) {
        // The floats are compared with ==, so each stored value must be exactly the listed one;
        // the message names the index.
        QVERIFY2(kCoilSeries[i] == series[i],
                 qPrintable(
                     QStringLiteral("value %1: %2, not %3").arg(i).arg(double(kCoilSeries[i])).arg(double(series[i]))));
        QCOMPARE(roundToCoilSeries(series[i]), series[i]);
        // The midpoint between two neighbours must go to the upper one, so up-rounding holds at
        // every gap.
        if (i > 0) QCOMPARE(roundToCoilSeries((series[i - 1] + series[i]) / 2), series[i]);
    }
    // 11, 15.5 and 17 are absent from the series, so rounding must move them.
    for (float gap : {11.0f, 15.5f, 17.0f}) QVERIFY(roundToCoilSeries(gap) != gap);

    // Both lists hold the same label text at one index (26 and 38) in place of a number, and each
    // ends with its largest value.
    QCOMPARE(kSpringWireDiameters[26], std::string_view("第二系列"));
    QCOMPARE(kSpringMeanDiameters[38], std::string_view("第二系列"));
    QCOMPARE(kSpringWireDiameters.back(), std::string_view("18"));
    QCOMPARE(kSpringMeanDiameters.back(), std::string_view("115"));
}

void TestSpring::workedExample() {
    // The deflection under F2 is f2 = s × F2 / (F2 − F1) = 10 × 400 / 200 = 20, and the values
    // below build on it.
    const auto s = designSpring({4, 32, 60, 10, 200, 400, 79});
    QVERIFY(s);
    // D2 / d = 32 / 4.
    QCOMPARE(s->index, 8.0f);
    // 3.857 matches 79000 × 4⁴ × 20 / (8 × 400 × 32³).
    QCOMPARE(s->activeCoils, 4.0f);  // 3.857 on the series
    // Two more coils than the active ones: 4 + 2.
    QCOMPARE(s->totalCoils, 6.0f);
    // H0 = f2 − s + H1 = 20 − 10 + 60.
    QCOMPARE(s->freeHeight, 70.0f);
    // (H0 − 1.5 × d) / n = (70 − 6) / 4.
    QCOMPARE(s->pitch, 16.0f);
    // The angle of the slope 16 / (3.14 * 32), in degrees with pi 3.1415
    // (with the true pi it would be 9.047572), to the last single digit.
    QCOMPARE(s->helixAngle, 9.047839f);
    // Matches 3.14 × 32 × 6 / cos 9.0478° = 602.88 / 0.98756 ≈ 610.48.
    QCOMPARE(s->length, 610.47546f);
    // H0 / D2 = 70 / 32.
    QCOMPARE(s->slenderness, 2.1875f);
    // D2 + d.
    QCOMPARE(s->outerDiameter, 36.0f);
    // H1 − s = 60 − 10.
    QCOMPARE(s->maxLoadHeight, 50.0f);
    // (total coils − 0.5) × d = 5.5 × 4, the same rule that gives 3.5 × 4 below.
    QCOMPARE(s->solidHeight, 22.0f);
    // (H0 − solid height) / f2 × F2 = (70 − 22) / 20 × 400.
    QCOMPARE(s->solidLoad, 960.0f);
}

// A spring fitted at its free length, without preload (F1 = 0): the
// deflection under F2 is the whole stroke, and the free height the
// installed height.
void TestSpring::withoutPreload() {
    // With F1 = 0, f2 = s = 10, half the worked example's 20, so the 3.857 coils halve to 1.929.
    const auto s = designSpring({4, 32, 60, 10, 0, 400, 79});
    QVERIFY(s);
    QCOMPARE(s->activeCoils, 2.0f);  // 1.929 on the series
    QCOMPARE(s->totalCoils, 4.0f);
    QCOMPARE(s->freeHeight, 60.0f);  // H0 = f2 - s + H1 with f2 = s
    QCOMPARE(s->pitch, 27.0f);       // (60 - 1.5 * 4) / 2
    QCOMPARE(s->maxLoadHeight, 50.0f);
    QCOMPARE(s->solidHeight, 14.0f);  // 3.5 * 4
    QCOMPARE(s->solidLoad, 1840.0f);  // (60 - 14) / 10 * 400
    QCOMPARE(s->slenderness, 1.875f);
    // Zero preload is not a mismatch.
    QCOMPARE(int(springMismatch({4, 32, 60, 10, 0, 400, 79})), int(SpringMismatch::None));
}

void TestSpring::noSpringWithoutDivisors_data() {
    QTest::addColumn<float>("d");
    QTest::addColumn<float>("D2");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("F1");
    QTest::addColumn<float>("F2");
    QTest::addColumn<float>("G");

    const float inf = std::numeric_limits<float>::infinity();
    // Each row zeroes one quantity the design divides by: d, D2, s, F2 − F1, F2 and G.
    QTest::newRow("d 0") << 0.0f << 32.0f << 10.0f << 200.0f << 400.0f << 79.0f;
    QTest::newRow("D2 0") << 4.0f << 0.0f << 10.0f << 200.0f << 400.0f << 79.0f;
    QTest::newRow("s 0") << 4.0f << 32.0f << 0.0f << 200.0f << 400.0f << 79.0f;
    QTest::newRow("F1 = F2") << 4.0f << 32.0f << 10.0f << 400.0f << 400.0f << 79.0f;
    QTest::newRow("F2 0") << 4.0f << 32.0f << 10.0f << 200.0f << 0.0f << 79.0f;
    QTest::newRow("G 0") << 4.0f << 32.0f << 10.0f << 200.0f << 400.0f << 0.0f;
    // All zeros, as in boxes never typed into.
    QTest::newRow("fresh window") << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f;
    // Every input fits a float, but the results computed from them do not.
    QTest::newRow("beyond single precision") << 4.0f << 32.0f << 1e-30f << 200.0f << 3e38f << 79.0f;
    // An infinite load must give no spring rather than infinite results.
    QTest::newRow("infinite input") << 4.0f << 32.0f << 10.0f << 200.0f << inf << 79.0f;
}

void TestSpring::noSpringWithoutDivisors() {
    QFETCH(float, d);
    QFETCH(float, D2);
    QFETCH(float, s);
    QFETCH(float, F1);
    QFETCH(float, F2);
    QFETCH(float, G);
    // H1 stays at 60; only the row's quantities vary.
    QVERIFY(!designSpring({d, D2, 60, s, F1, F2, G}));
}

// Every input fits single precision, but the solid load of a spring
// installed 3e38 mm high (about 6e39 N) does not.
void TestSpring::noSpringBeyondSinglePrecision() {
    // The worked example succeeds, so the refusal below comes from H1 alone.
    QVERIFY(designSpring({4, 32, 60, 10, 200, 400, 79}));
    // H0 ≈ 3e38 + 10, and (H0 − 22) / 20 × 400 ≈ 6e39, above the float maximum of about 3.4e38.
    QVERIFY(!designSpring({4, 32, 3e38f, 10, 200, 400, 79}));
}

// Inputs each above 0 that together make no spring; the first fault in
// the order wire, stroke, loads. The worked example has none.
void TestSpring::mismatch_data() {
    // clang-format off
    QTest::addColumn<float>("d");
    QTest::addColumn<float>("D2");
    QTest::addColumn<float>("H1");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("F1");
    QTest::addColumn<float>("F2");
    // The expected SpringMismatch is stored and compared as an int.
    QTest::addColumn<int>("fault");
    using M = SpringMismatch;
    QTest::newRow("worked example") << 4.0f << 32.0f << 60.0f << 10.0f << 200.0f << 400.0f << int(M::None);
    // The wire only has to be thinner than D2, by any margin.
    QTest::newRow("wire just below the coil") << 31.9f << 32.0f << 60.0f << 10.0f << 200.0f << 400.0f << int(M::None);
    // Equal d and D2 already counts as a fault.
    QTest::newRow("wire as thick as the coil")
        << 32.0f << 32.0f << 60.0f << 10.0f << 200.0f << 400.0f << int(M::WireNotBelowCoil);
    // The wire and the stroke (70 against H1 of 60) are both wrong; the wire is reported because
    // it comes first.
    QTest::newRow("wire thicker, stroke too") << 40.0f << 32.0f << 60.0f << 70.0f << 200.0f << 400.0f
                                              << int(M::WireNotBelowCoil);
    // s equal to H1 leaves a loaded height of 0, which counts as a fault.
    QTest::newRow("stroke to a height of 0")
        << 4.0f << 32.0f << 60.0f << 60.0f << 200.0f << 400.0f << int(M::StrokeNotBelowInstalled);
    // F2 must be strictly above F1.
    QTest::newRow("equal loads") << 4.0f << 32.0f << 60.0f << 10.0f << 400.0f << 400.0f
                                 << int(M::MaxLoadNotAboveMin);
    QTest::newRow("F1 above F2") << 4.0f << 32.0f << 60.0f << 10.0f << 600.0f << 400.0f
                                 << int(M::MaxLoadNotAboveMin);
    // clang-format on
}

void TestSpring::mismatch() {
    QFETCH(float, d);
    QFETCH(float, D2);
    QFETCH(float, H1);
    QFETCH(float, s);
    QFETCH(float, F1);
    QFETCH(float, F2);
    QFETCH(int, fault);
    // G stays at the worked example's 79 in every row.
    QCOMPARE(int(springMismatch({d, D2, H1, s, F1, F2, 79})), fault);
}

QTEST_APPLESS_MAIN(TestSpring)
#include "tst_spring.moc"
