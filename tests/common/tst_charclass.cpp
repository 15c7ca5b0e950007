// The character classes of the number readers: every code point as the GUI
// library's character data gives it (the rules of tools/charclass_qt.h,
// from which the table is written), and UTF-8 text read character by
// character.
#include <QChar>
#include <QTest>

#include <string>

#include "charclass_qt.h"
#include "common/charclass.h"

using namespace quorvil;

class TestCharClass : public QObject {
    Q_OBJECT
private slots:
    void agreesWithQChar();
    void decodesUtf8_data();
    void decodesUtf8();
};

// A slip in the table would read a letter as a number or a blank as a sign.
// The table holds the characters of Unicode 14; those a later Qt knows
// besides are left out, so that a newer library does not fail the test.
void TestCharClass::agreesWithQChar() {
    int wrong = 0;
    QString first;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::unicodeVersion(c) > QChar::Unicode_14_0) continue;
        if (charClass(c) == charclassqt::qtCharClass(c)) continue;
        if (wrong++ == 0) first = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 code points differ, the first %2").arg(wrong).arg(first)));
    // What the readers rely on.
    QCOMPARE(charClass(U'\u3000'), CharClass::Blank);
    QCOMPARE(charClass(U'\u00A0'), CharClass::Blank);
    QCOMPARE(charClass(U'毫'), CharClass::Letter);
    QCOMPARE(charClass(U'５'), CharClass::Number);
    QCOMPARE(charClass(U'½'), CharClass::Fraction);
    QCOMPARE(charClass(U'\u2212'), CharClass::Other);
    QCOMPARE(charClass(U'²'), CharClass::Superscript);
    QCOMPARE(charClass(U'\u2082'), CharClass::Superscript);
    // What shows nothing is dropped before reading; what reorders the digits
    // shown is not.
    for (const char32_t c : {U'\u200B', U'\u200C', U'\u200D', U'\u2060', U'\uFEFF', U'\u00AD', U'\u200E', U'\u200F'})
        QCOMPARE(charClass(c), CharClass::Invisible);
    for (const char32_t c : {U'\u202A', U'\u202E', U'\u2066', U'\u2069'}) QCOMPARE(charClass(c), CharClass::Other);
}

// Every character the text holds, with its bytes: invalid bytes are one
// character each (or a cut sequence one), never part of the next.
void TestCharClass::decodesUtf8_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<uint>>("codes");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("ASCII") << QByteArray("a1") << QList<uint>{'a', '1'} << QList<int>{1, 1};
    QTest::newRow("two to four bytes") << QByteArray("\xC2\xBD\xE3\x80\x80\xF0\x9F\x98\x80")
                                       << QList<uint>{0xBD, 0x3000, 0x1F600} << QList<int>{2, 3, 4};
    QTest::newRow("stray continuation byte") << QByteArray(
                                                    "\x80"
                                                    "5")
                                             << QList<uint>{0xFFFD, '5'} << QList<int>{1, 1};
    QTest::newRow("cut sequence") << QByteArray(
                                         "\xE3\x80"
                                         "5")
                                  << QList<uint>{0xFFFD, '5'} << QList<int>{2, 1};
    QTest::newRow("cut at the end") << QByteArray("\xF0\x9F") << QList<uint>{0xFFFD} << QList<int>{2};
    QTest::newRow("overlong") << QByteArray("\xE0\x80\xB5") << QList<uint>{0xFFFD} << QList<int>{3};
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QList<uint>{0xFFFD} << QList<int>{3};
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QList<uint>{0xFFFD} << QList<int>{4};
    QTest::newRow("no lead") << QByteArray("\xC0\xAF") << QList<uint>{0xFFFD, 0xFFFD} << QList<int>{1, 1};
}

void TestCharClass::decodesUtf8() {
    QFETCH(QByteArray, text);
    QFETCH(QList<uint>, codes);
    QFETCH(QList<int>, sizes);
    const std::string_view s(text.constData(), static_cast<std::size_t>(text.size()));
    QList<uint> gotCodes;
    QList<int> gotSizes;
    for (std::size_t i = 0; i < s.size();) {
        const TextChar c = charAt(s, i);
        gotCodes << uint(c.code);
        gotSizes << int(c.size);
        i += c.size;
    }
    QCOMPARE(gotCodes, codes);
    QCOMPARE(gotSizes, sizes);
}

QTEST_APPLESS_MAIN(TestCharClass)
#include "tst_charclass.moc"
