// Printing against a real print system: the test command starts a CUPS
// server of its own whose default printer is a cups-pdf queue. Print buttons
// are pressed, and the test waits for the PDF (one page, not blank, the
// window whole) and reads the note at the button; a queue that takes no
// jobs must say so and get none.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

#include "common/ui/refusal.h"
#include "shell/launch.h"
#include "uitest.h"
#include "windowtest.h"

namespace {

// The PDF files in `dir`, each with the time it was last written: cups-pdf
// names a file after the job's title, so a later print of the same window
// writes the file of an earlier one again.
QSet<QString> pdfsIn(const QDir& dir) {
    QSet<QString> out;
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        out << f.fileName() + u'\t' + QString::number(f.lastModified().toMSecsSinceEpoch());
    return out;
}

// What `program` wrote, or nothing where it failed; `ok` says which.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr) {
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok) *ok = done;
    if (!done)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(args.join(u' ')),
                 qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    return done ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

// The first print button of any tool window, with its window kept open.
QPushButton* findPrintButton() {
    static const QRegularExpression caption(QStringLiteral("^打\\s*印$"));
    for (int i = 0; i < 21; ++i) {
        QWidget* w = quorvil::launchToolWindow(i);
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (caption.match(b->text()).hasMatch() && b->isVisible()) return b;
        w->close();
    }
    return nullptr;
}

// The text of the note `button`'s window shows, or "(no note)".
QString noteAt(const QPushButton* button) {
    const QLabel* note = quorvil::shownRefusal(button->window());
    return note ? quorvil::test::noteSays(note) : QStringLiteral("(no note)");
}

// The PDF that arrives in `dir` and was not among `before`, once it is
// complete; empty after 90 seconds.
QString waitForPdf(const QDir& dir, const QSet<QString>& before) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 90000) {
        QTest::qWait(250);
        for (const QString& f : pdfsIn(dir) - before) {
            const QString path = dir.filePath(f.section(u'\t', 0, 0));
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            if (info.waitForFinished(60000) && info.exitCode() == 0) return path;
        }
    }
    return {};
}

// The page of `pdf` as an image at 72 dpi (one pixel a point).
QImage pageOf(const QString& pdf) {
    QTemporaryDir tmp;
    const QString png = tmp.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    return QImage(png + QStringLiteral(".png"));
}

// The smallest rectangle holding every pixel that is not white.
QRect inkedRect(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::min({c.red(), c.green(), c.blue()}) >= 245) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The jobs the print system holds or has held for `queue`, done or not.
int jobsOf(const QString& queue) {
    return int(run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue})
                   .split(u'\n', Qt::SkipEmptyParts)
                   .size());
}

}  // namespace

#define REQUIRE_PRINT_SYSTEM()                                                                                 \
    do {                                                                                                       \
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("QUORVIL_PDF_OUT"))      \
            QSKIP("needs the test command's own print system (scripts/test)");                                 \
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "the private print system has no default printer"); \
    } while (false)

class TestPrintSystem : public QObject {
    Q_OBJECT
private slots:
    void printButtonPrintsOnePage();
    void queueThatTakesNoJobsSaysSo_data();
    void queueThatTakesNoJobsSaysSo();
    void widestWindowPrintsWhole();
};

// The page goes to the default queue without a dialog: the button names
// the queue, and one page arrives that is not blank.
void TestPrintSystem::printButtonPrintsOnePage() {
    REQUIRE_PRINT_SYSTEM();
    const QString queue = QPrinterInfo::defaultPrinter().printerName();
    QDir dir(qEnvironmentVariable("QUORVIL_PDF_OUT"));
    dir.mkpath(QStringLiteral("."));
    const QSet<QString> before = pdfsIn(dir);

    QPushButton* print = findPrintButton();
    QVERIFY2(print, "no window has a print button");
    print->click();
    QCOMPARE(noteAt(print), quorvil::notes::sentToPrinter(queue));

    const QString pdf = waitForPdf(dir, before);
    QVERIFY2(!pdf.isEmpty(), "no PDF arrived from the print system");
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))), qPrintable(info));
    const QImage page = pageOf(pdf);
    QVERIFY(!page.isNull());
    QVERIFY2(inkedRect(page).width() > 100 && inkedRect(page).height() > 100, "the printed page is blank");
    QFile::remove(pdf);
    print->window()->close();
}

