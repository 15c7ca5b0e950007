// The note of a refused press goes with the next press, clear, pick or live
// change however it comes, and with any change of its control: a screen
// reader sets a box's text, presses a button and toggles an option or a
// list row through the accessibility interface, an input method commits
// text, the wheel turns a list, with no key or click. A press that refuses
// again shows its own note, which stays; and while a note shows, its
// control's accessible description says it.
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "common/ui/printing.h"
#include "presses.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;
using namespace quorvil::test;

class TestNoteGoes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void goesHoweverThePressComes_data();
    void goesHoweverThePressComes();
};

namespace {

// What the screen reader reads at `control`: its accessible description.
QString describedAt(QWidget* control) { return accessibleOf(control)->text(QAccessible::Description); }

// The line edit of box NAME, or of editable combo box NAME.
QLineEdit* lineEditOf(const WindowProbe& p, const QString& name) {
    if (auto* edit = p.window()->findChild<QLineEdit*>(name)) return edit;
    QLineEdit* edit = p.get<QComboBox>(name)->lineEdit();
    if (!edit) qFatal("%s is no box", qPrintable(name));
    return edit;
}

// Triggers the item of the context menu of `edit` that does what `key`
// does (its text shows the key after a tab), as a screen reader picks it
// there: no key, no click in the window.
QString fromContextMenu(QLineEdit* edit, QKeySequence::StandardKey key) {
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 1) == shortcut) {
            if (!a->isEnabled()) return a->text() + QStringLiteral(" is not enabled");
            a->trigger();
            return {};
        }
    return QStringLiteral("no %1 in the context menu").arg(shortcut);
}

// A step of a screen reader, an input method or the mouse wheel, or else a
// step of WindowProbe:
//   "access:NAME=TEXT"  replaces the whole text of box NAME through its
//                       accessible editable text;
//   "im:NAME=TEXT"      an input method commits TEXT into box NAME (over its
//                       selected text), without a key event;
//   "paste:NAME=TEXT"   TEXT put on the clipboard and pasted into box NAME
//                       from its context menu;
//   "undo:NAME"         undoes the typing of box NAME from its context menu;
//   "wheel:NAME=N"      turns the mouse wheel N notches over combo box NAME
//                       (+1 towards the next item);
//   "press:NAME"        the accessible press action of button or option NAME
//                       (a push button's pressed comes at once, its clicked
//                       about 100 ms later): a note that shows goes at once;
//   "toggle:NAME"       the accessible toggle action of option NAME;
//   "toggle:NAME=I"     the accessible toggle action of row I of list NAME;
//   "select:NAME=I"     selects row I of list NAME through its accessible
//                       table;
//   "deselect:NAME"     the program clears the selection of list NAME.
// Returns what went wrong, empty when nothing did.
QString run(const WindowProbe& p, const QString& step) {
    const qsizetype colon = step.indexOf(u':'), eq = step.indexOf(u'=');
    const QString kind = step.left(colon);
    const QString name = step.mid(colon + 1, eq < 0 ? -1 : eq - colon - 1), text = step.mid(eq + 1);
    if (kind == QStringLiteral("access")) {
        QAccessibleInterface* a = accessibleOf(p.get<QWidget>(name));
        QAccessibleEditableTextInterface* edit = a->editableTextInterface();
        if (!edit) return name + QStringLiteral(" has no editable text");
        edit->replaceText(0, a->textInterface()->characterCount(), text);
    } else if (kind == QStringLiteral("im")) {
        commitText(lineEditOf(p, name), text);
    } else if (kind == QStringLiteral("paste")) {
        QGuiApplication::clipboard()->setText(text);
        return fromContextMenu(lineEditOf(p, name), QKeySequence::Paste);
    } else if (kind == QStringLiteral("undo")) {
        return fromContextMenu(lineEditOf(p, name), QKeySequence::Undo);
    } else if (kind == QStringLiteral("wheel")) {
        auto* combo = p.get<QComboBox>(name);
        const QPointF at = QRectF(combo->rect()).center();
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120 * text.toInt()), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &wheel);
    } else if (kind == QStringLiteral("toggle") && eq >= 0) {
        QAccessibleInterface* row = accessibleOf(p.get<QListWidget>(name))->tableInterface()->cellAt(text.toInt(), 0);
        if (!row) return QStringLiteral("%1 has no row %2").arg(name, text);
        row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else if (kind == QStringLiteral("press") || kind == QStringLiteral("toggle")) {
        auto* b = p.get<QAbstractButton>(name);
        const bool noted = shownRefusal(p.window());
        accessibleOf(b)->actionInterface()->doAction(kind == QStringLiteral("press")
                                                         ? QAccessibleActionInterface::pressAction()
                                                         : QAccessibleActionInterface::toggleAction());
        // Before the press runs, the note it may show anew (a toggle runs
        // the option's click at once, and may show one at once).
        if (kind == QStringLiteral("press") && noted && shownRefusal(p.window()))
            return name + QStringLiteral(": the note stays as it is pressed");
        if (!QTest::qWaitFor([&] { return !b->isDown(); })) return name + QStringLiteral(" stays down");
        QCoreApplication::processEvents();
    } else if (kind == QStringLiteral("select")) {
        accessibleOf(p.get<QListWidget>(name))->tableInterface()->selectRow(text.toInt());
    } else if (kind == QStringLiteral("deselect")) {
        p.get<QListWidget>(name)->clearSelection();
    } else {
        p.step(step);
    }
    return {};
}

