#include <QWidget>

#include "presses.h"
#include "shell/Form1.h"
#include "shell/launch.h"
#include "shell/windows.h"

namespace quorvil::test {

QWidget* openWindow(const QString& className) {
    if (className == QStringLiteral("Form1")) {
        auto* main = new Form1();
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        return main;
    }
    for (const WindowEntry& e : kWindows)
        if (QString::fromLatin1(e.className.data(), qsizetype(e.className.size())) == className)
            return launchToolWindow(e.launchIndex);
    qFatal("no window %s", qPrintable(className));
}

}  // namespace quorvil::test
