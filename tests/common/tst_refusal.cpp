// A refused press: what each kind of unusable input says, where the note
// shows, where the keyboard goes, and when the note goes again.
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/fonts.h"
#include "common/ui/formatbox.h"
#include "common/ui/listpick.h"
#include "common/ui/refusal.h"
#include "common/ui/slip.h"
#include "common/ui/tabcontainer.h"
#include "common/ui/writeplan.h"
#include "layoutcheck.h"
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
    void noteStandsInAControlThatShowsNoText();
    void noteCoversLeastWhereNothingIsFree();
    void noteGoesAtTheNextKeyOrClick();
    void noteGoesWithAChangeOfItsControl_data();
    void noteGoesWithAChangeOfItsControl();
    void noteIsItsControlsDescription_data();
    void noteIsItsControlsDescription();
    void noteBreaksAtWordEnds_data();
    void noteBreaksAtWordEnds();
    void everyNoteBreaksOnlyBetweenWords();
    void wrappedNoteBreaksAtAWordsEnd_data();
    void wrappedNoteBreaksAtAWordsEnd();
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
    QTest::newRow("leading other unit") << "leading" << "12cm" << "" << notes::wrongUnit();
    QTest::newRow("leading number that goes on") << "leading" << "1OO" << "" << number;
    QTest::newRow("positive or empty") << "positiveOrEmpty" << "1.5" << "1.5" << "";
    QTest::newRow("positive or empty letters") << "positiveOrEmpty" << "1.5x" << "" << number;
    QTest::newRow("positive or empty zero") << "positiveOrEmpty" << "0" << "" << positive;
    QTest::newRow("positive or empty negative") << "positiveOrEmpty" << "-1" << "" << positive;
    QTest::newRow("combo with unit") << "combo" << "3.5mm" << "3.5" << "";
    QTest::newRow("combo header") << "combo" << "第二系列" << "" << number;
    QTest::newRow("combo other unit") << "combo" << "3.5\"" << "" << notes::wrongUnit();
    QTest::newRow("leading positive") << "leadingPositive" << "7.85mm" << "7.85" << "";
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
    const Unit mm = Unit::Millimetre;
    std::optional<double> v;
    if (reader == QStringLiteral("number")) v = in.number(s.left);
    if (reader == QStringLiteral("positive")) v = in.positive(s.left);
    if (reader == QStringLiteral("nonZero")) v = in.nonZero(s.left);
    if (reader == QStringLiteral("part")) v = in.part(s.left);
    if (reader == QStringLiteral("leading")) v = in.leading(s.left, mm);
    if (reader == QStringLiteral("positiveOrEmpty")) v = in.positiveOrEmpty(s.left);
    if (reader == QStringLiteral("combo")) v = in.leading(s.combo, mm);
    if (reader == QStringLiteral("leadingPositive")) v = in.leadingPositive(s.left, mm);
    if (reader == QStringLiteral("leadingNonZero")) v = in.leadingNonZero(s.left, mm);
    if (reader == QStringLiteral("comboNonZero")) v = in.leadingNonZero(s.combo, mm);
    if (reader == QStringLiteral("leadingOrZero")) v = in.leadingOrZero(s.left, mm);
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

// Right of the box where there is room, else left; never over the box
// itself and never past the window's edge.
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
        const QStringList covers = test::noteFaults(&s, c);
        QVERIFY2(covers.isEmpty(), qPrintable(covers.join(QStringLiteral("; "))));
    }
    refuse(s.left, notes::number());
    QCOMPARE(shownRefusal(&s)->x(), s.left->geometry().right() + 3);  // right of it, 2 px clear
    refuse(s.right, notes::number());
    QVERIFY(shownRefusal(&s)->geometry().right() < s.right->x());  // no room to the right: left
    // One note per window: the latest.
    QCOMPARE(s.findChildren<QLabel*>(QStringLiteral("refusalNote")).size(), 1);
}

namespace {

// Where the note at `n` stands to the box at `b`: beside it, 2 px clear
// ("right", "left", "below", "above"), further out on its line ("right,
// further"), in it ("inside"), or elsewhere ("near").
QString placeOf(const QRect& n, const QRect& b) {
    if (b.contains(n)) return QStringLiteral("inside");
    const bool level = n.bottom() >= b.top() && n.top() <= b.bottom();
    const bool columns = n.right() >= b.left() && n.left() <= b.right();
    if (level && n.left() == b.right() + 3) return QStringLiteral("right");
    if (level && n.right() == b.left() - 3) return QStringLiteral("left");
    if (columns && n.top() == b.bottom() + 3) return QStringLiteral("below");
    if (columns && n.bottom() == b.top() - 3) return QStringLiteral("above");
    if (level && n.left() > b.right()) return QStringLiteral("right, further");
    return QStringLiteral("near");
}

}  // namespace

