#include "common/unitwords.h"

#include <iterator>

#include "common/charclass.h"

namespace quorvil {

namespace {

struct Spelling {
    std::string_view text;  // UTF-8
    std::optional<Unit> unit;
};

constexpr std::optional<Unit> kOther = std::nullopt;

// The units a user may type after a number, in the spellings of the shop
// floor and of pasted text: the ones a box asks for, and units of another
// size or kind, which a box must not read as its own. Any order: the
// longest spelling that matches wins.
constexpr Spelling kSpellings[] = {
    // Millimetres.
    {"mm", Unit::Millimetre},
    {"毫米", Unit::Millimetre},
    // Inches: the inch mark as typed, as a Chinese input method types it
    // (curly quotes), as typeset (double prime), full-width, or two
    // apostrophes.
    {"\"", Unit::Inch},
    {"\u201C", Unit::Inch},
    {"\u201D", Unit::Inch},
    {"\u2033", Unit::Inch},
    {"\uFF02", Unit::Inch},
    {"''", Unit::Inch},
    {"in", Unit::Inch},
    {"inch", Unit::Inch},
    {"inches", Unit::Inch},
    {"英寸", Unit::Inch},
    {"吋", Unit::Inch},
    {"寸", Unit::Inch},
    // Threads per inch.
    {"tpi", Unit::ThreadsPerInch},
    {"牙", Unit::ThreadsPerInch},
    {"牙/英寸", Unit::ThreadsPerInch},
    {"牙/寸", Unit::ThreadsPerInch},
    {"牙/吋", Unit::ThreadsPerInch},
    {"牙每英寸", Unit::ThreadsPerInch},
    // A force.
    {"N", Unit::Newton},
    {"牛", Unit::Newton},
    {"牛顿", Unit::Newton},
    // A modulus.
    {"GPa", Unit::Gigapascal},
    {"吉帕", Unit::Gigapascal},
    // A density.
    {"g/cm3", Unit::GramPerCubicCentimetre},
    {"g/cm³", Unit::GramPerCubicCentimetre},
    {"g/cm^3", Unit::GramPerCubicCentimetre},
    {"g/cc", Unit::GramPerCubicCentimetre},
    {"克/立方厘米", Unit::GramPerCubicCentimetre},

    // Other lengths.
    {"nm", kOther},
    {"um", kOther},
    {"µm", kOther},
    {"μm", kOther},
    {"cm", kOther},
    {"dm", kOther},
    {"m", kOther},
    {"km", kOther},
    {"纳米", kOther},
    {"微米", kOther},
    {"丝", kOther},
    {"厘米", kOther},
    {"分米", kOther},
    {"米", kOther},
    {"千米", kOther},
    {"公里", kOther},
    {"mil", kOther},
    {"thou", kOther},
    {"'", kOther},
    {"\u2019", kOther},
    {"\u2032", kOther},
    {"ft", kOther},
    {"foot", kOther},
    {"feet", kOther},
    {"英尺", kOther},
    {"yd", kOther},
    {"码", kOther},
    // Angles.
    {"°", kOther},
    {"º", kOther},
    {"˚", kOther},
    {"deg", kOther},
    {"度", kOther},
    {"rad", kOther},
    {"弧度", kOther},
    // Areas.
    {"mm²", kOther},
    {"mm2", kOther},
    {"cm²", kOther},
    {"cm2", kOther},
    {"dm²", kOther},
    {"dm2", kOther},
    {"m²", kOther},
    {"in²", kOther},
    {"in2", kOther},
    {"ft²", kOther},
    {"平方毫米", kOther},
    {"平方厘米", kOther},
    {"平方米", kOther},
    {"平方英寸", kOther},
    // Volumes.
    {"mm³", kOther},
    {"mm3", kOther},
    {"cm³", kOther},
    {"cm3", kOther},
    {"cc", kOther},
    {"dm³", kOther},
    {"dm3", kOther},
    {"m³", kOther},
    {"ml", kOther},
    {"in³", kOther},
    {"立方毫米", kOther},
    {"立方厘米", kOther},
    {"立方米", kOther},
    {"升", kOther},
    {"毫升", kOther},
    // Masses.
    {"mg", kOther},
    {"g", kOther},
    {"kg", kOther},
    {"t", kOther},
    {"lb", kOther},
    {"lbs", kOther},
    {"oz", kOther},
    {"毫克", kOther},
    {"克", kOther},
    {"千克", kOther},
    {"公斤", kOther},
    {"斤", kOther},
    {"吨", kOther},
    {"磅", kOther},
    {"盎司", kOther},
    // Other forces, and a spring's rate.
    {"kN", kOther},
    {"kgf", kOther},
    {"lbf", kOther},
    {"千牛", kOther},
    {"公斤力", kOther},
    {"千克力", kOther},
    {"N/mm", kOther},
    // Pressures and stresses.
    {"Pa", kOther},
    {"kPa", kOther},
    {"MPa", kOther},
    {"帕", kOther},
    {"千帕", kOther},
    {"兆帕", kOther},
    {"psi", kOther},
    {"ksi", kOther},
    {"bar", kOther},
    {"atm", kOther},
    {"N/mm²", kOther},
    {"N/mm2", kOther},
    {"kgf/mm²", kOther},
    {"kgf/mm2", kOther},
    {"kgf/cm²", kOther},
    {"kgf/cm2", kOther},
    // Other densities.
    {"kg/m3", kOther},
    {"kg/m³", kOther},
    {"kg/dm3", kOther},
    {"kg/dm³", kOther},
    {"t/m3", kOther},
    {"t/m³", kOther},
    {"g/mm3", kOther},
    {"g/mm³", kOther},
    {"千克/立方米", kOther},
    {"公斤/立方米", kOther},
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `text` from `at` begins with `spelling`: Latin letters in
// either case where the spelling has more than one.
bool spelledAt(std::string_view text, std::size_t at, std::string_view spelling) {
    if (text.size() - at < spelling.size()) return false;
    int letters = 0;
    for (char c : spelling) letters += isAsciiLetter(c) ? 1 : 0;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        const char a = text[at + i], b = spelling[i];
        if (a == b) continue;
        if (letters > 1 && isAsciiLetter(b) && lower(a) == lower(b)) continue;
        return false;
    }
    return true;
}

}  // namespace

bool isAlphabetLetter(char32_t c) {
    if (charClass(c) != CharClass::Letter) return false;
    // Latin, Greek, Cyrillic and the like come before U+0530; full-width
    // Latin letters are what a Chinese input method types for them.
    return c < 0x0530 || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

std::optional<UnitWord> unitWordAt(std::string_view text, std::size_t at) {
    std::optional<UnitWord> best;
    for (const Spelling& s : kSpellings) {
        if (best && s.text.size() <= best->size) continue;
        if (!spelledAt(text, at, s.text)) continue;
        // "in" of "5in" and "5 in", not of "5index": a Latin spelling ends
        // where its word does.
        const std::size_t end = at + s.text.size();
        if (isAsciiLetter(s.text.back()) && end < text.size() && isAlphabetLetter(charAt(text, end).code)) continue;
        best = UnitWord{s.text.size(), s.unit};
    }
    return best;
}

}  // namespace quorvil
