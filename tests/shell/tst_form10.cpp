// The collected-tools window in either build: fourteen captions over boxes at
// their design places; in the reference build a double-click starts nothing,
// in the packaged build it starts the slot's program and the window stays,
// or says at the slot that the program cannot start.
#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "buildsettings.h"
#include "common/ui/refusal.h"
#include "layoutcheck.h"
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
    void slotsFromTheKeyboard();
    void slotsForAScreenReader();
    void filledSlotShowsItsNameWhole_data();
    void filledSlotShowsItsNameWhole();
};

namespace {

// Where the glyphs of `text` land when drawn into `area` of a widget of
// `size`, in `font`; null without ink.
QRect inkOf(QSize size, const QFont& font, QRect area, int flags, const QString& text) {
    QImage image(size + QSize(40, 40), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.translate(20, 20);
        painter.drawText(area, flags | Qt::TextDontClip, text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x - 20, y - 20, 1, 1);
    return ink;
}

// True when `start` starts a slot's program of the packaged build: the
// program writes the marker file it is told of.
bool startsProgram(const std::function<void()>& start) {
    QTemporaryDir dir;
    if (!dir.isValid()) return false;
    const QString marker = dir.filePath(QStringLiteral("started"));
    qputenv("QUORVIL_TEST_MARKER", marker.toLocal8Bit());
    start();
    return QTest::qWaitFor([&] { return QFile::exists(marker); }, 20000);
}

}  // namespace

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

// A double-click that starts nothing says so beside the slot, hiding no
// other slot or caption: an empty slot of the reference build, and a
// packaged file that is no program.
void TestForm10::doubleClickThatStartsNothingSaysSo() {
    if (!quorvil::build::kPackaged) {
        for (ToolSlot* s : w->findChildren<ToolSlot*>()) {
            p.doubleClick(s->objectName());
            const QLabel* note = quorvil::shownRefusal(w);
            QVERIFY2(note && quorvil::test::noteSays(note) == quorvil::notes::noProgram(), qPrintable(s->objectName()));
            // Beside the slot or in it, not on a neighbouring slot or a caption.
            const QStringList covers = quorvil::test::noteFaults(w, s);
            QVERIFY2(covers.isEmpty(),
                     qPrintable(s->objectName() + QStringLiteral(": ") + covers.join(QStringLiteral("; "))));
        }
    }
    auto* unstartable = new ToolSlot(w, QStringLiteral("OLE99"), QStringLiteral("试验"));
    QVERIFY(unstartable->isFilled());
    unstartable->setGeometry(12, 300, 97, 57);
    unstartable->show();
    p.doubleClick(QStringLiteral("OLE99"));
    const QLabel* note = quorvil::shownRefusal(w);
    QVERIFY(note);
    QCOMPARE(quorvil::test::noteSays(note), QStringLiteral("无法启动该程序"));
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
    QCOMPARE(quorvil::test::noteSays(quorvil::shownRefusal(w)), QStringLiteral("无法启动该程序"));
    QCOMPARE(p.snapshot(), before);
    QVERIFY(!QFile::exists(marker));
    QVERIFY(QFile::setPermissions(program, runnable));
}

// Tab reaches every slot (tst_enter follows the order); Enter and Space do
// what a double-click does: start the program, or say why nothing starts.
void TestForm10::slotsFromTheKeyboard() {
    auto* unstartable = new ToolSlot(w, QStringLiteral("OLE99"), QStringLiteral("试验"));
    unstartable->setGeometry(12, 300, 97, 57);
    unstartable->show();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(w, Qt::Key_Escape);  // the next key takes a note away
        unstartable->setFocus(Qt::TabFocusReason);
        QTest::keyClick(unstartable, key);
        QVERIFY2(p.refused(QStringLiteral("OLE99"), quorvil::notes::noStart()), p.why());
    }
    if (quorvil::build::kPackaged) {
        auto* slot = p.get<ToolSlot>(QStringLiteral("OLE5"));
        QVERIFY(slot->isFilled());
        slot->setFocus(Qt::TabFocusReason);
        QVERIFY(startsProgram([&] { QTest::keyClick(slot, Qt::Key_Space); }));
        QVERIFY(!quorvil::shownRefusal(w));
    } else {
        for (ToolSlot* s : w->findChildren<ToolSlot*>()) {
            if (s == unstartable) continue;
            s->setFocus(Qt::TabFocusReason);
            QTest::keyClick(s, Qt::Key_Return);
            QVERIFY2(p.refused(s->objectName(), quorvil::notes::noProgram()), p.why());
        }
    }
}

