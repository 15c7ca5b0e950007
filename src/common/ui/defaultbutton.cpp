#include "common/ui/defaultbutton.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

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
    }

    void map(QWidget* control, QPushButton* button) {
        if (presses_.contains(control))
            qFatal("%s is already read by %s", qPrintable(control->objectName()),
                   qPrintable(presses_.value(control)->objectName()));
        presses_.insert(control, button);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window_) focus = window_->focusWidget();
        if (auto* focused = qobject_cast<QPushButton*>(focus)) return press(focused);
        // The focus may sit in a part of a control (the line edit of an
        // editable list), and a whole frame may belong to one press.
        for (QWidget* w = focus; w && w != window_; w = w->parentWidget())
            if (const auto it = presses_.constFind(w); it != presses_.constEnd()) return it.value() && press(it.value());
        return false;
    }

private:
    static bool press(QPushButton* button) {
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }

    QWidget* window_;
    QHash<const QWidget*, QPointer<QPushButton>> presses_;
};

EnterKeys* enterKeys(QWidget* window) {
    if (auto* f = window->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly))
        return static_cast<EnterKeys*>(f);
    return new EnterKeys(window);
}

}  // namespace

void enterPressesFocusedButton(QWidget* window) { enterKeys(window); }

void enterPresses(QPushButton* button, std::initializer_list<QWidget*> controls) {
    EnterKeys* keys = enterKeys(button->window());
    for (QWidget* c : controls) keys->map(c, button);
}

void setDefaultButton(QPushButton* button, std::initializer_list<QWidget*> reads) {
    button->setDefault(true);
    enterPresses(button, reads);
}

}  // namespace quorvil
