#include <QTest>

#include <cmath>
#include <limits>

#include "common/charclass.h"
#include "common/limitstext.h"
#include "common/numtext.h"

using namespace quorvil;

Q_DECLARE_METATYPE(quorvil::Pattern)

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void units_data();
    void units();
    void dropsWhatShowsNothing();
    void lenientReading_data();
    void lenientReading();
    void typedAboveZero_data();
    void typedAboveZero();
    void plainAndSignedText_data();
    void plainAndSignedText();
    void singleText();
    void finiteAndSingleValues();
    void patterns_data();
    void patterns();
    void formatsOnlyNumbers();
    void shownValues();
    void writtenTextsReadBack();
    void limitsTexts();
};

void TestNumText::lenientReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("hasNumber");
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("unit") << "2.5mm" << 2.5 << true;
    QTest::newRow("trailing letters") << "12abc" << 12.0 << true;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("leading blanks") << "   7" << 7.0 << true;
    QTest::newRow("leading blanks of any kind") << "\u3000\u00A07" << 7.0 << true;
    // The reader reads the start; leadingFault says it may not be taken.
    QTest::newRow("mixed number") << "1-1/2" << 1.0 << true;
    QTest::newRow("comma stops") << "1,5" << 1.0 << true;
    QTest::newRow("hex reads its zero") << "0x10" << 0.0 << true;
    QTest::newRow("nan") << "nan" << 0.0 << false;
    QTest::newRow("inf") << "inf" << 0.0 << false;
    QTest::newRow("lone minus") << "-" << 0.0 << false;
    QTest::newRow("dangling exponent") << "3e" << 3.0 << true;
    QTest::newRow("exponent") << "3e2x" << 300.0 << true;
    QTest::newRow("unit of another kind") << "20°" << 20.0 << true;
    QTest::newRow("negative fraction") << "-.5" << -0.5 << true;
}

void TestNumText::lenientReading() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(readLenient(text.toStdString()), value);
    // A text without a leading number reads 0 but has no leading number.
    QFETCH(bool, hasNumber);
    const auto leading = readLeadingNumber(text.toStdString());
    QCOMPARE(leading.has_value(), hasNumber);
    if (leading) QCOMPARE(*leading, value);
}

namespace {

// What a reading makes of a text: its number, or why it gives none.
struct Reading {
    Reading(double v) : value(v) {}
    Reading(ReadFault f) : fault(f) {}
    ReadFault fault = ReadFault::None;
    double value = 0;
};

QString described(const Reading& r) {
    switch (r.fault) {
    case ReadFault::None: return QString::number(r.value, 'g', 17);
    case ReadFault::Empty: return QStringLiteral("empty");
    case ReadFault::NotANumber: return QStringLiteral("not a number");
    case ReadFault::OtherSigns: return QStringLiteral("other signs");
    case ReadFault::ThousandsComma: return QStringLiteral("thousands comma");
    case ReadFault::DecimalComma: return QStringLiteral("decimal comma");
    case ReadFault::Fraction: return QStringLiteral("fraction");
    case ReadFault::InnerBlank: return QStringLiteral("inner blank");
    case ReadFault::Continued: return QStringLiteral("continued");
    case ReadFault::WrongUnit: return QStringLiteral("wrong unit");
    case ReadFault::TooLarge: return QStringLiteral("too large");
    }
    return QStringLiteral("?");
}

void row(const char* name, const QString& text, Reading strict, Reading lenient) {
    QTest::newRow(name) << text << described(strict) << described(lenient);
}

}  // namespace

