/*
 * Drives the Form6 conversion window by typing into boxes by object name, pressing buttons, and
 * comparing results as "box=text" strings. Each data row fills one frame's inputs and presses that
 * frame's button. The checks then require several things of every frame. Only that frame's results
 * may change. A refused press must leave no earlier result behind. Each clear button empties only
 * its own boxes. Enter and the default button follow the focused frame.
 */
#include <QPushButton>

#include "common/ui/refusal.h"
#include "uitest.h"
#include "windowtest.h"
#include "workshop/Form6.h"

namespace {

// Every text box the window holds, inputs and results alike. Decoy filling, the opening check and
// the whole-window snapshots all use it, so a box left out here escapes those checks.
const QStringList kBoxes = {"Text1000", "text3000", "text4000", "Text2000", "Text1", "qzv1", "qzv2", "qzv3", "qzv4",
                            "qzv5",     "qzv6",     "qzv7",     "qzv8",     "c1",    "c2",   "c3",   "c44",  "c440",
                            "c10",      "c20",      "c30",      "qzv55",    "qzv66", "x1",   "x2"};

}  // namespace

class TestForm6 : public quorvil::test::WindowTest<Form6> {
    Q_OBJECT
private slots:
    void opensEmpty();
    void conversions_data();
    void conversions();
    void refusedPressesShowNoEarlierResult();
    void clearButtonsEmptyTheirOwnFrame();
    void enterConvertsInItsOwnFrame();
};

void TestForm6::opensEmpty() {
    QCOMPARE(w->windowTitle(), QStringLiteral("18.公英制、角度转换"));
    for (const QString& n : kBoxes) {
        QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
        QCOMPARE(p.box(n)->alignment(), Qt::AlignCenter);
    }
    // The numerator sits higher than the denominator.
    QVERIFY(p.box("text3000")->y() < p.box("text4000")->y());
}

