// The self-formatting box: every write of the program is shown in the box's
// pattern at once; what the user enters, with keys or through a screen
// reader, is formatted when the user is done (leaves the box, presses a
// button, presses Enter).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/formatbox.h"
#include "common/ui/writeplan.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;

class TestFormatBox : public QObject {
    Q_OBJECT
private slots:
    void formatBoxRewritesEveryChange();
    void formatBoxReadBackGetsRoundedValue();
    void formatBoxFormatsTypingWhenTheUserIsDone_data();
    void formatBoxFormatsTypingWhenTheUserIsDone();
    void screenReaderTextIsTheUsers_data();
    void screenReaderTextIsTheUsers();
};

void TestFormatBox::formatBoxRewritesEveryChange() {
    QWidget parent;
    FormatBox box(Pattern::Fixed3, &parent);
    showText(&box, QStringLiteral("9.0260000001"));
    QCOMPARE(box.text(), QStringLiteral("9.026"));
    showText(&box, QStringLiteral("0.15"));
    QCOMPARE(box.text(), QStringLiteral("0.150"));
    showText(&box, QString());
    QCOMPARE(box.text(), QString());
    showText(&box, QStringLiteral("abc"));
    QCOMPARE(box.text(), QStringLiteral("abc"));
    showText(&box, QStringLiteral(" 25.4"));  // a leading blank does not survive
    QCOMPARE(box.text(), QStringLiteral("25.400"));

    FormatBox hash(Pattern::Hash3, &parent);
    showText(&hash, QStringLiteral("0.5"));
    QCOMPARE(hash.text(), QStringLiteral(".500"));
    FormatBox two(Pattern::Fixed2, &parent);
    showText(&two, QStringLiteral("0.947"));
    QCOMPARE(two.text(), QStringLiteral("0.95"));
}

void TestFormatBox::formatBoxReadBackGetsRoundedValue() {
    QWidget parent;
    FormatBox box(Pattern::Fixed3, &parent);
    int changes = 0;
    connect(&box, &QLineEdit::textChanged, &box, [&] { ++changes; });
    WritePlan plan;
    plan.plain(&box, 10 - 0.64952 * 1.5);
    QVERIFY(plan.commit());
    QCOMPARE(readStrict(&box).value(), 9.026);
    QVERIFY(changes <= 2);  // the write and at most one nested rewrite
}

void TestFormatBox::formatBoxFormatsTypingWhenTheUserIsDone_data() {
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.000") << int(Pattern::Fixed3) << "2.5"
                           << "2.500";
    QTest::newRow("0.000 small") << int(Pattern::Fixed3) << "0.05"
                                 << "0.050";
    QTest::newRow("0") << int(Pattern::Fixed0) << "12.5"
                       << "13";
    QTest::newRow("0.0000") << int(Pattern::Fixed4) << "-1.23456"
                            << "-1.2346";
    QTest::newRow("#.000") << int(Pattern::Hash3) << "0.5"
                           << ".500";
    QTest::newRow("not a number") << int(Pattern::Fixed3) << "2.5x"
                                  << "2.5x";
    // Read as the screen shows it: what shows nothing is no part of it.
    QTest::newRow("zero-width space") << int(Pattern::Fixed3) << "2\u200B.5"
                                      << "2.500";
    // A text that is no number stays as typed, to the last character.
    // (QStringLiteral: a conversion from UTF-8 would drop the mark.)
    QTest::newRow("not a number, byte-order mark first")
        << int(Pattern::Fixed3) << QStringLiteral("\uFEFF2.5x") << QStringLiteral("\uFEFF2.5x");
}

