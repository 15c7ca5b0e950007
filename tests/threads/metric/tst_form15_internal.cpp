// The internal thread page of the metric thread window.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "threads/metric/Form15.h"
#include "uitest.h"
#include "windowtest.h"

namespace {

const QStringList kResultBoxes = {"w10", "w11", "w12",   "w13",   "w14", "w15", "w19", "w23",    "w24", "w25",
                                  "w26", "w27", "Text1", "Text2", "w28", "w29", "w30", "w31",    "w32", "Text11",
                                  "w33", "w34", "w35",   "w36",   "w37", "w38", "w39", "Text12", "w40", "w41"};

const char* kGo5H = "w28=10.023 w29=-0.022 w30=9.043 w31=-0.011 w32=10.343 Text11=10.769 w33=9.02";

}  // namespace

class TestForm15Internal : public quorvil::test::WindowTest<Form15> {
    Q_OBJECT
private slots:
    void freshWindow();
    void calculation_data();
    void calculation();
    void typedGaugeInputs_data();
    void typedGaugeInputs();
    void noTextOfAnEarlierPress_data();
    void noTextOfAnEarlierPress();
    void classChangeAloneChangesNothing();
    void enterCalculates();
    void selfFormattingWhileTyping();
    void wireSetThroughAccessibility();
    void printsThePage();

private:
    // One press: "D,P,class", class 5, 6 or 7.
    void press(const QString& step) const {
        const QStringList parts = step.split(',');
        p.type({"w1=" + parts[0], "w2=" + parts[1]});
        p.click("Op" + parts[2].trimmed() + "H");
        p.click("Command1");
    }
    // "name=text name=text ..." with "" for an empty box.
    void expectBoxes(const QString& expected) const {
        QStringList pairs = expected.split(' ', Qt::SkipEmptyParts);
        for (QString& pair : pairs) pair.replace("=\"\"", "=");
        QVERIFY2(p.matches(pairs), p.why());
    }
    QMap<QString, QString> snapshot() const { return p.texts(kResultBoxes); }
};

void TestForm15Internal::freshWindow() {
    QCOMPARE(w->windowTitle(), QString("6.米制普通螺纹(牙形角60°)"));
    QCOMPARE(w->SSTab1->currentIndex(), 0);
    QCOMPARE(w->SSTab1->count(), 2);
    QVERIFY(p.get<QRadioButton>("Op5H")->isChecked());
    for (const QString& n : kResultBoxes) QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
}