void TestForm6::conversions_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");

    const QString fraction = "Command1000";
    // 1 + 2/3 = 1.6667 inch shows as 1.667 in Text1, and 1.6667 × 25.4 = 42.333 mm in Text2000,
    // both to three decimals.
    QTest::newRow("1-2/3 inch") << QStringList{"Text1000=1", "text3000=2", "text4000=3"} << fraction
                                << QStringList{"Text2000=42.333", "Text1=1.667"};
    QTest::newRow("3/8 inch") << QStringList{"Text1000=0", "text3000=3", "text4000=8"} << fraction
                              << QStringList{"Text2000=9.525", "Text1=0.375"};
    QTest::newRow("2-0/1 inch") << QStringList{"Text1000=2", "text3000=0", "text4000=1"} << fraction
                                << QStringList{"Text2000=50.800", "Text1=2.000"};
    // A zero numerator over a zero denominator adds no fraction, so 2-0/0 gives the same 2 inch as
    // 2-0/1.
    QTest::newRow("2-0/0 inch") << QStringList{"Text1000=2", "text3000=0", "text4000=0"} << fraction
                                << QStringList{"Text2000=50.800", "Text1=2.000"};
    // Empty parts of the entry count as 0.
    QTest::newRow("2 inch, fraction empty") << QStringList{"Text1000=2", "text3000=", "text4000="} << fraction
                                            << QStringList{"Text2000=50.800", "Text1=2.000"};
    // Only the numerator is empty here; over a denominator of 1 it adds nothing.
    QTest::newRow("2 inch, numerator empty") << QStringList{"Text1000=2", "text3000=", "text4000=1"} << fraction
                                             << QStringList{"Text2000=50.800", "Text1=2.000"};
    // 3/8 = 0.375 and 0.375 × 25.4 = 9.525; the empty whole adds 0.
    QTest::newRow("3/8 inch, whole empty") << QStringList{"Text1000=", "text3000=3", "text4000=8"} << fraction
                                           << QStringList{"Text2000=9.525", "Text1=0.375"};
    // The sign before the whole holds for the fraction too.
    QTest::newRow("-1-1/2 inch") << QStringList{"Text1000=-1", "text3000=1", "text4000=2"} << fraction
                                 << QStringList{"Text2000=-38.100", "Text1=-1.500"};
    // Also before a whole of 0 (the sign was lost: +19.050).
    QTest::newRow("-0-3/4 inch") << QStringList{"Text1000=-0", "text3000=3", "text4000=4"} << fraction
                                 << QStringList{"Text2000=-19.050", "Text1=-0.750"};
    // Exact halves round away from zero.
    QTest::newRow("5/16 inch") << QStringList{"Text1000=0", "text3000=5", "text4000=16"} << fraction
                               << QStringList{"Text2000=7.938", "Text1=0.313"};

    // Expected results for limits 1.23 and 1.25. The boxes qzv3, qzv4 and qzv5 get 1.23 × 25.4 =
    // 31.242, the middle 1.24 × 25.4 = 31.496 and 1.25 × 25.4 = 31.750. The span 0.02 × 25.4 =
    // 0.508 and its half 0.254 fill qzv6, qzv7 and qzv8.
    const QStringList lowHigh = {"qzv3=31.242", "qzv6=0.508", "qzv4=31.496", "qzv7=0.254", "qzv5=31.750", "qzv8=0.508"};
    QTest::newRow("range 1.23 1.25") << QStringList{"qzv1=1.23", "qzv2=1.25"} << "Command4" << lowHigh;
    // Same expectations with the limits swapped, so the smaller value lands in qzv3 whichever box
    // it was typed in.
    QTest::newRow("range 1.25 1.23") << QStringList{"qzv1=1.25", "qzv2=1.23"} << "Command4" << lowHigh;
    // 9.5, 10 and 10.5 times 25.4 give 241.300, 254.000 and 266.700; the 1 inch span gives 25.400
    // and its half 12.700.
    QTest::newRow("range 10.5 9.5") << QStringList{"qzv1=10.5", "qzv2=9.5"} << "Command4"
                                    << QStringList{"qzv3=241.300", "qzv6=25.400",  "qzv4=254.000",
                                                   "qzv7=12.700",  "qzv5=266.700", "qzv8=25.400"};
    // Equal limits give a span of 0.000 and three equal millimetre values.
    QTest::newRow("range equal limits") << QStringList{"qzv1=2", "qzv2=2"} << "Command4"
                                        << QStringList{"qzv3=50.800", "qzv6=0.000",  "qzv4=50.800",
                                                       "qzv7=0.000",  "qzv5=50.800", "qzv8=0.000"};

    // 8 + 5/60 + 8/3600 = 8.0855555…, shown to fifteen significant digits rather than rounded to
    // three decimals like the inch results.
    QTest::newRow("8 5 8 to degrees") << QStringList{"c1=8", "c2=5", "c3=8"} << "Command101"
                                      << QStringList{"c44=8.08555555555556"};
    QTest::newRow("10 30 0 to degrees") << QStringList{"c1=10", "c2=30", "c3=0"} << "Command101"
                                        << QStringList{"c44=10.5"};
    // Negative degrees sign the whole angle, as the split writes it.
    QTest::newRow("-7 37 48 to degrees") << QStringList{"c1=-7", "c2=37", "c3=48"} << "Command101"
                                         << QStringList{"c44=-7.63"};
    // The empty seconds box counts as 0, and the minus on -0 still signs the result: -(0 + 30/60)
    // = -0.5.
    QTest::newRow("-0 30 to degrees") << QStringList{"c1=-0", "c2=30", "c3="} << "Command101"
                                      << QStringList{"c44=-0.5"};
    // -(8 + 5/60 + 8/3600): the minutes and seconds are taken with the sign of the degrees, not
    // added back.
    QTest::newRow("-8 5 8 to degrees") << QStringList{"c1=-8", "c2=5", "c3=8"} << "Command101"
                                       << QStringList{"c44=-8.08555555555556"};
    // Minutes or seconds left empty count as 0.
    QTest::newRow("30 15 without seconds")
        << QStringList{"c1=30", "c2=15", "c3="} << "Command101" << QStringList{"c44=30.25"};
    // A box holding only a space counts as 0: 10 + 36/3600 = 10.01.
    QTest::newRow("10 without minutes, 36 seconds")
        << QStringList{"c1=10", "c2= ", "c3=36"} << "Command101" << QStringList{"c44=10.01"};
    // And so does an empty degree box, as the whole inches do: 0°30′.
    QTest::newRow("30 minutes, degrees empty")
        << QStringList{"c1=", "c2=30", "c3="} << "Command101" << QStringList{"c44=0.5"};
    // 5/60 + 8/3600 = 0.0855555…, the same fractional part as the 8 5 8 row.
    QTest::newRow("5 minutes 8 seconds, degrees empty")
        << QStringList{"c1=", "c2=5", "c3=8"} << "Command101" << QStringList{"c44=0.0855555555555556"};

    // 30.5 splits into 30, then 0.5 × 60 = 30, with 0 left for the last box.
    QTest::newRow("30.5 to dms") << QStringList{"c440=30.5"} << "Command121"
                                 << QStringList{"c10=30", "c20=30", "c30=0"};
    // 0.08555 × 60 = 5.133 gives 5, and 0.133 × 60 = 7.98, which keeps two decimals.
    QTest::newRow("8.08555 to dms") << QStringList{"c440=8.08555"} << "Command121"
                                    << QStringList{"c10=8", "c20=5", "c30=7.98"};
    // A negative angle keeps its sign in front of its degrees.
    QTest::newRow("-8.08555 to dms") << QStringList{"c440=-8.08555"} << "Command121"
                                     << QStringList{"c10=-8", "c20=5", "c30=7.98"};
    // The reverse of the -7 37 48 row: -7.63 splits back into -7, 37 and 48.
    QTest::newRow("-7.63 to dms") << QStringList{"c440=-7.63"} << "Command121"
                                  << QStringList{"c10=-7", "c20=37", "c30=48"};
    // With no whole degrees the minus stays on c10 as -0, while c20 and c30 stay positive.
    QTest::newRow("-0.5 to dms") << QStringList{"c440=-0.5"} << "Command121"
                                 << QStringList{"c10=-0", "c20=30", "c30=0"};
    // 0.3 × 60 = 18 exactly, so c30 shows 0 rather than a tiny remainder.
    QTest::newRow("2.3 to dms") << QStringList{"c440=2.3"} << "Command121" << QStringList{"c10=2", "c20=18", "c30=0"};
    // 0.51 × 60 = 30.6 gives 30, and 0.6 × 60 = 36.
    QTest::newRow("45.51 to dms") << QStringList{"c440=45.51"} << "Command121"
                                  << QStringList{"c10=45", "c20=30", "c30=36"};

    // The expected values match degrees × 3.1415926 / 180: 60 gives 1.04719753333333, and 180
    // gives 3.1415926 itself.
    QTest::newRow("60 to radians") << QStringList{"qzv55=60"} << "Command789" << QStringList{"qzv66=1.04719753333333"};
    QTest::newRow("30 to radians") << QStringList{"qzv55=30"} << "Command789" << QStringList{"qzv66=0.523598766666667"};
    QTest::newRow("180 to radians") << QStringList{"qzv55=180"} << "Command789" << QStringList{"qzv66=3.1415926"};

    // The reverse at three decimals: 1.047198 × 180 / 3.1415926 rounds to 60.000.
    QTest::newRow("1.047198 to degrees") << QStringList{"x1=1.047198"} << "Command1" << QStringList{"x2=60.000"};
    QTest::newRow("3.1415926 to degrees") << QStringList{"x1=3.1415926"} << "Command1" << QStringList{"x2=180.000"};
}

