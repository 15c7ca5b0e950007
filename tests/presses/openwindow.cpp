/*
 * Opens windows by class name for the press tests: toolWindowNames lists the window table's class
 * names in table order, and openWindow builds the main window itself or launches the tool window
 * whose name matches.
 */
#include <QWidget>

#include "presses.h"
#include "shell/Form1.h"
#include "shell/launch.h"
#include "shell/windows.h"

namespace quorvil::test {

namespace {

QString classNameOf(const WindowEntry& e) {
    // Reads exactly size() Latin-1 bytes, so the name needs no terminating zero.
    return QString::fromLatin1(e.className.data(), qsizetype(e.className.size()));
}

}  // namespace

QStringList toolWindowNames() {
    QStringList names;
    for (const WindowEntry& e : kWindows) names << classNameOf(e);
    return names;
}

QWidget* openWindow(const QString& className) {
    if (className == QStringLiteral("Form1")) {
        auto* main = new Form1();
        // The window frees itself once closed.
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        return main;
    }
    for (const WindowEntry& e : kWindows)
        if (classNameOf(e) == className) return launchToolWindow(e.launchIndex);
    // qFatal ends the run, so an unknown name never returns.
    qFatal("no window %s", qPrintable(className));
}

}  // namespace quorvil::test
