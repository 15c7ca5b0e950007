// What a screen reader reads of an option and of a list, and what its
// actions there do: a toggle is a click, on the option already checked and
// on the row already picked too; a list's rows are read and picked as rows
// of a table.
#include <QAccessible>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "common/ui/controls.h"
#include "common/ui/listpick.h"
#include "uitest.h"

using namespace quorvil;
using namespace quorvil::test;

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void optionReads();
    void listPicksOncePerAction_data();
    void listPicksOncePerAction();
    void toggleStopsWhereItsListIsDeleted();
};

void TestAccessibility::optionReads() {
    QWidget w;
    QRadioButton* a = makeOption(&w, QStringLiteral("a"), QStringLiteral("6&e"), {0, 0, 900, 300});
    QRadioButton* b = makeOption(&w, QStringLiteral("b"), QStringLiteral("6f"), {0, 450, 900, 300});
    b->setAccessibleName(QStringLiteral("公差带6f"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface* oa = accessibleOf(a);
    QCOMPARE(oa->role(), QAccessible::RadioButton);
    QCOMPARE(oa->text(QAccessible::Name), QStringLiteral("6e"));
    QCOMPARE(accessibleOf(b)->text(QAccessible::Name), QStringLiteral("公差带6f"));
    QVERIFY(oa->state().checkable);
    QVERIFY(oa->state().focusable);
    QVERIFY(!oa->state().checked);
    QVERIFY(oa->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Toggled twice: checked, and checked still (a click on a checked
    // option), each a click.
    int clicks = 0;
    QObject::connect(a, &QAbstractButton::clicked, &w, [&] { ++clicks; });
    for (int i = 1; i <= 2; ++i) {
        oa->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicks, i);
        QVERIFY(a->isChecked());
        QVERIFY(oa->state().checked);
    }
}

// The list's pick runs once for each action, and the row picked is the one
// acted on. "mouse": a click on the row before; "select": the row selected
// through the table before.
void TestAccessibility::listPicksOncePerAction_data() {
    QTest::addColumn<QString>("before");  // how row 1 was picked first, or "none"
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");  // acted on
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("picked");  // the selected row then
    QTest::newRow("select a row") << "none"
                                  << "select" << 1 << 1 << 1;
    QTest::newRow("select another row") << "select"
                                        << "select" << 2 << 1 << 2;
    QTest::newRow("toggle a row") << "none"
                                  << "toggle" << 1 << 1 << 1;
    QTest::newRow("toggle another row") << "mouse"
                                        << "toggle" << 2 << 1 << 2;
    QTest::newRow("toggle the row picked by the mouse") << "mouse"
                                                        << "toggle" << 1 << 1 << 1;
    QTest::newRow("toggle the row picked through the table") << "select"
                                                             << "toggle" << 1 << 1 << 1;
    QTest::newRow("unselect the picked row") << "select"
                                             << "unselect" << 1 << 0 << 1;
}

void TestAccessibility::listPicksOncePerAction() {
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(int, picks);
    QFETCH(int, picked);
    QWidget w;
    QListWidget* list = makeList(&w, QStringLiteral("list"), {0, 0, 1500, 1500});
    list->addItems({QStringLiteral("M5"), QStringLiteral("M6"), QStringLiteral("M8")});
    int ran = 0;
    onListPick(list, [&] { ++ran; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface* a = accessibleOf(list);
    QAccessibleTableInterface* table = a->tableInterface();
    QVERIFY(table);
    QCOMPARE(a->role(), QAccessible::List);
    QCOMPARE(a->childCount(), 3);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(a->child(2)->text(QAccessible::Name), QStringLiteral("M8"));
    QCOMPARE(a->child(2)->role(), QAccessible::ListItem);
    QCOMPARE(a->indexOfChild(a->child(2)), 2);
    QCOMPARE(table->cellAt(2, 0), a->child(2));
    QCOMPARE(a->childAt(a->child(2)->rect().center().x(), a->child(2)->rect().center().y()), a->child(2));

    if (before == QStringLiteral("mouse"))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    else if (before == QStringLiteral("select"))
        QVERIFY(table->selectRow(1));
    if (before != QStringLiteral("none")) {
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QVERIFY(a->child(1)->state().selected);
    }
    ran = 0;
    if (action == QStringLiteral("select"))
        QVERIFY(table->selectRow(row));
    else if (action == QStringLiteral("unselect"))
        QVERIFY(!table->unselectRow(row));
    else
        a->child(row)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(ran, picks);
    QCOMPARE(table->selectedRows(), QList<int>{picked});
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->row(list->selectedItems().front()), picked);
    QVERIFY(a->child(picked)->state().selected);
    QVERIFY(a->child(picked)->state().selectable);
}

// A handler of the row's press may close what holds the list, and the list
// with it: the row's interface goes with the list, and the toggle, which
// would go on to pick the row and report the click, stops there.
void TestAccessibility::toggleStopsWhereItsListIsDeleted() {
    QWidget w;
    QPointer<QListWidget> list = makeList(&w, QStringLiteral("list"), {0, 0, 1500, 1500});
    list->addItems({QStringLiteral("M5"), QStringLiteral("M6")});
    int clicks = 0;
    QObject::connect(list, &QAbstractItemView::pressed, &w, [&] { delete list.data(); });
    QObject::connect(list, &QAbstractItemView::clicked, &w, [&] { ++clicks; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    accessibleOf(list)->child(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(list.isNull());
    QCOMPARE(clicks, 0);
}

QUORVIL_UI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
