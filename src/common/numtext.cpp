#include "common/numtext.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quorvil {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the blanks at either end.
std::string_view trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The first place from `i` on that is no blank.
std::size_t skipBlanks(std::string_view s, std::size_t i) {
    while (i < s.size() && isBlank(s[i])) ++i;
    return i;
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
    const std::string_view core = trimmed(text);
    const std::size_t n = scanNumber(core);
    if (n == 0 || n != core.size()) return std::nullopt;
    const double v = convert(core);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> readLeadingNumber(std::string_view text) {
    const std::string_view rest = text.substr(skipBlanks(text, 0));
    const std::size_t n = scanNumber(rest);
    if (n == 0) return std::nullopt;
    return convert(rest.substr(0, n));
}

double readLenient(std::string_view text) { return readLeadingNumber(text).value_or(0.0); }

namespace {

bool byteIs(std::string_view s, std::size_t i, unsigned char b) {
    return i < s.size() && static_cast<unsigned char>(s[i]) == b;
}

// A full-width digit (U+FF10 to U+FF19), point (U+FF0E), minus (U+FF0D) or
// plus (U+FF0B), as a Chinese input method types them: EF BC and one byte
// in UTF-8. EF only ever begins a character, so any match is one.
bool hasFullWidthNumber(std::string_view s) {
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (!byteIs(s, i, 0xEF) || !byteIs(s, i + 1, 0xBC)) continue;
        const auto c = static_cast<unsigned char>(s[i + 2]);
        if ((c >= 0x90 && c <= 0x99) || c == 0x8E || c == 0x8D || c == 0x8B) return true;
    }
    return false;
}

// The bytes of a comma at `i`: "," or what a Chinese input method types for
// "," and "." (the full-width comma U+FF0C, the ideographic full stop
// U+3002); 0 for any other character.
std::size_t commaAt(std::string_view s, std::size_t i) {
    if (i < s.size() && s[i] == ',') return 1;
    if (byteIs(s, i, 0xEF) && byteIs(s, i + 1, 0xBC) && byteIs(s, i + 2, 0x8C)) return 3;
    if (byteIs(s, i, 0xE3) && byteIs(s, i + 1, 0x80) && byteIs(s, i + 2, 0x82)) return 3;
    return 0;
}

// The fault both readings share, of `core` (no blanks at either end) whose
// leading number is `n` characters: full-width text, no number, or a comma
// right after the number.
ReadFault faultAfterNumber(std::string_view core, std::size_t n) {
    if (hasFullWidthNumber(core)) return ReadFault::FullWidth;
    if (n == 0) {
        if (core.empty()) return ReadFault::Empty;
        // ",5" or "-,5" is a decimal comma as much as "1,5" is.
        const std::size_t c = core[0] == '+' || core[0] == '-' ? 1 : 0;
        if (const std::size_t width = commaAt(core, c)) {
            std::string pointed(core.substr(0, c));
            pointed += '.';
            pointed += core.substr(c + width);
            if (scanNumber(pointed) > c + 1) return ReadFault::DecimalComma;
        }
        return ReadFault::NotANumber;
    }
    if (commaAt(core, n)) return ReadFault::DecimalComma;
    return ReadFault::None;
}

// A "/" after the leading number, past blanks ("3/4", "3 /4"), or after a
// second number that blanks part from it ("1 1/2"): a fraction, which the
// leading number would take for its whole or its numerator. A "/" after
// letters is a unit's ("7.85g/cm3").
bool fractionFollows(std::string_view core, std::size_t n) {
    std::size_t i = skipBlanks(core, n);
    if (i < core.size() && core[i] == '/') return true;
    if (i == n) return false;
    const std::size_t second = scanNumber(core.substr(i));
    if (second == 0) return false;
    i = skipBlanks(core, i + second);
    return i < core.size() && core[i] == '/';
}

// A blank before a digit, or before "." and a digit ("1 000", "10 x 1.5"):
// a number the leading number would read only the start of.
bool blankBeforeDigit(std::string_view core) {
    for (std::size_t i = 0; i + 1 < core.size(); ++i) {
        if (!isBlank(core[i])) continue;
        if (isDigit(core[i + 1])) return true;
        if (core[i + 1] == '.' && i + 2 < core.size() && isDigit(core[i + 2])) return true;
    }
    return false;
}

}  // namespace

ReadFault strictFault(std::string_view text) {
    const std::string_view core = trimmed(text);
    const std::size_t n = scanNumber(core);
    const ReadFault f = faultAfterNumber(core, n);
    if (f != ReadFault::None) return f;
    if (!std::isfinite(convert(core.substr(0, n)))) return ReadFault::TooLarge;
    return n == core.size() ? ReadFault::None : ReadFault::NotANumber;
}

ReadFault leadingFault(std::string_view text) {
    const std::string_view core = trimmed(text);
    const std::size_t n = scanNumber(core);
    const ReadFault f = faultAfterNumber(core, n);
    if (f != ReadFault::None) return f;
    if (fractionFollows(core, n)) return ReadFault::Fraction;
    if (blankBeforeDigit(core)) return ReadFault::InnerBlank;
    if (!std::isfinite(convert(core.substr(0, n)))) return ReadFault::TooLarge;
    return ReadFault::None;
}

bool typedNonZero(std::string_view text) {
    std::size_t i = skipBlanks(text, 0);
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i)
        if (text[i] >= '1' && text[i] <= '9') return true;
    return false;
}

bool typedAboveZero(std::string_view text) {
    const std::size_t i = skipBlanks(text, 0);
    return !(i < text.size() && text[i] == '-') && typedNonZero(text);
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

std::string reformat(std::string_view text, Pattern p) {
    if (auto v = readStrict(text)) return formatPattern(*v, p);
    return std::string(text);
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
