// A window on one printed page: at its screen size where it fits, else
// scaled down keeping its proportions, turned to landscape only where that
// shows it larger.
#include <QTest>

#include <cmath>

#include "common/pagefit.h"

using namespace quorvil;

class TestPageFit : public QObject {
    Q_OBJECT
private slots:
    void pointsOfScreenPixels();
    void fit_data();
    void fit();
    void scaleWithoutRoom();
};

void TestPageFit::pointsOfScreenPixels() {
    const Extent p = pointsOfPixels({96, 48}, 96);
    QCOMPARE(p.width, 72.0);
    QCOMPARE(p.height, 36.0);
    QCOMPARE(pointsOfPixels({803, 515}, 192).width, 803 * 72.0 / 192);
}

namespace {
// A4 (595.28 × 841.89 pt) with 10 mm margins all round, upright.
constexpr double kA4w = 595.28 - 2 * 28.35, kA4h = 841.89 - 2 * 28.35;
}  // namespace

void TestPageFit::fit_data() {
    QTest::addColumn<double>("w");  // screen pixels
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("areaW");  // printable area upright, points
    QTest::addColumn<double>("areaH");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("scale");
    // clang-format off
    QTest::newRow("fits upright")                << 400.0  << 300.0  << 96.0  << kA4w  << kA4h  << false << 1.0;
    // The widest window, 803 × 515 px (602.25 × 386.25 pt): cut by 64 pt
    // upright, whole at its screen size turned.
    QTest::newRow("wide window turned")          << 803.0  << 515.0  << 96.0  << kA4w  << kA4h  << true  << 1.0;
    QTest::newRow("wide, turned and scaled")     << 2000.0 << 800.0  << 96.0  << kA4w  << kA4h  << true  << kA4h / 1500;
    QTest::newRow("tall, scaled by its height")  << 600.0  << 1200.0 << 96.0  << kA4w  << kA4h  << false << kA4h / 900;
    QTest::newRow("tall and wide, upright wins") << 1000.0 << 1400.0 << 72.0  << 500.0 << 800.0 << false << 0.5;
    QTest::newRow("square, no gain turned")      << 1000.0 << 1000.0 << 72.0  << 500.0 << 800.0 << false << 0.5;
    QTest::newRow("fits either way: upright")    << 700.0  << 400.0  << 96.0  << 800.0 << 900.0 << false << 1.0;
    QTest::newRow("exactly the width")           << 559.0  << 300.0  << 72.0  << 559.0 << 800.0 << false << 1.0;
    QTest::newRow("never scaled up")             << 10.0   << 10.0   << 96.0  << kA4w  << kA4h  << false << 1.0;
    QTest::newRow("fine screen: smaller")        << 803.0  << 515.0  << 192.0 << kA4w  << kA4h  << false << 1.0;
    QTest::newRow("empty image")                 << 0.0    << 0.0    << 96.0  << kA4w  << kA4h  << false << 1.0;
    // clang-format on
}

void TestPageFit::fit() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, dpi);
    QFETCH(double, areaW);
    QFETCH(double, areaH);
    QFETCH(bool, landscape);
    QFETCH(double, scale);
    const Extent image = pointsOfPixels({w, h}, dpi);
    const PageFit fit = fitOnPage(image, {areaW, areaH});
    QCOMPARE(fit.landscape, landscape);
    QVERIFY2(std::abs(fit.scale - scale) <= 1e-12 * scale, qPrintable(QString::number(fit.scale, 'g', 17)));
    // What is printed lies inside the printable area of the page as turned.
    const Extent area = landscape ? Extent{areaH, areaW} : Extent{areaW, areaH};
    QVERIFY(image.width * fit.scale <= area.width * (1 + 1e-12));
    QVERIFY(image.height * fit.scale <= area.height * (1 + 1e-12));
    QCOMPARE(scaleToFit(image, area), fit.scale);
}

// A page without room gives a scale of 0, never a negative one.
void TestPageFit::scaleWithoutRoom() {
    QCOMPARE(scaleToFit({100, 100}, {0, 500}), 0.0);
    QCOMPARE(scaleToFit({100, 100}, {-5, 500}), 0.0);
}

QTEST_APPLESS_MAIN(TestPageFit)
#include "tst_pagefit.moc"