// A screen reader tells the slots apart by their captions and what they
// hold, and starts one with its press action as a double-click would.
void TestForm10::slotsForAScreenReader() {
    QSet<QString> names;
    for (ToolSlot* s : w->findChildren<ToolSlot*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s);
        QVERIFY(a);
        names << a->text(QAccessible::Name);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY(a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(names.size(), 14);
    const auto nameOf = [](ToolSlot* s) { return QAccessible::queryAccessibleInterface(s)->text(QAccessible::Name); };
    auto* english = p.get<ToolSlot>(QStringLiteral("OLE10"));  // under "英文螺纹1"
    QCOMPARE(nameOf(english), quorvil::build::kPackaged ? QStringLiteral("英文螺纹1：") + english->programName()
                                                        : QStringLiteral("英文螺纹1：空"));
    QCOMPARE(nameOf(p.get<ToolSlot>(QStringLiteral("OLE9"))),
             QStringLiteral("常用计算单位换算：") + (quorvil::build::kPackaged
                                                         ? p.get<ToolSlot>(QStringLiteral("OLE9"))->programName()
                                                         : QStringLiteral("空")));

    const auto press = [](ToolSlot* s) {
        QAccessible::queryAccessibleInterface(s)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    auto* unstartable = new ToolSlot(w, QStringLiteral("OLE99"), QStringLiteral("试验"));
    unstartable->setGeometry(12, 300, 97, 57);
    unstartable->show();
    QCOMPARE(nameOf(unstartable), QStringLiteral("试验：not_a_program.txt"));
    press(unstartable);
    QVERIFY2(p.refused(QStringLiteral("OLE99"), quorvil::notes::noStart()), p.why());
    QCOMPARE(QAccessible::queryAccessibleInterface(unstartable)->text(QAccessible::Description),
             quorvil::notes::noStart());
    if (quorvil::build::kPackaged) {
        QVERIFY(startsProgram([&] { press(english); }));
        // A start is a press: the note at the other slot went.
        QVERIFY(!quorvil::shownRefusal(w));
    } else {
        for (ToolSlot* s : w->findChildren<ToolSlot*>()) {
            if (s == unstartable) continue;
            QTest::keyClick(w, Qt::Key_Escape);  // the next key takes a note away
            press(s);
            QVERIFY2(p.refused(s->objectName(), quorvil::notes::noProgram()), p.why());
            QCOMPARE(quorvil::test::noteSays(quorvil::shownRefusal(w)), QStringLiteral("此版本未附带该程序"));
        }
    }
}

// The slot sizes of the design, in pixels: 780, 855, 885 and 915 twips high.
void TestForm10::filledSlotShowsItsNameWhole_data() {
    QTest::addColumn<QString>("slot");  // a slot of the window, or OLE99 at `size`
    QTest::addColumn<QSize>("size");
    QTest::newRow("780 twips") << "OLE99" << QSize(100, 52);
    QTest::newRow("855 twips") << "OLE99" << QSize(97, 57);
    QTest::newRow("915 twips") << "OLE99" << QSize(101, 61);
    if (quorvil::build::kPackaged)
        for (int n = 1; n <= 14; ++n) QTest::addRow("OLE%d", n) << QStringLiteral("OLE%1").arg(n) << QSize();
}

// The icon and the file name stand inside the slot's frame, apart; the name
// is shown whole where it fits a line ("marker-tool", the packaged build's),
// else wrapped or shortened in its middle, never cut at its glyphs.
void TestForm10::filledSlotShowsItsNameWhole() {
    QFETCH(QString, slot);
    QFETCH(QSize, size);
    ToolSlot* s = size.isValid() ? new ToolSlot(w, slot, QStringLiteral("试验")) : p.get<ToolSlot>(slot);
    if (size.isValid()) {
        s->setGeometry(QRect(QPoint(12, 300), size));
        s->show();
    }
    QVERIFY(s->isFilled());
    const ToolSlot::Face f = s->face();
    const QRect inside = s->contentsRect();
    QVERIFY(inside.contains(f.icon));
    QVERIFY(f.icon.width() >= 16);
    const QRect ink = inkOf(s->size(), s->font(), f.name, f.nameFlags, f.shownName);
    QVERIFY(!ink.isNull());
    QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(QStringLiteral("name ink %1,%2 %3x%4 in %5x%6")
                                                                         .arg(ink.x())
                                                                         .arg(ink.y())
                                                                         .arg(ink.width())
                                                                         .arg(ink.height())
                                                                         .arg(s->width())
                                                                         .arg(s->height())));
    QVERIFY(!ink.intersects(f.icon.adjusted(0, 0, 0, 1)));
    const QFontMetrics fm(s->font());
    if (fm.horizontalAdvance(s->programName()) <= f.name.width())
        QCOMPARE(f.shownName, s->programName());
    else
        QVERIFY(f.shownName.contains(u'\n') || f.shownName.contains(QChar(0x2026)));
}

QUORVIL_UI_TEST_MAIN(TestForm10)
#include "tst_form10.moc"
