#include "common/ui/optionpick.h"

#include <QAbstractButton>

#include "common/ui/note.h"

namespace quorvil {

namespace {

// A click emits pressed, then toggled, released and clicked, and runs on
// clicked. A check without a click (Qt's own toggle action, where the
// program's is not installed) emits only toggled: a toggle to checked
// outside a press is that, and counts as the click it stands for.
class OptionWatcher : public QObject {
public:
    OptionWatcher(QAbstractButton* option, std::function<void()> click) : QObject(option), click_(std::move(click)) {
        connect(option, &QAbstractButton::pressed, this, [this] { pressing_ = true; });
        connect(option, &QAbstractButton::released, this, [this] { pressing_ = false; });
        connect(option, &QAbstractButton::clicked, this, [this, option] { run(option); });
        connect(option, &QAbstractButton::toggled, this, [this, option](bool checked) {
            if (checked && !pressing_) run(option);
        });
    }

private:
    // A pick computes as a press does: the window's note goes first, and the
    // pick may refuse anew.
    void run(QAbstractButton* option) {
        dismissNote(option);
        click_();
    }
    std::function<void()> click_;
    bool pressing_ = false;  // between pressed and released
};

}  // namespace

void onOptionClick(QAbstractButton* option, std::function<void()> click) {
    new OptionWatcher(option, std::move(click));
}

}  // namespace quorvil