// Each text as a strict box and a lenient millimetre box read it: the
// number, or the fault a refused press names. Both name a fault alike; only
// what follows the number tells them apart ("12mm" is no number to a strict
// box).
void TestNumText::reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("strict");
    QTest::addColumn<QString>("lenient");
    using F = ReadFault;
    row("integer", "10", 10.0, 10.0);
    row("decimal, blanks around", "  0.35 ", 0.35, 0.35);
    row("no digit before point", " .118", 0.118, 0.118);
    row("point at end", "5.", 5.0, 5.0);
    row("signs", "-2.5", -2.5, -2.5);
    row("plus", "+3", 3.0, 3.0);
    row("exponent", "1.5E+20", 1.5e20, 1.5e20);
    row("small exponent", "2e-7", 2e-7, 2e-7);
    row("underflow is zero", "1e-400", 0.0, 0.0);
    row("trailing zeros", "1.250", 1.25, 1.25);
    row("empty", "", F::Empty, F::Empty);
    row("blanks", "  \t", F::Empty, F::Empty);
    row("lone minus", "-", F::NotANumber, F::NotANumber);
    row("lone point", ".", F::NotANumber, F::NotANumber);
    row("letters", "abc", F::NotANumber, F::NotANumber);
    row("inf", "inf", F::NotANumber, F::NotANumber);
    row("nan", "nan", F::NotANumber, F::NotANumber);
    row("hex", "0x10", F::Continued, F::Continued);
    row("overflow", "1e400", F::TooLarge, F::TooLarge);
    row("negative overflow", "-1e400", F::TooLarge, F::TooLarge);
    row("overflow with unit", "-1e400mm", F::TooLarge, F::TooLarge);

    // After the number, blanks and then the box's unit or words: a lenient
    // box reads the number, a strict box wants it alone. A unit of another
    // size or kind is no millimetre (units()).
    row("unit", "3.5mm", F::NotANumber, 3.5);
    row("unit after blank", "79 mm", F::NotANumber, 79.0);
    row("Chinese unit", "1毫米", F::NotANumber, 1.0);
    row("words", "12abc", F::NotANumber, 12.0);
    row("a word after a blank", "5 xy", F::NotANumber, 5.0);
    row("exponent", "1e3", 1000.0, 1000.0);
    row("signed exponent", "1E+3", 1000.0, 1000.0);
    row("exponent and unit", "1e3mm", F::NotANumber, 1000.0);
    row("unit of another kind", "7.85g/cm3", F::NotANumber, F::WrongUnit);
    row("area", "5mm²", F::NotANumber, F::WrongUnit);
    row("area of a single letter", "5m²", F::NotANumber, F::WrongUnit);
    row("trailing blank", "5 ", 5.0, 5.0);
    row("blank before lone point", "5 .", F::NotANumber, 5.0);

    // Every blank is a blank: the no-break blanks of pasted text and the
    // full-width blank of a Chinese input method.
    row("full-width blank first", "\u30005", 5.0, 5.0);
    row("full-width blank last", "5\u3000", 5.0, 5.0);
    row("no-break blanks around", "\u00A05\u202F", 5.0, 5.0);
    row("full-width blank alone", "\u3000", F::Empty, F::Empty);
    row("thousands blank", "1 000", F::InnerBlank, F::InnerBlank);
    row("no-break thousands blank", "1\u00A0000", F::InnerBlank, F::InnerBlank);
    row("full-width blank inside", "1\u3000000", F::InnerBlank, F::InnerBlank);
    row("tab before digit", "1\t000", F::InnerBlank, F::InnerBlank);
    row("blank before point", "1 .5", F::InnerBlank, F::InnerBlank);
    row("blank after sign", "- 5", F::InnerBlank, F::InnerBlank);
    row("dimensions", "10 x 1.5", F::InnerBlank, F::InnerBlank);
    row("number after unit", "5mm 2", F::InnerBlank, F::InnerBlank);
    row("full-width digit after unit", "12mm ３", F::InnerBlank, F::InnerBlank);
    row("overflow with blank", "1e400 2", F::InnerBlank, F::InnerBlank);
    row("blank in letters", "abc 5", F::NotANumber, F::NotANumber);

    // A number written in other signs, before any other fault.
    row("full-width digits", "１２", F::OtherSigns, F::OtherSigns);
    row("full-width digit after a number", "1２", F::OtherSigns, F::OtherSigns);
    row("full-width point", "1．5", F::OtherSigns, F::OtherSigns);
    row("full-width minus", "－1", F::OtherSigns, F::OtherSigns);
    row("full-width plus", "＋1", F::OtherSigns, F::OtherSigns);
    row("minus sign", "\u22125", F::OtherSigns, F::OtherSigns);
    row("small minus", "\uFE631", F::OtherSigns, F::OtherSigns);
    row("Arabic-Indic digit", "\u0663", F::OtherSigns, F::OtherSigns);
    row("dash for a minus", "\u20135", F::OtherSigns, F::OtherSigns);
    // Every sign of another writing, and every dash, before the number.
    for (const char* t : {"\uFF0B1", "\uFF0D1", "\u22121", "\uFE621", "\uFE631", "\u20101", "\u20111", "\u20121",
                          "\u20131", "\u20141", "1\uFF0E5"})
        row(t, t, F::OtherSigns, F::OtherSigns);
    row("circled digit", "①", F::OtherSigns, F::OtherSigns);
    row("full-width before a comma", "1,５", F::OtherSigns, F::OtherSigns);
    row("full-width with overflow", "1e400１", F::OtherSigns, F::OtherSigns);
    row("lone minus sign", "\u2212", F::NotANumber, F::NotANumber);

    // A comma that groups thousands, and one that stands for the point.
    row("thousands", "2,000", F::ThousandsComma, F::ThousandsComma);
    row("thousands and decimals", "1,000.5", F::ThousandsComma, F::ThousandsComma);
    row("millions", "1,000,000", F::ThousandsComma, F::ThousandsComma);
    row("signed thousands", "-12,345", F::ThousandsComma, F::ThousandsComma);
    row("full-width thousands comma", "1，000", F::ThousandsComma, F::ThousandsComma);
    row("thousands with unit", "2,000mm", F::ThousandsComma, F::ThousandsComma);
    row("decimal comma", "1,5", F::DecimalComma, F::DecimalComma);
    row("comma after whole", "6,0", F::DecimalComma, F::DecimalComma);
    row("full-width comma", "1，5", F::DecimalComma, F::DecimalComma);
    row("ideographic full stop", "1。5", F::DecimalComma, F::DecimalComma);
    row("zero first", "0,500", F::DecimalComma, F::DecimalComma);
    row("four digits before", "1234,567", F::DecimalComma, F::DecimalComma);
    row("four digits after", "1,0000", F::DecimalComma, F::DecimalComma);
    row("two digits in a later group", "1,000,00", F::DecimalComma, F::DecimalComma);
    row("full stop after a group", "1,000。250", F::DecimalComma, F::DecimalComma);
    row("middle dot", "1·5", F::DecimalComma, F::DecimalComma);
    // Every point of another writing.
    for (const char* t : {"1\u30025", "1\u00B75", "1\u03875", "1\u30FB5", "1\uFF655", "1\u066B5"})
        row(t, t, F::DecimalComma, F::DecimalComma);
    row("middle dot after a group", "1,000·5", F::DecimalComma, F::DecimalComma);
    row("Arabic decimal separator", "1\u066B5", F::DecimalComma, F::DecimalComma);
    row("comma first", ",5", F::DecimalComma, F::DecimalComma);
    row("comma last", "5,", F::DecimalComma, F::DecimalComma);
    row("signed comma first", "-,5", F::DecimalComma, F::DecimalComma);
    row("full stop first, signed", "-。5", F::DecimalComma, F::DecimalComma);
    row("comma before fraction", "1,5/2", F::DecimalComma, F::DecimalComma);
    row("lone comma", ",", F::NotANumber, F::NotANumber);
    row("lone full stop", "。", F::NotANumber, F::NotANumber);

    // A fraction, however it is written.
    row("fraction", "3/4", F::Fraction, F::Fraction);
    row("fraction, blank before slash", "3 /4", F::Fraction, F::Fraction);
    row("decimal over", ".5/2", F::Fraction, F::Fraction);
    row("mixed number", "1 1/2", F::Fraction, F::Fraction);
    row("mixed number, blank before slash", "1  3 /4", F::Fraction, F::Fraction);
    row("mixed number with a dash", "1-1/2", F::Fraction, F::Fraction);
    row("full-width slash", "1／2", F::Fraction, F::Fraction);
    row("fraction slash", "1⁄2", F::Fraction, F::Fraction);
    row("division slash", "3∕4", F::Fraction, F::Fraction);
    row("half sign", "½", F::Fraction, F::Fraction);
    row("whole and half sign", "1½", F::Fraction, F::Fraction);
    row("slash first", "/4", F::Fraction, F::Fraction);
    row("fraction before overflow", "1e400/2", F::Fraction, F::Fraction);
    row("lone slash", "/", F::NotANumber, F::NotANumber);

    // A number that goes on past what the grammar reads.
    row("two points", "1..5", F::Continued, F::Continued);
    row("three parts", "1.2.3", F::Continued, F::Continued);
    row("small, three parts", "0.0.1", F::Continued, F::Continued);
    row("apostrophe groups", "1'000", F::Continued, F::Continued);
    row("degrees and minutes", "20°30", F::Continued, F::Continued);
    row("exponent and decimals", "1e5.5", F::Continued, F::Continued);
    row("dash and digit", "1-1", F::Continued, F::Continued);
    row("sign before the digits", "#5", F::Continued, F::Continued);
    // A raised digit is not one to type on the line: "5²" is no 52.
    row("superscript", "5²", F::Continued, F::Continued);
    // Right after the number, a sign or a point, or a letter and a digit.
    row("minus after", "5-", F::Continued, F::Continued);
    row("plus after", "5+", F::Continued, F::Continued);
    row("point after the decimals", "1.5.", F::Continued, F::Continued);
    row("letter O for a zero", "1O0", F::Continued, F::Continued);
    row("dimensions without blanks", "10x1.5", F::Continued, F::Continued);
    // After the number a dash or a sign of another writing is no minus of
    // its: its note does not ask for the ASCII sign, refused there too.
    for (const char* t : {"5\u2010", "5\u2011", "5\u2012", "5\u2013", "5\u2014", "5\u2212", "5\uFF0D", "5\uFE63",
                          "5\uFF0B", "5\uFE62", "5 \u2013", "5\u20133"})
        row(t, t, F::Continued, F::Continued);
    row("mixed number with an en dash", "1\u20131/2", F::Fraction, F::Fraction);
    // An ellipsis after the number.
    row("ellipsis", "1.5\u2026", F::Continued, F::Continued);
    row("two-dot leader", "1.5\u2025", F::Continued, F::Continued);
    row("midline ellipsis", "1.5\u22EF", F::Continued, F::Continued);
    // An exponent begun and not finished.
    row("exponent without digits", "1e", F::Continued, F::Continued);
    row("exponent with a sign only", "1e-", F::Continued, F::Continued);
    row("capital exponent with a sign only", "5E+", F::Continued, F::Continued);
    row("two exponent letters", "1ee3", F::Continued, F::Continued);
    row("exponent before a blank", "3e mm", F::Continued, F::Continued);
    // Letters that stand for digits, alone or repeated.
    row("letter O", "1O", F::Continued, F::Continued);
    row("letters O", "1OO", F::Continued, F::Continued);
    row("letter O after a zero", "10O", F::Continued, F::Continued);
    row("letter l", "1l", F::Continued, F::Continued);
    row("letter I", "1I", F::Continued, F::Continued);
    row("small o and l", "1ol", F::Continued, F::Continued);
    row("Cyrillic O", "1\u041E", F::Continued, F::Continued);
    row("Greek Iota", "1\u0399", F::Continued, F::Continued);
    row("full-width O", "1ＯＯ", F::Continued, F::Continued);
    // Whatever follows a letter that stands for a digit: "1Omm" is no 1 mm.
    row("letter O before a unit", "1Omm", F::Continued, F::Continued);
    row("letters O before a unit", "1OOmm", F::Continued, F::Continued);
    row("letters O before full-width letters", "1OOｍｍ", F::Continued, F::Continued);
    row("letter O before a word", "2Ocm long", F::Continued, F::Continued);
    // A single letter that names no unit; a word is no stray key.
    row("single letter", "8M", F::Continued, F::Continued);
    row("single small letter", "1k", F::Continued, F::Continued);
    row("times", "2x", F::Continued, F::Continued);
    row("letter after an exponent", "3e2x", F::Continued, F::Continued);
    row("single letter before a Chinese word", "8M牙", F::Continued, F::Continued);
    row("full-width single letter", "8Ｍ", F::Continued, F::Continued);
    // A single letter alone at the end after blanks, as without them.
    row("single letter after a blank", "8 M", F::Continued, F::Continued);
    row("times after a blank", "5 x", F::Continued, F::Continued);
    row("single letter after blanks of any kind", "5\u3000\u00A0x", F::Continued, F::Continued);
    row("letter O after a blank", "1 O", F::Continued, F::Continued);
    // After blanks, a sign that ends the text.
    row("minus after a blank", "5 -", F::Continued, F::Continued);
    row("plus after a blank", "5 +", F::Continued, F::Continued);
    row("minus after blanks of any kind", "5\u3000\u00A0-", F::Continued, F::Continued);

    // What shows nothing is read as the screen shows the text; what shows
    // the digits in another order than read is refused.
    row("zero-width space first", "\u200B12", 12.0, 12.0);
    row("zero-width space last", "12\u200B", 12.0, 12.0);
    row("zero-width space inside", "1\u200B000", 1000.0, 1000.0);
    // (QStringLiteral: a conversion from UTF-8 would drop a leading mark.)
    row("byte-order mark first", QStringLiteral("\uFEFF5"), 5.0, 5.0);
    row("joiners, soft hyphen, marks", "\u200E1\u00AD2\u200C.\u200D5\u2060\u200F", 12.5, 12.5);
    row("nothing visible", "\u200B\uFEFF", F::Empty, F::Empty);
    row("invisible inside a unit's number", "1\u200B0x1.5", F::Continued, F::Continued);
    // Every character Unicode marks default-ignorable shows nothing: the
    // invisible separator made for grouping digits, the combining grapheme
    // joiner, the Mongolian vowel separator, variation selectors, tags.
    row("invisible separator", "1\u2063000", 1000.0, 1000.0);
    row("function application and invisible times", "\u20611\u20622\u2064", 12.0, 12.0);
    row("combining grapheme joiner", "1\u034F5", 15.0, 15.0);
    row("Mongolian vowel separator", "\u180E5", 5.0, 5.0);
    row("variation selectors", "5\uFE0F.\uFE005", 5.5, 5.5);
    row("tag characters", "1\U000E00012\U000E007F", 12.0, 12.0);
    row("Arabic letter mark", "\u061C7", 7.0, 7.0);
    // A Hangul filler draws a gap: a blank.
    row("Hangul filler first", "\u31645", 5.0, 5.0);
    row("half-width Hangul filler last", "5\uFFA0", 5.0, 5.0);
    row("Hangul filler inside", "1\u3164000", F::InnerBlank, F::InnerBlank);
    row("direction override", "\u202E12", F::Continued, F::Continued);
    row("isolate", "\u206612\u2069", F::Continued, F::Continued);
}