// Each row runs its presses on a fresh window and then checks the boxes.
void TestForm15Internal::calculation_data() {
    // clang-format off
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("expected");

    const QString common10 =
        "w10=10 w11=9.026 w13=8.376 w34=8.376 w41=8.376 w26=0.95 w27=0.24 w23=8.41 w24=17 w25=13.75 "
        "Text1=12 Text2=10 w15=0.866 w19=1.008 ";
    QTest::newRow("M10x1.5 5H") << QStringList{"10,1.5,5"}
                                << common10 + "w12=0.140 w14=0.236 " + kGo5H +
                                       " w35=9.482 w36=-0.022 w37=9.177 w38=-0.011 w39=10.476 Text12=10.902 w40=9.154";
    QTest::newRow("M10x1.5 6H") << QStringList{"10,1.5,6"}
                                << common10 + "w12=0.180 w14=0.300 " + kGo5H +
                                       " w35=9.522 w36=-0.022 w37=9.217 w38=-0.011 w39=10.516 Text12=10.942 w40=9.194";
    QTest::newRow("M10x1.5 7H") << QStringList{"10,1.5,7"}
                                << common10 +
                                       "w12=0.224 w14=0.375 w28=10.03 w29=-0.028 w30=9.049 w31=-0.014 w32=10.348 "
                                       "Text11=10.774 w33=9.021 w35=9.571 w36=-0.028 w37=9.264 w38=-0.014 w39=10.563 "
                                       "Text12=10.989 w40=9.236";
    // Band 2 wears 0.0095: both wear limits lie 0.013 below the shown pitch diameters.
    QTest::newRow("M2x0.4 5H band 2")
        << QStringList{"2,0.4,5"}
        << "w10=2 w11=1.740 w13=1.567 w26=0.25 w27=0.064 w23=1.6 w24=3.4 w25=3 Text1=-- Text2=-- "
           "w15=0.232 w19=0.25 w12=0.071 w14=0.090 w30=1.746 w33=1.733 w37=1.818 w40=1.805 w32=2.095 "
           "Text11=2.149 w39=2.168 Text12=2.222 w28=2.009 w35=1.902 w29=-0.014 w36=-0.014 w31=-0.007 "
           "w38=-0.007";
    QTest::newRow("M6x1 tap drill d-P")
        << QStringList{"6,1,5"} << "w23=5 w24=10.2 w25=8.5 w27=0.16 w26=0.63 w11=5.350 w12=0.118 w14=0.190 Text1=-- Text2=--";
    // TD1 6H of P 1.25 is 0.265: the nut's minor diameter 6.647 goes to 6.912.
    QTest::newRow("M8x1.25 6H tap drill d-1.06P")
        << QStringList{"8,1.25,6"} << "w23=6.675 Text1=10 Text2=9 w12=0.160 w13=6.647 w14=0.265 w15=0.724 w19=0.794";
    // TD2 7H of (11.2, 22.4] at P 1.5 is 0.236, and the NO-GO gauge follows it.
    QTest::newRow("M16x1.5 7H TD2 0.236")
        << QStringList{"16,1.5,7"}
        << "w12=0.236 w14=0.375 Text1=11 Text2=7.5 w30=15.049 w35=15.583 w36=-0.028 w37=15.276 w38=-0.014 "
           "w39=16.575 Text12=17.001 w40=15.248";
    QTest::newRow("M12x1.75 6H on band bound")
        << QStringList{"12,1.75,6"} << "w12=0.200 w28=12.023 w29=-0.022 w31=-0.011 w38=-0.011";
    QTest::newRow("w10 as typed") << QStringList{"10.0,1.50,5"} << "w10=10.0 w15=0.866 Text1=12 w12=0.140";
    // 48 - 5 x 1.0825 = 42.5875: a minor-diameter factor a few millionths off
    // rounds the other way.
    QTest::newRow("M48x5 minor diameter") << QStringList{"48,5,5"} << "w13=42.588 w34=42.588 w41=42.588";
    // The finest margin: a minor diameter of 0.0175 is still a thread.
    QTest::newRow("minor diameter just above 0") << QStringList{"1.1,1,5"} << "w11=0.450 w13=0.018 w23=0.1";

    // A lookup without a row shows "--", and so does everything computed
    // over it: never the value of an earlier size.
    QTest::newRow("5H M10x0.5 after 7H M10x1.5: no TD2 row")
        << QStringList{"10,1.5,7", "10,0.5,5"}
        << "w12=-- w28=-- w30=-- w37=-- w32=-- w40=-- w14=0.112 w15=0.291 w19=0.29 Text1=6 Text2=4";
    QTest::newRow("D 5 after D 10: no gauge lengths")
        << QStringList{"10,1.5,5", "5,1.5,5"}
        << "Text1=-- Text2=-- w10=5 w11=4.026 w13=3.376 w23=3.41 w24=8.5 w25=8.75 w15=0.866 w19=1.008";
    QTest::newRow("D 5 P 0.8 after 18/13") << QStringList{"20,2.5,5", "5,0.8,5"} << "Text1=-- Text2=--";
    QTest::newRow("P 8 fresh: no wires, no M values")
        << QStringList{"100,8,5"}
        << "w15=-- w19=-- w12=0.355 w14=0.800 w28=100.042 w30=94.837 w33=94.801 w35=96.786 w40=95.141 "
           "w32=-- Text11=-- w39=-- Text12=-- w11=94.804 w34=91.340 w23=91.52";
    QTest::newRow("P 8 after P 1.5: no wires, no M values")
        << QStringList{"10,1.5,5", "100,8,5"}
        << "w15=-- w19=-- w12=0.355 w30=94.837 w32=-- Text11=-- w39=-- Text12=-- Text1=-- Text2=--";
    QTest::newRow("M200x8 after M10x1.5")
        << QStringList{"10,1.5,5", "200,8,5"}
        << "Text1=-- Text2=-- w15=-- w19=-- w12=0.375 w14=0.800 w34=191.340 w30=194.837 w32=-- Text11=-- w39=-- "
           "Text12=--";
    QTest::newRow("fresh, no TD2 row: no gauge sizes")
        << QStringList{"10,0.5,5"}
        << "w12=-- w14=0.112 w15=0.291 w28=-- w29=-- w30=-- w31=-- w32=-- Text11=-- w33=-- w35=-- w36=-- w37=-- "
           "w38=-- w39=-- Text12=-- w40=-- w11=9.675";
    QTest::newRow("5H 0.056, then 6H without rows") << QStringList{"1,0.25,5", "1,0.25,6"} << "w14=-- w12=--";
    QTest::newRow("class change rewrites the gauge block")
        << QStringList{"10,1.5,7", "10,1.5,5"} << QString(kGo5H) + " w37=9.177 w40=9.154 w12=0.140";
    QTest::newRow("P 2 then P 8: no wires") << QStringList{"20,2,5", "20,8,5"} << "w15=-- w19=--";
    // clang-format on
}