// The note hides nothing the user reads or types into: it takes the first
// side of right, left, below and above that is free of other boxes, buttons,
// label texts and frame captions (its own frame's too), 2 px clear; then a
// place right of the box past a unit, never past another box; then, wrapped
// to more lines, the same sides; then the nearest free place.
void TestRefusal::noteTakesTheFirstFreeSide_data() {
    // clang-format off
    QTest::addColumn<QString>("taken");  // what stands around the box
    QTest::addColumn<QString>("place");  // where the note goes
    QTest::addColumn<QString>("form");   // "line", "wrapped" or "tight" (one line, no room above and below)
    QTest::newRow("free") << "" << "right" << "line";
    QTest::newRow("a label right") << "label-right" << "left" << "line";
    QTest::newRow("a label's blank part right") << "blank-right" << "right" << "line";
    QTest::newRow("a label right, a box left") << "label-right box-left" << "below" << "line";
    QTest::newRow("only above free") << "label-right box-left button-below" << "above" << "line";
    QTest::newRow("its frame's caption above")
        << "wall-right box-left button-below caption-above" << "near" << "line";
    QTest::newRow("a unit right, the rest taken")
        << "unit-right box-left button-below box-above" << "right, further" << "line";
    QTest::newRow("a unit and a box right, the rest taken")
        << "unit-right box-after-unit box-left button-below box-above" << "near" << "line";
    QTest::newRow("a narrow room right") << "box-far-right box-left button-below box-above" << "right" << "wrapped";
    QTest::newRow("hemmed in") << "wall-right wall-left button-below box-above" << "near" << "line";
    QTest::newRow("a low room below") << "wall-right wall-left box-above low-button-below" << "below" << "tight";
    // clang-format on
}

void TestRefusal::noteTakesTheFirstFreeSide() {
    QFETCH(QString, taken);
    QFETCH(QString, place);
    QFETCH(QString, form);
    const QStringList around = taken.split(u' ', Qt::SkipEmptyParts);
    QWidget w;
    w.resize(500, 300);
    // The box at 200,140, 80x20; in its frame where the frame's caption
    // stands right above it.
    QWidget* holder = &w;
    if (around.contains(QStringLiteral("caption-above"))) {
        holder =
            makeFrame(&w, QStringLiteral("frame"), QStringLiteral("外螺纹三针测量M值参数"), {2250, 1800, 3750, 1200});
        QVERIFY(holder->geometry().topLeft() == QPoint(150, 120));
    }
    const QPoint at = QPoint(200, 140) - holder->mapTo(&w, QPoint(0, 0));
    QLineEdit* box = makeBox(holder, QStringLiteral("box"), {at.x() * 15, at.y() * 15, 1200, 300});
    const QRect b(box->mapTo(&w, QPoint(0, 0)), box->size());
    QCOMPARE(b, QRect(200, 140, 80, 20));
    const auto px = [](int x, int y, int width, int height) { return Tw{x * 15, y * 15, width * 15, height * 15}; };
    if (around.contains(QStringLiteral("label-right")))
        makeLabel(&w, QStringLiteral("r"), QStringLiteral("输入实际三针直径"), px(284, 140, 160, 20));
    if (around.contains(QStringLiteral("blank-right")))  // text far to the right, its blanks beside the box
        makeLabel(&w, QStringLiteral("r"), QStringLiteral("螺距"), px(284, 140, 200, 20), Qt::AlignRight);
    if (around.contains(QStringLiteral("unit-right")))
        makeLabel(&w, QStringLiteral("unit"), QStringLiteral("mm"), px(284, 140, 20, 20));
    if (around.contains(QStringLiteral("box-after-unit"))) makeBox(&w, QStringLiteral("after"), px(308, 140, 80, 20));
    if (around.contains(QStringLiteral("box-far-right"))) makeBox(&w, QStringLiteral("far"), px(330, 140, 80, 20));
    if (around.contains(QStringLiteral("box-left"))) makeBox(&w, QStringLiteral("l"), px(100, 140, 96, 20));
    if (around.contains(QStringLiteral("wall-right"))) makeBox(&w, QStringLiteral("wr"), px(284, 110, 100, 80));
    if (around.contains(QStringLiteral("wall-left"))) makeBox(&w, QStringLiteral("wl"), px(96, 110, 100, 80));
    if (around.contains(QStringLiteral("button-below")))
        makeButton(&w, QStringLiteral("d"), QStringLiteral("计 算"), px(200, 164, 80, 25));
    if (around.contains(QStringLiteral("box-above"))) makeBox(&w, QStringLiteral("a"), px(200, 111, 80, 25));
    if (around.contains(QStringLiteral("low-button-below")))  // 17 px free below the box, 2 px clear of both
        makeButton(&w, QStringLiteral("d"), QStringLiteral("计 算"), px(200, 181, 80, 25));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    refuse(box, notes::number());
    const QLabel* note = shownRefusal(&w);
    QCOMPARE(placeOf(note->geometry(), b), place);
    // A roomy note keeps a pixel above and below its line (its border, its
    // padding); a tight one none.
    const bool tight = note->height() < note->fontMetrics().height() + 4;
    QCOMPARE(note->text().contains(u'\n') ? QStringLiteral("wrapped")
             : tight                      ? QStringLiteral("tight")
                                          : QStringLiteral("line"),
             form);
    QCOMPARE(test::noteSays(note), notes::number());
    const QStringList covers = test::noteFaults(&w, box);
    QVERIFY2(covers.isEmpty(), qPrintable(covers.join(QStringLiteral("; "))));
}

