/*
 * Drives the drilling and tapping work-time window across its two tabs: in each tab, one option
 * group picks a table row and another picks a column, and that tab's button writes the matching
 * cell into the tab's own result box. Expected cells come from drillingTime and tappingTime,
 * indexed by the option's position in kDrillDepths, kDrillDiameters, kTapDepths and kTapSizes. The
 * cases check the layout at opening, each group's membership and order, every cell, some chosen
 * cells including "--", that only a press writes, that each tab keeps its state, a press with no
 * option checked, and Enter on an option.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "reference/Form5.h"
#include "reference/worktimes.h"
#include "texttest.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil::reference;

namespace {

using quorvil::test::q;

// Lists the option object names in table order, so a name's position is the row or column index
// given to drillingTime or tappingTime.
template <std::size_t N>
QStringList names(const std::array<TimeOption, N>& options) {
    QStringList out;
    for (const TimeOption& o : options) out << q(o.name);
    return out;
}

}  // namespace

class TestForm5 : public quorvil::test::WindowTest<Form5> {
    Q_OBJECT
private slots:
    void opensAsDesigned();
    void optionGroups();
    void everyCell_data();
    void everyCell();
    void quotedCells_data();
    void quotedCells();
    void onlyTheButtonWrites();
    void tabsKeepTheirState();
    void pressWithoutAnOptionEmptiesItsBox_data();
    void pressWithoutAnOptionEmptiesItsBox();
    void enterOnAnOptionPressesItsTabsButton();

private:
    // The tab container: drilling is at index 0 and tapping at index 1.
    quorvil::TabContainer* tabs() const { return p.get<quorvil::TabContainer>("SSTab1"); }
};

void TestForm5::opensAsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("17.钻孔、攻丝工时计算"));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(tabs()->tabBar()->tabText(0), QStringLiteral("钻孔工时计算"));
    QCOMPARE(tabs()->tabBar()->tabText(1), QStringLiteral("攻丝工时计算"));
    QVERIFY2(p.matches({"Text366=", "Text365=", "Command101=工时", "Command105=工 时",
                        "Label1_33=  注1:装夹时间:手搬件0.5'(不须校正)、1.5'(校正).吊运件:10(不须校正)、15'(校正)。",
                        "Label1_31=注1:装夹时间:手搬件另加0.5分钟.吊运件另加10分钟。",
                        "Label1_32=注2:细牙乘以K=1.25、英制，美制锥管K=2，同螺径≤2只者K=1.25"}),
             p.why());
    QVERIFY(p.text("Label1_34").startsWith(QStringLiteral("  注2:打角度斜孔、半同心孔")));
    QVERIFY(p.text("Label1_34").endsWith(QStringLiteral("孔数>7时，K=0.9")));
    // One option per group starts checked; the "at opening" rows in quotedCells depend on these
    // defaults.
    for (const char* name : {"Op07", "Op7", "Op080", "Op10"}) QVERIFY2(p.get<QRadioButton>(name)->isChecked(), name);
    for (const char* name : {"Text366", "Text365"}) {
        QLineEdit* b = p.box(name);
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pointSizeF(), 10.5);
        QCOMPARE(b->palette().color(QPalette::Text), QColor(0, 0, 192));
        // Masks to the horizontal bits so that any vertical alignment flag does not affect the
        // comparison.
        QCOMPARE(b->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

// Each frame is one group in display order; the drilling depths run down
// the left column, then down the right one.
void TestForm5::optionGroups() {
    const std::pair<const char*, QStringList> groups[] = {{"Frame1_1", names(kDrillDepths)},
                                                          {"Frame12", names(kDrillDiameters)},
                                                          {"Frame101", names(kTapDepths)},
                                                          {"Frame124", names(kTapSizes)}};
    for (const auto& [frame, options] : groups) {
        QWidget* f = p.get(frame);
        for (const QString& o : options) {
            auto* b = p.get<QRadioButton>(o);
            QCOMPARE(b->parentWidget(), f);
            QCOMPARE(b->text(), p.text(o));
        }
        // Each frame holds exactly its own options, so an option in the wrong frame or an extra
        // button fails here.
        QCOMPARE(f->findChildren<QRadioButton*>().size(), options.size());
        // Selecting the last option clears the first.
        p.click(options.back());
        QVERIFY(!p.get<QRadioButton>(options.front())->isChecked());
    }
    const QStringList depths = names(kDrillDepths);
    // There are 24 depths, 12 to a column: at i == 12 the next option moves right and back up, and
    // every other step stays in its column and moves down.
    for (int i = 1; i < 24; ++i) {
        QWidget* prev = p.get(depths[i - 1]);
        QWidget* cur = p.get(depths[i]);
        if (i == 12)
            QVERIFY(cur->x() > prev->x() && cur->y() < prev->y());
        else
            QVERIFY(cur->x() == prev->x() && cur->y() > prev->y());
    }
    QCOMPARE(p.text("Op318"), QStringLiteral("285≤L＜320"));
    QCOMPARE(p.text("Op195"), QStringLiteral("172≤L＜195"));
}

// Every cell of a grid through the window: pick the row's and the column's
// option, press the button, and the box shows the cell, replacing any text.
void TestForm5::everyCell_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("otherBox");
    QTest::newRow("drilling") << 0 << "Text366"
                              << "Text365";
    QTest::newRow("tapping") << 1 << "Text365"
                             << "Text366";
}

void TestForm5::everyCell() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, otherBox);
    tabs()->setCurrentIndex(tab);
    const bool drilling = tab == 0;
    const QStringList rows = drilling ? names(kDrillDepths) : names(kTapDepths);
    const QStringList columns = drilling ? names(kDrillDiameters) : names(kTapSizes);
    // For each cell the row and column options are clicked, then "typed" goes into the box so that
    // the press has to replace it; cell (r, c) is the table entry at those two positions.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns.size(); ++c) {
            p.click(rows[r]);
            p.click(columns[c]);
            p.type(box, "typed");
            p.click(drilling ? "Command101" : "Command105");
            const auto cell =
                drilling ? drillingTime(std::size_t(r), std::size_t(c)) : tappingTime(std::size_t(r), std::size_t(c));
            QCOMPARE(p.text(box), q(cell));
        }
    // The other tab's box stays empty for the whole sweep, so a press writes only its own tab's
    // box.
    QCOMPARE(p.text(otherBox), QString());
}

void TestForm5::quotedCells_data() {
    QTest::addColumn<QStringList>("options");  // clicked in this order, then the tab's button
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    // With no clicks, the opening defaults give 0.8 for drilling and 0.6 for tapping.
    QTest::newRow("drilling at opening") << QStringList{} << "Command101"
                                         << "Text366"
                                         << "0.8";
    QTest::newRow("tapping at opening") << QStringList{} << "Command105"
                                        << "Text365"
                                        << "0.6";
    QTest::newRow("Op7 Op195") << QStringList{"Op7", "Op195"} << "Command101"
                               << "Text366"
                               << "5.8";
    // "--" marks a pair that has no time in the table.
    QTest::newRow("Op7 Op222 no time") << QStringList{"Op7", "Op222"} << "Command101"
                                       << "Text366"
                                       << "--";
    QTest::newRow("Op65 Op252") << QStringList{"Op65", "Op252"} << "Command101"
                                << "Text366"
                                << "16.8";
    QTest::newRow("Op65 Op285 no time") << QStringList{"Op65", "Op285"} << "Command101"
                                        << "Text366"
                                        << "--";
    QTest::newRow("Op45 Op355") << QStringList{"Op45", "Op355"} << "Command101"
                                << "Text366"
                                << "15.5";
    QTest::newRow("Op50 Op355 no time") << QStringList{"Op50", "Op355"} << "Command101"
                                        << "Text366"
                                        << "--";
    QTest::newRow("Op40 Op318") << QStringList{"Op40", "Op318"} << "Command101"
                                << "Text366"
                                << "11.9";
    // The "whole" rows check that a whole number keeps its ".0", as in 1.0 and 7.0.
    QTest::newRow("Op20 Op07 whole") << QStringList{"Op20", "Op07"} << "Command101"
                                     << "Text366"
                                     << "1.0";
    QTest::newRow("Op34 Op222 whole") << QStringList{"Op34", "Op222"} << "Command101"
                                      << "Text366"
                                      << "7.0";
    QTest::newRow("Op450 Op0540") << QStringList{"Op450", "Op0540"} << "Command105"
                                  << "Text365"
                                  << "1.5";
    QTest::newRow("Op450 Op0460") << QStringList{"Op450", "Op0460"} << "Command105"
                                  << "Text365"
                                  << "1.3";
    // Each button reads only its own tab's options.
    QTest::newRow("drilling ignores tapping options") << QStringList{"Op450", "Op0540"} << "Command101"
                                                      << "Text366"
                                                      << "0.8";
    QTest::newRow("tapping ignores drilling options") << QStringList{"Op65", "Op252"} << "Command105"
                                                      << "Text365"
                                                      << "0.6";
}

void TestForm5::quotedCells() {
    QFETCH(QStringList, options);
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, expected);
    // Options are clicked in the listed order, so a later option in the same group replaces an
    // earlier one before the press.
    for (const QString& o : options) p.click(o);
    p.click(button);
    QCOMPARE(p.text(box), expected);
}

// Options, typing and switching tabs change no box; a press writes again.
void TestForm5::onlyTheButtonWrites() {
    p.click("Op45");
    p.click("Op355");
    p.click("Command101");
    QCOMPARE(p.text("Text366"), QStringLiteral("15.5"));
    // New options leave 15.5 in place until the next press.
    p.click("Op50");
    p.click("Op07");
    QCOMPARE(p.text("Text366"), QStringLiteral("15.5"));
    p.type("Text366", "12 分钟");
    tabs()->setCurrentIndex(1);
    tabs()->setCurrentIndex(0);
    QCOMPARE(p.text("Text366"), QStringLiteral("12 分钟"));
    p.click("Command101");
    // The press writes the cell for Op50 and Op07 over the typed text; pressing again writes the
    // same value.
    QCOMPARE(p.text("Text366"), QStringLiteral("1.9"));
    p.click("Command101");
    QCOMPARE(p.text("Text366"), QStringLiteral("1.9"));
}

void TestForm5::tabsKeepTheirState() {
    p.click("Op13");
    p.click("Command101");
    tabs()->setCurrentIndex(1);
    p.click("Op39");
    p.click("Op0250");
    p.click("Command105");
    tabs()->setCurrentIndex(0);
    // Both boxes show 0.9, but from different tables: Op13 on the drilling tab, and Op39 with
    // Op0250 on the tapping tab.
    QVERIFY2(p.matches({"Text366=0.9", "Text365=0.9"}), p.why());
    QVERIFY(p.get<QRadioButton>("Op13")->isChecked());
    QVERIFY(p.get<QRadioButton>("Op39")->isChecked());
    QVERIFY(p.get<QRadioButton>("Op0250")->isChecked());
}

// The groups always hold a selected option as the window stands; a press
// that found none would have no time to show. It empties its box, asks at
// the group, and leaves the other tab's box alone.
void TestForm5::pressWithoutAnOptionEmptiesItsBox_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("unchecked");  // where the press asks, too
    QTest::newRow("no drilling depth") << 0 << "Op07";
    QTest::newRow("no drill diameter") << 0 << "Op7";
    QTest::newRow("no tapping depth") << 1 << "Op080";
    QTest::newRow("no thread size") << 1 << "Op10";
}

void TestForm5::pressWithoutAnOptionEmptiesItsBox() {
    QFETCH(int, tab);
    QFETCH(QString, unchecked);
    const QString box = tab == 0 ? QStringLiteral("Text366") : QStringLiteral("Text365");
    const QString other = tab == 0 ? QStringLiteral("Text365") : QStringLiteral("Text366");
    // Both buttons are pressed first so each box holds a time; the other box's time is saved to
    // show that the empty press leaves it alone.
    tabs()->setCurrentIndex(1);
    p.click("Command105");
    tabs()->setCurrentIndex(0);
    p.click("Command101");
    const QString otherTime = p.text(other);
    tabs()->setCurrentIndex(tab);
    auto* option = p.get<QRadioButton>(unchecked);
    // Qt ignores unchecking a checked auto-exclusive radio button, so exclusivity is turned off
    // around setChecked(false) to leave the group with nothing checked, and is then turned back
    // on.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    p.click(tab == 0 ? QStringLiteral("Command101") : QStringLiteral("Command105"));
    // The refusal is expected at the unchecked option, not at the button that was pressed.
    QVERIFY2(p.refused(unchecked, quorvil::notes::pickSize()), p.why());
    QCOMPARE(p.text(box), QString());
    QCOMPARE(p.text(other), otherTime);
}

// Enter on an option presses the button of its own tab, whose press reads
// it; Enter in a result box, which no press reads, presses nothing.
void TestForm5::enterOnAnOptionPressesItsTabsButton() {
    // Key clicks go to the focus widget, and focus is only given in an active window, so the test
    // waits for the window to become active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    const auto enterOn = [this](const QString& name) {
        p.get<QWidget>(name)->setFocus();
        // Sends Return to the widget that actually holds focus after setFocus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    p.click("Op45");
    p.click("Op355");
    enterOn("Op355");
    QVERIFY2(p.matches({"Text366=15.5", "Text365="}), p.why());
    p.click("Op40");
    enterOn("Op40");
    // Op40 with the checked Op355 gives 13.1 with no click on the button.
    QVERIFY2(p.matches({"Text366=13.1", "Text365="}), p.why());
    p.type("Text366", "typed");
    enterOn("Text366");
    // Enter in the result box presses nothing, so the typed text stays.
    QVERIFY2(p.matches({"Text366=typed", "Text365="}), p.why());
    tabs()->setCurrentIndex(1);
    p.click("Op450");
    enterOn("Op450");
    // On the tapping tab, Enter on Op450 presses Command105: Text365 shows 0.7, and Text366 keeps
    // "typed".
    QVERIFY2(p.matches({"Text366=typed", "Text365=0.7"}), p.why());
}

// Expands to the test program's entry for TestForm5.
QUORVIL_UI_TEST_MAIN(TestForm5)
#include "tst_form5.moc"