void TestForm15Internal::calculation() {
    QFETCH(QStringList, presses);
    QFETCH(QString, expected);
    for (const QString& step : presses) press(step);
    expectBoxes(expected);
}

// Values typed into the table boxes, read by a press whose tables have no
// row for any of them (D 10, P 0.9): the boxes after it. Typed values the
// press cannot use are in the press table.
void TestForm15Internal::typedGaugeInputs_data() {
    // clang-format off
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("expected");
    const QString noGauges =
        "w28=-- w29=-- w30=-- w31=-- w32=-- Text11=-- w33=-- w35=-- w36=-- w37=-- w38=-- w39=-- "
        "Text12=-- w40=--";
    QTest::newRow("nothing typed") << QStringList{} << "w12=-- w14=-- w15=-- w19=-- Text1=-- Text2=-- " + noGauges;
    QTest::newRow("w12 outside every band")
        << QStringList{"w12=5"} << "w12=5.000 w11=9.415 w15=-- " + noGauges;
    QTest::newRow("w12 on lowest bound") << QStringList{"w12=0.024"} << noGauges;
    QTest::newRow("w12 0.67 closes band 7, no wires")
        << QStringList{"w12=0.67"}
        << "w12=0.670 w28=10.054 w29=-0.044 w30=9.458 w37=10.107 w33=9.414 w40=10.063 w32=-- Text11=--";
    QTest::newRow("w15 emptied, w19 typed")
        << QStringList{"w12=0.14", "w15=", "w19=1.008"}
        << "w15= w19=1.008 w30=9.433 w32=-- w39=-- Text11=11.678 Text12=11.811";
    QTest::newRow("own wires") << QStringList{"w12=0.14", "w15=0.866", "w19=1.1"}
                               << "w19=1.1 w32=11.252 Text11=11.954 w15=0.866";
    QTest::newRow("own minor tolerance and GO gauge length")
        << QStringList{"w14=0.2", "Text1=11mm"} << "w14=0.200 Text1=11mm Text2=-- w12=--";
    // clang-format on
}

void TestForm15Internal::typedGaugeInputs() {
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    // A first press whose rows differ from every number typed: a number
    // equal to what the program wrote there is no typing of the user's.
    press("10,1.25,5");
    p.type(typed);
    press("10,0.9,5");
    expectBoxes(expected);
}

