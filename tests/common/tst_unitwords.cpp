// The units a box reads after its number: every spelling the readers know,
// each read by a box of its own unit and refused by every other; the rates
// and products made of units; letters that stand for digits.
#include <QSet>
#include <QTest>

#include <optional>
#include <string>

#include "common/numtext.h"
#include "common/unitwords.h"

using namespace quorvil;

namespace {

constexpr Unit mm = Unit::Millimetre, in = Unit::Inch, tpi = Unit::ThreadsPerInch, N = Unit::Newton,
               GPa = Unit::Gigapascal, rho = Unit::GramPerCubicCentimetre, count = Unit::Count;
constexpr std::optional<Unit> other = std::nullopt;

// Every unit a box may ask for.
constexpr Unit kBoxUnits[] = {mm, in, tpi, N, GPa, rho, count};

struct Spelled {
    const char* text;
    std::optional<Unit> unit;
};

// Every spelling the readers know, and its unit ("other": no box asks for
// it), written out here apart from the readers' own list: a spelling dropped
// there, or one added without a meaning checked here, fails.
const Spelled kEverySpelling[] = {
    // mm
    {"mm", mm},
    {"毫米", mm},
    {"公厘", mm},
    {"公釐", mm},
    {"millimetre", mm},
    {"millimeter", mm},
    // in
    {"\"", in},
    {"\u201C", in},
    {"\u201D", in},
    {"\u2018\u2019", in},
    {"\u2019\u2019", in},
    {"\u2018\u2018", in},
    {"\u2032\u2032", in},
    {"\u02BA", in},
    {"\u02DD", in},
    {"\u3003", in},
    {"''", in},
    {"in", in},
    {"inch", in},
    {"inches", in},
    {"英寸", in},
    {"吋", in},
    {"英吋", in},
    {"寸", in},
    // tpi
    {"tpi", tpi},
    {"牙", tpi},
    {"牙/英寸", tpi},
    {"牙/寸", tpi},
    {"牙/吋", tpi},
    {"牙每英寸", tpi},
    // N
    {"N", N},
    {"newton", N},
    {"牛", N},
    {"牛顿", N},
    {"牛頓", N},
    // GPa
    {"GPa", GPa},
    {"gigapascal", GPa},
    {"吉帕", GPa},
    // rho
    {"g/cm3", rho},
    {"g/cm^3", rho},
    {"g/cc", rho},
    {"克/立方厘米", rho},
    {"克/立方釐米", rho},
    {"克/立方公分", rho},
    // other
    {"nm", other},
    {"um", other},
    {"μm", other},
    {"cm", other},
    {"dm", other},
    {"m", other},
    {"km", other},
    {"metre", other},
    {"meter", other},
    {"centimetre", other},
    {"centimeter", other},
    {"micrometre", other},
    {"micrometer", other},
    {"micron", other},
    {"kilometre", other},
    {"kilometer", other},
    {"纳米", other},
    {"納米", other},
    {"微米", other},
    {"丝", other},
    {"絲", other},
    {"丝米", other},
    {"絲米", other},
    {"道", other},
    {"条", other},
    {"條", other},
    {"忽", other},
    {"忽米", other},
    {"分", other},
    {"英分", other},
    {"厘", other},
    {"釐", other},
    {"厘米", other},
    {"釐米", other},
    {"公分", other},
    {"分米", other},
    {"米", other},
    {"公尺", other},
    {"尺", other},
    {"市尺", other},
    {"千米", other},
    {"公里", other},
    {"mil", other},
    {"thou", other},
    {"'", other},
    {"\u2018", other},
    {"\u2019", other},
    {"\u2032", other},
    {"\u02B9", other},
    {"ft", other},
    {"foot", other},
    {"feet", other},
    {"英尺", other},
    {"英呎", other},
    {"呎", other},
    {"yd", other},
    {"yard", other},
    {"码", other},
    {"碼", other},
    {"°", other},
    {"º", other},
    {"˚", other},
    {"deg", other},
    {"度", other},
    {"rad", other},
    {"弧度", other},
    {"mm2", other},
    {"cm2", other},
    {"dm2", other},
    {"m2", other},
    {"in2", other},
    {"ft2", other},
    {"平方毫米", other},
    {"平方厘米", other},
    {"平方釐米", other},
    {"平方公分", other},
    {"平方米", other},
    {"平方英寸", other},
    {"mm3", other},
    {"cm3", other},
    {"cc", other},
    {"dm3", other},
    {"m3", other},
    {"ml", other},
    {"in3", other},
    {"litre", other},
    {"liter", other},
    {"立方毫米", other},
    {"立方厘米", other},
    {"立方釐米", other},
    {"立方公分", other},
    {"立方米", other},
    {"升", other},
    {"毫升", other},
    {"mg", other},
    {"g", other},
    {"kg", other},
    {"t", other},
    {"lb", other},
    {"oz", other},
    {"gram", other},
    {"kilogram", other},
    {"tonne", other},
    {"ton", other},
    {"pound", other},
    {"ounce", other},
    {"毫克", other},
    {"克", other},
    {"公克", other},
    {"千克", other},
    {"公斤", other},
    {"斤", other},
    {"吨", other},
    {"噸", other},
    {"磅", other},
    {"盎司", other},
    {"kN", other},
    {"kgf", other},
    {"lbf", other},
    {"kilonewton", other},
    {"千牛", other},
    {"公斤力", other},
    {"千克力", other},
    {"Pa", other},
    {"kPa", other},
    {"MPa", other},
    {"megapascal", other},
    {"帕", other},
    {"千帕", other},
    {"兆帕", other},
    {"psi", other},
    {"ksi", other},
    {"bar", other},
    {"atm", other},
    {"%", other},
    {"‰", other},
    {"percent", other}};

QString unitName(std::optional<Unit> u) {
    if (!u) return QStringLiteral("other");
    switch (*u) {
    case Unit::Millimetre: return QStringLiteral("mm");
    case Unit::Inch: return QStringLiteral("inch");
    case Unit::ThreadsPerInch: return QStringLiteral("tpi");
    case Unit::Newton: return QStringLiteral("N");
    case Unit::Gigapascal: return QStringLiteral("GPa");
    case Unit::GramPerCubicCentimetre: return QStringLiteral("density");
    case Unit::Count: return QStringLiteral("count");
    }
    return QStringLiteral("?");
}

// What a box that asks for `unit` makes of `text`: the number it reads, or
// the fault its press names.
QString outcome(const QString& text, Unit unit) {
    const std::string t = text.toStdString();
    switch (leadingFault(t, unit)) {
    case ReadFault::None: return QString::number(readLeadingNumber(t).value(), 'g', 15);
    case ReadFault::WrongUnit: return QStringLiteral("wrong unit");
    case ReadFault::Continued: return QStringLiteral("continued");
    default: return QStringLiteral("another fault");
    }
}

constexpr const char* kWrongUnit = "wrong unit";
constexpr const char* kContinued = "continued";

}  // namespace