void TestNumText::reading() {
    QFETCH(QString, text);
    QFETCH(QString, strict);
    QFETCH(QString, lenient);
    const std::string t = text.toStdString();
    // The fault, else the number the reader gives: a reader gives a number
    // where its fault is None.
    const ReadFault s = strictFault(t);
    QCOMPARE(described(s == ReadFault::None ? Reading(readStrict(t).value()) : Reading(s)), strict);
    if (s != ReadFault::None) QVERIFY(!readStrict(t));
    const ReadFault l = leadingFault(t, Unit::Millimetre);
    QCOMPARE(described(l == ReadFault::None ? Reading(readLeadingNumber(t).value()) : Reading(l)), lenient);
}

// A box reads its own unit, in the spellings a user types, and refuses a
// unit of another size or kind, which it would read as its own; a count
// refuses any unit. A word that names no unit is read past.
void TestNumText::units_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("lenient");
    using F = ReadFault;
    const auto unitRow = [](const char* text, Unit unit, Reading r) {
        QTest::newRow(text) << QString::fromUtf8(text) << int(unit) << described(r);
    };
    const Unit mm = Unit::Millimetre, in = Unit::Inch, tpi = Unit::ThreadsPerInch;
    for (const char* t : {"3.5mm", "3.5MM", "3.5Mm", "3.5 毫米", "3.5\u3000mm", "3.5mm long", "3.5mm长"})
        unitRow(t, mm, 3.5);
    for (const char* t : {"5\"", "5 \"", "5in", "5 in", "5IN", "5inch", "5 inches", "5英寸", "5吋", "5寸", "5\u201D",
                          "5\u201C", "5\u2033", "5\uFF02", "5''"})
        unitRow(t, in, 5.0);
    for (const char* t : {"8tpi", "8TPI", "8 tpi", "8牙", "8牙/英寸", "8牙/寸", "8牙/吋", "8牙每英寸"})
        unitRow(t, tpi, 8.0);
    for (const char* t : {"5N", "5 N", "5牛", "5牛顿"}) unitRow(t, Unit::Newton, 5.0);
    for (const char* t : {"79GPa", "79 gpa", "79吉帕"}) unitRow(t, Unit::Gigapascal, 79.0);
    for (const char* t : {"7.85g/cm3", "7.85g/cm³", "7.85 g/cc", "7.85G/CM3", "7.85克/立方厘米"})
        unitRow(t, Unit::GramPerCubicCentimetre, 7.85);
    // The box's own unit in full-width letters, as a squared sign, or in
    // the English plural.
    for (const char* t : {"3.5ｍｍ", "3.5ＭＭ", "3.5㎜", "3.5 ｍｍ", "3.5mms", "3.5MMS"}) unitRow(t, mm, 3.5);
    for (const char* t : {"5ｉｎ", "5ins", "5inchs", "5ｉｎｃｈｅｓ", "5\u3003", "5\u2032\u2032", "5＂"})
        unitRow(t, in, 5.0);
    for (const char* t : {"8ｔｐｉ", "8tpis"}) unitRow(t, tpi, 8.0);
    unitRow("5Ｎ", Unit::Newton, 5.0);
    unitRow("79ＧＰａ", Unit::Gigapascal, 79.0);
    for (const char* t : {"7.85ｇ/ｃｍ３", "7.85g/㎤"}) unitRow(t, Unit::GramPerCubicCentimetre, 7.85);
    // Words that name no unit: a word that begins with no unit, a single
    // letter unit that more letters follow, a Chinese word.
    unitRow("12abc", in, 12.0);
    unitRow("12 pcs", mm, 12.0);
    unitRow("5mx", mm, 5.0);
    unitRow("5 Ns", Unit::Newton, 5.0);
    unitRow("3个", Unit::Count, 3.0);
    unitRow("3 starts", Unit::Count, 3.0);

    // Another size or kind of unit.
    for (const char* t : {"3.5mm", "2.5 mm", "25毫米", "1cm", "1m", "1ft", "1'"}) unitRow(t, in, F::WrongUnit);
    for (const char* t : {"5\"", "5in", "60in", "5 inch", "5英寸",  "100cm", "1m",        "1米",  "5厘米长",
                          "5μm", "5丝", "20°",  "20度",   "5mm²",   "5mm2",  "5平方毫米", "5cm3", "5kg",
                          "5g",  "5t",  "5N",   "5MPa",   "5kg/m3", "5tpi",  "5牙"})
        unitRow(t, mm, F::WrongUnit);
    for (const char* t : {"8mm", "8\"", "8in", "8 英寸"}) unitRow(t, tpi, F::WrongUnit);
    for (const char* t : {"5kN", "5kgf", "5N/mm", "5kg", "5mm"}) unitRow(t, Unit::Newton, F::WrongUnit);
    for (const char* t : {"79000MPa", "79Pa", "79N/mm²", "79psi"}) unitRow(t, Unit::Gigapascal, F::WrongUnit);
    for (const char* t : {"7850kg/m3", "7.85kg/dm3", "7.85g", "7.85t/m³", "7.85mm"})
        unitRow(t, Unit::GramPerCubicCentimetre, F::WrongUnit);
    for (const char* t : {"3mm", "3\"", "3牙", "3°", "3N"}) unitRow(t, Unit::Count, F::WrongUnit);
    // However the unit is written: full-width letters, a squared sign.
    for (const char* t : {"2.5ｍｍ", "5㎜", "2.5ＭＭ", "5㎝"}) unitRow(t, in, F::WrongUnit);
    for (const char* t : {"5ｃｍ", "5ｉｎ", "5㎝", "5㎏", "5％", "5㎡"}) unitRow(t, mm, F::WrongUnit);
    unitRow("8ｍｍ", tpi, F::WrongUnit);
    unitRow("1ｍｍ", Unit::Count, F::WrongUnit);
    // A unit's letters that go on with more: another unit, and no spelling
    // of the box's own but its plural.
    for (const char* t : {"12mms", "5index", "5inx"}) unitRow(t, in, F::WrongUnit);
    for (const char* t : {"100cms", "5kgs", "5mmx", "5index", "5MMX", "5 degrees", "5lbs", "5ozs"})
        unitRow(t, mm, F::WrongUnit);
    unitRow("8tpix", tpi, F::WrongUnit);
    // A unit that begins with a letter that looks like a digit is the unit.
    for (const char* t : {"5lb", "5oz", "20º"}) unitRow(t, mm, F::WrongUnit);
    // A single letter that names a unit, after blanks.
    unitRow("8 m", mm, F::WrongUnit);
    unitRow("5 g", Unit::Newton, F::WrongUnit);
    // The shop's own words for sizes, and shares, in every box: "4分" is an
    // eighth of an inch, not 4 inches; "5道" five hundredths of a millimetre.
    for (Unit u : {mm, in, tpi, Unit::Newton, Unit::Gigapascal, Unit::GramPerCubicCentimetre, Unit::Count})
        for (const char* t : {"4分", "4英分", "4厘", "5道", "5忽", "5忽米", "5丝米", "5%", "5‰", "5 %"})
            QTest::newRow(qPrintable(QStringLiteral("%1 in unit %2").arg(QString::fromUtf8(t)).arg(int(u))))
                << QString::fromUtf8(t) << int(u) << described(F::WrongUnit);
    // A spring's rate in Chinese is no force.
    for (const char* t : {"5牛/毫米", "5N/毫米", "5牛/mm", "5牛顿/毫米"}) unitRow(t, Unit::Newton, F::WrongUnit);
    // A fault of the number comes first: it is read before its unit.
    unitRow("1e400cm", mm, F::TooLarge);
    unitRow("1,5cm", mm, F::DecimalComma);
}

