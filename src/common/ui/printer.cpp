// The printer side of printing, built as a module of its own that
// printWindow() loads on the first real print: the print support library and
// the print system's client are not loaded when the program starts.
//
// A page for the default queue is drawn into a PDF file of our own and
// handed to CUPS here, not through QPrinter: QPrinter keeps CUPS's answer to
// itself, so a queue that refuses the job would take the press without a
// word. CUPS is asked first whether the queue takes jobs at all, and the
// job's state is looked at once it is sent.
#include <QDir>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <cups/cups.h>

#include <type_traits>

#include "common/pagefit.h"
#include "common/ui/printmodule.h"
#include "common/ui/printreasons.h"

using quorvil::PrintOutcome;
namespace printreasons = quorvil::printreasons;

namespace {

PrintOutcome failed(const QString& why) { return {PrintOutcome::Failed, why}; }

// ---- Fitting the window on the page

quorvil::Extent extentOf(QSizeF s) { return {s.width(), s.height()}; }

// The image's size in logical screen pixels.
quorvil::Extent pixelsOf(const QImage& image) {
    return {image.width() / image.devicePixelRatio(), image.height() / image.devicePixelRatio()};
}

// Turns `device`'s page to landscape where that shows the image larger,
// upright otherwise.
void orientFor(QPagedPaintDevice& device, const QImage& image, double screenDpi) {
    QPageLayout upright = device.pageLayout();
    upright.setOrientation(QPageLayout::Portrait);
    const quorvil::PageFit fit = quorvil::fitOnPage(quorvil::pointsOfPixels(pixelsOf(image), screenDpi),
                                                    extentOf(upright.paintRect(QPageLayout::Point).size()));
    device.setPageOrientation(fit.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Paints the image at the top left of the printable area: at its screen
// size (one screen pixel is 1/dpi inch) where it fits, else scaled down to
// fit, keeping its proportions.
bool paintPage(QPagedPaintDevice& device, const QImage& image, double screenDpi) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const quorvil::Extent pixels = pixelsOf(image);
    const double perPixel = device.logicalDpiX() / screenDpi;
    const quorvil::Extent onPage{pixels.width * perPixel, pixels.height * perPixel};
    const double scale = quorvil::scaleToFit(onPage, {double(device.width()), double(device.height())});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    painter.drawImage(QRectF(0, 0, onPage.width * scale, onPage.height * scale), image);
    return painter.end();
}

PrintOutcome paintOnPrinter(QPrinter& printer, const QImage& image, double screenDpi) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!paintPage(printer, image, screenDpi) || printer.printerState() == QPrinter::Error)
        return failed(toFile ? printreasons::text(printreasons::kFileNotWritten)
                             : printreasons::text(printreasons::kPrinterUnavailable));
    return {PrintOutcome::Printed, {}};
}

// ---- Asking CUPS

// Why CUPS's last request failed, for the user; the details for the log.
QString whyCupsFailed(const QString& queue) {
    const ipp_status_t status = cupsLastError();
    qWarning("printing: %s: %s", qPrintable(queue), cupsLastErrorString());
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return printreasons::text(printreasons::kNotAccepting);
    case IPP_STATUS_ERROR_NOT_FOUND: return printreasons::text(printreasons::kNoPrinter);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return printreasons::text(printreasons::kNoService);
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED: return printreasons::text(printreasons::kNotAllowed);
    default: return printreasons::text(printreasons::kPrinterUnavailable);
    }
}

// A queue as CUPS knows it: Qt names an instance "queue/instance".
struct Queue {
    QString shown;  // as Qt names it
    QByteArray name, instance;
    explicit Queue(const QString& qtName) : shown(qtName) {
        const qsizetype slash = qtName.indexOf(QLatin1Char('/'));
        name = qtName.left(slash).toUtf8();
        if (slash >= 0) instance = qtName.mid(slash + 1).toUtf8();
    }
};

// The queue's destination with its options, or nullptr (`why` then says
// why) where CUPS does not know it or the queue takes no jobs now: it does
// not accept jobs, or it is stopped. The caller frees it.
cups_dest_t* destinationTakingJobs(const Queue& queue, QString& why) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.name.constData(),
                                         queue.instance.isEmpty() ? nullptr : queue.instance.constData());
    if (!dest) {
        why = whyCupsFailed(queue.shown);
        return nullptr;
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    if (accepting && qstrcmp(accepting, "false") == 0)
        why = printreasons::text(printreasons::kNotAccepting);
    else if (state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED)
        why = printreasons::text(printreasons::kPrinterStopped);
    if (why.isEmpty()) return dest;
    cupsFreeDests(1, dest);
    return nullptr;
}