// Every press answers for the inputs on screen: after a first press and a
// second one, the page shows what the second alone shows in a fresh window,
// but for the boxes that keep their text without a row.
void TestForm15Internal::noTextOfAnEarlierPress_data() {
    // clang-format off
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    const QStringList m10 = {"w1=10", "w2=1.5", "click:Command1"};
    QTest::newRow("M200x8 after M10x1.5") << m10 << QStringList{"w1=200", "w2=8", "click:Command1"};
    QTest::newRow("D 5 after D 10") << m10 << QStringList{"w1=5", "w2=1.5", "click:Command1"};
    QTest::newRow("7H M4x0.35 after 7H M10x1.5") << QStringList{"click:Op7H", "w1=10", "w2=1.5", "click:Command1"}
                                                 << QStringList{"click:Op7H", "w1=4", "w2=0.35", "click:Command1"};
    // The user types into table boxes before the second press, which uses
    // what was typed where its tables have no row.
    QTest::newRow("a typed tolerance without a gauge band")
        << m10 << QStringList{"w1=10", "w2=0.9", "w12=5", "w15=0.5", "w19=0.6", "click:Command1"};
    QTest::newRow("cleared wires, no wire row") << m10 << QStringList{"w1=100", "w2=8", "w15=", "w19=", "click:Command1"};
    QTest::newRow("cleared tolerance, no tolerance row")
        << m10 << QStringList{"w1=10", "w2=0.5", "w12=", "click:Command1"};
    QTest::newRow("wires typed for P 8") << m10 << QStringList{"w1=100", "w2=8", "w15=4.5", "w19=4.6", "click:Command1"};
    QTest::newRow("one gauge length typed for D 5") << m10 << QStringList{"w1=5", "w2=1.5", "Text1=8", "click:Command1"};
    QTest::newRow("minor tolerance typed for 7H P 0.35")
        << QStringList{"click:Op7H", "w1=10", "w2=1.5", "click:Command1"}
        << QStringList{"click:Op7H", "w1=4", "w2=0.35", "w14=0.1", "click:Command1"};
    // clang-format on
}

void TestForm15Internal::noTextOfAnEarlierPress() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const QString stale = staleAfter(first, second);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

void TestForm15Internal::classChangeAloneChangesNothing() {
    press("10,1.5,5");
    const auto before = snapshot();
    p.click("Op7H");
    p.click("Op6H");
    QCOMPARE(snapshot(), before);
}

// Typed with keys and ended with Enter, in a box or on a class option.
void TestForm15Internal::enterCalculates() {
    p.keys("w1", "10");
    p.keys("w2", "1.5");
    QTest::keyClick(p.box("w2"), Qt::Key_Return);
    expectBoxes("w10=10 w11=9.026 w12=0.140 w15=0.866");
    auto* op7 = p.get<QRadioButton>("Op7H");
    op7->setChecked(true);
    op7->setFocus();
    QTest::keyClick(op7, Qt::Key_Return);
    expectBoxes("w12=0.224 w14=0.375");
}

// A screen reader, voice input or test automation sets a box's text through
// the accessibility interface, as the program itself would: the wire is
// still the user's, used where the table has no row for P 8, and letters
// set that way are refused, not replaced.
void TestForm15Internal::wireSetThroughAccessibility() {
    const auto setByAccessibility = [this](const char* box, const QString& text) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p.box(box));
        QVERIFY(a);
        a->setText(QAccessible::Value, text);
    };
    p.type({"w1=100", "w2=8"});
    p.click("Op7H");
    setByAccessibility("w15", "4.6");
    p.click("Command1");
    QVERIFY2(p.matches({"w15=4.6", "w32=101.723", "w19=--", "Text11=--"}), p.why());
    setByAccessibility("w15", "abc");
    p.click("Command1");
    QVERIFY2(p.refused("w15", quorvil::notes::number()), p.why());
    QVERIFY2(p.matches({"w15=abc", "w32="}), p.why());
}

void TestForm15Internal::selfFormattingWhileTyping() {
    // A typed number is formatted once the user is done with it.
    p.keys("w11", "9.5");
    QCOMPARE(p.text("w11"), QString("9.5"));
    QTest::keyClick(p.box("w11"), Qt::Key_Return);
    QCOMPARE(p.text("w11"), QString("9.500"));
    p.keys("w26", "x");
    QCOMPARE(p.text("w26"), QString("x"));
    p.keys("w10", "9");
    QCOMPARE(p.text("w10"), QString("9"));
    p.keys("w23", "8.5");
    QCOMPARE(p.text("w23"), QString("8.5"));
}

void TestForm15Internal::printsThePage() {
    press("10,1.5,5");
    const auto before = snapshot();
    QImage printed;
    quorvil::setPrintSink([&](const QImage& img) { printed = img; });
    const auto noSink = qScopeGuard([] { quorvil::setPrintSink({}); });
    p.click("Command8");
    QVERIFY(!printed.isNull());
    QCOMPARE(printed.size() / printed.devicePixelRatio(), w->size());
    QCOMPARE(snapshot(), before);
    QCOMPARE(w->SSTab1->currentIndex(), 0);
}

QUORVIL_UI_TEST_MAIN(TestForm15Internal)
#include "tst_form15_internal.moc"