void TestNumText::units() {
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, lenient);
    const std::string t = text.toStdString();
    const ReadFault l = leadingFault(t, Unit(unit));
    QCOMPARE(described(l == ReadFault::None ? Reading(readLeadingNumber(t).value()) : Reading(l)), lenient);
    // A strict box reads no unit at all.
    if (l != ReadFault::None && l != ReadFault::WrongUnit) return;
    QCOMPARE(strictFault(t), ReadFault::NotANumber);
}

// The reader drops every character its classes call invisible, wherever it
// stands in the number.
void TestNumText::dropsWhatShowsNothing() {
    int kept = 0;
    QString first;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (charClass(c) != CharClass::Invisible) continue;
        const QString text = QStringLiteral("1") + QString::fromUcs4(&c, 1) + QStringLiteral("2.5");
        if (readStrict(text.toStdString()) == 12.5) continue;
        if (kept++ == 0) first = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    QVERIFY2(kept == 0, qPrintable(QStringLiteral("%1 invisible characters kept, the first %2").arg(kept).arg(first)));
}

// A number typed above 0, or other than 0, though it may read or be held
// as 0: too small, not 0.
void TestNumText::typedAboveZero_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("nonZero");
    QTest::newRow("one") << "1" << true << true;
    QTest::newRow("below the double range") << "1e-330" << true << true;
    QTest::newRow("below the single range") << " 1e-50" << true << true;
    QTest::newRow("full-width blank first") << "\u30000.0004" << true << true;
    QTest::newRow("zero-width space first") << "\u200B0.0004" << true << true;
    QTest::newRow("below three decimals") << "0.0004" << true << true;
    QTest::newRow("signed") << "+.5e-400" << true << true;
    QTest::newRow("with unit") << "0.001mm" << true << true;
    QTest::newRow("zero") << "0" << false << false;
    QTest::newRow("zeros") << "00.000" << false << false;
    QTest::newRow("zero with exponent") << "0e5" << false << false;
    QTest::newRow("negative zero") << "-0.0" << false << false;
    QTest::newRow("negative") << "-1" << false << true;
    QTest::newRow("negative below the range") << "-1e-330" << false << true;
    QTest::newRow("negative after a no-break blank") << "\u00A0-1e-330" << false << true;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("letters") << "abc1" << false << false;
}