// The state of job `id`, or 0 where CUPS does not say.
int jobState(int id) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* state = response ? ippFindAttribute(response, "job-state", IPP_TAG_ENUM) : nullptr;
    const int out = state ? ippGetInteger(state, 0) : 0;
    ippDelete(response);
    return out;
}

// Why job `id` will not print, or nothing while it waits, prints or has
// printed. A job the print system gives up at once (a filter or the
// printer's backend that fails) is seen within a short look; the user's
// screen waits no longer than that.
QString whyJobStopped(int id) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        switch (jobState(id)) {
        case IPP_JSTATE_STOPPED: return printreasons::text(printreasons::kJobStopped);
        case IPP_JSTATE_CANCELED: return printreasons::text(printreasons::kJobCanceled);
        case IPP_JSTATE_ABORTED: return printreasons::text(printreasons::kJobFailed);
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_PROCESSING:
            if (clock.elapsed() < 300) {
                QThread::msleep(50);
                continue;
            }
            return {};
        default: return {};  // held, completed, or CUPS does not say
        }
    }
}

// The page on the default queue: its default paper and the margins it
// cannot print on, drawn into a PDF file and handed to CUPS.
PrintOutcome printOnQueue(const QPrinterInfo& info, const QImage& image, double screenDpi, const QString& docName) {
    const Queue queue(info.printerName());
    QString why;
    cups_dest_t* dest = destinationTakingJobs(queue, why);
    if (!dest) return failed(why);
    struct Free {
        cups_dest_t* dest;
        ~Free() { cupsFreeDests(1, dest); }
    } freeDest{dest};

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("page.pdf"));
    if (!folder.isValid()) {
        qWarning("printing: no temporary folder for the page: %s", qPrintable(folder.errorString()));
        return failed(printreasons::text(printreasons::kNoPage));
    }
    {
        const QPageLayout layout = QPrinter(info, QPrinter::HighResolution).pageLayout();
        QPdfWriter pdf(file);
        pdf.setResolution(1200);
        pdf.setTitle(docName);
        pdf.setCreator(QStringLiteral("Quorvil"));
        pdf.setPageLayout(layout);
        orientFor(pdf, image, screenDpi);
        if (!paintPage(pdf, image, screenDpi)) {
            qWarning("printing: the page for %s could not be written to %s", qPrintable(queue.shown), qPrintable(file));
            return failed(printreasons::text(printreasons::kNoPage));
        }
    }
    // The queue's own options (an instance's, what lpoptions set), as lp
    // passes them.
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.name.constData(), QFile::encodeName(file).constData(),
                                  docName.toUtf8().constData(), dest->num_options, dest->options);
    if (id <= 0) return failed(whyCupsFailed(queue.shown));
    if (const QString stopped = whyJobStopped(id); !stopped.isEmpty()) return failed(stopped);
    return {PrintOutcome::Sent, queue.shown};
}

// ---- The print dialog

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

// No default queue: the standard print dialog asks where the page goes. It
// opens with the page turned as the window fits best; what the user then
// picks there stands, and the window is scaled to that page.
PrintOutcome printThroughDialog(const QImage& image, double screenDpi, const QString& docName, QWidget* window) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    // No print queue at all: the print goes to a PDF file.
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(pdfFileFor(docName));
    orientFor(printer, image, screenDpi);
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted) return {PrintOutcome::Cancelled, {}};
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        // Qt sends the job itself here, with what the dialog set; CUPS is
        // still asked first whether the queue takes it.
        QString why;
        cups_dest_t* dest = destinationTakingJobs(Queue(printer.printerName()), why);
        if (!dest) return failed(why);
        cupsFreeDests(1, dest);
    }
    return paintOnPrinter(printer, image, screenDpi);
}

}  // namespace

// On the default printer; without one, the standard print dialog asks.
extern "C" Q_DECL_EXPORT void quorvilPrintPageReported(const QImage& image, double screenDpi, const QString& docName,
                                                       QWidget* window, PrintOutcome* outcome) {
    static_assert(std::is_same_v<decltype(&quorvilPrintPageReported), quorvil::PrintPage>);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    *outcome = defaultPrinter.isNull() ? printThroughDialog(image, screenDpi, docName, window)
                                       : printOnQueue(defaultPrinter, image, screenDpi, docName);
}
