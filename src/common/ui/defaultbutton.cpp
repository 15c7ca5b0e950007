#include "common/ui/defaultbutton.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "common/ui/slip.h"

namespace quorvil {

namespace {

const char* const kFilterName = "quorvil_enterKeys";

// Sits on the window and sees the Enter keys its controls do not take: a
// text box, an option, an editable combo and a command button that is not a
// default button pass Enter on to their parents.
class EnterKeys : public QObject {
public:
    explicit EnterKeys(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(kFilterName));
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now->window() == window_) drawDefault(now);
        });
    }

    // One control belongs to one press. Giving it to a second is a slip of
    // the program (slip.h); where that does not stop the program, the first
    // press keeps it.
    void map(QWidget* control, QPushButton* button) {
        if (presses_.contains(control)) {
            slip(QStringLiteral("%1 is already read by %2, not by %3")
                     .arg(control->objectName(), presses_.value(control)->objectName(), button->objectName()));
            return;
        }
        presses_.insert(control, button);
    }

    // The button Enter presses from `focus`: the focused button itself, or
    // the button of the press that reads the focused control; nullptr where
    // Enter presses nothing.
    QPushButton* pressedFrom(QWidget* focus) const {
        if (auto* focused = qobject_cast<QPushButton*>(focus)) return focused;
        return pressReading(focus);
    }

    // The button of the press that reads `control`.
    QPushButton* pressReading(const QWidget* control) const {
        // The focus may sit in a part of a control (the line edit of an
        // editable list), and a whole frame may belong to one press.
        for (const QWidget* w = control; w && w != window_; w = w->parentWidget())
            if (const auto it = presses_.constFind(w); it != presses_.constEnd()) return it.value();
        return nullptr;
    }

    // Draws as the default only the button Enter would press now, so that
    // the frame the user types in shows which press Enter makes.
    void drawDefault(QWidget* focus) {
        QPushButton* now = pressedFrom(focus);
        for (const QPointer<QPushButton>& b : std::as_const(drawn_))
            if (b && b != now) b->setDefault(false);
        drawn_.clear();
        if (now) {
            now->setDefault(true);
            drawn_.append(now);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window_) focus = window_->focusWidget();
        QPushButton* button = pressedFrom(focus);
        return button && press(button);
    }

private:
    static bool press(QPushButton* button) {
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }

    QWidget* window_;
    QHash<const QWidget*, QPointer<QPushButton>> presses_;
    QList<QPointer<QPushButton>> drawn_;  // the buttons drawn as the default
};

EnterKeys* existingEnterKeys(const QWidget* window) {
    return static_cast<EnterKeys*>(window->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly));
}

EnterKeys* enterKeys(QWidget* window) {
    if (EnterKeys* keys = existingEnterKeys(window)) return keys;
    return new EnterKeys(window);
}

}  // namespace

void enterPressesFocusedButton(QWidget* window) { enterKeys(window); }

void enterPresses(QPushButton* button, std::initializer_list<QWidget*> controls) {
    EnterKeys* keys = enterKeys(button->window());
    for (QWidget* c : controls) keys->map(c, button);
    // A control that has the keyboard already shows its button now.
    if (QWidget* focus = button->window()->focusWidget()) keys->drawDefault(focus);
}

QPushButton* pressReading(const QWidget* control) {
    const EnterKeys* keys = existingEnterKeys(control->window());
    return keys ? keys->pressReading(control) : nullptr;
}

}  // namespace quorvil
