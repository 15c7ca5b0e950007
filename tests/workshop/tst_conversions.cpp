/*
 * Checks the workshop unit conversions. A mixed inch fraction becomes inches and millimetres, and
 * decimal degrees are split into degrees, minutes and seconds and then joined back. Each
 * conversion is also checked to return no value when its result would overflow. The _data slots
 * give expected results as numbers or text for their paired slots to fetch and compare.
 * dmsBackToDegrees_data calls dmsOfDegrees itself, so each split is fed back through degreesOfDms.
 */
#include <QTest>

#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "workshop/conversions.h"

using namespace quorvil;

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    void inchFraction_data();
    void inchFraction();
    void degreesToDms_data();
    void degreesToDms();
    void dmsBackToDegrees_data();
    void dmsBackToDegrees();
    void noAnswerForOverflow();
};

void TestConversions::inchFraction_data() {
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("denominator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("inches");
    QTest::addColumn<QString>("mm");  // as the window's box shows it

    // 5/16 is exactly 0.3125 in; times 25.4 that is 7.9375 mm, shown with three decimals as 7.938.
    QTest::newRow("exact fraction") << 0.0 << 5.0 << 16.0 << true << 0.3125 << "7.938";
    QTest::newRow("1-2/3") << 1.0 << 2.0 << 3.0 << true << 5.0 / 3 << "42.333";
    // A zero numerator adds nothing whatever its denominator, so the size is the whole part alone:
    // 2 in gives 50.800 mm.
    QTest::newRow("zero numerator over 0") << 2.0 << 0.0 << 0.0 << true << 2.0 << "50.800";
    QTest::newRow("zero numerator over anything") << 2.0 << 0.0 << -0.00001 << true << 2.0 << "50.800";
    QTest::newRow("numerator over 0") << 1.0 << 1.0 << 0.0 << false << 0.0 << "";
    // 1 / -0.00001 gives -100000 in, a finite number that is accepted, and times 25.4 that is
    // -2540000 mm.
    QTest::newRow("tiny denominator is a number") << 0.0 << 1.0 << -0.00001 << true << -100000.0 << "-2540000.000";
    // 1e308 / 1e-308 exceeds the largest double; in the next row the inches are finite, but 1e308
    // × 25.4 mm is not.
    QTest::newRow("overflow") << 0.0 << 1e308 << 1e-308 << false << 0.0 << "";
    QTest::newRow("millimetres overflow") << 1e308 << 0.0 << 0.0 << false << 0.0 << "";
}

void TestConversions::inchFraction() {
    QFETCH(double, whole);
    QFETCH(double, numerator);
    QFETCH(double, denominator);
    QFETCH(bool, valid);
    QFETCH(double, inches);
    QFETCH(QString, mm);
    const auto r = mixedFractionSize(whole, numerator, denominator);
    // bool(r) tells whether the optional holds a value; refused rows stop here, having no inches
    // to compare.
    QCOMPARE(bool(r), valid);
    if (!valid) return;
    QCOMPARE(r->inches, inches);
    QCOMPARE(QString::fromStdString(formatPattern(r->millimetres, Pattern::Fixed3)), mm);
}

// Seconds to three decimals, half away from zero, with the carries.
void TestConversions::degreesToDms_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("dms");  // plain texts "D M S"

    QTest::newRow("30.5") << 30.5 << "30 30 0";
    // 2.3 - 2 is stored just under 0.3, so the minutes come out as 17 and the seconds as nearly
    // 60; these round to 60.000 and carry into 18 minutes and 0 seconds.
    QTest::newRow("2.3 carries 60 seconds") << 2.3 << "2 18 0";
    QTest::newRow("45.51") << 45.51 << "45 30 36";
    // 0.08555 degree is 5.133 minutes; the remaining 0.133 minute is 7.98 seconds, written without
    // trailing zeros.
    QTest::newRow("8.08555") << 8.08555 << "8 5 7.98";
    // A negative angle: its magnitude split, the sign in front.
    QTest::newRow("negative") << -8.08555 << "-8 5 7.98";
    QTest::newRow("-7.63") << -7.63 << "-7 37 48";
    QTest::newRow("negative below a degree") << -0.5 << "-0 30 0";
    // The magnitude 0.9999999 degree is 59.999994 minutes; its 59.99964 seconds round to 60.000
    // and carry through the minutes into 10 degrees.
    QTest::newRow("negative carry into the degree") << -9.9999999 << "-10 0 0";
    // The magnitude rounds to zero seconds, and the sign goes with it, unlike -0.5, which keeps
    // its -0.
    QTest::newRow("negative rounding to nothing") << -1e-9 << "0 0 0";
    QTest::newRow("carry into the degree") << 9.9999999 << "10 0 0";
    QTest::newRow("half a thousandth rounds up") << 1.0 / 7200000 * 5 << "0 0 0.003";  // 0.0025 s
    QTest::newRow("whole") << -3.0 << "-3 0 0";
}

