// The Click of an option that computes (a tolerance class): runs once for
// each click the user makes, with the mouse, the keyboard (Space, the arrow
// keys within its group) or a screen reader's press, and also for a screen
// reader's toggle, which checks the option without clicking it. So does
// checking it from code: connect it after the window's set-up.
#pragma once

#include <functional>

class QAbstractButton;

namespace quorvil {

void onOptionClick(QAbstractButton* option, std::function<void()> click);

}  // namespace quorvil
