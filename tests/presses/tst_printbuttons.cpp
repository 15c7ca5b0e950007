// Every print button of every window, pressed on its page in front while
// printing cannot work (the print module is missing): the note that says
// so stands at the button pressed, which has the keyboard, on the page the
// user sees; never at another button or on a page behind.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "presses.h"
#include "shell/windows.h"
#include "uitest.h"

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

// Brings forward every tab page that holds `control`, as the user would.
void showPageOf(QWidget* control) {
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<TabContainer*>(w->parentWidget()))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->page(i) == w) tabs->setCurrentIndex(i);
}

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

}  // namespace

void TestPrintButtons::initTestCase() {
    // Nothing has loaded the module in this program: without the build
    // tree's copy it is missing, as in an installed copy without its lib/.
    setBuildTreePrintModule(QString());
}

void TestPrintButtons::failureStandsAtThePressedButton_data() {
    QTest::addColumn<QString>("window");
    for (const WindowEntry& e : kWindows) {
        const QString name = QString::fromLatin1(e.className.data(), qsizetype(e.className.size()));
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestPrintButtons::failureStandsAtThePressedButton() {
    QFETCH(QString, window);
    static const QRegularExpression caption(QStringLiteral("^打\\s*印$"));
    QPointer<QWidget> w = openWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QList<QPushButton*> prints;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (caption.match(b->text()).hasMatch()) prints << b;
    for (QPushButton* b : prints) {
        const QString name = b->objectName();
        showPageOf(b);
        QVERIFY2(b->isVisible(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        ++pressed_;
        QLabel* note = shownRefusal(w);
        QVERIFY2(note, qPrintable(name + QStringLiteral(": no note")));
        QCOMPARE(note->text(), notes::noPrint(QStringLiteral("找不到打印模块")));
        // At the pressed button, on the page in front.
        QVERIFY2(b->isVisible(), qPrintable(name + QStringLiteral(": its page went behind")));
        QCOMPARE(QApplication::focusWidget(), b);
        const QRect beside = inWindow(b).adjusted(-4, -4, 4, 4);
        QVERIFY2(beside.intersects(inWindow(note)), qPrintable(name + QStringLiteral(": the note is elsewhere")));
        QTest::keyClick(b, Qt::Key_Escape);  // the note goes at the next key
    }
    w->close();
}

void TestPrintButtons::cleanupTestCase() {
    // Seventeen print buttons in all: none was passed over unseen.
    QCOMPARE(pressed_, 17);
}

QUORVIL_UI_TEST_MAIN(TestPrintButtons)
#include "tst_printbuttons.moc"