void TestConversions::degreesToDms() {
    QFETCH(double, x);
    QFETCH(QString, dms);
    const auto r = dmsOfDegrees(x);
    QVERIFY(r);
    // dmsDegreesText carries the sign, -0 included; minutes and seconds are written as plain
    // numbers, for example 0 rather than 0.000.
    const QString got =
        QString::fromStdString(dmsDegreesText(*r) + " " + plainText(r->minutes) + " " + plainText(r->seconds));
    QCOMPARE(got, dms);
}

// What the split writes reads back as the angle it came from, the sign in
// front of the degrees standing for the whole angle (-0 for -0.5 too);
// minutes against positive degrees count as typed.
void TestConversions::dmsBackToDegrees_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("degrees");

    QTest::newRow("8 5 8") << 8.0 << 5.0 << 8.0 << (8 + 5.0 / 60) + 8.0 / 3600;
    QTest::newRow("-7 37 48") << -7.0 << 37.0 << 48.0 << (-7 - 37.0 / 60) - 48.0 / 3600;
    // -0.0 keeps its sign bit, so the 30 minutes are subtracted, giving -0.5.
    QTest::newRow("-0 30 0") << -0.0 << 30.0 << 0.0 << -0.5;
    // Against positive degrees the minutes are added as typed, so -30 minutes gives 1 - 0.5 = 0.5.
    QTest::newRow("1 -30 0") << 1.0 << -30.0 << 0.0 << 0.5;
    for (const double x : {-7.63, -8.08555, -0.5, -123.456789}) {
        const auto r = dmsOfDegrees(x);
        // The split's negative flag is put back on the degrees, the form these rows read, while
        // its minutes and seconds stay positive.
        QTest::addRow("split of %g", x) << (r->negative ? -r->degrees : r->degrees) << r->minutes << r->seconds << x;
    }
}

void TestConversions::dmsBackToDegrees() {
    QFETCH(double, d);
    QFETCH(double, m);
    QFETCH(double, s);
    QFETCH(double, degrees);
    const auto r = degreesOfDms(d, m, s);
    QVERIFY(r);
    // The seconds of a split are rounded to thousandths.
    QVERIFY2(std::abs(*r - degrees) < 1e-6, qPrintable(QString::number(*r, 'g', 17)));
}

void TestConversions::noAnswerForOverflow() {
    // 1.79e308 plus 1.79e308 / 60 is about 1.82e308, past the largest double of about 1.798e308.
    QVERIFY(!degreesOfDms(1.79e308, 1.79e308, 0));
    QVERIFY(!radiansOfDegrees(1e308));
    // 1e307 radians is about 5.7e308 degrees, beyond the largest double.
    QVERIFY(!degreesOfRadians(1e307));
    QVERIFY(!inchRangeMillimetres(1e308, 1e308));
    // An infinite angle has no split.
    QVERIFY(!dmsOfDegrees(std::numeric_limits<double>::infinity()));
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