// A control that shows no text of its own (a tool slot), hemmed in by
// others, holds its note itself; a box never does.
void TestRefusal::noteStandsInAControlThatShowsNoText() {
    QWidget w;
    w.resize(360, 260);
    // Three rows of three panels, 10 px apart: no room between them.
    QList<QFrame*> panels;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            auto* panel = new QFrame(&w);
            panel->setObjectName(QStringLiteral("OLE%1").arg(row * 3 + column));
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setFocusPolicy(Qt::StrongFocus);
            panel->setGeometry(10 + column * 115, 10 + row * 82, 105, 72);
            panels << panel;
        }
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QFrame* middle = panels[4];
    refuse(middle, notes::noProgram());
    const QRect n = shownRefusal(&w)->geometry();
    QCOMPARE(placeOf(n, middle->geometry()), QStringLiteral("inside"));
    const QStringList covers = test::noteFaults(&w, middle);
    QVERIFY2(covers.isEmpty(), qPrintable(covers.join(QStringLiteral("; "))));
}

// With no free place in the window, the note takes the place that covers
// least, still inside the window and off its own box.
void TestRefusal::noteCoversLeastWhereNothingIsFree() {
    QWidget w;
    w.resize(200, 100);
    QLineEdit* box = makeBox(&w, QStringLiteral("box"), {1500, 600, 1200, 300});           // 100,40 80x20
    makeButton(&w, QStringLiteral("all"), QStringLiteral("计 算"), {0, 0, 1500, 1500});    // 0,0 100x100
    makeButton(&w, QStringLiteral("top"), QStringLiteral("清 除"), {1500, 0, 1500, 570});  // 100,0 100x38
    makeLabel(&w, QStringLiteral("under"), QStringLiteral("一二三四五六"), {1500, 1140, 1500, 300});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    refuse(box, notes::number());
    const QLabel* note = shownRefusal(&w);
    QVERIFY(w.rect().contains(note->geometry()));
    QVERIFY(!note->geometry().intersects(box->geometry()));
    QVERIFY(!test::noteFaults(&w, box).isEmpty());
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

// Any change of the content of the control a note stands at takes it away,
// however it comes (a screen reader, an input method, the wheel: here the
// program makes it): a box's text, a combo box's text or item, the row a
// list picks. The current row of a list is no content: it is where the
// keyboard is, and a key that picks a row makes it current after picking
// it. A change that refuses shows its own note, which the rest of that
// change (the text after the key, the row made current) leaves in place.
void TestRefusal::noteGoesWithAChangeOfItsControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("goes");
    QTest::newRow("a box's text set") << "box"
                                      << "set" << true;
    QTest::newRow("an editable combo box's text set") << "editable"
                                                      << "set" << true;
    QTest::newRow("an editable combo box's item picked") << "editable"
                                                         << "pick" << true;
    QTest::newRow("a combo box's item picked") << "combo"
                                               << "pick" << true;
    QTest::newRow("a list's row picked") << "list"
                                         << "pick" << true;
    QTest::newRow("a list's current row moved") << "list"
                                                << "current" << false;
    QTest::newRow("a box refusing a key typed") << "box"
                                                << "refusing key" << false;
    QTest::newRow("a list refusing the row a key picks") << "list"
                                                         << "refusing key" << false;
}

