#include "common/numtext.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/charclass.h"
#include "common/unitwords.h"

namespace quorvil {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

CharClass classAt(std::string_view s, std::size_t i) { return charClass(charAt(s, i).code); }

// The text without the blanks at either end.
std::string_view trimmed(std::string_view s) {
    const std::size_t b = skipBlanks(s, 0);
    std::size_t e = b;
    for (std::size_t i = b; i < s.size();) {
        const bool blank = classAt(s, i) == CharClass::Blank;
        i += charAt(s, i).size;
        if (!blank) e = i;
    }
    return s.substr(b, e - b);
}

// The text as the screen shows it: without the characters that show
// nothing (a zero-width space, a byte-order mark, a direction mark), which
// text pasted from web pages and chat programs brings between digits.
std::string visible(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const TextChar c = charAt(s, i);
        if (charClass(c.code) != CharClass::Invisible) out.append(s.substr(i, c.size));
        i += c.size;
    }
    return out;
}

// Length of the longest beginning of `s` that forms a number by the grammar
// (sign, digits with at most one point, optional exponent); 0 when no digit
// of the mantissa was found.
std::size_t scanNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Converts text already accepted by scanNumber. Independent of the process
// locale (the GUI library sets it from the environment).
double convert(std::string_view accepted) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string copy(accepted);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

// A finite value as `sig` significant decimal digits: value = d.ddd x 10^exp.
struct Decimal {
    bool negative = false;
    std::string digits;  // exactly `sig` digits, or "0" for zero
    int exp = 0;
};

Decimal toDecimal(double v, int sig) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) {
        d.digits.assign(1, '0');
        d.negative = false;
        return d;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1);
    std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = t.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (t[i] != '.') d.digits += t[i];
    d.exp = std::atoi(std::string(t.substr(e + 1)).c_str());
    return d;
}

std::string stripZeros(std::string s) {
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    return s;
}

// Shortest text of a decimal; leadingZero decides "0.5" or ".5".
std::string decimalText(const Decimal& d, bool leadingZero) {
    const std::string digits = stripZeros(d.digits);
    std::string out = d.negative ? "-" : "";
    if (digits == "0") return "0";
    if (d.exp >= 15 || d.exp < -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const int e = std::abs(d.exp);
        out += d.exp < 0 ? "E-" : "E+";
        if (e < 10) out += '0';
        out += std::to_string(e);
        return out;
    }
    if (d.exp >= 0) {
        std::string whole = digits.substr(0, std::min<std::size_t>(digits.size(), d.exp + 1));
        whole.append(static_cast<std::size_t>(d.exp + 1) - whole.size(), '0');
        out += whole;
        if (digits.size() > static_cast<std::size_t>(d.exp + 1)) {
            out += '.';
            out += digits.substr(d.exp + 1);
        }
    } else {
        if (leadingZero) out += '0';
        out += '.';
        out.append(static_cast<std::size_t>(-d.exp - 1), '0');
        out += digits;
    }
    return out;
}

std::string withSignBlank(std::string plain, bool negative) { return negative ? plain : " " + plain; }

}  // namespace

