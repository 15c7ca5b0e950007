// A refused press: what each kind of unusable input says, where the note
// shows, where the keyboard goes, and when the note goes again.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/formatbox.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "common/ui/writeplan.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;

namespace {

// A window of two boxes, an editable combo box and a button, its left box
// near the right edge and one box at the bottom, for the note's places.
class Sample : public QWidget {
public:
    Sample() {
        setObjectName(QStringLiteral("Sample"));
        resize(400, 200);
        left = makeBox(this, QStringLiteral("left"), {150, 150, 1200, 300});
        right = makeFormatBox(this, QStringLiteral("right"), Pattern::Fixed3, {4500, 150, 1400, 300});
        bottom = makeBox(this, QStringLiteral("bottom"), {150, 2550, 1200, 300});
        combo = makeCombo(this, QStringLiteral("combo"), {150, 900, 1200, 300}, true);
        button = makeButton(this, QStringLiteral("Command1"), QStringLiteral("计算"), {2400, 900, 900, 375});
        enterPressesFocusedButton(this);
    }
    QLineEdit* left;
    FormatBox* right;
    QLineEdit* bottom;
    QComboBox* combo;
    QPushButton* button;
};

}  // namespace

class TestRefusal : public QObject {
    Q_OBJECT
private slots:
    void inputsSayWhy_data();
    void inputsSayWhy();
    void emptyMayStayEmpty();
    void firstFaultRefusesOnce();
    void fractionParts_data();
    void fractionParts();
    void noteStandsBesideItsControlInsideTheWindow();
    void noteTakesTheFirstFreeSide_data();
    void noteTakesTheFirstFreeSide();
    void noteGoesAtTheNextKeyOrClick();
    void tooLargeAtTheLargestInputRead();
    void heldInSinglePrecision();
    void pageOfTheControlComesForward();
    void refusalEmptiesTheResultsButTyping();
    void refusalShowsWhatWasTyped();
    void tableOrKept_data();
    void tableOrKept();
};

// What each reader makes of a text: a number, or a refusal with its note.
void TestRefusal::inputsSayWhy_data() {
    // clang-format off
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");  // empty: refused
    QTest::addColumn<QString>("note");
    const QString number = notes::number(), comma = notes::decimalPoint(), positive = notes::positive(),
                  large = notes::tooLarge();
    QTest::newRow("number") << "number" << " 1.5" << "1.5" << "";
    QTest::newRow("number empty") << "number" << "" << "" << number;
    QTest::newRow("number letters") << "number" << "abc" << "" << number;
    QTest::newRow("number with unit") << "number" << "12mm" << "" << number;
    QTest::newRow("number comma") << "number" << "1,5" << "" << comma;
    QTest::newRow("number too large") << "number" << "1e400" << "" << large;
    QTest::newRow("number zero") << "number" << "0" << "0" << "";
    QTest::newRow("positive") << "positive" << "6" << "6" << "";
    QTest::newRow("positive zero") << "positive" << "0" << "" << positive;
    QTest::newRow("positive negative") << "positive" << "-1" << "" << positive;
    QTest::newRow("positive comma") << "positive" << "6,0" << "" << comma;
    QTest::newRow("non-zero negative") << "nonZero" << "-1" << "-1" << "";
    QTest::newRow("non-zero zero") << "nonZero" << "0.0" << "" << notes::nonZero();
    QTest::newRow("non-zero empty") << "nonZero" << "" << "" << number;
    QTest::newRow("part empty is 0") << "part" << " " << "0" << "";
    QTest::newRow("part letters") << "part" << "x" << "" << number;
    QTest::newRow("leading with unit") << "leading" << "12mm" << "12" << "";
    QTest::newRow("leading comma") << "leading" << "1,5" << "" << comma;
    QTest::newRow("leading none") << "leading" << "mm" << "" << number;
    QTest::newRow("leading too large") << "leading" << "2e400" << "" << large;
    QTest::newRow("positive or empty") << "positiveOrEmpty" << "1.5" << "1.5" << "";
    QTest::newRow("positive or empty letters") << "positiveOrEmpty" << "1.5x" << "" << number;
    QTest::newRow("positive or empty zero") << "positiveOrEmpty" << "0" << "" << positive;
    QTest::newRow("positive or empty negative") << "positiveOrEmpty" << "-1" << "" << positive;
    QTest::newRow("combo with unit") << "combo" << "3.5mm" << "3.5" << "";
    QTest::newRow("combo header") << "combo" << "第二系列" << "" << number;
    QTest::newRow("leading positive") << "leadingPositive" << "7.85g" << "7.85" << "";
    QTest::newRow("leading positive zero") << "leadingPositive" << "0mm" << "" << positive;
    QTest::newRow("leading non-zero negative") << "leadingNonZero" << "-2mm" << "-2" << "";
    QTest::newRow("leading non-zero zero") << "leadingNonZero" << "0" << "" << notes::nonZero();
    QTest::newRow("combo non-zero zero") << "comboNonZero" << "0mm" << "" << notes::nonZero();
    QTest::newRow("leading or zero empty") << "leadingOrZero" << " " << "0" << "";
    QTest::newRow("leading or zero with unit") << "leadingOrZero" << "5mm" << "5" << "";
    QTest::newRow("leading or zero letters") << "leadingOrZero" << "mm" << "" << number;
    // clang-format on
}

