// The character classes of the number readers: every code point as the GUI
// library's character data gives it (the rules of tools/charclass_qt.h,
// from which the table is written), and UTF-8 text read character by
// character.
#include <QChar>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "charclass_qt.h"
#include "common/charclass.h"

using namespace quorvil;

class TestCharClass : public QObject {
    Q_OBJECT
private slots:
    void agreesWithQChar();
    void namesUnicodeVersions();
    void invisibleIsDefaultIgnorable();
    void compatibilityFormsAgreeWithQt();
    void decodesUtf8_data();
    void decodesUtf8();
};

namespace {

QString hex(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

const char* className(CharClass k) {
    switch (k) {
    case CharClass::Other: return "Other";
    case CharClass::Blank: return "Blank";
    case CharClass::Letter: return "Letter";
    case CharClass::Number: return "Number";
    case CharClass::Fraction: return "Fraction";
    case CharClass::Superscript: return "Superscript";
    case CharClass::Invisible: return "Invisible";
    }
    return "?";
}

// The code points where the table and Qt's character data differ (`agree`
// false), with what to do about it; empty where they agree everywhere.
template <typename Agree>
QString differences(Agree agree) {
    int wrong = 0;
    QString first;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (agree(c)) continue;
        if (wrong++ == 0) first = hex(c);
    }
    if (wrong == 0) return {};
    return QStringLiteral("%1 code points differ, the first %2; write the table anew: %3")
        .arg(wrong)
        .arg(first, QStringLiteral(QUORVIL_CHARCLASS_COMMAND));
}

QString versionText(UnicodeVersion v) { return QStringLiteral("%1.%2").arg(v.major).arg(v.minor); }

struct Span {
    char32_t first;
    char32_t last;
};

bool inSpans(char32_t c, std::initializer_list<Span> spans) {
    return std::any_of(spans.begin(), spans.end(), [c](const Span& s) { return c >= s.first && c <= s.last; });
}

}  // namespace

// A slip in the table would read a letter as a number or a blank as a sign.
// The table is checked with the character data it was made from: a Qt of a
// newer Unicode asks for the table to be written anew, since it would
// class the characters that came since differently.
void TestCharClass::agreesWithQChar() {
    const UnicodeVersion table = charClassUnicodeVersion();
    const std::optional<UnicodeVersion> qt = charclassqt::unicodeVersion(QChar::currentUnicodeVersion());
    if (!qt || *qt > table) {
        const QString data = qt ? QStringLiteral("Unicode ") + versionText(*qt) : QStringLiteral("a newer Unicode");
        QFAIL(qPrintable(QStringLiteral("The table is of Unicode %1, this Qt's character data of %2. "
                                        "Write the table anew: %3")
                             .arg(versionText(table), data, QStringLiteral(QUORVIL_CHARCLASS_COMMAND))));
    }
    QVERIFY2(*qt == table, qPrintable(QStringLiteral("The table is of Unicode %1, this Qt's character data of the "
                                                     "older Unicode %2: check it with a Qt of Unicode %1")
                                          .arg(versionText(table), versionText(*qt))));
    const QString differ = differences([](char32_t c) { return charClass(c) == charclassqt::qtCharClass(c); });
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // What the readers rely on.
    QCOMPARE(charClass(U'\u3000'), CharClass::Blank);
    QCOMPARE(charClass(U'\u00A0'), CharClass::Blank);
    QCOMPARE(charClass(U'毫'), CharClass::Letter);
    QCOMPARE(charClass(U'５'), CharClass::Number);
    QCOMPARE(charClass(U'½'), CharClass::Fraction);
    QCOMPARE(charClass(U'\u2212'), CharClass::Other);
    QCOMPARE(charClass(U'²'), CharClass::Superscript);
    QCOMPARE(charClass(U'\u2082'), CharClass::Superscript);
}

// Qt names a Unicode version by an enumerator, and each later Qt adds one;
// the versions this Qt lacks are looked for in a Qt that has them.
void TestCharClass::namesUnicodeVersions() {
    struct LaterQChar {
        enum UnicodeVersion { Unicode_13_0, Unicode_14_0, Unicode_15_0, Unicode_15_1, Unicode_16_0, Unicode_99_0 };
    };
    const auto named = [](LaterQChar::UnicodeVersion v, UnicodeVersion expected) {
        const std::optional<UnicodeVersion> got = charclassqt::unicodeVersion<LaterQChar>(v);
        return got && *got == expected;
    };
    QVERIFY(named(LaterQChar::Unicode_14_0, {14, 0}));
    QVERIFY(named(LaterQChar::Unicode_15_0, {15, 0}));
    QVERIFY(named(LaterQChar::Unicode_15_1, {15, 1}));
    QVERIFY(named(LaterQChar::Unicode_16_0, {16, 0}));
    QVERIFY(!charclassqt::unicodeVersion<LaterQChar>(LaterQChar::Unicode_99_0));
    QVERIFY(charclassqt::unicodeVersion(QChar::Unicode_14_0) == (UnicodeVersion{14, 0}));
}

// What shows nothing is dropped before reading: every code point Unicode
// calls default-ignorable, as its file DerivedCoreProperties.txt lists them
// (the same in Unicode 14.0 to 16.0), adjacent ranges joined. What reorders
// the digits shown is not dropped but refused, and the Hangul fillers show
// a gap.
void TestCharClass::invisibleIsDefaultIgnorable() {
    const std::initializer_list<Span> defaultIgnorable = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    const std::initializer_list<Span> directionControls = {{0x202A, 0x202E}, {0x2066, 0x2069}};
    const std::initializer_list<Span> hangulFillers = {{0x115F, 0x1160}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}};

    int listed = 0;
    QStringList wrong;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const CharClass k = charClass(c);
        if (!inSpans(c, defaultIgnorable)) {
            if (k == CharClass::Invisible) wrong << hex(c) + QStringLiteral(" is Invisible");
            continue;
        }
        ++listed;
        const CharClass expected = inSpans(c, directionControls) ? CharClass::Other
                                   : inSpans(c, hangulFillers)   ? CharClass::Blank
                                                                 : CharClass::Invisible;
        if (k != expected)
            wrong << QStringLiteral("%1 is %2, not %3")
                         .arg(hex(c), QLatin1String(className(k)), QLatin1String(className(expected)));
    }
    QCOMPARE(listed, 4174);  // Unicode's count, a check of the list above
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 code points: %2")
                                             .arg(wrong.size())
                                             .arg(QStringList(wrong.mid(0, 8)).join(QStringLiteral(", ")))));
}

// A unit typed in full-width letters or as a squared sign is read as its
// plain letters: a slip in the table would read it as another unit or none.
// The table's Unicode is checked with the classes (agreesWithQChar).
void TestCharClass::compatibilityFormsAgreeWithQt() {
    const QString differ =
        differences([](char32_t c) { return compatibilityForm(c) == charclassqt::qtCompatibilityForm(c); });
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // What the unit readers rely on.
    QCOMPARE(compatibilityForm(U'ｍ'), U"m");
    QCOMPARE(compatibilityForm(U'Ｏ'), U"O");
    QCOMPARE(compatibilityForm(U'㎜'), U"mm");
    QCOMPARE(compatibilityForm(U'％'), U"%");
    QCOMPARE(compatibilityForm(U'³'), U"3");
    QCOMPARE(compatibilityForm(U'\u2033'), U"\u2032\u2032");
    QCOMPARE(compatibilityForm(U'毫'), U"毫");
    QCOMPARE(compatibilityForm(U'5'), U"5");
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
