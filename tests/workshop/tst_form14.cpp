#include <QComboBox>
#include <QPushButton>

#include "common/ui/refusal.h"
#include "uitest.h"
#include "windowtest.h"
#include "workshop/Form14.h"

using quorvil::test::WindowProbe;

namespace {

const QStringList kInputs = {"txtA10", "txtA12", "txtA13", "txtA14", "txtA18", "txtA21"};
const QStringList kResults = {"txtA1", "txtA2",  "txtA3",  "txtA4",   "txtA5",  "txtA6",  "txtA7", "txtA8",
                              "txtA9", "txtA15", "txtA16", "txtA170", "txtA20", "txtA22", "txtA25"};

// The worked example, every result box.
const QStringList kExample = {"txtA20=8.00", "txtA16=4.0", "txtA170=6.0", "txtA9=70",    "txtA8=16.00",
                              "txtA25=9.05", "txtA15=610", "txtA22=2.19", "txtA7=36.00", "txtA4=22",
                              "txtA1=960",   "txtA2= 400", "txtA3= 200",  "txtA5= 50",   "txtA6= 60"};

}  // namespace

class TestForm14 : public quorvil::test::WindowTest<Form14> {
    Q_OBJECT
private slots:
    void opensAsDesigned();
    void calculations_data();
    void calculations();
    void refusedPressShowsNoEarlierResult();
    void clearKeepsTheCombos();
    void enterCalculates();
    void typedKeysAreWhatIsRead();
    void headerPickedAsksForASize();

private:
    void typeExample() {
        p.type({"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10", "txtA13=200", "txtA14=400", "txtA10=79"});
    }
};

void TestForm14::opensAsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("5.压缩弹簧设计计算"));
    for (const QString& n : kInputs + kResults) {
        QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
        QCOMPARE(p.box(n)->alignment(), Qt::AlignCenter);
    }
    for (const auto& [name, count, header] : {std::tuple{"txtCombo2", 41, 26}, std::tuple{"txtCombo1", 68, 38}}) {
        auto* c = p.get<QComboBox>(name);
        QVERIFY(c->isEditable());
        QCOMPARE(c->count(), count);
        QCOMPARE(c->currentText(), QStringLiteral("第一系列"));
        QCOMPARE(c->findText(QStringLiteral("第一系列")), -1);
        QCOMPARE(c->itemText(header), QStringLiteral("第二系列"));
    }
    QVERIFY(p.get<QWidget>("Image1")->isVisible());
    QVERIFY(p.get<QPushButton>("Command1")->isDefault());
}

void TestForm14::calculations_data() {
    QTest::addColumn<QStringList>("typed");  // over the worked example
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("worked example") << QStringList{} << kExample;
    // Picked items read as numbers: "1.0" is item 11 of the wire list.
    QTest::newRow("items and units after digits")
        << QStringList{"txtCombo2=3.5mm", "txtCombo1=28"} << QStringList{"txtA20=8.00", "txtA7=31.50"};
    QTest::newRow("shear stress changes nothing") << QStringList{"txtA18=abc"} << kExample;
    QTest::newRow("shear stress a number") << QStringList{"txtA18=450"} << kExample;
    // Twice the shear modulus: twice the coils, 7.714 raised to 8.
    QTest::newRow("G 158") << QStringList{"txtA10=158"}
                           << QStringList{"txtA16=8.0", "txtA170=10.0", "txtA4=38", "txtA8=8.00"};
    // Without preload the deflection under F2 is the stroke (f2 = s = 10)
    // and the free height the installed height (H0 = H1 = 60); n = 1.93 is
    // raised to 2, t = (60 - 1.5 * 4) / 2 = 27, H3 = 3.5 * 4 = 14 and
    // F3 = (60 - 14) / 10 * 400 = 1840.
    QTest::newRow("F1 0, no preload") << QStringList{"txtA13=0"}
                                      << QStringList{"txtA3= 0",    "txtA9=60",  "txtA16=2.0", "txtA170=4.0",
                                                     "txtA8=27.00", "txtA4=14",  "txtA1=1840", "txtA22=1.88",
                                                     "txtA20=8.00", "txtA5= 50", "txtA6= 60"};
}

