// The Click of an option that computes (a tolerance class): runs once for
// each click the user makes, with the mouse, the keyboard (Space, the arrow
// keys within its group) or a screen reader's press or toggle (a click, on
// the option already checked too: accessibility.h), and also for a check
// without a click. So does checking it from code: connect it after the
// window's set-up.
#pragma once

#include <functional>

class QAbstractButton;

namespace quorvil {

void onOptionClick(QAbstractButton* option, std::function<void()> click);

}  // namespace quorvil
