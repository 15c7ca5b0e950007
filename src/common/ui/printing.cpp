#include "common/ui/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

#include <utility>

#include "common/ui/printmodule.h"
#include "common/ui/printreasons.h"
#include "common/ui/refusal.h"

namespace quorvil {

namespace {
PrintSink& sinkSlot() {
    static PrintSink sink;
    return sink;
}

QString& buildTreeModule() {
    static QString path;
    return path;
}

// The print module's function, or why there is none.
struct Module {
    PrintPage print = nullptr;
    QString why;
};

// The printer module (printer.cpp), loaded on the first print: next to the
// program (the build tree), or where it is installed relative to the
// program; for the test programs also where the build put it. Once loaded
// it stays; a module that is missing is looked for again at the next print.
Module printModule() {
    static PrintPage loaded = nullptr;
    if (loaded) return {loaded, {}};
    const QString name = QStringLiteral(QUORVIL_PRINT_MODULE_NAME);
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList places = {program.filePath(name),
                          program.filePath(QStringLiteral(QUORVIL_PRINT_MODULE_FROM_PROGRAM "/") + name)};
    if (!buildTreeModule().isEmpty()) places << buildTreeModule();
    bool found = false;
    for (const QString& path : places) {
        if (!QFileInfo::exists(path)) continue;
        found = true;
        QLibrary module(path);
        if (!module.load()) {
            qWarning("printing: %s", qPrintable(module.errorString()));
            continue;
        }
        if ((loaded = reinterpret_cast<PrintPage>(module.resolve(kPrintPageSymbol)))) return {loaded, {}};
        qWarning("printing: %s is not this program's print module (no %s)", qPrintable(path), kPrintPageSymbol);
        module.unload();
    }
    if (found) return {nullptr, printreasons::text(printreasons::kModuleNotLoaded)};
    qWarning("printing: the printer module %s is missing", qPrintable(name));
    return {nullptr, printreasons::text(printreasons::kNoModule)};
}
}  // namespace

void setPrintSink(PrintSink sink) { sinkSlot() = std::move(sink); }

QString setBuildTreePrintModule(const QString& path) { return std::exchange(buildTreeModule(), path); }

void printWindow(QWidget* window, QWidget* button) {
    Q_ASSERT_X(button, "printWindow", "no print button to show a failure at");
    if (!button) button = window;
    const QImage image = window->grab().toImage();
    if (sinkSlot()) {
        sinkSlot()(image);
        return;
    }
    const double dpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96.0;
    const Module module = printModule();
    if (!module.print) {
        refuse(button, notes::noPrint(module.why));
        return;
    }
    PrintOutcome outcome;
    module.print(image, dpi, window->windowTitle(), window, &outcome);
    switch (outcome.kind) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled: break;
    case PrintOutcome::Sent: showNote(button, notes::sentToPrinter(outcome.text)); break;
    case PrintOutcome::Failed: refuse(button, notes::noPrint(outcome.text)); break;
    }
}

}  // namespace quorvil
