// The printer side of printing, built as a module of its own that
// printWindow() loads on the first real print: the print support library and
// the print system's client are not loaded when the program starts.
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

#include <type_traits>

#include "common/ui/printmodule.h"

using quorvil::PrintOutcome;

namespace {

// Paints the image at its screen size: one screen pixel is 1/dpi inch.
PrintOutcome paintOnPrinter(QPrinter& printer, const QImage& image, double screenDpi) {
    const PrintOutcome failed = printer.outputFormat() == QPrinter::PdfFormat ? PrintOutcome::FileNotWritable
                                                                              : PrintOutcome::PrinterUnavailable;
    QPainter painter;
    if (!painter.begin(&printer)) return failed;
    const double scale = printer.resolution() / screenDpi;
    painter.drawImage(QRectF(0, 0, image.width() / image.devicePixelRatio() * scale,
                             image.height() / image.devicePixelRatio() * scale),
                      image);
    if (!painter.end() || printer.printerState() == QPrinter::Error) return failed;
    return PrintOutcome::Printed;
}

// A file name made of the caption: without the characters a file name
// cannot hold or that mislead where it is shown (path separators, the
// characters other systems forbid, control characters).
QString fileNameOf(const QString& caption) {
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    QString name;
    for (const QChar c : caption)
        if (c.category() != QChar::Other_Control && !forbidden.contains(c)) name += c;
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Quorvil") : name;
}

// Where a print to a PDF file goes unless the user says otherwise: a file
// named after the whole caption (the print dialog would cut it at its first
// "."), in the user's documents folder when there is one, else at home.
QString pdfFileFor(const QString& caption) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return QDir(folder).filePath(fileNameOf(caption) + QStringLiteral(".pdf"));
}

}  // namespace

// On the default printer; without one, the standard print dialog asks.
extern "C" Q_DECL_EXPORT PrintOutcome quorvilPrintPage(const QImage& image, double screenDpi, const QString& docName,
                                                       QWidget* window) {
    static_assert(std::is_same_v<decltype(&quorvilPrintPage), quorvil::PrintPage>);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        printer.setDocName(docName);
        return paintOnPrinter(printer, image, screenDpi);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    // No print queue at all: the print goes to a PDF file.
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(pdfFileFor(docName));
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    return paintOnPrinter(printer, image, screenDpi);
}
