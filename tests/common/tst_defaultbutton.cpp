// Enter in a window: a focused button takes it; in a box, the button of
// the press that reads the box.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "uitest.h"

using namespace quorvil;

class TestDefaultButton : public QObject {
    Q_OBJECT
private slots:
    void enterPressesButtons();
    void enterPressesTheButtonThatReadsTheBox();
    void defaultFollowsTheKeyboard();
};

void TestDefaultButton::enterPressesButtons() {
    QWidget w;
    QLineEdit* box = makeBox(&w, QStringLiteral("a"), {0, 0, 900, 300});
    QPushButton* def = makeButton(&w, QStringLiteral("def"), QStringLiteral("算"), {0, 600, 900, 300});
    QPushButton* other = makeButton(&w, QStringLiteral("other"), QStringLiteral("印"), {0, 1200, 900, 300});
    int defClicks = 0, otherClicks = 0;
    QObject::connect(def, &QPushButton::clicked, [&] { ++defClicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    const auto enterOn = [&](QWidget* focus, Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers m = {}) {
        focus->setFocus();
        QTest::keyClick(focus, key, m);
        return std::pair(defClicks, otherClicks);
    };
    using Clicks = std::pair<int, int>;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // A window without a default button: a focused button takes Enter, as it
    // takes Space; Enter in a box presses nothing.
    enterPressesFocusedButton(&w);
    QCOMPARE(enterOn(other), Clicks(0, 1));
    QCOMPARE(enterOn(other, Qt::Key_Space), Clicks(0, 2));
    QCOMPARE(enterOn(box), Clicks(0, 2));

    // A box mapped to a button: Enter and the keypad's Enter press it, not
    // Shift+Enter; a focused button still takes its own Enter.
    enterPresses(def, {box});
    QCOMPARE(enterOn(box), Clicks(1, 2));
    QCOMPARE(enterOn(box, Qt::Key_Enter, Qt::KeypadModifier), Clicks(2, 2));
    QCOMPARE(enterOn(box, Qt::Key_Return, Qt::ShiftModifier), Clicks(2, 2));  // not Enter
    QCOMPARE(enterOn(other), Clicks(2, 3));                                   // the focused button
    QCOMPARE(enterOn(def), Clicks(3, 3));
    // Not while it is disabled.
    def->setEnabled(false);
    QCOMPARE(enterOn(box), Clicks(3, 3));
}

// Enter presses the press that reads the box typed in: the box's own
// button, the one of its frame, nothing for a box no press reads, never a
// button of a page behind.
void TestDefaultButton::enterPressesTheButtonThatReadsTheBox() {
    QWidget w;
    QLineEdit* both = makeBox(&w, QStringLiteral("both"), {0, 0, 900, 300});
    QWidget* frame = new QWidget(&w);
    frame->setGeometry(0, 400, 300, 100);
    QLineEdit* inFrame = makeBox(frame, QStringLiteral("inFrame"), {0, 0, 900, 300});
    QComboBox* list = makeCombo(frame, QStringLiteral("list"), {0, 450, 900, 300}, true);
    QLineEdit* unread = makeBox(&w, QStringLiteral("unread"), {0, 1200, 900, 300});
    QPushButton* first = makeButton(&w, QStringLiteral("first"), QStringLiteral("算"), {1500, 0, 900, 300});
    QPushButton* second = makeButton(&w, QStringLiteral("second"), QStringLiteral("算"), {1500, 600, 900, 300});
    QString pressed;
    QObject::connect(first, &QPushButton::clicked, [&] { pressed += u'1'; });
    QObject::connect(second, &QPushButton::clicked, [&] { pressed += u'2'; });
    enterPressesFocusedButton(&w);
    enterPresses(first, {both});
    enterPresses(second, {frame});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The press that reads a box, as the window's Tab order asks it.
    QCOMPARE(pressReading(both), first);
    QCOMPARE(pressReading(inFrame), second);
    QCOMPARE(pressReading(list), second);
    QCOMPARE(pressReading(unread), nullptr);
    QWidget alone;
    QCOMPARE(pressReading(makeBox(&alone, QStringLiteral("box"), {0, 0, 900, 300})), nullptr);

    const auto enterIn = [&](QWidget* box) {
        pressed.clear();
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return pressed;
    };
    QCOMPARE(enterIn(both), QStringLiteral("1"));
    QCOMPARE(enterIn(inFrame), QStringLiteral("2"));  // its frame's button, not the default
    QCOMPARE(enterIn(list), QStringLiteral("2"));     // the line edit of an editable list
    QCOMPARE(enterIn(unread), QString());
    QCOMPARE(enterIn(second), QStringLiteral("2"));  // a focused button presses itself
    second->hide();                                  // its page behind: nothing
    QCOMPARE(enterIn(inFrame), QString());
}

// The default is drawn on the button Enter presses from the control that
// has the keyboard, and on no other: it moves with the keyboard from frame
// to frame, and goes where Enter presses nothing.
void TestDefaultButton::defaultFollowsTheKeyboard() {
    QWidget w;
    QLineEdit* a = makeBox(&w, QStringLiteral("a"), {0, 0, 900, 300});
    QLineEdit* b = makeBox(&w, QStringLiteral("b"), {0, 600, 900, 300});
    QLineEdit* unread = makeBox(&w, QStringLiteral("unread"), {0, 1200, 900, 300});
    QPushButton* first = makeButton(&w, QStringLiteral("first"), QStringLiteral("算"), {1500, 0, 900, 300});
    QPushButton* second = makeButton(&w, QStringLiteral("second"), QStringLiteral("算"), {1500, 600, 900, 300});
    enterPressesFocusedButton(&w);
    enterPresses(first, {a});
    enterPresses(second, {b});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto drawn = [&](QWidget* focus) {
        focus->setFocus();
        return QStringLiteral("%1%2").arg(first->isDefault() ? "1" : "").arg(second->isDefault() ? "2" : "");
    };
    QCOMPARE(drawn(a), QStringLiteral("1"));
    QCOMPARE(drawn(b), QStringLiteral("2"));
    QCOMPARE(drawn(unread), QString());
    QCOMPARE(drawn(first), QStringLiteral("1"));  // a focused button takes Enter itself
    QCOMPARE(drawn(a), QStringLiteral("1"));

    // Mapped while a box has the keyboard: drawn at once.
    QLineEdit* late = makeBox(&w, QStringLiteral("late"), {0, 1800, 900, 300});
    late->show();
    late->setFocus();
    enterPresses(second, {late});
    QCOMPARE(drawn(late), QStringLiteral("2"));
}

QUORVIL_UI_TEST_MAIN(TestDefaultButton)
#include "tst_defaultbutton.moc"