// Every other box holds a decoy, so a converter that read or wrote another
// frame's boxes would show it.
void TestForm6::conversions() {
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    // Puts the decoy "7" in every box before the row's own inputs overwrite some of them.
    for (const QString& n : kBoxes) p.type(n, "7");
    p.type(typed);
    // Taken after typing and before the press, as the baseline for every box that must not change.
    auto before = p.texts(kBoxes);
    p.click(button);
    QVERIFY2(p.matches(expected), p.why());
    // Splits each expected entry at its first '=' and overlays it on the baseline, so after the
    // press the window must equal the baseline except in exactly the expected boxes.
    for (const QString& e : expected) before[e.left(e.indexOf('='))] = e.mid(e.indexOf('=') + 1);
    QCOMPARE(p.texts(kBoxes), before);
}

// Every frame converted, then every frame refused: the window shows what the
// refused presses alone show in a fresh window.
void TestForm6::refusedPressesShowNoEarlierResult() {
    // Each frame's good press, then what refuses it (typed over the good
    // inputs).
    const QList<QStringList> frames[] = {
        {{"Text1000=1", "text3000=2", "text4000=3", "click:Command1000"}, {"text4000=", "click:Command1000"}},
        {{"qzv1=1.23", "qzv2=1.25", "click:Command4"}, {"qzv1=1e14", "click:Command4"}},
        {{"c1=8", "c2=5", "c3=8", "click:Command101"}, {"c1=", "c2=", "c3=", "click:Command101"}},
        {{"c440=8.08555", "click:Command121"}, {"c440=1e15", "click:Command121"}},
        {{"qzv55=60", "click:Command789"}, {"qzv55=1e300", "click:Command789"}},
        {{"x1=1.047198", "click:Command1"}, {"x1=1e14", "click:Command1"}},
    };
    // good converts in each frame in turn. bad types the same good inputs without pressing, then
    // the refusing steps over them and the press. In the fraction frame an empty denominator under
    // numerator 2 refuses, although 0/0 and an empty fraction convert in the data rows.
    QStringList good, bad;
    for (const QList<QStringList>& f : frames) {
        good += f[0];
        for (const QString& step : f[0])
            if (!step.startsWith(QStringLiteral("click:"))) bad << step;
        bad += f[1];
    }
    // Any non-empty text returned is reported as the failure message.
    const QString stale = staleAfter(good, bad);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

void TestForm6::clearButtonsEmptyTheirOwnFrame() {
    // Decoys in every box again, so emptiness after the press shows exactly which boxes the button
    // cleared.
    for (const QString& n : kBoxes) p.type(n, "7");
    // Command201 must empty c1, c2, c3 and c44 and leave every other box at 7.
    p.click("Command201");
    for (const QString& n : kBoxes) {
        const bool cleared = QStringList{"c1", "c2", "c3", "c44"}.contains(n);
        QVERIFY2(p.text(n).isEmpty() == cleared, qPrintable(n));
    }
    // Refilled before the second button, since the first press emptied four boxes.
    for (const QString& n : kBoxes) p.type(n, "7");
    // Command20 empties c10, c20, c30 and c440 only.
    p.click("Command20");
    for (const QString& n : kBoxes) {
        const bool cleared = QStringList{"c10", "c20", "c30", "c440"}.contains(n);
        QVERIFY2(p.text(n).isEmpty() == cleared, qPrintable(n));
    }
}

// Enter converts in the frame typed in, never in another: the radians typed
// in the last frame convert there, and the degrees-to-dms frame keeps its
// numbers. A focused button takes Enter itself.
void TestForm6::enterConvertsInItsOwnFrame() {
    // Inputs for three frames are typed at once with no press, so each Enter below must find its
    // frame by focus alone.
    p.type({"c440=30.5", "x1=3.1415926", "Text1000=1", "text3000=2", "text4000=3"});
    const auto enter = [this](const char* box) {
        // Focus is set before the key, so the focus-dependent default button reflects this box.
        p.box(box)->setFocus();
        QTest::keyClick(p.box(box), Qt::Key_Return);
    };
    enter("x1");
    // Only the x1 frame converts; c10 and Text2000 stay empty though their frames' inputs are
    // filled.
    QVERIFY2(p.matches({"x2=180.000", "c10=", "Text2000="}), p.why());
    // A converting Enter must not bring up a refusal notice.
    QVERIFY(!quorvil::shownRefusal(w));
    enter("text3000");
    // 1-2/3 inch gives 42.333 mm, and the angle frame still has no result.
    QVERIFY2(p.matches({"Text2000=42.333", "c10="}), p.why());
    enter("c440");
    QVERIFY2(p.matches({"c10=30", "c20=30", "c30=0"}), p.why());
    // Empties two results so the next press shows which frame it converted.
    p.type({"x2=", "c10="});
    auto* other = p.get<QPushButton>("Command1");
    other->setFocus();
    // Return on the focused Command1 presses that button. x2 is rewritten, while c10, whose input
    // still holds 30.5, stays empty.
    QTest::keyClick(other, Qt::Key_Return);
    QVERIFY2(p.matches({"c10=", "x2=180.000"}), p.why());
    // The default is drawn where Enter presses: on the focused button, not
    // on the degrees frame's button.
    QVERIFY(other->isDefault());
    QVERIFY(!p.get<QPushButton>("Command121")->isDefault());
    p.box("c440")->setFocus();
    // Focus back in c440 moves the default to its frame's button and off Command1.
    QVERIFY(p.get<QPushButton>("Command121")->isDefault());
    QVERIFY(!other->isDefault());
    // In another frame's box, that frame's button, and no other.
    p.box("qzv55")->setFocus();
    // With focus in qzv55, Command789 is the only default button.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        QCOMPARE(b->isDefault(), b->objectName() == QStringLiteral("Command789"));
    p.box("c44")->setFocus();  // a result: Enter presses nothing
    // No button may be default while a result box has focus.
    for (QPushButton* b : w->findChildren<QPushButton*>()) QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
}

QUORVIL_UI_TEST_MAIN(TestForm6)
#include "tst_form6.moc"