void TestRefusal::inputsSayWhy() {
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, note);
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.left->setText(text);
    s.combo->setEditText(text);
    Inputs in({});
    std::optional<double> v;
    if (reader == QStringLiteral("number")) v = in.number(s.left);
    if (reader == QStringLiteral("positive")) v = in.positive(s.left);
    if (reader == QStringLiteral("nonZero")) v = in.nonZero(s.left);
    if (reader == QStringLiteral("part")) v = in.part(s.left);
    if (reader == QStringLiteral("leading")) v = in.leading(s.left);
    if (reader == QStringLiteral("positiveOrEmpty")) v = in.positiveOrEmpty(s.left);
    if (reader == QStringLiteral("combo")) v = in.leading(s.combo);
    if (reader == QStringLiteral("leadingPositive")) v = in.leadingPositive(s.left);
    if (reader == QStringLiteral("leadingNonZero")) v = in.leadingNonZero(s.left);
    if (reader == QStringLiteral("comboNonZero")) v = in.leadingNonZero(s.combo);
    if (reader == QStringLiteral("leadingOrZero")) v = in.leadingOrZero(s.left);
    test::WindowProbe p(&s);
    if (value.isEmpty()) {
        QVERIFY(!v);
        QVERIFY(!in.ok());
        const QString at =
            reader.startsWith(QStringLiteral("combo")) ? QStringLiteral("combo") : QStringLiteral("left");
        QVERIFY2(p.refused(at, note), p.why());
    } else {
        QCOMPARE(v, value.toDouble());
        QVERIFY(in.ok());
        QVERIFY(!shownRefusal(&s));
    }
}

// An empty box that a press may find empty gives no value and refuses nothing.
void TestRefusal::emptyMayStayEmpty() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.left->setText(QStringLiteral(" "));
    Inputs in({});
    QVERIFY(!in.positiveOrEmpty(s.left));
    QVERIFY(in.ok());
    QVERIFY(!shownRefusal(&s));
}

// Later faults of the same press do not move the keyboard or the note.
void TestRefusal::firstFaultRefusesOnce() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.left->setText(QStringLiteral("abc"));
    s.right->setText(QStringLiteral("0"));
    Inputs in({});
    QVERIFY(!in.number(s.left));
    QVERIFY(!in.positive(s.right));
    QVERIFY(!in.require(false, s.bottom, notes::tooLarge()));
    test::WindowProbe p(&s);
    QVERIFY2(p.refused(QStringLiteral("left"), notes::number()), p.why());
}