void TestNumText::typedAboveZero() {
    QFETCH(QString, text);
    QFETCH(bool, above);
    QFETCH(bool, nonZero);
    QCOMPARE(quorvil::typedAboveZero(text.toStdString()), above);
    QCOMPARE(quorvil::typedNonZero(text.toStdString()), nonZero);
}

void TestNumText::plainAndSignedText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("signedText");
    QTest::newRow("product above 0.24") << 0.16 * 1.5 << "0.24"
                                        << " .24";
    QTest::newRow("difference") << 10 - 1.59 << "8.41"
                                << " 8.41";
    QTest::newRow("whole") << 17.0 << "17"
                           << " 17";
    QTest::newRow("small") << 0.056 << "0.056"
                           << " .056";
    QTest::newRow("zero") << 0.0 << "0"
                          << " 0";
    QTest::newRow("negative zero") << -0.0 << "0"
                                   << " 0";
    QTest::newRow("negative") << -0.5 << "-0.5"
                              << "-.5";
    QTest::newRow("negative small") << -0.026 << "-0.026"
                                    << "-.026";
    QTest::newRow("inch") << 25.4 << "25.4"
                          << " 25.4";
    QTest::newRow("15 digits") << 1.0 / 3 << "0.333333333333333"
                               << " .333333333333333";
    QTest::newRow("big fixed") << 123456789012345.0 << "123456789012345"
                               << " 123456789012345";
    QTest::newRow("exponent big") << 1.5e20 << "1.5E+20"
                                  << " 1.5E+20";
    QTest::newRow("exponent small") << 2e-7 << "2E-07"
                                    << " 2E-07";
    QTest::newRow("fixed small") << 1.5e-5 << "0.000015"
                                 << " .000015";
    QTest::newRow("rounds up at 15 digits") << 0.9999999999999999 << "1"
                                            << " 1";
}