void TestRefusal::noteGoesWithAChangeOfItsControl() {
    QFETCH(QString, control);
    QFETCH(QString, change);
    QFETCH(bool, goes);
    QWidget w;
    w.resize(400, 200);
    QLineEdit* box = makeBox(&w, QStringLiteral("box"), {150, 150, 1200, 300});
    QComboBox* editable = makeCombo(&w, QStringLiteral("editable"), {150, 750, 1200, 300}, true);
    QComboBox* combo = makeCombo(&w, QStringLiteral("combo"), {150, 1350, 1200, 300});
    QListWidget* list = makeList(&w, QStringLiteral("list"), {3000, 150, 1500, 1500});
    const QStringList sizes{QStringLiteral("M5"), QStringLiteral("M6"), QStringLiteral("M8")};
    for (QComboBox* c : {editable, combo}) {
        c->addItems(sizes);
        c->setCurrentIndex(-1);
    }
    list->addItems(sizes);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* at = w.findChild<QWidget*>(control);
    if (change == QStringLiteral("refusing key") && at == box) {
        QObject::connect(box, &QLineEdit::textEdited, &w, [box] { refuse(box, notes::number()); });
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A);
        QCOMPARE(box->text(), QStringLiteral("a"));
    } else if (change == QStringLiteral("refusing key")) {
        list->setCurrentRow(0);
        onListPick(list, [list] { refuse(list, notes::pickSize()); });
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
    } else {
        refuse(at, notes::number());
        QVERIFY(shownRefusal(&w));
        if (change == QStringLiteral("set") && at == box)
            box->setText(QStringLiteral("5"));
        else if (change == QStringLiteral("set"))
            editable->setEditText(QStringLiteral("5"));
        else if (at == list && change == QStringLiteral("pick"))
            list->setCurrentRow(1);
        else if (at == list)
            list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::NoUpdate);
        else
            static_cast<QComboBox*>(at)->setCurrentIndex(1);
    }
    QCOMPARE(shownRefusal(&w) == nullptr, goes);
}

// While a note shows, its control's accessible description says it, so that
// a screen reader reads it at the control (Qt on Linux has no announcement
// to send); however the note goes, the control's own description, if any,
// is back.
void TestRefusal::noteIsItsControlsDescription_data() {
    QTest::addColumn<QString>("at");    // "own": a box with a description of its own; "plain": one without
    QTest::addColumn<QString>("goes");  // how the note goes
    for (const char* at : {"own", "plain"})
        for (const char* goes : {"key", "click", "press", "toggle", "page", "closed", "another", "again", "dismissed"})
            QTest::addRow("%s, %s", at, goes) << at << goes;
}

void TestRefusal::noteIsItsControlsDescription() {
    QFETCH(QString, at);
    QFETCH(QString, goes);
    QWidget w;
    w.resize(400, 200);
    auto* tabs = new TabContainer(&w, QStringLiteral("SSTab1"), {0, 0, 6000, 3000});
    QWidget* page = tabs->addPage(QStringLiteral("一"));
    tabs->addPage(QStringLiteral("二"));
    QLineEdit* own = makeBox(page, QStringLiteral("own"), {150, 600, 1200, 300});
    own->setAccessibleDescription(QStringLiteral("螺纹大径"));
    QLineEdit* plain = makeBox(page, QStringLiteral("plain"), {150, 1500, 1200, 300});
    QPushButton* button = makeButton(page, QStringLiteral("Command1"), QStringLiteral("计算"), {3000, 600, 900, 375});
    QRadioButton* option = makeOption(page, QStringLiteral("Op1"), QStringLiteral("6g"), {3000, 1500, 900, 255});
    tabs->setCurrentIndex(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLineEdit* box = at == QStringLiteral("own") ? own : plain;
    QLineEdit* other = box == own ? plain : own;
    const QString itsOwn = box->accessibleDescription(), otherOwn = other->accessibleDescription();
    const auto described = [](QWidget* c) {
        return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Description);
    };
    const auto act = [](QWidget* c, const QString& action) {
        QAccessible::queryAccessibleInterface(c)->actionInterface()->doAction(action);
    };

    refuse(box, notes::number());
    QCOMPARE(described(box), notes::number());
    QCOMPARE(described(other), otherOwn);
    if (goes == QStringLiteral("key")) {
        QTest::keyClick(box, Qt::Key_5);
    } else if (goes == QStringLiteral("click")) {
        QTest::mouseClick(other, Qt::LeftButton);
    } else if (goes == QStringLiteral("press")) {
        act(button, QAccessibleActionInterface::pressAction());
        QVERIFY(!shownRefusal(&w));  // at once: pressed, before clicked
        QTRY_VERIFY(!button->isDown());
    } else if (goes == QStringLiteral("toggle")) {
        act(option, QAccessibleActionInterface::toggleAction());
        QVERIFY(option->isChecked());
    } else if (goes == QStringLiteral("page")) {
        tabs->setCurrentIndex(1);
    } else if (goes == QStringLiteral("closed")) {
        w.close();
    } else if (goes == QStringLiteral("another")) {
        refuse(other, notes::positive());
        QCOMPARE(described(other), notes::positive());
    } else if (goes == QStringLiteral("again")) {
        // A second note at the same control, then a key.
        refuse(box, notes::positive());
        QCOMPARE(described(box), notes::positive());
        QTest::keyClick(box, Qt::Key_5);
        QCOMPARE(described(box), itsOwn);
    } else {
        dismissNote(box);
    }
    QCOMPARE(described(box), itsOwn);
    if (goes == QStringLiteral("another")) {
        QVERIFY(shownRefusal(&w));
        dismissNote(&w);
        QCOMPARE(described(other), otherOwn);
    }
    QVERIFY(!shownRefusal(&w));
}