// A compound entry: empty parts count as 0, a numerator over no denominator
// is refused at the denominator.
void TestRefusal::fractionParts_data() {
    // clang-format off
    QTest::addColumn<QStringList>("texts");  // whole, numerator, denominator
    QTest::addColumn<QString>("value");      // "w n q", or empty: refused
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("note");
    QTest::newRow("1/2, whole empty") << QStringList{"", "1", "2"} << "0 1 2" << "" << "";
    QTest::newRow("whole alone") << QStringList{"3", "", ""} << "3 0 0" << "" << "";
    QTest::newRow("0 over 0") << QStringList{"1", "0", "0"} << "1 0 0" << "" << "";
    QTest::newRow("over empty") << QStringList{"", "1", ""} << "" << "combo" << notes::denominator();
    QTest::newRow("over zero") << QStringList{"1", "3", "0"} << "" << "combo" << notes::denominator();
    QTest::newRow("letters") << QStringList{"", "a", "2"} << "" << "bottom" << notes::number();
    QTest::newRow("negative whole signs the fraction") << QStringList{"-1", "1", "2"} << "-1 -1 2" << "" << "";
    QTest::newRow("a whole of -0 signs the fraction") << QStringList{"-0", "3", "4"} << "0 -3 4" << "" << "";
    QTest::newRow("a whole of -0.0 signs the fraction") << QStringList{" -0.0", "3", "4"} << "0 -3 4" << "" << "";
    QTest::newRow("a whole of +0 does not") << QStringList{"+0", "3", "4"} << "0 3 4" << "" << "";
    QTest::newRow("negative denominator") << QStringList{"1", "1", "-2"} << "" << "combo" << notes::notNegative();
    QTest::newRow("negative numerator") << QStringList{"1", "-1", "2"} << "" << "bottom" << notes::notNegative();
    // clang-format on
}

void TestRefusal::fractionParts() {
    QFETCH(QStringList, texts);
    QFETCH(QString, value);
    QFETCH(QString, at);
    QFETCH(QString, note);
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QLineEdit* boxes[] = {s.left, s.bottom, s.combo->lineEdit()};
    for (int i = 0; i < 3; ++i) boxes[i]->setText(texts[i]);
    Inputs in({});
    const auto f = in.fraction(boxes[0], boxes[1], boxes[2]);
    if (value.isEmpty()) {
        QVERIFY(!f);
        test::WindowProbe p(&s);
        QVERIFY2(p.refused(at, note), p.why());
        return;
    }
    QVERIFY(f);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(f->whole).arg(f->numerator).arg(f->denominator), value);
}

// Right of the box where there is room, else left, else below; never over
// the box itself and never past the window's edge.
void TestRefusal::noteStandsBesideItsControlInsideTheWindow() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    for (QWidget* c : {static_cast<QWidget*>(s.left), static_cast<QWidget*>(s.right), static_cast<QWidget*>(s.bottom),
                       static_cast<QWidget*>(s.combo), static_cast<QWidget*>(s.button)}) {
        refuse(c, notes::denominator());
        const QLabel* note = shownRefusal(&s);
        QVERIFY(note);
        QCOMPARE(note->accessibleName(), notes::denominator());
        QVERIFY2(s.rect().contains(note->geometry()), qPrintable(c->objectName()));
        QVERIFY2(!note->geometry().intersects(c->geometry()), qPrintable(c->objectName()));
        QVERIFY(note->width() >= note->fontMetrics().horizontalAdvance(note->text()));
    }
    refuse(s.left, notes::number());
    QCOMPARE(shownRefusal(&s)->x(), s.left->geometry().right() + 4);  // right of it
    refuse(s.right, notes::number());
    QVERIFY(shownRefusal(&s)->y() > s.right->geometry().bottom());  // no room to the right: below
    // One note per window: the latest.
    QCOMPARE(s.findChildren<QLabel*>(QStringLiteral("refusalNote")).size(), 1);
}

