// Every print button of every window, pressed on its page in front while
// printing cannot work (the print module is missing): the note that says
// so stands at the button pressed, which has the keyboard, on the page the
// user sees; never at another button or on a page behind, and never on
// another control's text. Nor is the note of a page that went.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "layoutcheck.h"
#include "presses.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;
using namespace quorvil::test;

class TestPrintButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void failureStandsAtThePressedButton_data();
    void failureStandsAtThePressedButton();
    void cleanupTestCase();

private:
    int pressed_ = 0;
};

namespace {

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The pixels between two rectangles, the longer of across and down; 0 where
// they touch or overlap.
int apart(const QRect& a, const QRect& b) {
    return std::max(
        {0, a.left() - b.right() - 1, b.left() - a.right() - 1, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
}

}  // namespace

void TestPrintButtons::initTestCase() {
    // Nothing has loaded the module in this program: without the build
    // tree's copy it is missing, as in an installed copy without its lib/.
    setBuildTreePrintModule(QString());
}

void TestPrintButtons::failureStandsAtThePressedButton_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : toolWindowNames()) QTest::newRow(qPrintable(name)) << name;
}

void TestPrintButtons::failureStandsAtThePressedButton() {
    QFETCH(QString, window);
    static const QRegularExpression caption(QStringLiteral("^打\\s*印$"));
    QPointer<QWidget> w = openWindow(window);
    // Closed also when a check fails: the next row opens it afresh.
    const auto closeIt = qScopeGuard([&] {
        if (w) w->close();
    });
    QVERIFY(QTest::qWaitForWindowActive(w));
    QList<QPushButton*> prints;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (caption.match(b->text()).hasMatch()) prints << b;
    for (QPushButton* b : prints) {
        const QString name = b->objectName();
        showPagesOf(b);
        QVERIFY2(b->isVisible(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        ++pressed_;
        QLabel* note = shownRefusal(w);
        QVERIFY2(note, qPrintable(name + QStringLiteral(": no note")));
        QCOMPARE(noteSays(note), notes::noPrint(QStringLiteral("找不到打印模块")));
        // At the pressed button, on the page in front.
        QVERIFY2(b->isVisible(), qPrintable(name + QStringLiteral(": its page went behind")));
        QCOMPARE(QApplication::focusWidget(), b);
        // Beside it where there is room, near it where the window leaves
        // none: never nearer to another button.
        const int off = apart(inWindow(b), inWindow(note));
        QVERIFY2(off <= 64, qPrintable(name + QStringLiteral(": the note is %1 px away").arg(off)));
        for (const QAbstractButton* other : w->findChildren<QAbstractButton*>())
            if (other != b && other->isVisible())
                QVERIFY2(apart(inWindow(other), inWindow(note)) >= off,
                         qPrintable(name + QStringLiteral(": the note is nearer to ") + other->objectName()));
        // Beside it, the note hides no caption, list entry or box.
        const QStringList covers = noteFaults(w, b);
        QVERIFY2(covers.isEmpty(), qPrintable(name + QStringLiteral(": ") + covers.join(QStringLiteral("; "))));
        QTest::keyClick(b, Qt::Key_Escape);  // the note goes at the next key
        // A page that went says so at the button, in a longer line (the
        // queue of the test command's own print system), hiding nothing
        // either.
        showNote(b, notes::sentToPrinter(QStringLiteral("QuorvilPDF")));
        const QStringList sentCovers = noteFaults(w, b);
        QVERIFY2(sentCovers.isEmpty(),
                 qPrintable(name + QStringLiteral(", sent: ") + sentCovers.join(QStringLiteral("; "))));
        QTest::keyClick(b, Qt::Key_Escape);
    }
}

void TestPrintButtons::cleanupTestCase() {
    // Seventeen print buttons in all: none was passed over unseen.
    QCOMPARE(pressed_, 17);
}

QUORVIL_UI_TEST_MAIN(TestPrintButtons)
#include "tst_printbuttons.moc"