// Where a note may end a line: after "：" and "，", after a blank, and in a
// phrase between its words; never inside a Latin word or a number.
void TestRefusal::noteBreaksAtWordEnds_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("pieces");  // "|" where a line may end
    QTest::newRow("a phrase") << notes::decimalPoint() << "小数点|请用|英文句点";
    QTest::newRow("sent") << notes::sentToPrinter(QStringLiteral("QuorvilPDF")) << "已发送至|打印机：|QuorvilPDF";
    QTest::newRow("not printed") << notes::noPrint(QStringLiteral("打印机已停止")) << "无法|打印：|打印机|已停止";
    QTest::newRow("numbers") << notes::angleRange() << "须在|0与180|之间";
    QTest::newRow("a name with blanks") << notes::sentToPrinter(QStringLiteral("HP LaserJet  400"))
                                        << "已发送至|打印机：|HP |LaserJet  |400";
    QTest::newRow("a name of signs") << notes::sentToPrinter(QStringLiteral("Quorvil_PDF-2.1"))
                                     << "已发送至|打印机：|Quorvil_PDF-2.1";
    QTest::newRow("an unknown phrase") << "此处无词界的说明"
                                       << "此处无词界的说明";
    QTest::newRow("unknown phrases") << "甲乙，丙丁：戊"
                                     << "甲乙，|丙丁：|戊";
    QTest::newRow("empty") << ""
                           << "";
}

void TestRefusal::noteBreaksAtWordEnds() {
    QFETCH(QString, note);
    QFETCH(QString, pieces);
    QCOMPARE(notes::lineBreaks(note).join(u'|'), pieces);
}

// Every note can be wrapped, each at its words' ends: its pieces join to
// the note, and none ends inside a Latin word or a number.
void TestRefusal::everyNoteBreaksOnlyBetweenWords() {
    const QStringList all = notes::all(QStringLiteral("QuorvilPDF"));
    const auto latin = [](QChar c) { return c.isDigit() || (c.unicode() < 128 && c.isLetter()); };
    for (const QString& note : all) {
        const QStringList pieces = notes::lineBreaks(note);
        QCOMPARE(pieces.join(QString()), note);
        QVERIFY2(pieces.size() > 1, qPrintable(note + QStringLiteral(" has no word end")));
        for (qsizetype i = 1; i < pieces.size(); ++i)
            QVERIFY2(!latin(pieces[i - 1].back()) || !latin(pieces[i].front()),
                     qPrintable(pieces.join(u'|') + QStringLiteral(": inside a word")));
    }
}