std::optional<double> readStrict(std::string_view text) {
    const std::string shown = visible(text);
    const std::string_view core = trimmed(shown);
    const std::size_t n = scanNumber(core);
    if (n == 0 || n != core.size()) return std::nullopt;
    const double v = convert(core);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> readLeadingNumber(std::string_view text) {
    const std::string shown = visible(text);
    const std::string_view rest = std::string_view(shown).substr(skipBlanks(shown, 0));
    const std::size_t n = scanNumber(rest);
    if (n == 0) return std::nullopt;
    return convert(rest.substr(0, n));
}

double readLenient(std::string_view text) { return readLeadingNumber(text).value_or(0.0); }

namespace {

// A sign of a number: a digit of any script or size, or a fraction.
bool isNumber(char32_t c) {
    const CharClass k = charClass(c);
    return k == CharClass::Number || k == CharClass::Fraction || k == CharClass::Superscript;
}
// A digit on the line (not raised or lowered, as "²" of a unit), or a
// fraction.
bool isLineDigit(CharClass k) { return k == CharClass::Number || k == CharClass::Fraction; }

// A dash typed or pasted for a minus: the hyphen and non-breaking hyphen
// (U+2010, U+2011), the figure, en and em dashes (U+2012 to U+2014).
bool isDash(char32_t c) { return c >= U'\u2010' && c <= U'\u2014'; }

// A plus or minus sign in other signs than ASCII: full-width (U+FF0B,
// U+FF0D), the minus sign of typeset and pasted text (U+2212), small forms
// (U+FE62, U+FE63), and a dash in place of a minus.
bool isOtherSign(char32_t c) {
    return c == U'\uFF0B' || c == U'\uFF0D' || c == U'\u2212' || c == U'\uFE62' || c == U'\uFE63' || isDash(c);
}

// Signs that stand for a point, plus or minus in a number written in other
// signs than ASCII: the full-width point (U+FF0E) and the signs above.
bool isOtherNumberSign(char32_t c) { return c == U'\uFF0E' || isOtherSign(c); }

// A plus or minus sign of any writing, or a dash.
bool isAnySign(char32_t c) { return c == U'+' || c == U'-' || isOtherSign(c); }

// "," and its full-width form (U+FF0C): a thousands comma or a decimal one.
bool isComma(char32_t c) { return c == U',' || c == U'\uFF0C'; }

// A decimal sign of another writing, which never groups thousands: what a
// Chinese input method types for "." (U+3002), the middle dot (U+00B7, and
// its Greek, Katakana and half-width forms U+0387, U+30FB, U+FF65), the
// Arabic decimal separator (U+066B).
bool isOtherPoint(char32_t c) {
    return c == U'\u3002' || c == U'\u00B7' || c == U'\u0387' || c == U'\u30FB' || c == U'\uFF65' || c == U'\u066B';
}

// What goes on with the number it stands right after: a plus or minus sign
// of any writing or a dash ("5-", "5–": after the number no sign of its
// own, and no minus to write in ASCII either), a point ("1.5."), an
// ellipsis ("1.5…", the two-dot leader, the midline ellipsis of Chinese
// text). A full-width point ("5．") is a fault of its own, told before
// (OtherSigns).
bool continuesNumber(char32_t c) {
    return isAnySign(c) || c == U'.' || c == U'\u2025' || c == U'\u2026' || c == U'\u22EF';
}

// Letters that stand for digits where a user's finger slipped: O and o for
// 0, l and I for 1, their Greek and Cyrillic twins (Ο ο Ι, О о І Ӏ ӏ), and
// every letter whose compatibility form is one of them (full-width "Ｏ").
bool looksLikeDigit(char32_t c) {
    const std::u32string form = compatibilityForm(c);
    if (form.size() != 1) return false;
    switch (form[0]) {
    case U'O':
    case U'o':
    case U'l':
    case U'I':
    case U'\u039F':  // Greek Omicron
    case U'\u03BF':
    case U'\u0399':  // Greek Iota
    case U'\u041E':  // Cyrillic O
    case U'\u043E':
    case U'\u0406':  // Cyrillic I
    case U'\u04C0':  // Cyrillic palochka
    case U'\u04CF': return charClass(c) == CharClass::Letter;
    default: return false;
    }
}

// A single letter at byte `i` of `core`: a letter of an alphabet that no
// other such letter follows ("8M", "2x").
bool singleLetterAt(std::string_view core, std::size_t i) {
    const TextChar c = charAt(core, i);
    if (!isAlphabetLetter(c.code)) return false;
    const std::size_t next = i + c.size;
    return next == core.size() || !isAlphabetLetter(charAt(core, next).code);
}

// A letter, or a sign that stands for letters ("㎜" is "mm"): where a word
// or a unit begins.
bool beginsWord(char32_t c) {
    return charClass(c) == CharClass::Letter || charClass(compatibilityForm(c).front()) == CharClass::Letter;
}

// The number part of `core` whose leading number is `n` bytes: its
// beginning up to the first letter at or after the number's end. What
// follows a letter is a unit or words ("5mm²", "5㎜²", "7.85g/cm3").
std::string_view numberPart(std::string_view core, std::size_t n) {
    std::size_t i = n;
    while (i < core.size() && !beginsWord(charAt(core, i).code)) i += charAt(core, i).size;
    return core.substr(0, i);
}

// True when `pred` holds for a character of `s` from byte `from` on.
template <typename Pred>
bool anyChar(std::string_view s, std::size_t from, Pred pred) {
    for (std::size_t i = from; i < s.size();) {
        const TextChar c = charAt(s, i);
        if (pred(c.code)) return true;
        i += c.size;
    }
    return false;
}

// The commas of the number part group thousands: "2,000", "1,000.5",
// "-12,345", "1，000": one to three digits, the first not 0, before the
// first comma, and every comma a "," or "，" that three digits and no fourth
// follow, with no decimal sign of another writing. Any other comma stands
// for the decimal point ("1,5", "0,500").
bool groupsThousands(std::string_view part) {
    if (anyChar(part, 0, isOtherPoint)) return false;
    std::size_t i = part[0] == '+' || part[0] == '-' ? 1 : 0;
    const std::size_t lead = i;
    while (i < part.size() && isDigit(part[i])) ++i;
    if (i == lead || i - lead > 3 || part[lead] == '0') return false;
    if (i == part.size() || !isComma(charAt(part, i).code)) return false;
    while (i < part.size()) {
        const TextChar c = charAt(part, i);
        i += c.size;
        if (!isComma(c.code)) continue;
        for (std::size_t k = i; k < i + 3; ++k)
            if (k >= part.size() || !isDigit(part[k])) return false;
        if (i + 3 < part.size() && isDigit(part[i + 3])) return false;
    }
    return true;
}

// A blank before a number sign, or before "." and one, anywhere in the text
// ("1 000", "10 x 1.5", "5mm 2"): a number the leading number would read
// only the start of.
bool blankBeforeNumber(std::string_view core) {
    for (std::size_t i = 0; i < core.size(); i += charAt(core, i).size) {
        if (classAt(core, i) != CharClass::Blank) continue;
        std::size_t j = i + charAt(core, i).size;
        if (j < core.size() && core[j] == '.') ++j;
        if (j < core.size() && isNumber(charAt(core, j).code)) return true;
    }
    return false;
}

// True when `pred` holds for a character of `s` that is no sign after the
// number (isOtherSign at or after byte `n` > 0): after the number a dash or
// a minus of another writing goes on with it (continuesNumber), and its
// note should not ask for the ASCII sign that is refused there again.
template <typename Pred>
bool anyBeforeSigns(std::string_view s, std::size_t n, Pred pred) {
    for (std::size_t i = 0; i < s.size();) {
        const TextChar c = charAt(s, i);
        if (pred(c.code) && !(n > 0 && i >= n && isOtherSign(c.code))) return true;
        i += c.size;
    }
    return false;
}

// What stands right after the leading number (`n` bytes of `core`, n > 0)
// that a user reads as part of it: a sign, a point or an ellipsis; an
// exponent begun and not finished ("1e", "1e-", "5E+", "1ee3"); a letter
// and a digit that spell no unit ("1O0", "10x1.5", but not "5m2"); where no
// unit is spelled there, a letter that stands for a digit, whatever follows
// it ("1O", "1OO", "1Omm", "1l"), or a single letter ("8M", "1k", "2x");
// after blanks, such a letter likewise ("1 OO", "1 OOmm"), or a sign or a
// single letter that names no unit and ends the text ("5 -", "8 M").
bool goesOn(std::string_view core, std::size_t n) {
    if (n >= core.size()) return false;
    const TextChar next = charAt(core, n);
    if (continuesNumber(next.code)) return true;
    const std::size_t after = n + next.size;
    // A letter and a digit, unless a unit is spelled with both ("5m2").
    if (charClass(next.code) == CharClass::Letter && after < core.size() && isLineDigit(classAt(core, after))) {
        const std::optional<UnitWord> unit = unitWordAt(core, n);
        if (!unit || unit->size <= next.size) return true;
    }
    const std::string_view number = core.substr(0, n);
    const bool exponent = number.find_first_of("eE") != std::string_view::npos;
    if (!exponent && (next.code == U'e' || next.code == U'E')) {
        std::size_t j = n;
        while (j < core.size() && (core[j] == 'e' || core[j] == 'E')) ++j;
        if (j == core.size()) return true;
        const TextChar c = charAt(core, j);
        if (charClass(c.code) == CharClass::Blank || isAnySign(c.code) || c.code == U'.' || isNumber(c.code))
            return true;
    }
    if ((looksLikeDigit(next.code) || singleLetterAt(core, n)) && !unitWordAt(core, n)) return true;
    const std::size_t j = skipBlanks(core, n);
    if (j > n && j < core.size()) {
        const TextChar c = charAt(core, j);
        if (looksLikeDigit(c.code) && !unitWordAt(core, j)) return true;
        if (j + c.size == core.size() && (isAnySign(c.code) || (isAlphabetLetter(c.code) && !unitWordAt(core, j))))
            return true;
    }
    return false;
}

// The fault of reading `core` (no blanks at either end) whose leading number
// is `n` bytes, the first that applies, before the strict reading asks for
// the number alone and the lenient one for the box's unit. None when the
// leading number can be taken.
ReadFault fault(std::string_view core, std::size_t n) {
    if (core.empty()) return ReadFault::Empty;
    const std::string_view part = numberPart(core, n);
    // Without a sign of a number before the first letter ("abc", "-", ",",
    // "M8") the text holds no number to name a fault of.
    if (!anyChar(part, 0, isNumber)) return ReadFault::NotANumber;
    // A digit of another script or a full-width one reads as the ASCII digit
    // the note asks for; a raised one ("5²") does not: it says "请输入数字".
    if (anyBeforeSigns(part, n, [](char32_t c) {
            return (charClass(c) == CharClass::Number && !(c >= U'0' && c <= U'9')) || isOtherNumberSign(c);
        }))
        return ReadFault::OtherSigns;
    if (anyChar(part, 0, [](char32_t c) { return isComma(c) || isOtherPoint(c); }))
        return groupsThousands(part) ? ReadFault::ThousandsComma : ReadFault::DecimalComma;
    if (anyChar(part, 0, [](char32_t c) { return isSlash(c) || charClass(c) == CharClass::Fraction; }))
        return ReadFault::Fraction;
    if (blankBeforeNumber(core)) return ReadFault::InnerBlank;
    // Any digit left after the leading number continues it ("1..5",
    // "1'000", "20°30", "5²"): the number is more than what is read.
    // Where no number leads (n is 0), the digit found above is such a digit:
    // goesOn always has a number to look after.
    if (anyChar(part, n, isNumber)) return ReadFault::Continued;
    if (goesOn(core, n)) return ReadFault::Continued;
    if (!std::isfinite(convert(core.substr(0, n)))) return ReadFault::TooLarge;
    return ReadFault::None;
}

}  // namespace

ReadFault strictFault(std::string_view text) {
    const std::string shown = visible(text);
    const std::string_view core = trimmed(shown);
    const std::size_t n = scanNumber(core);
    const ReadFault f = fault(core, n);
    if (f != ReadFault::None) return f;
    return n == core.size() ? ReadFault::None : ReadFault::NotANumber;
}

ReadFault leadingFault(std::string_view text, Unit unit) {
    const std::string shown = visible(text);
    const std::string_view core = trimmed(shown);
    const std::size_t n = scanNumber(core);
    const ReadFault f = fault(core, n);
    if (f != ReadFault::None) return f;
    // After the number and any blanks, one of the box's own unit's
    // spellings, or words that name no unit; a unit of another size or kind
    // would be read as the box's, and neither a unit's letters that go on as
    // a word ("mmx", "index") nor a rate or product of the box's unit
    // ("N/mm", "mm/s") is the box's to read.
    const std::size_t at = skipBlanks(core, n);
    if (at < core.size()) {
        const std::optional<UnitWord> word = unitAt(core, at);
        if (word && (word->unit != unit || !word->spelled)) return ReadFault::WrongUnit;
    }
    return ReadFault::None;
}

namespace {
// typedNonZero of a text without what shows nothing (visible()).
bool visibleNonZero(std::string_view shown) {
    std::size_t i = skipBlanks(shown, 0);
    if (i < shown.size() && (shown[i] == '-' || shown[i] == '+')) ++i;
    for (; i < shown.size() && (isDigit(shown[i]) || shown[i] == '.'); ++i)
        if (shown[i] >= '1' && shown[i] <= '9') return true;
    return false;
}
}  // namespace

bool typedNonZero(std::string_view text) { return visibleNonZero(visible(text)); }

bool holdsDigit(std::string_view text) { return anyChar(text, 0, isNumber); }

bool typedAboveZero(std::string_view text) {
    const std::string shown = visible(text);
    const std::size_t i = skipBlanks(shown, 0);
    return !(i < shown.size() && shown[i] == '-') && visibleNonZero(shown);
}

std::string plainText(double v) {
    if (!std::isfinite(v)) return {};
    return decimalText(toDecimal(v, 15), true);
}

std::string plainTextSingle(float v) {
    if (!std::isfinite(v)) return {};
    return decimalText(toDecimal(v, 7), true);
}

std::string signedText(double v) {
    if (!std::isfinite(v)) return {};
    const Decimal d = toDecimal(v, 15);
    return withSignBlank(decimalText(d, false), d.negative);
}

std::string signedTextSingle(float v) {
    if (!std::isfinite(v)) return {};
    const Decimal d = toDecimal(v, 7);
    return withSignBlank(decimalText(d, false), d.negative);
}

std::string formatPattern(double v, Pattern p) {
    if (!std::isfinite(v)) return {};
    int decimals = 3;
    switch (p) {
    case Pattern::Fixed3:
    case Pattern::Hash3: decimals = 3; break;
    case Pattern::Fixed4: decimals = 4; break;
    case Pattern::Fixed2: decimals = 2; break;
    case Pattern::Fixed1: decimals = 1; break;
    case Pattern::Fixed0: decimals = 0; break;
    }
    const Decimal d = toDecimal(v, 15);

    // Digits of the value from the units place down to `decimals` places,
    // as one whole number string, rounded half away from zero.
    std::string whole;  // the rounded value times 10^decimals
    if (d.digits != "0") {
        const int keep = d.exp + 1 + decimals;  // digits of d.digits kept
        if (keep >= 0) {
            if (keep >= static_cast<int>(d.digits.size())) {
                whole = d.digits;
                whole.append(static_cast<std::size_t>(keep) - d.digits.size(), '0');
            } else {
                whole = d.digits.substr(0, keep);
                if (d.digits[keep] >= '5') {
                    int i = static_cast<int>(whole.size()) - 1;
                    while (i >= 0 && whole[i] == '9') whole[i--] = '0';
                    if (i < 0)
                        whole.insert(whole.begin(), '1');
                    else
                        ++whole[i];
                }
            }
        }
    }
    const std::size_t nz = whole.find_first_not_of('0');
    const bool zero = nz == std::string::npos;
    whole = zero ? std::string() : whole.substr(nz);
    if (whole.size() < static_cast<std::size_t>(decimals) + 1)
        whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');

    std::string intPart = whole.substr(0, whole.size() - decimals);
    const std::string frac = whole.substr(whole.size() - decimals);
    if (p == Pattern::Hash3 && intPart == "0") intPart.clear();

    std::string out = (d.negative && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += '.';
        out += frac;
    }
    return out;
}

std::optional<std::string> formatted(std::string_view text, Pattern p) {
    if (auto v = readStrict(text)) return formatPattern(*v, p);
    return std::nullopt;
}

double shownAs(double v, Pattern p) {
    if (const std::optional<double> shown = readStrict(formatPattern(v, p))) return *shown;
    // Not finite, or rounded up beyond the double range: no number shows.
    return std::isfinite(v) ? std::copysign(std::numeric_limits<double>::infinity(), v) : v;
}

double shownAsSingle(float v, Pattern p) {
    // Seven digits of a single always read back as a finite double.
    return std::isfinite(v) ? shownAs(*readStrict(plainTextSingle(v)), p) : v;
}

double shownPlain(double v) {
    if (const std::optional<double> shown = readStrict(plainText(v))) return *shown;
    // Not finite, or rounded up beyond the double range, as in shownAs.
    return std::isfinite(v) ? std::copysign(std::numeric_limits<double>::infinity(), v) : v;
}

double shownPlainSingle(float v) {
    // Seven digits of a single always read back as a finite double.
    return std::isfinite(v) ? *readStrict(plainTextSingle(v)) : v;
}

std::optional<double> finiteValue(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

bool showable(double v) { return std::isfinite(v) && std::fabs(v) < kLargestShown; }

std::optional<float> toSingle(double v) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace quorvil
