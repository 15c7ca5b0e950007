// A slip of the program (a press writing a box it does not name, a control
// given to two presses for Enter) stops every test program, whichever
// build it belongs to; the packaged program reports it and goes on.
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

}  // namespace

class TestSlip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aSlipStopsATestProgram_data();
    void aSlipStopsATestProgram();
    void thePackagedProgramGoesOn();
    void cleanup();
};

// A copy started by aSlipStopsATestProgram makes its slip here, before any
// test runs, with the handling every test program has.
void TestSlip::initTestCase() {
    const QByteArray child = qgetenv(kChildSlip);
    if (child.isEmpty()) return;
    const QString shown = child == "writeplan" ? stageAnUnnamedBox() : giveABoxToTwoPresses();
    std::fprintf(stderr, "went on: %s\n", qPrintable(shown));
    std::_Exit(0);
}

void TestSlip::aSlipStopsATestProgram_data() {
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("message");
    QTest::newRow("a press writes a box it does not name") << "writeplan" << kUnnamedBox;
    QTest::newRow("a box is given to two presses") << "enter" << kSecondPress;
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
// its answer, and a box given to two presses stays with the first.
void TestSlip::thePackagedProgramGoesOn() {
    QCOMPARE(programSlipHandling(false), SlipHandling::Stop);
    setSlipHandling(programSlipHandling(true));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1 ").arg(kUnnamedBox)));
    QCOMPARE(stageAnUnnamedBox(), QStringLiteral("2.5 1.25"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1 ").arg(kSecondPress)));
    QCOMPARE(giveABoxToTwoPresses(), QStringLiteral("Command1"));
}

void TestSlip::cleanup() { setSlipHandling(SlipHandling::Stop); }

QUORVIL_UI_TEST_MAIN(TestSlip)
#include "tst_slip.moc"