// The note covers nothing the user reads or types into: it takes the first
// side of right, below, left and above that is free of other boxes, buttons
// and label texts, and with none free, the one that covers least.
void TestRefusal::noteTakesTheFirstFreeSide_data() {
    // clang-format off
    QTest::addColumn<QString>("taken");  // the sides where a control stands
    QTest::addColumn<QString>("side");   // where the note goes
    QTest::newRow("free") << "" << "right";
    QTest::newRow("a label right") << "right" << "below";
    QTest::newRow("a label right, a button below") << "right below" << "left";
    QTest::newRow("only above free") << "right below left" << "above";
    QTest::newRow("a label's blank part right") << "blank" << "right";
    QTest::newRow("all taken: least covered") << "right below left above" << "above";
    // clang-format on
}

void TestRefusal::noteTakesTheFirstFreeSide() {
    QFETCH(QString, taken);
    QFETCH(QString, side);
    QWidget w;
    w.resize(500, 300);
    QLineEdit* box = makeBox(&w, QStringLiteral("box"), {3000, 2100, 1200, 300});  // 200,140 80x20
    const QRect b = box->geometry();
    if (taken.contains(QStringLiteral("right")))
        makeLabel(&w, QStringLiteral("r"), QStringLiteral("输入实际三针直径"),
                  {b.right() * 15 + 60, b.y() * 15, 2400, 300});
    if (taken.contains(QStringLiteral("blank")))  // text far to the right, its blanks beside the box
        makeLabel(&w, QStringLiteral("r"), QStringLiteral("螺距"), {b.right() * 15 + 60, b.y() * 15, 4200, 300},
                  Qt::AlignRight);
    if (taken.contains(QStringLiteral("below")))
        makeButton(&w, QStringLiteral("d"), QStringLiteral("计 算"), {b.x() * 15, (b.bottom() + 4) * 15, 1200, 375});
    if (taken.contains(QStringLiteral("left")))
        makeBox(&w, QStringLiteral("l"), {(b.x() - 100) * 15, b.y() * 15, 1350, 300});
    if (taken.contains(QStringLiteral("above")))  // a narrow label: it covers least
        makeLabel(&w, QStringLiteral("a"), QStringLiteral("分"), {b.x() * 15, (b.y() - 22) * 15, 300, 285});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    refuse(box, notes::number());
    const QRect n = shownRefusal(&w)->geometry();
    const QString at = n.left() > b.right()   ? QStringLiteral("right")
                       : n.top() > b.bottom() ? QStringLiteral("below")
                       : n.right() < b.left() ? QStringLiteral("left")
                       : n.bottom() < b.top() ? QStringLiteral("above")
                                              : QStringLiteral("on the box");
    QCOMPARE(at, side);
}

void TestRefusal::noteGoesAtTheNextKeyOrClick() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    int presses = 0;
    QObject::connect(s.button, &QPushButton::clicked, &s, [&] {
        ++presses;
        Inputs in({});
        in.positive(s.right);
    });
    s.right->setText(QStringLiteral("0"));

    // Refused by a click: the note stays after the click that made it.
    QTest::mouseClick(s.button, Qt::LeftButton);
    test::WindowProbe p(&s);
    QVERIFY2(p.refused(QStringLiteral("right"), notes::positive()), p.why());
    // The next key replaces the selected text and takes the note away.
    QTest::keyClick(s.right, Qt::Key_5);
    QVERIFY(!shownRefusal(&s));
    QCOMPARE(s.right->text(), QStringLiteral("5"));

    // Refused by Enter on the button (a key press, where a click presses on
    // the release): the same, and a click takes it away.
    s.right->setText(QStringLiteral("-2"));
    s.button->setFocus();
    QTest::keyClick(s.button, Qt::Key_Return);
    QCOMPARE(presses, 2);
    QVERIFY2(p.refused(QStringLiteral("right"), notes::positive()), p.why());
    QTest::mouseClick(s.left, Qt::LeftButton);
    QVERIFY(!shownRefusal(&s));
}

