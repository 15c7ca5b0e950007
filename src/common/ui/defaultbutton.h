// Enter and the command buttons of a window, one implementation for all.
// Tool windows are plain widgets, where Qt's dialog behaviour (Enter presses
// the focused or the default button) does not apply.
// - In every window, Enter (Return or the keypad's Enter, without Shift,
//   Ctrl or Alt) on a focused command button presses it, as Space does.
// - Enter in a box presses the button whose press reads that box: the user
//   typing a pitch means the press that takes the pitch, never a press of
//   another frame or of a tab page behind. A box that no press reads takes
//   no press.
// - The button Enter would press from the control that has the keyboard is
//   drawn as the default button, and no other: the default follows the
//   keyboard from frame to frame.
#pragma once

#include <initializer_list>

class QPushButton;
class QWidget;

namespace quorvil {

// Enter on a focused command button of the window presses it. The tool
// windows and the main window install this themselves.
void enterPressesFocusedButton(QWidget* window);

// Enter in any of `controls` (the boxes, editable lists and options that the
// button's press reads, or a frame or page holding them) presses `button`,
// while it is shown and enabled. A control nearer to the focus wins over a
// frame around it; one control belongs to one button.
void enterPresses(QPushButton* button, std::initializer_list<QWidget*> controls);

// The button Enter in `control` presses: the button of the press that reads
// it (as enterPresses made it); nullptr where no press reads it.
QPushButton* pressReading(const QWidget* control);

}  // namespace quorvil
