// Enter in a box presses the button whose press reads that box: never a
// press of another frame or of a page behind, and nothing where no press
// reads the box.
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
};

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

QUORVIL_UI_TEST_MAIN(TestEnter)
#include "tst_enter.moc"