void TestFormatBox::formatBoxFormatsTypingWhenTheUserIsDone() {
    QFETCH(int, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // A window with the box, a box to move to and a button whose handler
    // reads the box as a calculation does.
    QWidget w;
    FormatBox* box = makeFormatBox(&w, QStringLiteral("f"), Pattern(pattern), {0, 0, 1500, 300});
    QLineEdit* next = makeBox(&w, QStringLiteral("next"), {0, 450, 1500, 300});
    QPushButton* calc = makeButton(&w, QStringLiteral("calc"), QStringLiteral("算"), {0, 900, 900, 300});
    QString seenByCalculation;
    QObject::connect(calc, &QPushButton::clicked, [&] {
        // What the box shows as the handler starts, and what it reads.
        const QString showing = box->text();
        seenByCalculation = showing + u'|' + boxText(box);
    });
    enterPresses(calc, {box});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto typeAnew = [&] {
        box->setFocus();
        box->selectAll();
        // What no key gives comes as an input method commits it.
        for (const QChar ch : typed)
            if (ch.unicode() < 0x80)
                QTest::keyClick(box, ch.toLatin1());
            else
                quorvil::test::commitText(box, QString(ch));
        seenByCalculation.clear();
    };

    // While typing, the box holds what was typed; the user keeps typing.
    typeAnew();
    QCOMPARE(box->text(), typed);
    QCOMPARE(box->cursorPosition(), typed.size());

    // Leaving the box formats it.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), shown);
    QVERIFY(next->hasFocus());

    // A click on the calculation's button: the box shows the formatted text
    // before the handler reads it.
    typeAnew();
    QTest::mouseClick(calc, Qt::LeftButton);
    QCOMPARE(seenByCalculation, shown + u'|' + shown);

    // Enter in the box presses the default button, the box formatted first.
    typeAnew();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(seenByCalculation, shown + u'|' + shown);

    // A press through accessibility moves no focus: the box is formatted as
    // the calculation reads it, before anything is written.
    typeAnew();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(calc);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!seenByCalculation.isEmpty());
    QCOMPARE(seenByCalculation, typed + u'|' + shown);
    QCOMPARE(box->text(), shown);

    // A write of the program formats at once, even while the box has the
    // keyboard, and so does one of the very text the user typed.
    typeAnew();
    showText(box, QStringLiteral("1"));
    QCOMPARE(box->text(), QString::fromStdString(formatPattern(1, Pattern(pattern))));
    typeAnew();
    showText(box, typed);
    QCOMPARE(box->text(), shown);
    showText(box, QStringLiteral("1"));
    QCOMPARE(box->text(), QString::fromStdString(formatPattern(1, Pattern(pattern))));
}

// What a screen reader sets, in each way it may, stays as it set it; a
// press reads it formatted, and a refused press shows it again as set.
void TestFormatBox::screenReaderTextIsTheUsers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("written");  // by the program before
    QTest::addColumn<QString>("entered");  // what the box then holds
    QTest::addColumn<QString>("read");
    QTest::newRow("value set") << "value"
                               << ""
                               << "0.0004"
                               << "0.000";
    QTest::newRow("text replaced") << "replace"
                                   << "2"
                                   << "2.5"
                                   << "2.500";
    QTest::newRow("text inserted") << "insert"
                                   << "2"
                                   << "2.0004"
                                   << "2.000";
    QTest::newRow("text deleted") << "delete"
                                  << "2.5"
                                  << "2.50"
                                  << "2.500";
}

void TestFormatBox::screenReaderTextIsTheUsers() {
    QFETCH(QString, how);
    QFETCH(QString, written);
    QFETCH(QString, entered);
    QFETCH(QString, read);
    QWidget w;
    FormatBox* box = makeFormatBox(&w, QStringLiteral("f"), Pattern::Fixed3, {0, 0, 1500, 300});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    showText(box, written);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    QVERIFY(a && a->editableTextInterface());
    QAccessibleEditableTextInterface* edit = a->editableTextInterface();
    const int end = a->textInterface()->characterCount();
    if (how == QStringLiteral("value"))
        a->setText(QAccessible::Value, entered);
    else if (how == QStringLiteral("replace"))
        edit->replaceText(0, end, entered);
    else if (how == QStringLiteral("insert"))
        edit->insertText(end, QStringLiteral("4"));
    else
        edit->deleteText(end - 1, end);
    QCOMPARE(box->text(), entered);
    // A press reads it formatted; one that refuses shows it as entered.
    QCOMPARE(boxText(box), read);
    QCOMPARE(typedText(box), entered);
    restoreTyping(box);
    QCOMPARE(box->text(), entered);
    // The program's write of the same text is its own, formatted at once.
    showText(box, entered);
    QCOMPARE(box->text(), read);
    QVERIFY(!holdsUsersText(box));
}

QUORVIL_UI_TEST_MAIN(TestFormatBox)
#include "tst_formatbox.moc"