void TestPrintSystem::queueThatTakesNoJobsSaysSo_data() {
    QTest::addColumn<QString>("stop");     // the command that makes the queue take no jobs
    QTest::addColumn<QString>("restore");  // and the one that undoes it
    QTest::addColumn<QString>("why");
    QTest::newRow("rejecting jobs") << "cupsreject"
                                    << "cupsaccept"
                                    << "打印机不接受作业";
    // A stopped queue would keep the job and print it when started again.
    QTest::newRow("stopped") << "cupsdisable"
                             << "cupsenable"
                             << "打印机已停止";
}

// The queue says no before anything is sent: the note at the button, which
// has the keyboard, and no job in the queue, not even once it takes jobs
// again.
void TestPrintSystem::queueThatTakesNoJobsSaysSo() {
    REQUIRE_PRINT_SYSTEM();
    QFETCH(QString, stop);
    QFETCH(QString, restore);
    QFETCH(QString, why);
    const QString queue = QPrinterInfo::defaultPrinter().printerName();
    const QDir dir(qEnvironmentVariable("QUORVIL_PDF_OUT"));
    const QSet<QString> before = pdfsIn(dir);
    const int jobs = jobsOf(queue);

    bool stopped = false;
    run(stop, {queue}, &stopped);
    // The queue takes jobs again however the test ends.
    struct Restore {
        QString command, queue;
        ~Restore() { run(command, {queue}); }
    } restoreQueue{restore, queue};
    QVERIFY2(stopped, qPrintable(stop));

    QPushButton* print = findPrintButton();
    QVERIFY2(print, "no window has a print button");
    print->click();
    QCOMPARE(noteAt(print), quorvil::notes::noPrint(why));
    QCOMPARE(print->window()->focusWidget(), print);
    QCOMPARE(jobsOf(queue), jobs);

    run(restore, {queue});
    QTest::qWait(1000);
    QCOMPARE(jobsOf(queue), jobs);
    QCOMPARE(pdfsIn(dir) - before, QSet<QString>());
    print->window()->close();
}

// The widest window on one page, whole: what is printed has the window's
// proportions (nothing cut at the right), at the window's size on the
// screen where the turned page holds it.
void TestPrintSystem::widestWindowPrintsWhole() {
    REQUIRE_PRINT_SYSTEM();
    QDir dir(qEnvironmentVariable("QUORVIL_PDF_OUT"));
    const QSet<QString> before = pdfsIn(dir);

    QWidget* window = quorvil::launchToolWindow(14);
    QCOMPARE(window->objectName(), QStringLiteral("Form16"));
    auto* print = window->findChild<QPushButton*>(QStringLiteral("Command6"));
    QVERIFY(print);
    const QRect shown = inkedRect(window->grab().toImage());
    QVERIFY2(shown.width() > window->width() - 4 && shown.height() > window->height() - 4,
             "the window's image is not inked to its edges");
    print->click();
    QCOMPARE(noteAt(print), quorvil::notes::sentToPrinter(QPrinterInfo::defaultPrinter().printerName()));

    const QString pdf = waitForPdf(dir, before);
    QVERIFY2(!pdf.isEmpty(), "no PDF arrived from the print system");
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))), qPrintable(info));
    const QImage page = pageOf(pdf);
    QVERIFY(!page.isNull());
    const QRect printed = inkedRect(page);
    QVERIFY2(printed.isValid(), "the printed page is blank");
    // The page may come out turned either way: compare long and short sides.
    const auto sides = [](QSize s) {
        return std::pair(std::max(s.width(), s.height()), std::min(s.width(), s.height()));
    };
    const auto [printedLong, printedShort] = sides(printed.size());
    const auto [shownLong, shownShort] = sides(shown.size());
    const double printedRatio = double(printedLong) / printedShort, shownRatio = double(shownLong) / shownShort;
    QVERIFY2(std::abs(printedRatio / shownRatio - 1) < 0.015,
             qPrintable(QStringLiteral("printed %1 × %2 pt of a window of %3 × %4 px")
                            .arg(printed.width())
                            .arg(printed.height())
                            .arg(shown.width())
                            .arg(shown.height())));
    // At its size on the screen: a screen pixel at the window's dpi in points.
    const double points = shownLong * 72.0 / window->logicalDpiX();
    QVERIFY2(std::abs(printedLong - points) <= 3,
             qPrintable(QStringLiteral("%1 pt long, not %2").arg(printedLong).arg(points)));
    QFile::remove(pdf);
    window->close();
}

QUORVIL_UI_TEST_MAIN(TestPrintSystem)
#include "tst_print_system.moc"