void TestNumText::plainAndSignedText() {
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, signedText);
    QCOMPARE(QString::fromStdString(quorvil::plainText(value)), plain);
    QCOMPARE(QString::fromStdString(quorvil::signedText(value)), signedText);
}

void TestNumText::singleText() {
    // Single-precision values keep 7 significant digits.
    QCOMPARE(QString::fromStdString(plainTextSingle(25.4f)), QStringLiteral("25.4"));
    QCOMPARE(QString::fromStdString(signedTextSingle(static_cast<float>(static_cast<double>(0.01f) * 25.4))),
             QStringLiteral(" .254"));
    QCOMPARE(QString::fromStdString(signedTextSingle(12.7f)), QStringLiteral(" 12.7"));
    QCOMPARE(QString::fromStdString(signedTextSingle(-25.4f)), QStringLiteral("-25.4"));
    QCOMPARE(QString::fromStdString(plainTextSingle(1.0f / 3)), QStringLiteral("0.3333333"));
    QCOMPARE(QString::fromStdString(plainText(std::numeric_limits<double>::infinity())), QString());
    QCOMPARE(QString::fromStdString(signedTextSingle(std::nanf(""))), QString());
}

void TestNumText::patterns_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<quorvil::Pattern>("pattern");
    QTest::addColumn<QString>("shown");
    using P = Pattern;
    QTest::newRow("0.000 pads") << 8.41 << P::Fixed3 << "8.410";
    QTest::newRow("0.000 below one") << 0.15 << P::Fixed3 << "0.150";
    QTest::newRow("0.000 whole") << 17.0 << P::Fixed3 << "17.000";
    QTest::newRow("0.000 remainder") << 10 - 0.64952 * 1.5 << P::Fixed3 << "9.026";
    QTest::newRow("0.000 decimal half") << 2.0625 << P::Fixed3 << "2.063";
    QTest::newRow("0.000 binary below half") << 1.0005 << P::Fixed3 << "1.001";
    QTest::newRow("0.000 negative") << -0.011 << P::Fixed3 << "-0.011";
    QTest::newRow("0.000 negative half") << -2.0625 << P::Fixed3 << "-2.063";
    QTest::newRow("0.000 negative to zero") << -0.0001 << P::Fixed3 << "0.000";
    QTest::newRow("0.000 carry") << 9.9996 << P::Fixed3 << "10.000";
    QTest::newRow("0.000 tiny") << 1e-300 << P::Fixed3 << "0.000";
    QTest::newRow("0.000 half of last place") << 0.0005 << P::Fixed3 << "0.001";
    QTest::newRow("0.000 big") << 1.5e20 << P::Fixed3 << "150000000000000000000.000";
    QTest::newRow("0.0000") << 0.12345 << P::Fixed4 << "0.1235";
    QTest::newRow("0.00") << 0.947 << P::Fixed2 << "0.95";
    QTest::newRow("0.00 whole") << 1.0 << P::Fixed2 << "1.00";
    QTest::newRow("0.0") << 3.14 << P::Fixed1 << "3.1";
    QTest::newRow("0") << 12.4 << P::Fixed0 << "12";
    QTest::newRow("0 half") << 12.5 << P::Fixed0 << "13";
    QTest::newRow("0 below half") << 0.4 << P::Fixed0 << "0";
    QTest::newRow("#.000 below one") << 0.5 << P::Hash3 << ".500";
    QTest::newRow("#.000 negative") << -0.021 << P::Hash3 << "-.021";
    QTest::newRow("#.000 zero") << 0.0 << P::Hash3 << ".000";
    QTest::newRow("#.000 whole") << 10.0 << P::Hash3 << "10.000";
    QTest::newRow("#.000 rounds to one") << 0.9996 << P::Hash3 << "1.000";
}