// A press whose result cannot be shown refuses at the input of largest
// magnitude it read, the first of equals; an empty part counts as read.
void TestRefusal::tooLargeAtTheLargestInputRead() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    test::WindowProbe p(&s);
    showText(s.bottom, QStringLiteral("12.5"));  // an earlier result

    Inputs none({s.bottom});
    QCOMPARE(none.largest(), nullptr);
    none.refuseTooLarge();  // nothing read, nothing to refuse at
    QVERIFY(none.ok());
    QCOMPARE(none.part(s.left), 0.0);
    QCOMPARE(none.largest(), s.left);

    s.left->setText(QStringLiteral("5mm"));
    s.right->setText(QStringLiteral("-5"));
    s.combo->setEditText(QStringLiteral("0.5"));
    Inputs in({s.bottom});
    in.leading(s.combo);
    QCOMPARE(in.largest(), s.combo);
    in.number(s.right);
    in.leading(s.left);
    QCOMPARE(in.largest(), s.right);
    WritePlan plan(in);
    plan.plain(s.bottom, 1e15);
    QVERIFY(!in.commit(plan));
    QVERIFY2(p.matches({"bottom="}), p.why());
    QVERIFY2(p.refused(QStringLiteral("right"), notes::tooLarge()), p.why());

    Inputs fits({s.bottom});
    fits.number(s.right);
    WritePlan written(fits);
    written.plain(s.bottom, 2.5);
    QVERIFY(fits.commit(written));
    QVERIFY(fits.ok());
    QVERIFY2(p.matches({"bottom=2.5"}), p.why());
}

// A single-precision press holds every value as the nearest single, refuses
// one beyond the single range, and finds the largest among the held values.
void TestRefusal::heldInSinglePrecision() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    test::WindowProbe p(&s);
    s.left->setText(QStringLiteral("0.1"));
    s.right->setText(QStringLiteral("-3e38"));
    s.combo->setEditText(QStringLiteral("4e38mm"));

    Inputs wide({});
    QCOMPARE(wide.leading(s.left), 0.1);
    QCOMPARE(wide.leading(s.combo), 4e38);
    QVERIFY(wide.ok());

    Inputs in({}, Held::Single);
    QCOMPARE(in.leading(s.left), double(0.1f));
    QCOMPARE(in.number(s.right), double(-3e38f));
    QCOMPARE(in.largest(), s.right);
    QVERIFY(in.ok());
    QVERIFY(!in.leading(s.combo));
    QVERIFY2(p.refused(QStringLiteral("combo"), notes::tooLarge()), p.why());
}