void TestForm14::calculations() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    typeExample();
    p.type(typed);
    p.click("Command1");
    QVERIFY2(p.matches(expected), p.why());
}

// A spring calculated, then one refused: the window shows what the refused
// press alone shows in a fresh window.
void TestForm14::refusedPressShowsNoEarlierResult() {
    const QStringList example = {"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10",
                                 "txtA13=200",  "txtA14=400",   "txtA10=79"};
    const QString stale =
        staleAfter(example + QStringList{"click:Command1"}, example + QStringList{"txtA14=1e20", "click:Command1"});
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

void TestForm14::clearKeepsTheCombos() {
    p.pick("txtCombo2", 18);  // "4.0"
    p.pick("txtCombo1", 56);  // "32"
    p.type({"txtA12=60", "txtA21=10", "txtA13=200", "txtA14=400", "txtA10=79", "txtA18=300"});
    p.click("Command1");
    QVERIFY2(p.matches(kExample), p.why());
    // Typing into a result box changes nothing of the next calculation.
    p.type({"txtA20=1", "txtA9=5"});
    p.click("Command1");
    QVERIFY2(p.matches(kExample), p.why());

    p.click("Command2");
    for (const QString& n : kInputs + kResults) QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
    QVERIFY2(p.matches({"txtCombo2=4.0", "txtCombo1=32"}), p.why());
}

void TestForm14::enterCalculates() {
    typeExample();
    QLineEdit* stroke = p.box("txtA21");
    stroke->setFocus();
    QTest::keyClick(stroke, Qt::Key_Return);
    QVERIFY2(p.matches(kExample), p.why());
    // Not in a result box: no press reads it.
    p.type("txtA14", "500");
    p.box("txtA20")->setFocus();
    QTest::keyClick(p.box("txtA20"), Qt::Key_Return);
    QVERIFY2(p.matches(kExample), p.why());
    p.type("txtA14", "400");
    p.click("Command2");
    typeExample();
    QLineEdit* comboText = p.get<QComboBox>("txtCombo1")->lineEdit();
    comboText->setFocus();
    QTest::keyClick(comboText, Qt::Key_Return);
    QVERIFY2(p.matches(kExample), p.why());
    QCOMPARE(p.get<QComboBox>("txtCombo1")->count(), 68);  // Enter added no item
}

// Typed key by key, a series combo holds exactly the keys: 11 is not
// completed to the list's 110.
void TestForm14::typedKeysAreWhatIsRead() {
    typeExample();
    p.keys("txtCombo2", "1.6");
    p.keys("txtCombo1", "11");
    QCOMPARE(p.text("txtCombo1"), QStringLiteral("11"));
    p.click("Command1");
    QVERIFY2(p.matches({"txtCombo1=11", "txtA20=6.88"}), p.why());
}

// The header picked from the list and Enter, as the user does: the list
// asks for a size, not for a number.
void TestForm14::headerPickedAsksForASize() {
    typeExample();
    p.click("Command1");
    p.pick("txtCombo2", 26);
    QCOMPARE(p.text("txtCombo2"), QStringLiteral("第二系列"));
    QLineEdit* comboText = p.get<QComboBox>("txtCombo2")->lineEdit();
    comboText->setFocus();
    QTest::keyClick(comboText, Qt::Key_Return);
    QVERIFY2(p.refused("txtCombo2", quorvil::notes::pickSize()), p.why());
    for (const QString& n : kResults) QVERIFY2(p.text(n).isEmpty(), qPrintable(n));
}

QUORVIL_UI_TEST_MAIN(TestForm14)
#include "tst_form14.moc"
