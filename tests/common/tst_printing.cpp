// Printing a window: through the test seam, without a print system, where
// the standard print dialog asks, and what a print that fails says.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/ui/printing.h"
#include "common/ui/refusal.h"
#include "sampletoolwindow.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    // First: once the module is loaded it stays for the whole run.
    void withoutItsModuleThePrintButtonSaysSo_data();
    void withoutItsModuleThePrintButtonSaysSo();
    void printSeamGetsWindowImage();
    void printWithoutDefaultPrinterAsks();
    void printToFileIsNamedAfterTheWholeCaption_data();
    void printToFileIsNamedAfterTheWholeCaption();
    void fileThatCannotBeWrittenSaysSo();
    void wideWindowTurnsThePage_data();
    void wideWindowTurnsThePage();
};

namespace {

// True when `w` shows the note `note` beside its button, which has the
// keyboard, and the box still holds `box`: the window is as it was.
bool failedAtButton(Sample& w, const QString& note, const QString& box) {
    const QLabel* shown = shownRefusal(&w);
    if (!shown)
        qWarning("no note shows");
    else if (test::noteSays(shown) != note)
        qWarning("the note says %s", qPrintable(test::noteSays(shown)));
    return shown && test::noteSays(shown) == note && w.focusWidget() == w.button && w.box->text() == box;
}

}  // namespace

// The module is not where the program looks, or what is there is not the
// module: the print button says so, and nothing else changes.
void TestPrinting::withoutItsModuleThePrintButtonSaysSo_data() {
    QTest::addColumn<QString>("module");  // what the module's path names
    QTest::addColumn<QString>("note");
    QTest::newRow("missing") << "missing"
                             << "无法打印：找不到打印模块";
    QTest::newRow("not a library") << "text"
                                   << "无法打印：打印模块加载失败";
    QTest::newRow("another library") << "library"
                                     << "无法打印：打印模块加载失败";
}