// Enter may press a default button of a page that is not in front: the
// refusal shows the page of its box, which takes the keyboard.
void TestRefusal::pageOfTheControlComesForward() {
    QWidget w;
    w.resize(300, 200);
    auto* tabs = new TabContainer(&w, QStringLiteral("SSTab1"), {0, 0, 4500, 3000});
    QLineEdit* front = makeBox(tabs->addPage(QStringLiteral("一")), QStringLiteral("front"), {150, 600, 1200, 300});
    QLineEdit* behind = makeBox(tabs->addPage(QStringLiteral("二")), QStringLiteral("behind"), {150, 600, 1200, 300});
    tabs->setCurrentIndex(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    front->setFocus();
    behind->setText(QStringLiteral("0"));
    refuse(behind, notes::positive());
    QCOMPARE(tabs->currentIndex(), 1);
    test::WindowProbe p(&w);
    QVERIFY2(p.refused(QStringLiteral("behind"), notes::positive()), p.why());
}

// A refused press leaves no answer of an earlier press beside its inputs:
// its result boxes empty, but for one the user typed into since the program
// last wrote it; a box it does not write keeps its text.
void TestRefusal::refusalEmptiesTheResultsButTyping() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    WritePlan earlier;
    earlier.plain(s.right, 10.16);
    earlier.plain(s.bottom, 3);
    earlier.commit();
    s.left->setText(QStringLiteral("2,5"));
    test::WindowProbe p(&s);

    Inputs in({s.right, s.bottom});
    QVERIFY(!in.number(s.left));
    QVERIFY2(p.matches({"left=2,5", "right=", "bottom="}), p.why());
    QVERIFY2(p.refused(QStringLiteral("left"), notes::decimalPoint()), p.why());
    // Emptied by the program: not the user's typing, which a table box keeps.
    QVERIFY(!holdsUsersText(s.right) && !holdsUsersText(s.bottom));

    // A wire the user typed (and the box formatted) is the user's: it shows
    // as typed.
    s.right->setFocus();
    QTest::keyClicks(s.right, QStringLiteral("0.9"));
    s.left->setFocus();
    QCOMPARE(s.right->text(), QStringLiteral("0.900"));
    QVERIFY(holdsUsersText(s.right));
    Inputs again({s.right, s.bottom});
    again.refuse(s.left, notes::number());
    QVERIFY2(p.matches({"right=0.9", "bottom="}), p.why());

    // The same press before its first write: a refusal at commit empties too.
    Inputs large({s.bottom});
    WritePlan plan(large);
    plan.plain(s.bottom, 1e15);
    QVERIFY(!plan.commit());
    large.refuse(s.left, notes::tooLarge());
    QVERIFY2(p.matches({"bottom="}), p.why());
}

// A self-formatting box formats what the user typed as the user leaves it,
// for the press to read; a press that refuses took none of it, so the box
// shows the text as typed again. Once a press took the number, its
// formatting stands.
void TestRefusal::refusalShowsWhatWasTyped() {
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    test::WindowProbe p(&s);
    const auto typeIntoRight = [&](const QString& text) {
        s.right->setFocus();
        s.right->selectAll();
        QTest::keyClicks(s.right, text);
        s.button->setFocus();  // a click on the press's button
    };

    // Read and refused at the box: not its hundred digits.
    typeIntoRight(QStringLiteral("1e99"));
    QCOMPARE(s.right->text().size(), 104);
    Inputs large({s.bottom});
    const std::optional<double> v = large.number(s.right);
    QCOMPARE(v, 1e99);
    WritePlan plan(large);
    plan.plain(s.bottom, *v);
    QVERIFY(!large.commit(plan));
    QVERIFY2(p.refused(QStringLiteral("right"), notes::tooLarge()), p.why());
    QCOMPARE(s.right->text(), QStringLiteral("1e99"));
    QVERIFY(holdsUsersText(s.right));

    // Read, then refused at another box.
    typeIntoRight(QStringLiteral("2.5"));
    QCOMPARE(s.right->text(), QStringLiteral("2.500"));
    Inputs other({s.bottom});
    QCOMPARE(other.number(s.right), 2.5);
    s.left->setText(QStringLiteral("abc"));
    QVERIFY(!other.number(s.left));
    QCOMPARE(s.right->text(), QStringLiteral("2.5"));
    // Read again, it is formatted again.
    Inputs taken({s.bottom});
    QCOMPARE(taken.number(s.right), 2.5);
    QCOMPARE(s.right->text(), QStringLiteral("2.500"));
    WritePlan written(taken);
    written.plain(s.bottom, 1);
    QVERIFY(taken.commit(written));

    // Taken by a press: a later refusal leaves the formatted number.
    Inputs later({s.bottom});
    QCOMPARE(later.number(s.right), 2.5);
    QVERIFY(!later.number(s.left));
    QCOMPARE(s.right->text(), QStringLiteral("2.500"));
}

