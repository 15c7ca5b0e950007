/*
 * Checks the bolt calculations and the cylinder drawing. The working load and the two minor
 * diameters are checked against a worked example and against inputs that must leave no answer. The
 * lines of cylinderSketch() are checked by place, colour and count, and for staying clear of the
 * frame's edges and its two labels. Each slot builds its own values, so the slots share no state
 * and can run in any order.
 */
#include <QLine>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "workshop/bolt.h"
#include "workshop/cylindersketch.h"

using namespace quorvil;

// Each private slot is one QTest test; sketchShowsItsParts_data feeds sketchShowsItsParts one row
// per drawn part.
class TestBolt : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void noDiameterWithoutDivisorOrRoot();
    void sketchShowsItsParts_data();
    void sketchShowsItsParts();
    void sketchStaysInItsFrame();
};

void TestBolt::workedExample() {
    // The load comes back as an optional, so its presence is checked before the exact value 3925
    // is compared.
    const auto f = boltWorkingLoad(1, 200, 8);
    QVERIFY(f);
    QCOMPARE(*f, 3925.0);
    // The static diameter takes the load just checked, and it must land within 1e-4 of 10.1569.
    const auto d1 = staticMinorDiameter(*f, 0.3, 1.6, 360);
    QVERIFY(d1 && std::abs(*d1 - 10.1569) < 1e-4);
    // Only the sum of the two coefficients counts.
    QCOMPARE(staticMinorDiameter(*f, 0.9, 1.0, 360), d1);
    const auto fatigue = fatigueMinorDiameter(*f, 0.3, 3.9, 1.0, 230);
    QVERIFY(fatigue && std::abs(*fatigue - 6.1767) < 1e-4);
}

void TestBolt::noDiameterWithoutDivisorOrRoot() {
    // Every call here must return an empty optional rather than a number. The cases are a zero
    // count or strength, a product of 1e308 by 1e308 beyond the largest double, negative inputs,
    // and a strength of 1e-320, small enough that 3925 divided by it exceeds the largest double.
    QVERIFY(!boltWorkingLoad(1, 200, 0));
    QVERIFY(!boltWorkingLoad(1e308, 1e308, 1));
    QVERIFY(!staticMinorDiameter(3925, 0.3, 1.6, 0));
    QVERIFY(!staticMinorDiameter(-3925, 0.3, 1.6, 360));  // negative pressure
    QVERIFY(!staticMinorDiameter(3925, 0.3, -1.6, 360));  // coefficient sum below 0
    QVERIFY(!staticMinorDiameter(3925, 0.3, 1.6, 1e-320));
    QVERIFY(!fatigueMinorDiameter(3925, 0.3, 3.9, 0, 230));
    QVERIFY(!fatigueMinorDiameter(3925, 0.3, 3.9, 1, 0));
    QVERIFY(!fatigueMinorDiameter(3925, -0.3, 3.9, 1, 230));
    // A zero load is not refused: it gives a diameter of exactly 0.
    QCOMPARE(staticMinorDiameter(0, 0.3, 1.6, 360), std::optional<double>(0.0));
}

