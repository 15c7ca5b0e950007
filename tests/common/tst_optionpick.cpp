// An option that computes runs its click once for each click, however it
// comes: the mouse, Space, the arrow keys within its group, a screen
// reader's press, and a screen reader's toggle, which clicks it.
#include <QAccessible>
#include <QRadioButton>
#include <QTest>

#include "common/ui/controls.h"
#include "common/ui/optionpick.h"
#include "uitest.h"

using namespace quorvil;

class TestOptionPick : public QObject {
    Q_OBJECT
private slots:
    void runsOncePerClick_data();
    void runsOncePerClick();
};

void TestOptionPick::runsOncePerClick_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("alreadyChecked");  // the option clicked is checked before
    QTest::addColumn<int>("runs");
    QTest::newRow("mouse") << "mouse" << false << 1;
    QTest::newRow("mouse on the checked option") << "mouse" << true << 1;
    QTest::newRow("mouse pressed, released outside") << "mouse out" << false << 0;
    QTest::newRow("space") << "space" << false << 1;
    QTest::newRow("arrow key to the next option") << "arrow" << false << 1;
    QTest::newRow("screen reader's press") << "press" << false << 1;
    QTest::newRow("screen reader's toggle") << "toggle" << false << 1;
    // A click on the checked option runs again (the size picked since
    // shows); so does a screen reader's toggle, which stands for a click.
    QTest::newRow("screen reader's toggle of the checked option") << "toggle" << true << 1;
}

void TestOptionPick::runsOncePerClick() {
    QFETCH(QString, how);
    QFETCH(bool, alreadyChecked);
    QFETCH(int, runs);
    QWidget w;
    QRadioButton* a = makeOption(&w, QStringLiteral("a"), QStringLiteral("6e"), {0, 0, 900, 300});
    QRadioButton* b = makeOption(&w, QStringLiteral("b"), QStringLiteral("6f"), {0, 450, 900, 300});
    int ranA = 0, ranB = 0;
    onOptionClick(a, [&] { ++ranA; });
    onOptionClick(b, [&] { ++ranB; });
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (alreadyChecked) {
        b->click();
        ranB = 0;
    }
    if (how == QStringLiteral("mouse")) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    } else if (how == QStringLiteral("mouse out")) {
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-50, -50));
    } else if (how == QStringLiteral("space")) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    } else if (how == QStringLiteral("arrow")) {
        a->click();
        ranA = 0;
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Down);
    } else {
        QAccessibleActionInterface* act = QAccessible::queryAccessibleInterface(b)->actionInterface();
        QVERIFY(act);
        act->doAction(how == QStringLiteral("press") ? QAccessibleActionInterface::pressAction()
                                                     : QAccessibleActionInterface::toggleAction());
        // A press goes down and clicks a moment later.
        QTest::qWait(300);
    }
    QCOMPARE(ranB, runs);
    QCOMPARE(ranA, 0);
    QCOMPARE(b->isChecked(), runs > 0 || alreadyChecked);
}

QUORVIL_UI_TEST_MAIN(TestOptionPick)
#include "tst_optionpick.moc"
