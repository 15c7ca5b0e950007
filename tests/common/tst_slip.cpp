// A slip of the program (a press writing a box it does not name, a control
// given to two presses for Enter, a note written outside the list of notes)
// stops every test program, whichever build it belongs to; the packaged
// program reports it and goes on.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/note.h"
#include "common/ui/notetexts.h"
#include "common/ui/printreasons.h"
#include "common/ui/refusal.h"
#include "common/ui/slip.h"
#include "common/ui/writeplan.h"
#include "uitest.h"

using namespace quorvil;

namespace {

// Set in a copy of this test program that is to make one slip and then say
// whether it went on.
const char* const kChildSlip = "QUORVIL_TST_SLIP_CHILD";

const char* const kUnnamedBox = "Text9 is written by a press that does not name it as a result";
const char* const kSecondPress = "txtw1 is already read by Command1, not by Command2";
const char* const kUnlisted = "the note \"请检查输入\" at Text1 is not in the list of notes";

// The press names one box and stages another too.
QString stageAnUnnamedBox() {
    QWidget w;
    QLineEdit* named = makeBox(&w, QStringLiteral("Text1"), {0, 0, 900, 300});
    QLineEdit* unnamed = makeBox(&w, QStringLiteral("Text9"), {0, 400, 900, 300});
    Inputs in({named});
    WritePlan plan(in);
    plan.plain(named, 2.5);
    plan.plain(unnamed, 1.25);
    in.commit(plan);
    return named->text() + u' ' + unnamed->text();
}

// One box given to two presses; Enter in it presses the first.
QString giveABoxToTwoPresses() {
    QWidget w;
    QLineEdit* box = makeBox(&w, QStringLiteral("txtw1"), {0, 0, 900, 300});
    QPushButton* first = makeButton(&w, QStringLiteral("Command1"), QStringLiteral("计算"), {0, 400, 900, 300});
    QPushButton* second = makeButton(&w, QStringLiteral("Command2"), QStringLiteral("打印"), {0, 800, 900, 300});
    QString pressed;
    QObject::connect(first, &QPushButton::clicked, [&] { pressed += QStringLiteral("Command1"); });
    QObject::connect(second, &QPushButton::clicked, [&] { pressed += QStringLiteral("Command2"); });
    enterPresses(first, {box});
    enterPresses(second, {box});
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) return QStringLiteral("(window not active)");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    return pressed;
}

// A note written here, not in the list of notes: what shows.
QString showAnUnlistedNote() {
    QWidget w;
    QLineEdit* box = makeBox(&w, QStringLiteral("Text1"), {0, 0, 900, 300});
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return QStringLiteral("(window not shown)");
    refuse(box, QStringLiteral("请检查输入"));
    const QLabel* note = shownRefusal(&w);
    return note ? note->accessibleName() : QStringLiteral("(no note)");
}

}  // namespace

class TestSlip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aSlipStopsATestProgram_data();
    void aSlipStopsATestProgram();
    void thePackagedProgramGoesOn();
    void listedNotes_data();
    void listedNotes();
    void everyListedNoteShows();
    void cleanup();
};

// A copy started by aSlipStopsATestProgram makes its slip here, before any
// test runs, with the handling every test program has.
void TestSlip::initTestCase() {
    const QByteArray child = qgetenv(kChildSlip);
    if (child.isEmpty()) return;
    const QString shown = child == "writeplan" ? stageAnUnnamedBox()
                          : child == "note"    ? showAnUnlistedNote()
                                               : giveABoxToTwoPresses();
    std::fprintf(stderr, "went on: %s\n", qPrintable(shown));
    std::_Exit(0);
}

void TestSlip::aSlipStopsATestProgram_data() {
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("message");
    QTest::newRow("a press writes a box it does not name") << "writeplan" << kUnnamedBox;
    QTest::newRow("a box is given to two presses") << "enter" << kSecondPress;
    QTest::newRow("a note outside the list") << "note" << kUnlisted;
}

void TestSlip::aSlipStopsATestProgram() {
    QFETCH(QString, slip);
    QFETCH(QString, message);
    QCOMPARE(slipHandling(), SlipHandling::Stop);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildSlip), slip);
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The copy is meant to stop: no core file.
    child.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
    QVERIFY2(!err.contains(QStringLiteral("went on")), qPrintable(err));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));
}

// The packaged program reports a slip and goes on: the unnamed box shows
// its answer, a box given to two presses stays with the first, and a note
// outside the list shows as it is written.
void TestSlip::thePackagedProgramGoesOn() {
    QCOMPARE(programSlipHandling(false), SlipHandling::Stop);
    setSlipHandling(programSlipHandling(true));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1 ").arg(kUnnamedBox)));
    QCOMPARE(stageAnUnnamedBox(), QStringLiteral("2.5 1.25"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1 ").arg(kSecondPress)));
    QCOMPARE(giveABoxToTwoPresses(), QStringLiteral("Command1"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1 ").arg(kUnlisted)));
    QCOMPARE(showAnUnlistedNote(), QStringLiteral("请检查输入"));
}

// The notes of the list, and only those: the sent note whatever its queue
// is called, a print note only with a reason a print fails for.
void TestSlip::listedNotes_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("listed");
    const QString noModule = printreasons::text(printreasons::kNoModule);
    QTest::newRow("a standing note") << notes::decimalPoint() << true;
    QTest::newRow("a print failure") << notes::noPrint(noModule) << true;
    QTest::newRow("sent, a name with blanks") << notes::sentToPrinter(QStringLiteral("HP LaserJet 400")) << true;
    QTest::newRow("sent, a name in Chinese") << notes::sentToPrinter(QStringLiteral("车间打印机")) << true;
    QTest::newRow("written elsewhere") << QStringLiteral("请检查输入") << false;
    QTest::newRow("with its word ends") << QStringLiteral("小数点|请用|英文句点") << false;
    QTest::newRow("a standing note and more") << notes::number() + u'！' << false;
    QTest::newRow("part of a standing note") << QStringLiteral("请输入") << false;
    QTest::newRow("a reason alone") << noModule << false;
    QTest::newRow("a print failure for no reason") << notes::noPrint(QString()) << false;
    QTest::newRow("a print failure for an unknown reason") << notes::noPrint(QStringLiteral("纸张用完")) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSlip::listedNotes() {
    QFETCH(QString, note);
    QFETCH(bool, listed);
    QCOMPARE(notes::listed(note), listed);
}

// Every note of the list shows without a slip, which would stop this
// program, as a refusal and as what a press that worked says.
void TestSlip::everyListedNoteShows() {
    QWidget w;
    QLineEdit* box = makeBox(&w, QStringLiteral("Text1"), {0, 0, 900, 300});
    w.resize(400, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const QString& queue : {QStringLiteral("QuorvilPDF"), QStringLiteral("HP LaserJet 400")})
        for (const QString& note : notes::all(queue)) {
            refuse(box, note);
            QVERIFY(shownRefusal(&w));
            QCOMPARE(shownRefusal(&w)->accessibleName(), note);
            dismissNote(&w);
            showNote(box, note);
            QVERIFY(shownRefusal(&w));
            QCOMPARE(shownRefusal(&w)->accessibleName(), note);
        }
}

void TestSlip::cleanup() { setSlipHandling(SlipHandling::Stop); }

QUORVIL_UI_TEST_MAIN(TestSlip)
#include "tst_slip.moc"
