// Enter in a box presses the button whose press reads that box: never a
// press of another frame or of a page behind, and nothing where no press
// reads the box. And the rest of the keyboard: where it is when a window
// opens, and the order Tab follows.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/keyboard.h"
#include "common/ui/tabcontainer.h"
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
    void tabGoesRoundEveryPage_data();
    void tabGoesRoundEveryPage();
};

namespace {

// The design name of the control that has the keyboard: a part of a
// composite control (the line edit of an editable list) stands for it.
QString focusName() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) return w->objectName();
    return {};
}

// The controls that take the keyboard on the page in front: shown, enabled,
// taking it by Tab. A control made of parts (an editable list and its line
// edit) is one control, the outermost.
QList<QWidget*> focusable(QWidget* window) {
    QList<QWidget*> all;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) all << w;
    QList<QWidget*> outer;
    for (QWidget* w : all) {
        bool part = false;
        for (QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget()) part = part || all.contains(a);
        if (!part) outer << w;
    }
    return outer;
}

// The options of a frame are one stop: Tab goes to one of them (the last
// to have had the keyboard), the arrow keys to the others.
bool groupReached(QWidget* w, const QList<QWidget*>& visited) {
    auto* option = qobject_cast<QRadioButton*>(w);
    if (!option || !option->autoExclusive()) return false;
    for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && visited.contains(other)) return true;
    return false;
}

// The one of `controls` that has the keyboard, itself or through a part;
// null when the keyboard is elsewhere.
QWidget* controlWithFocus(const QList<QWidget*>& controls) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (controls.contains(w)) return w;
    return nullptr;
}

QString controlName(QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    for (QWidget* a = w; a; a = a->parentWidget())
        if (!a->objectName().isEmpty() && !a->objectName().startsWith(QStringLiteral("qt_")))
            return a == w ? a->objectName()
                          : a->objectName() + QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className());
    return QString::fromLatin1(w->metaObject()->className());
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

void TestEnter::tabGoesRoundEveryPage_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form1") << QStringLiteral("Form1");
    for (const QString& name : toolWindowNames()) QTest::newRow(qPrintable(name)) << name;
}

void TestEnter::tabGoesRoundEveryPage() {
    QFETCH(QString, window);
    QPointer<QWidget> w = openWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* tabs = w->findChild<TabContainer*>();
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
        if (tabs) tabs->setCurrentIndex(page);
        const QList<QWidget*> controls = focusable(w);
        // From the first input (a page of buttons alone: its first button),
        // Tab visits every control once and comes back to it.
        QVERIFY(!controls.isEmpty());
        focusFirstInput(w);
        if (!controlWithFocus(controls)) controls.first()->setFocus(Qt::TabFocusReason);
        QWidget* first = controlWithFocus(controls);
        QList<QWidget*> visited = {first};
        QStringList names = {controlName(first)};
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << controlWithFocus(controls);
            names << controlName(visited.last());
        } while (visited.last() && visited.indexOf(visited.last()) == visited.size() - 1);
        QVERIFY2(visited.last() == first,
                 qPrintable(QStringLiteral("page %1: Tab goes %2").arg(page).arg(names.join(QStringLiteral(", ")))));
        QStringList missed;
        for (QWidget* c : controls)
            if (!visited.contains(c) && !groupReached(c, visited)) missed << controlName(c);
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("page %1: Tab goes %2, never to %3")
                                                  .arg(page)
                                                  .arg(names.join(QStringLiteral(", ")), missed.join(u' '))));
        // From every control, the unset options too, Tab moves on.
        for (QWidget* c : controls) {
            c->setFocus(Qt::TabFocusReason);
            QCOMPARE(controlWithFocus(controls), c);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* next = controlWithFocus(controls);
            QVERIFY2(next && next != c, qPrintable(QStringLiteral("page %1: Tab from %2 goes to %3")
                                                       .arg(page)
                                                       .arg(controlName(c), controlName(next))));
        }
    }
    w->close();
}

QUORVIL_UI_TEST_MAIN(TestEnter)
#include "tst_enter.moc"
