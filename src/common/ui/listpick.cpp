#include "common/ui/listpick.h"

#include <QEvent>
#include <QListWidget>

#include "common/ui/note.h"

namespace quorvil {

namespace {

// A mouse click changes the selection on the press and reports the click on
// the release; it must run the handler once, not twice, and still run it
// when the press changed nothing. A screen reader's click on a row (its
// toggle) gives the view's pressed and clicked without a mouse press.
class PickWatcher : public QObject {
public:
    PickWatcher(QListWidget* list, std::function<void()> click) : QObject(list), click_(std::move(click)) {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            changed_ = true;
            pick(list);
        });
        // The mouse's pressed comes after the selection it changed.
        connect(list, &QAbstractItemView::pressed, this, [this] {
            if (!mouseDown_) changed_ = false;
        });
        connect(list, &QListWidget::itemClicked, this, [this, list] {
            if (!changed_) pick(list);
            changed_ = false;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            changed_ = false;
            mouseDown_ = true;
            break;
        case QEvent::MouseButtonRelease: mouseDown_ = false; break;
        default: break;
        }
        return false;
    }

private:
    // A pick computes as a press does: the window's note goes first (a
    // screen reader selects without a key or a click), and the pick may
    // refuse anew.
    void pick(QListWidget* list) {
        dismissNote(list);
        click_();
    }

    std::function<void()> click_;
    bool changed_ = false;    // the selection changed since the last press
    bool mouseDown_ = false;  // a mouse button is down in the list
};

}  // namespace

void onListPick(QListWidget* list, std::function<void()> click) { new PickWatcher(list, std::move(click)); }

}  // namespace quorvil