// A table box: the row's value; without a row, a number the user put there
// since the program wrote it, else "--" (what it held belongs to an earlier
// press). The user's text may come from keys or through the accessibility
// interface (a screen reader, voice input), which sets the text as the
// program does.
void TestRefusal::tableOrKept_data() {
    // clang-format off
    QTest::addColumn<QString>("held");   // the box's text before the press
    QTest::addColumn<QString>("by");     // who put it there: keys, access, program
    QTest::addColumn<double>("row");     // < 0: no row
    QTest::addColumn<QString>("shows");  // after the press
    QTest::addColumn<QString>("value");  // what the press reads: "" none, "x" refused
    QTest::addColumn<QString>("note");   // why refused
    QTest::newRow("row over a typed wire") << "0.9" << "keys" << 1.008 << "1.008" << "1.008" << QString();
    QTest::newRow("row over an earlier row") << "0.866" << "program" << 1.008 << "1.008" << "1.008" << QString();
    QTest::newRow("no row: typed") << "0.9" << "keys" << -1.0 << "0.900" << "0.9" << QString();
    QTest::newRow("no row: typed empty") << "" << "keys" << -1.0 << "" << "" << QString();
    QTest::newRow("no row: typed letters") << "abc" << "keys" << -1.0 << "abc" << "x" << notes::number();
    QTest::newRow("no row: set by accessibility") << "4.6" << "access" << -1.0 << "4.600" << "4.6" << QString();
    QTest::newRow("no row: typed 0") << "0" << "keys" << -1.0 << "0" << "x" << notes::positive();
    QTest::newRow("no row: typed below 0") << "-0.9" << "keys" << -1.0 << "-0.9" << "x" << notes::positive();
    QTest::newRow("no row: letters by accessibility") << "abc" << "access" << -1.0 << "abc" << "x" << notes::number();
    QTest::newRow("no row: the earlier row retyped") << "0.866" << "keys" << -1.0 << "--" << "" << QString();
    QTest::newRow("no row: an earlier row") << "0.866" << "program" << -1.0 << "--" << "" << QString();
    QTest::newRow("no row: empty") << "" << "program" << -1.0 << "--" << "" << QString();
    // clang-format on
}

void TestRefusal::tableOrKept() {
    QFETCH(QString, held);
    QFETCH(QString, by);
    QFETCH(double, row);
    QFETCH(QString, shows);
    QFETCH(QString, value);
    QFETCH(QString, note);
    Sample s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    test::WindowProbe p(&s);
    showText(s.right, QStringLiteral("0.866"));  // an earlier press's row
    if (by == QStringLiteral("keys")) {
        s.right->setFocus();
        s.right->selectAll();
        if (held.isEmpty())
            QTest::keyClick(s.right, Qt::Key_Delete);
        else
            QTest::keyClicks(s.right, held);
        s.left->setFocus();
    } else if (by == QStringLiteral("access")) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.right);
        QVERIFY(a);
        a->setText(QAccessible::Value, held);
    } else {
        showText(s.right, held);
    }
    Inputs in({s.right});
    WritePlan plan(in);
    const std::optional<double> v =
        quorvil::tableOrKept(in, plan, s.right, row < 0 ? std::nullopt : std::optional(row));
    if (value == QStringLiteral("x")) {
        QVERIFY(!in.ok());
        QVERIFY2(p.refused(QStringLiteral("right"), note), p.why());
        // Refused: the box shows what was typed, not its formatting.
        QCOMPARE(s.right->text(), shows);
        return;
    }
    QVERIFY(in.ok());
    QVERIFY(plan.commit());
    QCOMPARE(s.right->text(), shows);
    QCOMPARE(v ? QString::number(*v) : QString(), value);
}

QUORVIL_UI_TEST_MAIN(TestRefusal)
#include "tst_refusal.moc"
