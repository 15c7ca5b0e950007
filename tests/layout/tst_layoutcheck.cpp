// The layout check itself, on small made-up windows: it must see a text
// standing a pixel too close, and let one at the wanted distance pass.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

#include "common/ui/captionframe.h"
#include "common/ui/controls.h"
#include "common/ui/refusal.h"
#include "layoutcheck.h"
#include "uitest.h"

using namespace quorvil;
using quorvil::test::LayoutCheck;

namespace {

// A window with the label "英寸" 40 px in from its left, 40 px wide.
std::unique_ptr<QWidget> windowWithLabel(QLabel*& label) {
    auto w = std::make_unique<QWidget>();
    w->resize(300, 200);
    label = makeLabel(w.get(), QStringLiteral("unit"), QStringLiteral("英寸"), {600, 600, 600, 255});
    return w;
}

QStringList faultsOf(QWidget* w) {
    w->show();
    return LayoutCheck(w, {}).run();
}

}  // namespace

class TestLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    // A box walked toward a label's text, a pixel at a time: the first place
    // that passes leaves exactly 2 px clear, the one before it 1 px.
    void boxBesideLabelKeepsTwoPixels() {
        QString lastFault;
        bool passed = false;
        for (int x = 70; x < 110 && !passed; ++x) {
            QLabel* label = nullptr;
            auto w = windowWithLabel(label);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* box = new QLineEdit(w.get());
            box->setObjectName(QStringLiteral("box"));
            box->setGeometry(x, 40, 60, 18);
            const QStringList faults = faultsOf(w.get());
            if (faults.isEmpty())
                passed = true;
            else
                lastFault = faults.join(u'\n');
        }
        QVERIFY(passed);
        QVERIFY2(lastFault.contains(QStringLiteral("keep 1 px apart (2 wanted)")), qPrintable(lastFault));
    }

    // A label's text at the window's edge, and a step in from it.
    void labelAtTheWindowsEdge() {
        auto w = std::make_unique<QWidget>();
        w->resize(300, 200);
        auto* label = new QLabel(QStringLiteral("使用方法:"), w.get());
        label->setGeometry(0, 50, 120, 20);
        QVERIFY(faultsOf(w.get()).join(u'\n').contains(QStringLiteral("from the edge of")));
        label->move(10, 50);
        QCOMPARE(faultsOf(w.get()), QStringList());
    }

    // A frame's caption on the window's top edge, then moved down until it
    // keeps its room: the first place that passes is the one the rule asks.
    void frameCaptionAtTheWindowsEdge() {
        auto w = std::make_unique<QWidget>();
        w->resize(300, 200);
        CaptionFrame* frame =
            makeFrame(w.get(), QStringLiteral("Frame1"), QStringLiteral("硬度换算表"), {60, 0, 3000, 2000});
        const QString fault = faultsOf(w.get()).join(u'\n');
        QVERIFY2(fault.contains(QStringLiteral("the caption of frame Frame1 keeps")) &&
                     fault.contains(QStringLiteral("from the edge of")),
                 qPrintable(fault));
        int y = 0;
        while (!faultsOf(w.get()).isEmpty() && y < 20) frame->move(frame->x(), ++y);
        QCOMPARE(faultsOf(w.get()), QStringList());
        const QStringList before = [&] {
            frame->move(frame->x(), y - 1);
            return faultsOf(w.get());
        }();
        QVERIFY2(before.join(u'\n').contains(QStringLiteral("keeps 1 px from the edge of")),
                 qPrintable(before.join(u'\n')));
    }

    // Rows of a list whose lines touch, then with room between them.
    void listRowsKeepApart() {
        auto w = std::make_unique<QWidget>();
        w->resize(300, 200);
        auto* list = new QListWidget(w.get());
        list->setObjectName(QStringLiteral("list"));
        list->setGeometry(20, 20, 200, 150);
        list->addItems({QStringLiteral("工业纯钛 4.50"), QStringLiteral("铸镁 1.80"), QStringLiteral("锰铜 8.50")});
        const int line = list->sizeHintForRow(0);
        list->setGridSize(QSize(180, line - 4));
        QVERIFY(faultsOf(w.get()).join(u'\n').contains(QStringLiteral("list list rows 0 and 1")));
        list->setGridSize(QSize(180, line + 2));
        QCOMPARE(faultsOf(w.get()), QStringList());
    }

    // A caption that fills its button from border to border.
    void captionKeepsClearOfItsBorder() {
        auto w = std::make_unique<QWidget>();
        w->resize(300, 200);
        auto* b = new QPushButton(QStringLiteral("先清除"), w.get());
        b->setObjectName(QStringLiteral("clear"));
        b->setGeometry(20, 20, QFontMetrics(b->font()).horizontalAdvance(b->text()) + 4, 30);
        QVERIFY(faultsOf(w.get()).join(u'\n').contains(QStringLiteral("from the border at its ends")));
        b->resize(b->width() + 20, 30);
        QCOMPARE(faultsOf(w.get()), QStringList());
    }

    // A note walked away from a label's text, a pixel at a time: the first
    // place that passes leaves exactly 2 px clear of the text's ink.
    void noteBesideLabelKeepsTwoPixels() {
        QLabel* label = nullptr;
        auto w = windowWithLabel(label);
        QLineEdit* box = makeBox(w.get(), QStringLiteral("box"), {600, 1800, 900, 300});
        w->show();
        refuse(box, notes::number());
        QLabel* note = shownRefusal(w.get());
        QVERIFY(note);
        QString lastFault;
        bool passed = false;
        for (int x = 40; x < 120 && !passed; ++x) {
            note->move(x, 40);
            const QStringList faults = test::noteFaults(w.get(), box);
            if (faults.isEmpty())
                passed = true;
            else
                lastFault = faults.join(u'\n');
        }
        QVERIFY(passed);
        QVERIFY2(lastFault.contains(QStringLiteral("lies on unit (1 px clear, 2 wanted)")), qPrintable(lastFault));
    }

    // A note on a box counts, its own box too; on its own tool slot (a
    // control that shows no text) it may stand, not on another.
    void noteOnAControl() {
        auto w = std::make_unique<QWidget>();
        w->resize(300, 200);
        QLineEdit* box = makeBox(w.get(), QStringLiteral("box"), {300, 300, 1500, 300});  // 20,20 100x20
        auto* slot = new QFrame(w.get());
        slot->setObjectName(QStringLiteral("OLE1"));
        slot->setFocusPolicy(Qt::StrongFocus);
        slot->setGeometry(20, 80, 100, 60);
        w->show();
        refuse(box, notes::number());
        QLabel* note = shownRefusal(w.get());
        QVERIFY(note);
        note->move(30, 22);
        QVERIFY(test::noteFaults(w.get(), box).join(u'\n').contains(QStringLiteral("lies on box")));
        note->move(30, 90);
        QVERIFY(test::noteFaults(w.get(), box).join(u'\n').contains(QStringLiteral("lies on OLE1")));
        QCOMPARE(test::noteFaults(w.get(), slot), QStringList());
        note->move(250, 90);
        QVERIFY(test::noteFaults(w.get(), box).join(u'\n').contains(QStringLiteral("leaves the window")));
    }
};

QUORVIL_UI_TEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
