#include "common/ui/keyboard.h"

#include <QPushButton>
#include <QTabBar>
#include <QWidget>

namespace quorvil {

namespace {

template <class Controls>
void chain(const Controls& controls) {
    QWidget* before = nullptr;
    for (QWidget* c : controls) {
        if (before) QWidget::setTabOrder(before, c);
        before = c;
    }
}

}  // namespace

void tabOrder(std::initializer_list<QWidget*> controls) { chain(controls); }

void tabOrder(const QList<QWidget*>& controls) { chain(controls); }

void focusFirstInput(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QTabBar*>(w) || qobject_cast<QPushButton*>(w)) continue;
        // A part of a composite control (the line edit of an editable list)
        // stands for the control, which gives it the keyboard.
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
}

}  // namespace quorvil
