// The keyboard in a window: the order Tab follows, and where the keyboard is
// when the window opens.
#pragma once

#include <QList>

#include <initializer_list>

class QWidget;

namespace quorvil {

// Tab goes from each control to the next, in the order listed: a frame's
// inputs, then its options, then its buttons, as the eye reads them. The
// controls before the first and after the last keep their places.
void tabOrder(std::initializer_list<QWidget*> controls);
// The same of an order built as the window is (controls found or added in
// a loop).
void tabOrder(const QList<QWidget*>& controls);

// Gives the keyboard to the window's first input in its tab order: the
// first shown, enabled control that takes the keyboard and is neither a tab
// row nor a command button, so that the user can type at once.
void focusFirstInput(QWidget* window);

}  // namespace quorvil
