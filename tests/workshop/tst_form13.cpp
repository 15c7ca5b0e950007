#include <QLabel>
#include <QPushButton>

#include "common/ui/refusal.h"
#include "uitest.h"
#include "windowtest.h"
#include "workshop/Form13.h"

namespace {

const QStringList kBoxes = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "M11", "m10"};
const QStringList kExample = {"m1=1", "m2=200", "m3=8", "m5=360", "m6=0.3", "m7=1.6", "m9=3.9", "m8=1.0", "M11=230"};

}  // namespace

class TestForm13 : public quorvil::test::WindowTest<Form13> {
    Q_OBJECT
private slots:
    void opensAsDesigned();
    void calculations_data();
    void calculations();
    void typedCommaThenOneKeyMore();
    void refusedPressesShowNoEarlierResult();
    void enterCalculatesTheWayThatReadsTheBox();
    void boxesStandInTheBlanksOfTheirGuidance();
};

void TestForm13::opensAsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("4.螺栓设计及计算"));
    for (const QString& n : kBoxes) {
        QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
        QCOMPARE(p.box(n)->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(p.text("Label1_10"), QStringLiteral("\"O\"形圈"));
    // Both open with blanks (how wide: boxesStandInTheBlanksOfTheirGuidance).
    QVERIFY(p.text("Label1_17").startsWith(u' ') &&
            p.text("Label1_17").trimmed().startsWith(QStringLiteral("如:10号钢")));
    QVERIFY(p.text("Label1_15").startsWith(u' ') &&
            p.text("Label1_15").trimmed().startsWith(QStringLiteral("1.钢板联接")));
    QVERIFY(p.text("Label1_22").startsWith(QStringLiteral(" 如:10号钢")));
    QVERIFY(p.get<QPushButton>("Command1")->isDefault());
}

void TestForm13::calculations_data() {
    QTest::addColumn<QStringList>("typed");  // over the worked example
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("expected");

    const QStringList both = {"Command1", "Command2"};
    QTest::newRow("worked example") << QStringList{} << both << QStringList{"m4=10.16", "m10=6.18"};
    QTest::newRow("static only") << QStringList{} << QStringList{"Command1"} << QStringList{"m4=10.16", "m10="};
    QTest::newRow("fatigue only") << QStringList{} << QStringList{"Command2"} << QStringList{"m4=", "m10=6.18"};
    QTest::newRow("same coefficient sum")
        << QStringList{"m6=0.9", "m7=1.0"} << QStringList{"Command1"} << QStringList{"m4=10.16"};
    // Ko and the yield strength belong to the static way alone.
    QTest::newRow("Ko and yield leave fatigue")
        << QStringList{"m7=3", "m5=240"} << both << QStringList{"m4=16.39", "m10=6.18"};
    // ε, Kσ and the fatigue strength belong to the fatigue way alone.
    QTest::newRow("fatigue inputs leave static")
        << QStringList{"m8=0.75", "m9=3", "M11=140"} << both << QStringList{"m4=10.16", "m10=8.02"};
    // A whole count may be written with decimals.
    QTest::newRow("8.0 bolts") << QStringList{"m3=8.0"} << both << QStringList{"m4=10.16", "m10=6.18"};
    // The full-width blank of an input method and the no-break blank of
    // pasted text are blanks, around a number read strictly.
    QTest::newRow("blanks of any kind") << QStringList{"m1=\u30001", "m3=8\u00A0"} << both
                                        << QStringList{"m4=10.16", "m10=6.18"};
    QTest::newRow("Kc changes both") << QStringList{"m6=0.9"} << both << QStringList{"m4=11.65", "m10=10.70"};
    // A whole result still shows two decimals: with F = 78.5 and Ko + Kc = 2,
    // this yield strength gives d1 = 12.
    QTest::newRow("a result of 12") << QStringList{"m2=10", "m3=1", "m6=1", "m7=1", "m5=5.42958333333333"}
                                    << QStringList{"Command1"} << QStringList{"m4=12.00"};
}

void TestForm13::calculations() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, expected);
    p.type(kExample);
    p.type(typed);
    for (const QString& b : buttons) p.click(b);
    QVERIFY2(p.matches(expected), p.why());
}

// Typed with keys, a pressure of 2,5 pressed shows no d1: the 10.16 of 1 MPa
// would be an undersized bolt once the note is gone.
void TestForm13::typedCommaThenOneKeyMore() {
    p.type(kExample);
    p.click("Command1");
    QVERIFY2(p.matches({"m4=10.16"}), p.why());
    p.keys("m1", "2,5");
    p.click("Command1");
    QVERIFY2(p.refused("m1", quorvil::notes::decimalPoint()), p.why());
    QVERIFY2(p.matches({"m1=2,5", "m4="}), p.why());
    QTest::keyClick(p.box("m1"), Qt::Key_End);
    QVERIFY(!quorvil::shownRefusal(w));
    QVERIFY2(p.matches({"m1=2,5", "m4="}), p.why());
    p.keys("m1", "2.5");
    p.click("Command1");
    QVERIFY2(p.matches({"m4=16.06"}), p.why());
}

// Both ways calculated, then both refused: the window shows what the refused
// presses alone show in a fresh window.
void TestForm13::refusedPressesShowNoEarlierResult() {
    const QStringList both = {"click:Command1", "click:Command2"};
    const QString stale = staleAfter(kExample + both, kExample + QStringList{"m1=2,5"} + both);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

// Enter calculates the way that reads the box typed in: the static way for
// its own inputs and the shared ones, the fatigue way for the fatigue inputs.
void TestForm13::enterCalculatesTheWayThatReadsTheBox() {
    p.type(kExample);
    p.box("M11")->setFocus();
    QTest::keyClick(p.box("M11"), Qt::Key_Return);
    QVERIFY2(p.matches({"m4=", "m10=6.18"}), p.why());
    p.box("m7")->setFocus();
    QTest::keyClick(p.box("m7"), Qt::Key_Return);
    QVERIFY2(p.matches({"m4=10.16", "m10=6.18"}), p.why());
}

// The yield strength and stiffness boxes stand in the blanks that open their
// guidance label, as wide as the design's blanks (each as wide as a digit):
// each box ends before the label's first word and above its second line, so
// the box hides none of its text.
void TestForm13::boxesStandInTheBlanksOfTheirGuidance() {
    const struct {
        const char *box, *label;
        int blanks;
    } pairs[] = {{"m5", "Label1_17", 24}, {"m6", "Label1_15", 14}};
    for (const auto& pair : pairs) {
        const QRect box = p.box(pair.box)->geometry();
        auto* label = p.get<QLabel>(pair.label);
        QCOMPARE(label->parentWidget(), p.box(pair.box)->parentWidget());
        const QFontMetrics fm(label->font());
        QVERIFY2(label->heightForWidth(label->width()) > fm.height(), pair.label);  // it does wrap
        const QString text = label->text();
        qsizetype blanks = 0;
        while (blanks < text.size() && text[blanks] == u' ') ++blanks;
        const int opening = fm.horizontalAdvance(text.left(blanks));
        QVERIFY2(opening >= pair.blanks * fm.horizontalAdvance(u'0'), pair.label);
        QVERIFY2(box.right() < label->x() + opening, pair.box);
        QVERIFY2(box.bottom() < label->y() + fm.height(), pair.box);
    }
}

QUORVIL_UI_TEST_MAIN(TestForm13)
#include "tst_form13.moc"
