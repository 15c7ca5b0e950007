// Hostile input against every window the program can launch: type texts that
// are no number, or numbers at the edge of the range, into every editable
// box, press every button and option, pick every list entry and show every
// tab, and require that nothing crashes and no box ever shows inf or nan.
// New windows are covered as soon as a launch button opens them.
#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <map>
#include <string>

#include "common/ui/printing.h"
#include "common/ui/tabcontainer.h"
#include "shell/Form1.h"
#include "shell/launch.h"
#include "shell/windows.h"
#include "uitest.h"

namespace {

// Fifteen texts, built once: empty and blank, letters, a lone sign or point, exponents past the
// range of double (1e400) and at its edge, the words nan and inf, a hex literal, zero, 400 nines,
// a negative fraction and a tiny positive number.
const QStringList& hostileTexts() {
    static const QStringList texts = {QString(),
                                      QStringLiteral("   "),
                                      QStringLiteral("abc"),
                                      QStringLiteral("-"),
                                      QStringLiteral("."),
                                      QStringLiteral("1e400"),
                                      QStringLiteral("-1e308"),
                                      QStringLiteral("nan"),
                                      QStringLiteral("inf"),
                                      QStringLiteral("0x10"),
                                      QStringLiteral("0"),
                                      QString(400, QLatin1Char('9')),
                                      QStringLiteral("1e308"),
                                      QStringLiteral("-0.5"),
                                      QStringLiteral("1e-300")};
    return texts;
}

// A case-insensitive substring test, so "Inf", "-NaN" or any text containing those letters counts
// as a non-number.
bool showsNonNumber(const QString& text) {
    const QString t = text.toLower();
    return t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan"));
}

// Receives the links opened while buttons are pressed, through the handlers set in initTestCase,
// and goes nowhere with them. The slot's name must match the "open" given to setUrlHandler.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) {}
};

// One window under attack.
class Attack {
public:
    // The window is only borrowed; typed_ and typedText_ remember what each box held right after
    // typing, so check() can let the hostile text itself pass.
    explicit Attack(QWidget* window) : w_(window) {}

    // Read afresh on each call, so a box that a press has made read-only or disabled drops out.
    QList<QLineEdit*> boxes() const {
        QList<QLineEdit*> out;
        for (QLineEdit* b : w_->findChildren<QLineEdit*>())
            if (!b->isReadOnly() && b->isEnabled()) out << b;
        return out;
    }