// Empty when the note `note` shows in `p`'s window and the accessible
// description of `at` says it; with `note` empty, when no note shows.
QString noteFault(const WindowProbe& p, const QString& at, const QString& note) {
    const QString says = noteSays(shownRefusal(p.window()));
    if (says != note) return QStringLiteral("the note says \"%1\", not \"%2\"").arg(says, note);
    if (!note.isEmpty() && describedAt(p.get<QWidget>(at)) != note)
        return QStringLiteral("%1 is described as \"%2\"").arg(at, describedAt(p.get<QWidget>(at)));
    return {};
}

}  // namespace

void TestNoteGoes::initTestCase() {
    // No print module: a print button says so, at once and the same way
    // on every machine.
    setBuildTreePrintModule(QString());
}

void TestNoteGoes::goesHoweverThePressComes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("refused");  // steps that end in a refusal
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("then");  // what the screen reader does next
    QTest::addColumn<QString>("atAfter");   // where a note shows then; none when empty
    QTest::addColumn<QString>("noteAfter");
    QTest::addColumn<QStringList>("answered");  // boxes that hold an answer then
    QTest::addColumn<QStringList>("shows");     // "NAME=TEXT" then
    const Notes n;
    const QStringList good18{"txts2=1", "txts3=2", "s4=10", "click:Command5"};
    const QStringList coarse18{"txts1=1", "txts2=", "txts3=", "s4=0.01", "click:Command5"};
    const QStringList spring{"txtCombo2=4", "txtCombo1=32", "txtA12=60", "txtA21=10",
                             "txtA13=200",  "txtA14=400",   "txtA10=79", "click:Command1"};
    const QStringList bolt{"m1=1",   "m2=200", "m3=8",   "m5=360",         "m6=0.3",
                           "m7=1.6", "m8=1.0", "m9=3.9", "click:Command1", "click:Command2"};
    const QStringList worm{"txtdf=22.4", "txtmc=2", "txtz1=1", "click:Command2"};
    const QStringList converter{"Text1000=1",        "text3000=2", "text4000=3",
                                "click:Command1000", "c440=30.5",  "click:Command121"};
    const QStringList threeWire{"tab:SSTab1=0", "sz1=1.5", "sz2=60", "click:Command3"};
    const QStringList limits{"tab:SSTab1=1", "click:Op6e"};  // no size picked yet
    // clang-format off
    QTest::newRow("Form18: a good size, pressed")
        << "Form18" << good18 + coarse18 << "s4" << n.pitchTooCoarse
        << QStringList{"access:txts1=", "access:txts2=3", "access:txts3=4", "access:s4=6", "press:Command5"}
        << "" << "" << QStringList{"s5", "s10", "s28"} << QStringList{};
    QTest::newRow("Form18: refused again")
        << "Form18" << good18 + coarse18 << "s4" << n.pitchTooCoarse
        << QStringList{"access:s4=abc", "press:Command5"} << "s4" << n.number << QStringList{} << QStringList{"s5="};
    QTest::newRow("Form14: cleared")
        << "Form14" << spring + QStringList{"txtA13=-1", "click:Command1"} << "txtA13" << n.notNegative
        << QStringList{"press:Command2"} << "" << "" << QStringList{} << QStringList{"txtA13=", "txtA1="};
    QTest::newRow("Form14: a good load, pressed")
        << "Form14" << spring + QStringList{"txtA13=-1", "click:Command1"} << "txtA13" << n.notNegative
        << QStringList{"access:txtA13=200", "press:Command1"} << "" << "" << QStringList{"txtA1", "txtA25"}
        << QStringList{};
    QTest::newRow("Form1: the converter, a good value")
        << "Form1" << QStringList{"access:txtT1=1,5"} << "txtT1" << n.decimalPoint
        << QStringList{"access:txtT1=1.5"} << "" << "" << QStringList{} << QStringList{"txtT2= 38.1"};
    QTest::newRow("Form1: the converter, another fault")
        << "Form1" << QStringList{"access:txtT1=1,5"} << "txtT1" << n.decimalPoint
        << QStringList{"access:txtT1=1e400"} << "txtT1" << n.tooLarge << QStringList{} << QStringList{"txtT2="};
    QTest::newRow("Form6: a good angle, pressed")
        << "Form6" << converter + QStringList{"c440=", "click:Command121"} << "c440" << n.number
        << QStringList{"access:c440=30.5", "press:Command121"} << "" << "" << QStringList{"c10", "c30"}
        << QStringList{};
    QTest::newRow("Form6: refused again")
        << "Form6" << converter + QStringList{"c440=", "click:Command121"} << "c440" << n.number
        << QStringList{"access:c440=1e15", "press:Command121"} << "c440" << n.tooLarge << QStringList{}
        << QStringList{"c10="};
    QTest::newRow("Form8: a good pitch, pressed")
        << "Form8" << threeWire + QStringList{"sz1=1,5", "click:Command3"} << "sz1" << n.decimalPoint
        << QStringList{"access:sz1=1.5", "press:Command3"} << "" << "" << QStringList{"sz3"} << QStringList{};
    QTest::newRow("Form8: refused again")
        << "Form8" << threeWire + QStringList{"sz1=1,5", "click:Command3"} << "sz1" << n.decimalPoint
        << QStringList{"access:sz1=0", "press:Command3"} << "sz1" << n.positive << QStringList{}
        << QStringList{"sz3="};
    QTest::newRow("Form11: a good module, pressed")
        << "Form11" << worm + QStringList{"txtmc=0", "click:Command2"} << "txtmc" << n.positive
        << QStringList{"access:txtmc=2", "press:Command2"} << "" << "" << QStringList{"txtd0", "txtc30"}
        << QStringList{};
    QTest::newRow("Form11: refused again")
        << "Form11" << worm + QStringList{"txtmc=0", "click:Command2"} << "txtmc" << n.positive
        << QStringList{"access:txtmc=1e15", "press:Command2"} << "txtmc" << n.moduleTooLarge << QStringList{}
        << QStringList{"txtd0="};
    QTest::newRow("Form13: a good pressure, pressed")
        << "Form13" << bolt + QStringList{"m1=2,5", "click:Command1"} << "m1" << n.decimalPoint
        << QStringList{"access:m1=1", "press:Command1"} << "" << "" << QStringList{"m4"} << QStringList{};
    QTest::newRow("Form13: refused again at another box")
        << "Form13" << bolt + QStringList{"m1=2,5", "click:Command1"} << "m1" << n.decimalPoint
        << QStringList{"access:m1=1", "access:m3=2.5", "press:Command1"} << "m3" << n.wholeCount << QStringList{}
        << QStringList{"m4="};
    QTest::newRow("Form12: a size picked in its list")
        << "Form12" << QStringList{"pick:ListN=2", "deselect:ListN"} << "ListN" << n.pickSize
        << QStringList{"select:ListN=3"} << "" << "" << QStringList{"N1", "N27"} << QStringList{};
    QTest::newRow("Form15: an option that computes, pressed")
        << "Form15" << limits << "Combo1" << n.pickSize
        << QStringList{"pick:Combo1=15", "press:Op6e"} << "" << "" << QStringList{}
        << QStringList{"M11=5(-0.06/-0.210)"};
    // A screen reader toggles an option instead of clicking it: the class
    // is picked all the same, and computes.
    QTest::newRow("Form15: an option toggled, no size")
        << "Form15" << limits << "Combo1" << n.pickSize
        << QStringList{"toggle:Op6f"} << "Combo1" << n.pickSize << QStringList{} << QStringList{"M11="};
    QTest::newRow("Form15: an option toggled, a size picked")
        << "Form15" << limits << "Combo1" << n.pickSize
        << QStringList{"pick:Combo1=15", "toggle:Op6f"} << "" << "" << QStringList{"M11", "M12", "M13"}
        << QStringList{"M11=5(-0.038/-0.188)"};
    // A screen reader's text in a self-formatting box is the user's: it
    // stays as entered, and a press tells 0.0004 too small, not ".000" 0.
    QTest::newRow("Form19: a screen reader's wire, too small")
        << "Form19" << QStringList{"tab:SSTab1=0", "w1=20", "w2=6", "w15=-1", "click:Command1"} << "w15" << n.positive
        << QStringList{"access:w15=0.0004", "press:Command1"} << "w15" << n.tooSmall << QStringList{}
        << QStringList{"w15=0.0004", "w16="};
    QTest::newRow("Form20: a screen reader's NO-GO tolerance, too small")
        << "Form20" << QStringList{"txtw1=1", "txtw4=13", "A12=x", "click:Command1"} << "A12" << n.number
        << QStringList{"access:A12=0.0004", "press:Command1"} << "A12" << n.tooSmall << QStringList{}
        << QStringList{"A12=0.0004", "w5="};
    QTest::newRow("Form20: a screen reader's second wire, too small")
        << "Form20" << QStringList{"txtw1=1", "txtw4=3", "Text5=x", "click:Command1"} << "Text5" << n.number
        << QStringList{"access:Text5=0.0004", "press:Command1"} << "Text5" << n.tooSmall << QStringList{}
        << QStringList{"Text5=0.0004", "w5="};
    QTest::newRow("Form21: a print that fails")
        << "Form21" << QStringList{"txtw1=1", "w4=0", "click:Command5"} << "w4" << n.positive
        << QStringList{"press:Commandacme"} << "Commandacme" << notes::noPrint(QStringLiteral("找不到打印模块"))
        << QStringList{} << QStringList{};

    // The note goes with any change of its control, however it comes.
    QTest::newRow("Form8: a screen reader sets the text")
        << "Form8" << threeWire + QStringList{"sz1=1,5", "click:Command3"} << "sz1" << n.decimalPoint
        << QStringList{"access:sz1=1.5"} << "" << "" << QStringList{} << QStringList{"sz1=1.5", "sz3="};
    QTest::newRow("Form11: an input method commits text")
        << "Form11" << worm + QStringList{"txtmc=0", "click:Command2"} << "txtmc" << n.positive
        << QStringList{"im:txtmc=２"} << "" << "" << QStringList{} << QStringList{"txtmc=２", "txtd0="};
    QTest::newRow("Form6: text pasted from the context menu")
        << "Form6" << converter + QStringList{"c440=", "click:Command121"} << "c440" << n.number
        << QStringList{"paste:c440=30.5"} << "" << "" << QStringList{} << QStringList{"c440=30.5", "c10="};
    QTest::newRow("Form14: typing undone from the context menu")
        << "Form14" << spring + QStringList{"keys:txtA13=-1", "click:Command1"} << "txtA13" << n.notNegative
        << QStringList{"undo:txtA13"} << "" << "" << QStringList{} << QStringList{"txtA13=200", "txtA1="};
    QTest::newRow("Form15: the wheel turns the size list")
        << "Form15" << limits << "Combo1" << n.pickSize
        << QStringList{"wheel:Combo1=1"} << "" << "" << QStringList{} << QStringList{"M11="};
    // A change that refuses anew shows its own note, which stays.
    QTest::newRow("Form1: an input method's text refused anew")
        << "Form1" << QStringList{"access:txtT1=1,5"} << "txtT1" << n.decimalPoint
        << QStringList{"im:txtT1=１"} << "txtT1" << n.otherSigns << QStringList{} << QStringList{"txtT2="};
    // A screen reader's toggle of an option or a list row is a click there:
    // on the option already checked and on the row already picked too.
    const QStringList form21Refused{"txtw1=1", "w4=0", "click:Command5"};
    const QStringList form21Options{"Op1", "Op2", "Op3"};
    for (const QString& option : form21Options)
        for (const bool checked : {true, false}) {
            const QString before = checked ? option : form21Options.at((form21Options.indexOf(option) + 1) % 3);
            QTest::addRow("Form21: %s toggled while %s", qPrintable(option), checked ? "checked" : "not checked")
                << "Form21" << QStringList{"click:" + before} + form21Refused << "w4" << n.positive
                << QStringList{"toggle:" + option} << "" << "" << QStringList{} << QStringList{};
        }
    for (const char* option : {"Op5H", "Op6H", "Op7H"})
        QTest::addRow("Form15: internal %s toggled while checked", option)
            << "Form15" << QStringList{"tab:SSTab1=0", QStringLiteral("click:") + option, "w1=abc", "w2=8",
                                       "click:Command1"}
            << "w1" << n.number << QStringList{QStringLiteral("toggle:") + option} << "" << "" << QStringList{}
            << QStringList{};
    QTest::newRow("Form15: the checked class toggled after another size")
        << "Form15" << limits << "Combo1" << n.pickSize
        << QStringList{"pick:Combo1=15", "click:Op6f", "pick:Combo1=17", "toggle:Op6f"} << "" << ""
        << QStringList{"M11", "M12", "M13"} << QStringList{"M11=6(-0.04/-0.22)"};
    QTest::newRow("Form12: the picked row toggled after a print note")
        << "Form12" << QStringList{"select:ListN=2", "N1=abc", "click:Command1"} << "Command1"
        << notes::noPrint(QStringLiteral("找不到打印模块")) << QStringList{"toggle:ListN=2"} << "" << ""
        << QStringList{"N2", "N27"} << QStringList{"N1=12"};
    // clang-format on
}