Q_DECLARE_METATYPE(std::optional<quorvil::Unit>)

class TestUnitWords : public QObject {
    Q_OBJECT
private slots:
    void everySpelling_data();
    void everySpelling();
    void listHoldsEverySpelling();
    void afterTheNumber_data();
    void afterTheNumber();
};

void TestUnitWords::everySpelling_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<std::optional<Unit>>("unit");
    for (const Spelled& s : kEverySpelling) QTest::newRow(s.text) << QString::fromUtf8(s.text) << s.unit;
}

// The spelling is one whole word of its unit, read after a number, right
// after it or after a blank, by a box of that unit, and refused by a box of
// any other (a count by every one).
void TestUnitWords::everySpelling() {
    QFETCH(QString, spelling);
    QFETCH(std::optional<Unit>, unit);
    const std::string s = spelling.toStdString();
    const std::optional<UnitWord> word = unitWordAt(s, 0);
    QVERIFY(word);
    QCOMPARE(word->size, s.size());
    QCOMPARE(unitName(word->unit), unitName(unit));
    QVERIFY(word->spelled);
    for (const Unit box : kBoxUnits) {
        for (const QString& number : {QStringLiteral("5"), QStringLiteral("5 ")}) {
            const QString want = unit == box ? QStringLiteral("5") : QString::fromLatin1(kWrongUnit);
            const QString got = outcome(number + spelling, box);
            QVERIFY2(got == want, qPrintable(QStringLiteral("\"%1\" in a %2 box: %3, want %4")
                                                 .arg(number + spelling, unitName(box), got, want)));
        }
    }
}

// The readers' list holds the spellings above and no other.
void TestUnitWords::listHoldsEverySpelling() {
    QSet<QString> listed, here;
    for (const UnitSpelling& s : unitSpellings())
        listed << QString::fromUtf8(s.text.data(), qsizetype(s.text.size())) + u' ' + unitName(s.unit);
    for (const Spelled& s : kEverySpelling) here << QString::fromUtf8(s.text) + u' ' + unitName(s.unit);
    QCOMPARE(qsizetype(unitSpellings().size()), qsizetype(listed.size()));  // no spelling twice
    const QStringList missing = (here - listed).values(), unchecked = (listed - here).values();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the list: ") + missing.join(u',')));
    QVERIFY2(unchecked.isEmpty(), qPrintable(QStringLiteral("not checked here: ") + unchecked.join(u',')));
}