void TestNumText::patterns() {
    QFETCH(double, value);
    QFETCH(quorvil::Pattern, pattern);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(formatPattern(value, pattern)), shown);
    // Formatting the shown text again leaves it as it is.
    QCOMPARE(formatted(shown.toStdString(), pattern), shown.toStdString());
    // A later step that reads the box back computes with the shown number.
    QCOMPARE(shownAs(value, pattern), readStrict(shown.toStdString()).value());
}

void TestNumText::formatsOnlyNumbers() {
    for (const char* notANumber : {"", "abc", "inf", "1e400"})
        QVERIFY2(!formatted(notANumber, Pattern::Fixed3), notANumber);
    QCOMPARE(formatted(" 25.4", Pattern::Fixed3), std::string("25.400"));
    QCOMPARE(formatted("9.0260000001", Pattern::Fixed3), std::string("9.026"));
}

// What a box shows, read back, where the value is not a plain double.
void TestNumText::shownValues() {
    // A single shows its 7-digit text rounded: 1.23455f lies below the half
    // in binary, and its text "1.23455" on it.
    QCOMPARE(shownAsSingle(1.23455f, Pattern::Fixed4), 1.2346);
    QCOMPARE(shownAs(1.23455f, Pattern::Fixed4), 1.2345);
    // No number shows: whatever is computed from it is not finite either.
    constexpr double inf = std::numeric_limits<double>::infinity();
    QVERIFY(std::isnan(shownAs(std::nan(""), Pattern::Fixed3)));
    QCOMPARE(shownAs(-inf, Pattern::Fixed3), -inf);
    QCOMPARE(shownAsSingle(std::numeric_limits<float>::infinity(), Pattern::Fixed4), inf);
    // The largest double's 15 digits round up beyond the double range.
    QCOMPARE(shownAs(std::numeric_limits<double>::max(), Pattern::Fixed0), inf);

    // A box that shows the plain text: 15 digits of a double, 7 of a single.
    QCOMPARE(shownPlain(1.0 / 3), 0.333333333333333);
    QCOMPARE(shownPlain(1.02 + double(0.01f)), 1.02999999977648);
    QCOMPARE(shownPlain(0.2469), 0.2469);
    QCOMPARE(shownPlainSingle(0.1f), 0.1);
    QVERIFY(double(0.1f) != 0.1);
    QVERIFY(std::isnan(shownPlain(std::nan(""))));
    QCOMPARE(shownPlainSingle(-std::numeric_limits<float>::infinity()), -inf);
    QCOMPARE(shownPlain(std::numeric_limits<double>::max()), inf);
}