// A note wrapped where its one line finds no room breaks at a word's end,
// never between two characters of a word (Qt's own wrap breaks between any
// two Han characters: "已发送至打印 / 机：QuorvilPDF"). A note without a word
// end is not wrapped.
void TestRefusal::wrappedNoteBreaksAtAWordsEnd_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("room");   // the widest line the room beside the box holds
    QTest::addColumn<QString>("shown");  // the note as shown, "|" between lines; empty: any word end
    QTest::newRow("sent") << notes::sentToPrinter(QStringLiteral("QuorvilPDF")) << "已发送至打印机："
                          << "已发送至打印机：|QuorvilPDF";
    QTest::newRow("not printed") << notes::noPrint(QStringLiteral("打印机已停止")) << "打印机已停止"
                                 << "无法打印：|打印机已停止";
    QTest::newRow("a decimal comma") << notes::decimalPoint() << "小数点请用"
                                     << "小数点请用|英文句点";
    QTest::newRow("too narrow for the words") << notes::positive() << "须大"
                                              << "";
    QTest::newRow("no word end") << "此处无词界的说明"
                                 << "此处无词"
                                 << "此处无词界的说明";
}

void TestRefusal::wrappedNoteBreaksAtAWordsEnd() {
    QFETCH(QString, note);
    QFETCH(QString, room);
    QFETCH(QString, shown);
    // The box at 200,140, 80x20, boxed in left, above and below; right of
    // it a room as wide as `room` in the note's font, its border and
    // padding (3 px a side) and its 2 px clear, and a little more.
    QWidget w;
    w.resize(500, 300);
    const auto px = [](int x, int y, int width, int height) { return Tw{x * 15, y * 15, width * 15, height * 15}; };
    QLineEdit* box = makeBox(&w, QStringLiteral("box"), px(200, 140, 80, 20));
    makeBox(&w, QStringLiteral("l"), px(100, 140, 96, 20));
    makeButton(&w, QStringLiteral("d"), QStringLiteral("计 算"), px(200, 164, 80, 25));
    makeBox(&w, QStringLiteral("a"), px(200, 111, 80, 25));
    const int wall = 282 + QFontMetrics(songFont(9)).horizontalAdvance(room) + 6 + 2 + 3;
    makeBox(&w, QStringLiteral("wall"), px(wall, 110, 80, 80));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A note without a word end is none of the list's: only the packaged
    // program, which reports that slip and goes on, shows one.
    if (!notes::listed(note)) {
        setSlipHandling(SlipHandling::Report);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("is not in the list of notes")));
    }
    showNote(box, note);
    setSlipHandling(SlipHandling::Stop);
    const QLabel* n = shownRefusal(&w);
    QVERIFY(n);
    QCOMPARE(test::noteSays(n), note);
    QCOMPARE(n->accessibleName(), note);
    // The lines are the note's own: the label breaks none of them itself.
    QVERIFY(!n->wordWrap());
    if (!shown.isEmpty()) QCOMPARE(n->text(), QString(shown).replace(u'|', u'\n'));
    // Whatever the place, each line is whole words.
    qsizetype at = 0;
    QList<qsizetype> ends{0};
    for (const QString& piece : notes::lineBreaks(note)) ends << (at += piece.size());
    at = 0;
    for (const QString& line : n->text().split(u'\n')) {
        QVERIFY2(ends.contains(at) && ends.contains(at + line.size()), qPrintable(n->text()));
        at += line.size();
    }
    const QStringList covers = test::noteFaults(&w, box);
    QVERIFY2(covers.isEmpty(), qPrintable(covers.join(QStringLiteral("; "))));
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
    const Unit mm = Unit::Millimetre;
    in.leading(s.combo, mm);
    QCOMPARE(in.largest(), s.combo);
    in.number(s.right);
    in.leading(s.left, mm);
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

    const Unit mm = Unit::Millimetre;
    Inputs wide({});
    QCOMPARE(wide.leading(s.left, mm), 0.1);
    QCOMPARE(wide.leading(s.combo, mm), 4e38);
    QVERIFY(wide.ok());

    Inputs in({}, Held::Single);
    QCOMPARE(in.leading(s.left, mm), double(0.1f));
    QCOMPARE(in.number(s.right), double(-3e38f));
    QCOMPARE(in.largest(), s.right);
    QVERIFY(in.ok());
    QVERIFY(!in.leading(s.combo, mm));
    QVERIFY2(p.refused(QStringLiteral("combo"), notes::tooLarge()), p.why());
}

// Enter may press a default button of a page that is not in front: the
// refusal shows the page of its box, which takes the keyboard. The note goes
// with its page.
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
    // Its page going behind without a key or a click (a screen reader's
    // tab) takes the note away: it would stand over the other page.
    tabs->setCurrentIndex(0);
    QVERIFY(!shownRefusal(&w));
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