// Parts of the drawing, each a line in twips of the frame (either way
// round), in its colour: black, or the grey pen (128, 128, 128) for centre
// lines.
void TestBolt::sketchShowsItsParts_data() {
    // Each row names a part; the QLine holds its two endpoints, and rgb holds its colour as
    // 0xRRGGBB, where 0x808080 is the grey pen.
    QTest::addColumn<QLine>("line");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("cover, top edge") << QLine(300, 600, 3000, 600) << 0x000000u;
    QTest::newRow("cover, left edge") << QLine(300, 600, 300, 900) << 0x000000u;
    QTest::newRow("boss, left side") << QLine(930, 900, 930, 1100) << 0x000000u;
    QTest::newRow("boss, bottom") << QLine(930, 1100, 2370, 1100) << 0x000000u;
    QTest::newRow("gasket, left") << QLine(300, 930, 900, 930) << 0x000000u;
    QTest::newRow("gasket, right") << QLine(2400, 930, 3000, 930) << 0x000000u;
    QTest::newRow("flange, bottom left") << QLine(300, 1230, 600, 1230) << 0x000000u;
    QTest::newRow("wall, left outside") << QLine(600, 1230, 600, 2550) << 0x000000u;
    QTest::newRow("bore, left") << QLine(900, 930, 900, 2550) << 0x000000u;
    QTest::newRow("bore, right") << QLine(2400, 930, 2400, 2550) << 0x000000u;
    QTest::newRow("wall, right end") << QLine(2400, 2550, 2700, 2550) << 0x000000u;
    QTest::newRow("left wall, top hatch") << QLine(600, 1560, 900, 1260) << 0x000000u;
    QTest::newRow("right wall, top hatch") << QLine(2700, 1260, 2400, 1560) << 0x000000u;
    QTest::newRow("O-ring, top") << QLine(940, 960, 1000, 960) << 0x000000u;
    QTest::newRow("O-ring, right") << QLine(1000, 960, 1000, 1020) << 0x000000u;
    QTest::newRow("O-ring, bottom") << QLine(940, 1020, 1000, 1020) << 0x000000u;
    QTest::newRow("O-ring, left") << QLine(940, 960, 940, 1020) << 0x000000u;
    QTest::newRow("leader, O-ring to its label") << QLine(1000, 1020, 1170, 1440) << 0x000000u;
    QTest::newRow("leader, joint to the gasket label") << QLine(2550, 915, 2220, 1920) << 0x000000u;
    QTest::newRow("left bolt, head") << QLine(330, 480, 570, 480) << 0x000000u;
    QTest::newRow("left bolt, shank") << QLine(390, 600, 390, 1230) << 0x000000u;
    QTest::newRow("left bolt, nut") << QLine(330, 1350, 570, 1350) << 0x000000u;
    QTest::newRow("right bolt, head") << QLine(2730, 480, 2970, 480) << 0x000000u;
    QTest::newRow("right bolt, end out of the nut") << QLine(2790, 1440, 2910, 1440) << 0x000000u;
    QTest::newRow("left bolt, centre line over the joint") << QLine(450, 380, 450, 900) << 0x808080u;
    QTest::newRow("right bolt, centre line under the joint") << QLine(2850, 960, 2850, 1540) << 0x808080u;
    QTest::newRow("cylinder centre line, top") << QLine(1650, 450, 1650, 1000) << 0x808080u;
    QTest::newRow("cylinder centre line, down to the labels") << QLine(1650, 1060, 1650, 1380) << 0x808080u;
    QTest::newRow("cylinder centre line, below the labels") << QLine(1650, 2175, 1650, 2650) << 0x808080u;
}

void TestBolt::sketchShowsItsParts() {
    QFETCH(QLine, line);
    QFETCH(uint, rgb);
    const Sketch s = cylinderSketch();
    // find_if stops at the first drawn line matching in either direction, so the colour compared
    // is that line's; a row with no match fails at the QVERIFY below.
    const auto found = std::find_if(s.begin(), s.end(), [&](const SketchLine& l) {
        const QLine drawn(l.x1, l.y1, l.x2, l.y2);
        return drawn == line || drawn == QLine(line.p2(), line.p1());
    });
    QVERIFY(found != s.end());
    QCOMPARE(uint(found->rgb), rgb);
}

// The drawing has its 71 lines inside the frame (3300 x 2700 twips, below its
// caption), and none runs through the labels "O"形圈 (1110, 1440, 780 x 255)
// and 密封垫片 (1320, 1860, 900 x 255): the leaders end at their edges and the
// centre line stops short of them.
void TestBolt::sketchStaysInItsFrame() {
    const Sketch s = cylinderSketch();
    // The exact count catches an extra or a lost line that no per-part row would notice.
    QCOMPARE(s.size(), std::size_t(71));
    const QRect labels[] = {{1110, 1440, 780, 255}, {1320, 1860, 900, 255}};
    for (const SketchLine& l : s) {
        const QString where = QStringLiteral("%1,%2 to %3,%4").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
        // Endpoints must lie strictly inside the frame: x from 1 to 3299 and y from 301 to 2699,
        // so nothing lies on an edge or in the 300 twips of the caption.
        for (int x : {l.x1, l.x2}) QVERIFY2(x > 0 && x < 3300, qPrintable(where));
        for (int y : {l.y1, l.y2}) QVERIFY2(y > 300 && y < 2700, qPrintable(where));
        // 101 evenly spaced points from end to end are tested, so a line crossing a label between
        // its ends is caught, and not just one whose endpoints fall in it.
        for (int i = 0; i <= 100; ++i) {
            const double x = l.x1 + (l.x2 - l.x1) * i / 100.0, y = l.y1 + (l.y2 - l.y1) * i / 100.0;
            for (const QRect& r : labels) {
                // Inside, not on the edge (QRect's right() is one short).
                const bool inside = x > r.left() && x < r.left() + r.width() && y > r.top() && y < r.top() + r.height();
                // Worked case: the gasket leader ends at (2220, 1920), where x equals 1320 + 900,
                // the label's right edge, so the strict test leaves it outside; the O-ring leader
                // ends at y = 1440, the top of its label.
                QVERIFY2(!inside, qPrintable(where));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestBolt)
#include "tst_bolt.moc"
