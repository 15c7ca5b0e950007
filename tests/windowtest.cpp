/*
 * Implements the out-of-line parts of WindowProbe and the set-up of WindowTestBase. step() turns
 * one script line into a call of tab, pick, keys, written, click or type. snapshot() collects the
 * text of every named control, and snapshotDifferences compares two such collections for
 * staleAfter. refused() checks focus, selection and the shown note after a refused press and
 * leaves the misses in why_ for why(). init() and cleanup() create and delete the window around
 * each test function and refresh w and p through windowChanged.
 */
#include "windowtest.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"

namespace quorvil::test {

// An index outside the container's pages stops the run with a message naming the page.
void WindowProbe::tab(const QString& name, int index) const {
    auto* t = get<TabContainer>(name);
    if (index < 0 || index >= t->count()) qFatal("tab container %s has no page %d", qPrintable(name), index);
    t->setCurrentIndex(index);
}

// A colon ends the verb only when it comes before any '=': "tab:T=2" gives verb tab, name T and
// value 2, while "w1=a:b" types "a:b" into w1. Every form but click needs an '=', and a step
// without a verb needs a name before it. So "=5" or an unknown verb is fatal, and value.toInt()
// gives 0 for a value that is not a number.
void WindowProbe::step(const QString& step) const {
    const qsizetype eq = step.indexOf(u'=');
    const qsizetype colon = step.indexOf(u':');
    const QString verb = colon > 0 && (eq < 0 || colon < eq) ? step.left(colon) : QString();
    const QString name = step.mid(verb.isEmpty() ? 0 : colon + 1, eq < 0 ? -1 : eq - (verb.isEmpty() ? 0 : colon + 1));
    const QString value = eq < 0 ? QString() : step.mid(eq + 1);
    if (verb == QStringLiteral("click") && eq < 0)
        click(name);
    else if (verb == QStringLiteral("tab") && eq > 0)
        tab(name, value.toInt());
    else if (verb == QStringLiteral("pick") && eq > 0)
        pick(name, value.toInt());
    else if (verb == QStringLiteral("keys") && eq > 0)
        keys(name, value);
    else if (verb == QStringLiteral("written") && eq > 0)
        written(name, value);
    else if (verb.isEmpty() && eq > 0)
        type(name, value);
    else
        qFatal("unreadable step %s", qPrintable(step));
}

QMap<QString, QString> WindowProbe::snapshot() const {
    // Controls of the design have names; Qt's own parts ("qt_…") and the
    // note of a refused press are not results.
    const auto named = [](const QObject* o) {
        const QString n = o->objectName();
        return !n.isEmpty() && !n.startsWith(QStringLiteral("qt_")) && n != QStringLiteral("refusalNote");
    };
    // Keyed by name, so a control of a later kind overwrites an earlier one with the same name.
    QMap<QString, QString> t;
    for (const QLineEdit* e : w_->findChildren<QLineEdit*>())
        if (named(e)) t[e->objectName()] = e->text();
    for (const QComboBox* c : w_->findChildren<QComboBox*>())
        if (named(c)) t[c->objectName()] = c->currentText();
    for (const QLabel* l : w_->findChildren<QLabel*>())
        if (named(l)) t[l->objectName()] = l->text();
    for (const QPlainTextEdit* e : w_->findChildren<QPlainTextEdit*>())
        if (named(e)) t[e->objectName()] = e->toPlainText();
    for (const QTextEdit* e : w_->findChildren<QTextEdit*>())
        if (named(e)) t[e->objectName()] = e->toPlainText();
    return t;
}

// why_ is cleared first and then collects every miss, so a false result explains all of them. An
// empty box counts as wholly selected, and for an editable combo box the keyboard may sit in its
// line edit.
bool WindowProbe::refused(const QString& control, const QString& note) const {
    why_.clear();
    auto* c = get<QWidget>(control);
    QLineEdit* edit = qobject_cast<QLineEdit*>(c);
    if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) edit = combo->lineEdit();
    QWidget* focus = w_->focusWidget();
    if (focus != c && !(edit && focus == edit))
        why_ += QStringLiteral("the keyboard is in %1, not %2; ")
                    .arg(focus ? focus->objectName() : QStringLiteral("nothing"), control);
    if (edit && edit->selectedText() != edit->text())
        why_ += QStringLiteral("%1 has \"%2\" of \"%3\" selected; ").arg(control, edit->selectedText(), edit->text());
    const QLabel* shown = shownRefusal(w_);
    if (!shown)
        why_ += QStringLiteral("no note shows; ");
    else if (noteSays(shown) != note)
        why_ += QStringLiteral("the note says \"%1\", not \"%2\"; ").arg(noteSays(shown), note);
    return why_.isEmpty();
}

// Walks only the keys of a, so a name found only in b is not reported, and a name missing from b
// compares as an empty text. For a w11 of "18.376" against "", the entry reads: w11 shows
// "18.376", in a fresh window "".
QString snapshotDifferences(const QMap<QString, QString>& a, const QMap<QString, QString>& b,
                            const QStringList& keeps) {
    QStringList out;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (keeps.contains(it.key())) continue;
        const QString other = b.value(it.key());
        if (other != it.value())
            out << QStringLiteral("%1 shows \"%2\", in a fresh window \"%3\"").arg(it.key(), it.value(), other);
    }
    return out.join(QStringLiteral("; "));
}

void WindowTestBase::init() {
    // windowChanged runs before show, so w and p already point at the new window; waiting for
    // exposure lets later mouse clicks land.
    window_ = createWindow();
    windowChanged();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void WindowTestBase::cleanup() {
    // window_ is a QPointer, so after the delete it is null, and windowChanged leaves w null and p
    // probing no window.
    delete window_;
    windowChanged();
}

}  // namespace quorvil::test
