// The collected-tools window in either build: fourteen captions over boxes at
// their design places; in the reference build a double-click starts nothing,
// in the packaged build it starts the slot's program and the window stays,
// or says at the slot that the program cannot start.
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "buildsettings.h"
#include "common/ui/refusal.h"
#include "shell/Form10.h"
#include "shell/toolslot.h"
#include "uitest.h"
#include "windowtest.h"

using quorvil::ToolSlot;

class TestForm10 : public quorvil::test::WindowTest<Form10> {
    Q_OBJECT
private slots:
    void design();
    void slotsFollowTheBuild();
    void doubleClickStartsPackagedProgram();
    void doubleClickThatStartsNothingSaysSo();
    void programThatCannotStartSaysSo();
};

void TestForm10::design() {
    QCOMPARE(w->windowTitle(), QStringLiteral("1.网上搜集的软件"));
    QCOMPARE(w->size(), QSize(480, 391));
    const QList<ToolSlot*> slotList = w->findChildren<ToolSlot*>();
    QCOMPARE(slotList.size(), 14);
    // Rows of four, four, three and three boxes, by their tops.
    QMap<int, int> perRow;
    for (ToolSlot* s : slotList) ++perRow[s->y() / 20];
    QCOMPARE(perRow.values(), (QList<int>{4, 4, 3, 3}));
    QCOMPARE(p.get<ToolSlot>(QStringLiteral("OLE11"))->geometry(), QRect(12, 40, 97, 57));
    QCOMPARE(p.get<ToolSlot>(QStringLiteral("OLE9"))->geometry(), QRect(246, 315, 100, 52));
    QVERIFY2(p.matches({"Label1_10=通用量规标准", "Label1_6=常用计算单位换算"}), p.why());
    QCOMPARE(p.get<QLabel>(QStringLiteral("Label1_6"))->width(), 122);
    QCOMPARE(w->findChildren<QLabel*>().size(), 14);
}

void TestForm10::slotsFollowTheBuild() {
    int filled = 0;
    for (ToolSlot* s : w->findChildren<ToolSlot*>()) filled += s->isFilled();
    if (quorvil::build::kPackaged) {
        QVERIFY(filled > 0);
    } else {
        QCOMPARE(filled, 0);
        for (ToolSlot* s : w->findChildren<ToolSlot*>()) QVERIFY(!s->start());
    }
}

void TestForm10::doubleClickStartsPackagedProgram() {
    if (!quorvil::build::kPackaged) QSKIP("the reference build packages no program");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPointer<Form10> alive = w;
    int started = 0;
    for (ToolSlot* s : w->findChildren<ToolSlot*>()) {
        if (!s->isFilled()) continue;
        const QString marker = dir.filePath(s->objectName());
        qputenv("QUORVIL_TEST_MARKER", marker.toLocal8Bit());
        p.doubleClick(s->objectName());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
        QVERIFY(w->isVisible());  // the window stays open and usable
        ++started;
    }
    QVERIFY(started > 0);
    w->close();
    QTRY_VERIFY(alive.isNull());
}

// A double-click that starts nothing says so beside the slot: an empty slot
// of the reference build, and a packaged file that is no program.
void TestForm10::doubleClickThatStartsNothingSaysSo() {
    if (!quorvil::build::kPackaged) {
        for (ToolSlot* s : w->findChildren<ToolSlot*>()) {
            p.doubleClick(s->objectName());
            const QLabel* note = quorvil::shownRefusal(w);
            QVERIFY2(note && note->text() == quorvil::notes::noProgram(), qPrintable(s->objectName()));
        }
    }
    auto* unstartable = new ToolSlot(w, QStringLiteral("OLE99"));
    QVERIFY(unstartable->isFilled());
    unstartable->setGeometry(12, 300, 97, 57);
    unstartable->show();
    p.doubleClick(QStringLiteral("OLE99"));
    const QLabel* note = quorvil::shownRefusal(w);
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("无法启动该程序"));
    QVERIFY(w->isVisible());
}

// The program is extracted, but may not run there (as in a temporary folder
// mounted without the right to run programs): the slot says so, and nothing
// else in the window changes.
void TestForm10::programThatCannotStartSaysSo() {
    if (!quorvil::build::kPackaged) QSKIP("the reference build packages no program");
    ToolSlot* slot = nullptr;
    for (ToolSlot* s : w->findChildren<ToolSlot*>())
        if (s->isFilled() && !slot) slot = s;
    QVERIFY(slot);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("started"));
    qputenv("QUORVIL_TEST_MARKER", marker.toLocal8Bit());
    p.doubleClick(slot->objectName());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
    QVERIFY(!quorvil::shownRefusal(w));
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    const QString program = QString::fromLocal8Bit(started.readAll()).trimmed();
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QVERIFY(QFile::remove(marker));

    const QFile::Permissions runnable = QFile::permissions(program);
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));
    const auto before = p.snapshot();
    p.doubleClick(slot->objectName());
    QVERIFY2(p.refused(slot->objectName(), quorvil::notes::noStart()), p.why());
    QCOMPARE(quorvil::shownRefusal(w)->text(), QStringLiteral("无法启动该程序"));
    QCOMPARE(p.snapshot(), before);
    QVERIFY(!QFile::exists(marker));
    QVERIFY(QFile::setPermissions(program, runnable));
}

QUORVIL_UI_TEST_MAIN(TestForm10)
#include "tst_form10.moc"