void TestPrinting::withoutItsModuleThePrintButtonSaysSo() {
    QFETCH(QString, module);
    QFETCH(QString, note);
    qputenv("CUPS_SERVER", "/nonexistent/quorvil-no-cups.sock");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("libquorvil_print.so"));
    if (module == QStringLiteral("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a module\n");
    } else if (module == QStringLiteral("library")) {
        path = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.") +
               QString::number(QT_VERSION_MAJOR);
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    const QString buildTree = setBuildTreePrintModule(path);
    Sample w;
    w.box->setText(QStringLiteral("kept"));
    w.show();
    bool asked = false;
    QTimer::singleShot(0, &w, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    printWindow(&w, w.button);
    setBuildTreePrintModule(buildTree);
    QVERIFY(!asked);
    QVERIFY(failedAtButton(w, note, QStringLiteral("kept")));
    QCOMPARE(note, notes::noPrint(module == QStringLiteral("missing") ? QStringLiteral("找不到打印模块")
                                                                      : QStringLiteral("打印模块加载失败")));
}

void TestPrinting::printSeamGetsWindowImage() {
    Sample w;
    w.box->setText(QStringLiteral("printed"));
    w.show();
    QImage printed;
    setPrintSink([&](const QImage& img) { printed = img; });
    printWindow(&w, w.button);
    setPrintSink({});
    QCOMPARE(printed.size() / printed.devicePixelRatio(), w.size());
    QCOMPARE(w.box->text(), QStringLiteral("printed"));  // the window does not change
    // The image is what the window shows, not a blank page.
    QVERIFY(printed.pixel(0, 0) != printed.pixel(w.box->geometry().center()) ||
            printed.pixelColor(w.box->geometry().topLeft()) != printed.pixelColor(0, 0));
}

void TestPrinting::printWithoutDefaultPrinterAsks() {
    // No print system here: the standard print dialog lets the user choose;
    // cancelling it prints nothing and changes nothing.
    qputenv("CUPS_SERVER", "/nonexistent/quorvil-no-cups.sock");
    Sample w;
    w.box->setText(QStringLiteral("kept"));
    w.show();
    QString dialogTitle;
    QTimer::singleShot(0, &w, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        dialogTitle = modal->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    printWindow(&w, w.button);
    QCOMPARE(dialogTitle, QStringLiteral("QPrintDialog"));
    QCOMPARE(w.box->text(), QStringLiteral("kept"));
    QVERIFY(!shownRefusal(&w));  // cancelling is no failure
}

void TestPrinting::printToFileIsNamedAfterTheWholeCaption_data() {
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    const QString metric = QStringLiteral("6.米制普通螺纹(牙形角60°)");
    QTest::newRow("documents folder") << true << metric << metric + ".pdf";
    QTest::newRow("no documents folder") << false << metric << metric + ".pdf";
    QTest::newRow("angle brackets") << true << "10.非标螺纹参数<可输入任意参数计算>"
                                    << "10.非标螺纹参数可输入任意参数计算.pdf";
    QTest::newRow("separators and wildcards") << true << "a/b\\c:d*e?f\"g|h"
                                              << "abcdefgh.pdf";
    QTest::newRow("control characters") << true << QStringLiteral("1.\t表\n二\u0085\u007f") << "1.表二.pdf";
    QTest::newRow("nothing left") << true << " <?> "
                                  << "Quorvil.pdf";
}

// No print system here, so the print dialog offers a PDF file: named after
// the whole caption, dots and all, without the characters a file name must
// not hold, in the documents folder when there is one, else at home. The
// dialog itself reads in Chinese.
void TestPrinting::printToFileIsNamedAfterTheWholeCaption() {
    QFETCH(bool, documents);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    qputenv("CUPS_SERVER", "/nonexistent/quorvil-no-cups.sock");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    struct Env {
        const char* name;
        QByteArray old = qgetenv(name);
        bool had = qEnvironmentVariableIsSet(name);
        ~Env() { had ? qputenv(name, old) : qunsetenv(name); }
    } homeEnv{"HOME"}, configEnv{"XDG_CONFIG_HOME"};
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (documents) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));

    Sample w;
    w.setWindowTitle(caption);
    w.show();
    QString offered, title;
    QTimer::singleShot(0, &w, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            offered = dialog->printer()->outputFileName();
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    printWindow(&w, w.button);
    const QString folder = documents ? home.filePath(QStringLiteral("Documents")) : home.path();
    QCOMPARE(offered, QDir(folder).filePath(file));
    QCOMPARE(title, QStringLiteral("打印"));
}

// The PDF file the dialog hands back cannot be written (its folder has gone
// meanwhile): the print button says so, and the window stays as it was.
void TestPrinting::fileThatCannotBeWrittenSaysSo() {
    qputenv("CUPS_SERVER", "/nonexistent/quorvil-no-cups.sock");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("gone/6.pdf"));
    Sample w;
    w.box->setText(QStringLiteral("kept"));
    w.show();
    bool asked = false;
    QTimer::singleShot(0, &w, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(file);
            dialog->QDialog::done(QDialog::Accepted);  // as the user's choice, unchecked
        }
    });
    printWindow(&w, w.button);
    QVERIFY(asked);
    QVERIFY(!QFile::exists(file));
    QVERIFY(failedAtButton(w, QStringLiteral("无法打印：不能写入该文件"), QStringLiteral("kept")));
}

void TestPrinting::wideWindowTurnsThePage_data() {
    QTest::addColumn<QSize>("window");  // screen pixels
    QTest::addColumn<bool>("landscape");
    QTest::newRow("fits upright") << QSize(400, 300) << false;
    QTest::newRow("wider than the page") << QSize(900, 300) << true;
    QTest::newRow("taller than the page") << QSize(300, 1400) << false;
}

// Through the print dialog to a PDF file, too, the page is turned where
// that shows the window larger, and only then.
void TestPrinting::wideWindowTurnsThePage() {
    QFETCH(QSize, window);
    QFETCH(bool, landscape);
    qputenv("CUPS_SERVER", "/nonexistent/quorvil-no-cups.sock");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    Sample w;
    w.setFixedSize(window);
    w.show();
    QTimer::singleShot(0, &w, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->printer()->setOutputFileName(file);
            dialog->QDialog::done(QDialog::Accepted);  // the page as the dialog opened with it
        }
    });
    printWindow(&w, w.button);
    QVERIFY(!shownRefusal(&w));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Qt writes the page's size uncompressed: /MediaBox [0 0 width height].
    const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                            .match(QString::fromLatin1(pdf.readAll()));
    QVERIFY(box.hasMatch());
    QCOMPARE(box.captured(1).toDouble() > box.captured(2).toDouble(), landscape);
}

QUORVIL_UI_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