void TestNumText::writtenTextsReadBack() {
    // Every text the program writes reads back as the number it shows.
    const double values[] = {0.0, 0.24, -0.5, 17, 1.0 / 3, 1.5e20, 2e-7, -123.456, 0.000015};
    for (double v : values) {
        QCOMPARE(readStrict(plainText(v)).value(), std::stod(plainText(v)));
        QCOMPARE(readStrict(signedText(v)).value(), readStrict(plainText(v)).value());
        QVERIFY(readStrict(formatPattern(v, Pattern::Hash3)).has_value());
        QVERIFY(readStrict(formatPattern(v, Pattern::Fixed3)).has_value());
    }
}

void TestNumText::limitsTexts() {
    QCOMPARE(QString::fromStdString(thousandthsText(22000)), QStringLiteral("22"));
    QCOMPARE(QString::fromStdString(thousandthsText(7250)), QStringLiteral("7.25"));
    QCOMPARE(QString::fromStdString(thousandthsText(-300)), QStringLiteral("-0.3"));
    QCOMPARE(QString::fromStdString(thousandthsText(0)), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(scaledText(5511, 2)), QStringLiteral("55.11"));
    // A table length to thousandths: the nearest, not the truncated product
    // (1.005 x 1000 is just below 1005), halves away from zero.
    QCOMPARE(thousandths(1.005), 1005LL);
    QCOMPARE(thousandths(0.0625), 63LL);
    QCOMPARE(thousandths(-0.0625), -63LL);
    // At least two decimals, never more than the value has.
    QCOMPARE(QString::fromStdString(twoPlaceText(300)), QStringLiteral("0.30"));
    QCOMPARE(QString::fromStdString(twoPlaceText(1000)), QStringLiteral("1.00"));
    QCOMPARE(QString::fromStdString(twoPlaceText(224)), QStringLiteral("0.224"));
    QCOMPARE(QString::fromStdString(twoPlaceText(1250)), QStringLiteral("1.25"));
    QCOMPARE(QString::fromStdString(twoPlaceText(-50)), QStringLiteral("-0.05"));
    QCOMPARE(QString::fromStdString(minusStyleText(10000, 236)), QStringLiteral("10-0.236"));
    QCOMPARE(QString::fromStdString(bracketStyleText(7250, -67, -237)), QStringLiteral("7.25(-0.067/-0.237)"));
    QCOMPARE(QString::fromStdString(bracketStyleText(10000, 0, -180)), QStringLiteral("10(0/-0.18)"));
    QCOMPARE(QString::fromStdString(bracketStyleText(12000, 32, -5)), QStringLiteral("12(+0.032/-0.005)"));
}

void TestNumText::finiteAndSingleValues() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double floatMax = std::numeric_limits<float>::max();
    QCOMPARE(finiteValue(-2.5), -2.5);
    QCOMPARE(finiteValue(inf), std::nullopt);
    QCOMPARE(finiteValue(std::nan("")), std::nullopt);
    QCOMPARE(toSingle(0.1), 0.1f);
    QCOMPARE(toSingle(-floatMax), -std::numeric_limits<float>::max());
    // Beyond the single range a narrowing would be undefined: no value.
    QCOMPARE(toSingle(floatMax * 2), std::nullopt);
    QCOMPARE(toSingle(-1e39), std::nullopt);
    QCOMPARE(toSingle(inf), std::nullopt);
    QCOMPARE(toSingle(std::nan("")), std::nullopt);

    // A calculation's values one by one: 0 stands in for one that does not
    // fit, and the misfit is remembered.
    SingleValues single;
    QCOMPARE(single(0.1), 0.1f);
    QVERIFY(single.fit());
    QCOMPARE(single(floatMax * 2), 0.0f);
    QCOMPARE(single(2.5), 2.5f);
    QVERIFY(!single.fit());
}

QTEST_APPLESS_MAIN(TestNumText)
#include "tst_numtext.moc"
