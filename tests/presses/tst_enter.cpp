// Enter in a box presses the button whose press reads that box: never a
// press of another frame or of a page behind, and nothing where no press
// reads the box. And the rest of the keyboard: where it is when a window
// opens, and the order Tab follows.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "presses.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;
using namespace quorvil::test;

class TestEnter : public QObject {
    Q_OBJECT
private slots:
    void enterPressesItsPress_data();
    void enterPressesItsPress();
    void opensWithTheKeyboardInItsFirstInput_data();
    void opensWithTheKeyboardInItsFirstInput();
    void tabFollowsTheEye_data();
    void tabFollowsTheEye();
};

namespace {

// The design name of the control that has the keyboard: a part of a
// composite control (the line edit of an editable list) stands for it.
QString focusName() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) return w->objectName();
    return {};
}

}  // namespace

void TestEnter::enterPressesItsPress_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    for (const EnterCase& e : allPresses().enter)
        QTest::addRow("%s: %s", e.window, e.box)
            << QString::fromLatin1(e.window) << e.steps << QString::fromLatin1(e.box) << QString::fromLatin1(e.button);
}

void TestEnter::enterPressesItsPress() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, button);
    QPointer<QWidget> w = openWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    WindowProbe p(w);
    p.run(steps);
    QStringList pressed;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::clicked, w, [&pressed, b] { pressed << b->objectName(); });
    QWidget* target = w->findChild<QLineEdit*>(box);
    if (!target) target = p.get<QComboBox>(box);
    target->setFocus();
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(pressed.join(u' '), button);
    w->close();
}

void TestEnter::opensWithTheKeyboardInItsFirstInput_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const FirstInput& f : allPresses().firstInputs)
        QTest::addRow("%s", f.window) << QString::fromLatin1(f.window) << QString::fromLatin1(f.control);
}

void TestEnter::opensWithTheKeyboardInItsFirstInput() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QPointer<QWidget> w = openWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focusName(), control);
    w->close();
}

void TestEnter::tabFollowsTheEye_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");
    for (const TabChain& t : allPresses().tabChains)
        QTest::addRow("%s: from %s", t.window, qPrintable(t.order.value(0)))
            << QString::fromLatin1(t.window) << t.steps << t.order;
}

void TestEnter::tabFollowsTheEye() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    QPointer<QWidget> w = openWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    WindowProbe p(w);
    p.run(steps);
    p.get<QWidget>(order.value(0))->setFocus(Qt::TabFocusReason);
    QStringList visited = {focusName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, order);
    w->close();
}

QUORVIL_UI_TEST_MAIN(TestEnter)
#include "tst_enter.moc"