    void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        typed_[box] = box->text();  // what the box made of it (self-formatting included)
    }

    // Editable plain text areas get the same text, and their resulting text is recorded for
    // check().
    void typeAll(const QString& text) {
        for (QLineEdit* b : boxes()) type(b, text);
        for (QPlainTextEdit* e : w_->findChildren<QPlainTextEdit*>()) {
            if (e->isReadOnly() || !e->isEnabled()) continue;
            e->setPlainText(text);
            typedText_[e] = e->toPlainText();
        }
    }

    // Presses each enabled button, then every entry of every combo box and list, checking the
    // window after each one and stopping at the first failure. Buttons whose parent is a tab bar
    // are skipped; showEveryTab shows the pages instead.
    void pressEverything() {
        for (QAbstractButton* b : w_->findChildren<QAbstractButton*>()) {
            if (!b->isEnabled() || qobject_cast<QTabBar*>(b->parentWidget())) continue;
            b->click();
            check(b->objectName());
            if (failed()) return;
        }
        for (QComboBox* c : w_->findChildren<QComboBox*>()) {
            for (int i = 0; i < c->count(); ++i) {
                c->setCurrentIndex(i);
                // setCurrentIndex alone does not emit activated, so it is emitted here as a user's
                // pick would emit it.
                emit c->activated(i);
                check(c->objectName());
                if (failed()) return;
            }
        }
        for (QListWidget* l : w_->findChildren<QListWidget*>()) {
            for (int i = 0; i < l->count(); ++i) {
                l->setCurrentRow(i);
                emit l->itemClicked(l->item(i));
                check(l->objectName());
                if (failed()) return;
            }
        }
    }

    // Makes each page of every tab container current once, leaving the last page showing.
    void showEveryTab() {
        for (quorvil::TabContainer* t : w_->findChildren<quorvil::TabContainer*>())
            for (int i = 0; i < t->count(); ++i) t->setCurrentIndex(i);
    }

    // Stops the attack at the first fault, so the report names one.
    static bool failed() { return QTest::currentTestFailed(); }

    // Fails the test at the first box, label or text area showing inf or nan, and `after` names
    // the step for the report. A line edit passes when its text equals what type() recorded, and a
    // plain text area passes when its text equals what typeAll recorded. An area never typed into
    // maps to an empty text, so it gets no exemption; labels and rich text areas get none at all.
    // QFAIL returns from check, and failed() then stops the callers.
    void check(const QString& after) {
        if (failed()) return;
        for (QLineEdit* b : w_->findChildren<QLineEdit*>()) {
            const QString text = b->text();
            if (!showsNonNumber(text)) continue;
            auto it = typed_.find(b);
            if (it != typed_.end() && it->second == text) continue;  // the hostile text itself
            // Only the first 40 characters go into the report.
            QFAIL(qPrintable(QStringLiteral("%1: box %2 shows \"%3\" after %4")
                                 .arg(w_->objectName(), b->objectName(), text.left(40), after)));
        }
        for (QLabel* l : w_->findChildren<QLabel*>())
            if (showsNonNumber(l->text()))
                QFAIL(qPrintable(
                    QStringLiteral("%1: label %2 shows \"%3\"").arg(w_->objectName(), l->objectName(), l->text())));
        for (QPlainTextEdit* e : w_->findChildren<QPlainTextEdit*>())
            if (showsNonNumber(e->toPlainText()) && typedText_[e] != e->toPlainText())
                QFAIL(
                    qPrintable(QStringLiteral("%1: text %2 shows inf or nan").arg(w_->objectName(), e->objectName())));
        for (QTextEdit* e : w_->findChildren<QTextEdit*>())
            if (showsNonNumber(e->toPlainText()))
                QFAIL(
                    qPrintable(QStringLiteral("%1: text %2 shows inf or nan").arg(w_->objectName(), e->objectName())));
    }

    // Runs three rounds. First, every box gets the same hostile text and every control is pressed.
    // Second, one box at a time is hostile among boxes holding 10, and only buttons are pressed.
    // Third, text is typed key by key. The box list for the later rounds is taken once, after the
    // first round.
    void run() {
        showEveryTab();
        for (const QString& text : hostileTexts()) {
            typeAll(text);
            check(QStringLiteral("typing"));
            pressEverything();
            if (failed()) return;
        }
        // One hostile box among plausible ones reaches the deeper steps of a
        // calculation.
        const QList<QLineEdit*> all = boxes();
        for (QLineEdit* target : all) {
            for (const QString& text : hostileTexts()) {
                // All boxes return to 10 each time, since a press in the previous round may have
                // written results into them.
                for (QLineEdit* b : all) type(b, QStringLiteral("10"));
                type(target, text);
                for (QAbstractButton* b : w_->findChildren<QAbstractButton*>()) {
                    if (!b->isEnabled() || qobject_cast<QTabBar*>(b->parentWidget())) continue;
                    b->click();
                    check(b->objectName());
                    if (failed()) return;
                }
            }
        }
        // Typing character by character, as a user does.
        for (QLineEdit* b : all) {
            // Emptied first so the keystrokes make up the whole text rather than add to it.
            b->clear();
            QTest::keyClicks(b, QStringLiteral("-1e4x.5"));
            // Records what the box kept of the keystrokes, so its own echo of them is not taken as
            // a result.
            typed_[b] = b->text();
            check(QStringLiteral("keystrokes"));
        }
    }

private:
    QWidget* w_;
    std::map<QLineEdit*, QString> typed_;
    std::map<QPlainTextEdit*, QString> typedText_;
};

}  // namespace

// One test for the main window and one, data-driven, for each tool window that launchToolWindow
// can open.
class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindow();
    void toolWindow_data();
    void toolWindow();

private:
    // Lives for the whole run, as the URL handlers point at it until cleanupTestCase removes them.
    UrlSink urls_;
};

void TestRobustness::initTestCase() {
    // Printed pages go to a sink that drops them, so print buttons can be pressed in the attack.
    quorvil::setPrintSink([](const QImage&) {});
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls_, "open");
}

void TestRobustness::cleanupTestCase() {
    quorvil::setPrintSink({});
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Windows opened by Form1's buttons are closed afterwards. The test main turns off quitting when
// the last window closes, so closing them does not end the run.
void TestRobustness::mainWindow() {
    Form1 f;
    f.show();
    Attack(&f).run();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &f && w->isVisible()) w->close();
}

// One data row per kWindows entry, named after its class and carrying the index that
// launchToolWindow takes.
void TestRobustness::toolWindow_data() {
    QTest::addColumn<int>("index");
    for (const quorvil::WindowEntry& e : quorvil::kWindows)
        QTest::addRow("%s", std::string(e.className).c_str()) << e.launchIndex;
}

void TestRobustness::toolWindow() {
    QFETCH(int, index);
    // A QPointer turns null once the window is destroyed, which the end of the test relies on.
    QPointer<QWidget> w = quorvil::launchToolWindow(index);
    QVERIFY(w);
    Attack(w).run();
    w->close();
    // Requires that closing destroys the window; QTRY_VERIFY processes events while it waits, so a
    // deferred deletion counts.
    QTRY_VERIFY(w.isNull());
}

QUORVIL_UI_TEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