void TestNoteGoes::goesHoweverThePressComes() {
    QFETCH(QString, window);
    QFETCH(QStringList, refused);
    QFETCH(QString, at);
    QFETCH(QString, note);
    QFETCH(QStringList, then);
    QFETCH(QString, atAfter);
    QFETCH(QString, noteAfter);
    QFETCH(QStringList, answered);
    QFETCH(QStringList, shows);
    QPointer<QWidget> w = openWindow(window);
    const auto closeIt = qScopeGuard([&] {
        if (w) w->close();
    });
    QVERIFY(QTest::qWaitForWindowExposed(w));
    WindowProbe p(w);
    for (const QString& step : refused) {
        const QString fault = run(p, step);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    const QString before = noteFault(p, at, note);
    QVERIFY2(before.isEmpty(), qPrintable(QStringLiteral("refused: ") + before));

    for (const QString& step : then) {
        const QString fault = run(p, step);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    const QString after = noteFault(p, atAfter, noteAfter);
    QVERIFY2(after.isEmpty(), qPrintable(after));
    // The old note went from its control's description too.
    if (atAfter != at) QCOMPARE(describedAt(p.get<QWidget>(at)), QString());
    for (const QString& box : answered) QVERIFY2(!p.text(box).trimmed().isEmpty(), qPrintable(box + " is empty"));
    QVERIFY2(p.matches(shows), p.why());
}

QUORVIL_UI_TEST_MAIN(TestNoteGoes)
#include "tst_notegoes.moc"
