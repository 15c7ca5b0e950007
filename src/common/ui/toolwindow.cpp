/*
 * Sets the shared window flags, caption and fixed client size. Each tool window also gets
 * delete-on-close and Enter handling, and only on its first show does it hand the keyboard to its
 * first input.
 */
#include "common/ui/toolwindow.h"

#include <utility>

#include "common/ui/defaultbutton.h"
#include "common/ui/keyboard.h"
#include "common/ui/twips.h"

namespace quorvil {

void applyWindowRules(QWidget* window, const QString& caption, int clientWidthTwips, int clientHeightTwips) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setFixedSize(twipsSize(clientWidthTwips, clientHeightTwips));
}

ToolWindow::ToolWindow(const QString& name, const QString& caption, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowRules(this, caption, clientWidthTwips, clientHeightTwips);
    enterPressesFocusedButton(this);
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // std::exchange returns the old flag, so later shows, such as a restore from minimised, leave
    // the focus alone.
    if (std::exchange(shown_, true)) return;
    focusFirstInput(this);
}

}  // namespace quorvil