void TestUnitWords::afterTheNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("want");
    const auto row = [](const QString& text, Unit unit, const QString& want) {
        QTest::addRow("%s in a %s box", qPrintable(text), qPrintable(unitName(unit))) << text << int(unit) << want;
    };
    const QString wrong = QString::fromLatin1(kWrongUnit), continued = QString::fromLatin1(kContinued);

    // Every letter that stands for a digit, right after the number and
    // after blanks, alone, repeated, or before a unit: "1 OO" is no 1.
    for (const char* letter : {"O", "o", "l", "I", "\u039F", "\u03BF", "\u0399", "\u041E", "\u043E", "\u0406", "\u04C0",
                               "\u04CF", "\uFF2F"}) {
        const QString l = QString::fromUtf8(letter);
        for (const QString& t : {"1" + l, "1" + l + l, "1" + l + "mm", "1 " + l, "1 " + l + l, "10 " + l + l,
                                 "1 " + l + l + "mm", "1\u3000" + l})
            row(t, mm, continued);
        row("1" + l, count, continued);
        row("2 " + l + l, in, continued);
    }
    // A single letter after blanks, as typed or full-width, ends the number
    // unless it names a unit.
    for (const char* t : {"8 M", "8 \uFF2D", "5 x", "5 \uFF58", "5\u3000\uFF2D"})
        row(QString::fromUtf8(t), mm, continued);
    row(QStringLiteral("3 \uFF2D"), count, continued);
    for (const char* t : {"8 m", "8 \uFF4D"}) row(QString::fromUtf8(t), mm, wrong);
    for (const char* t : {"5 N", "5 \uFF2E"}) row(QString::fromUtf8(t), N, QStringLiteral("5"));
    // A word that begins with a unit's letters but names none is read past.
    row(QStringLiteral("5mx"), mm, QStringLiteral("5"));
    row(QStringLiteral("12abc"), mm, QStringLiteral("12"));

    // Rates and products: a slash or a product sign after a unit, blanks or
    // not, a point or a power sign that more follows, another unit right
    // after it. Only a whole spelling of the box's own unit reads.
    for (const char* t :
         {"400N/m", "400N/mm", "400 N / mm", "400牛顿/mm", "400牛/毫米", "400N/", "400N\uFF0Fmm", "400N\u2215mm",
          "400N\u2044mm", "60N·m", "60N\u22C5m", "60N\u30FBm", "60N*m", "60N×m", "60N.m", "60牛米"})
        row(QString::fromUtf8(t), N, wrong);
    for (const char* t : {"8牙/厘米", "8牙/cm", "8 牙 / cm", "8牙/mm"}) row(QString::fromUtf8(t), tpi, wrong);
    for (const char* t : {"5mm/s", "0.2mm/r", "5mm^2", "5mm.m", "5毫米米", "5mm×2"})
        row(QString::fromUtf8(t), mm, wrong);
    for (const char* t : {"7850kg/m3", "7.85g/cm3/s", "7.85g·cm3"}) row(QString::fromUtf8(t), rho, wrong);
    row(QStringLiteral("79N/mm²"), GPa, wrong);
    for (const char* t : {"8牙/英寸", "8 牙 / 英寸", "8牙\uFF0F英寸", "8 牙/吋"})
        row(QString::fromUtf8(t), tpi, QStringLiteral("8"));
    for (const char* t : {"7.85g/cm3", "7.85 g / cm3", "7.85 克 / 立方厘米", "7.85g/cm^3", "7.85 g/cm³"})
        row(QString::fromUtf8(t), rho, QStringLiteral("7.85"));
    // A point that nothing follows ends an abbreviation.
    row(QStringLiteral("5 in. long"), in, QStringLiteral("5"));
    row(QStringLiteral("5mm."), mm, QStringLiteral("5"));

    // A sign whose compatibility form begins with a unit is that unit, and
    // the rest of its form goes on with it: "℃" is "°C", "㎧" "m∕s".
    for (const Unit u : {mm, in, count})
        for (const char* t : {"5℃", "5°C", "5㎧", "5㎟", "5㎜²", "5mm²", "5℉"}) row(QString::fromUtf8(t), u, wrong);
    row(QStringLiteral("79㎬"), GPa, QStringLiteral("79"));
    // The double prime is two primes in its form: an inch.
    row(QStringLiteral("5\u2033"), in, QStringLiteral("5"));
    row(QStringLiteral("5\u2033"), mm, wrong);
    row(QStringLiteral("5㎜"), mm, QStringLiteral("5"));

    // The English names, in the plural too.
    for (const char* t : {"5millimeters", "5 Millimetres", "5 millimeter"})
        row(QString::fromUtf8(t), mm, QStringLiteral("5"));
    row(QStringLiteral("5millimeters"), in, wrong);
    row(QStringLiteral("5 newtons"), N, QStringLiteral("5"));
    row(QStringLiteral("79 gigapascals"), GPa, QStringLiteral("79"));
    for (const char* t : {"5 meters", "5centimetres", "5 grams", "5 pounds", "5 percent", "5 ounces"})
        row(QString::fromUtf8(t), mm, wrong);
}

void TestUnitWords::afterTheNumber() {
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, want);
    QCOMPARE(outcome(text, Unit(unit)), want);
}

QTEST_APPLESS_MAIN(TestUnitWords)
#include "tst_unitwords.moc"
