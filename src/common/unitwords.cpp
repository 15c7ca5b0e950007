#include "common/unitwords.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/charclass.h"

namespace quorvil {

namespace {

constexpr std::optional<Unit> kOther = std::nullopt;

// The units a user may type after a number, in the spellings of the shop
// floor and of pasted text: the ones a box asks for, and units of another
// size or kind, which a box must not read as its own. Any order: the
// longest spelling that matches wins. Each is matched as written and
// against the compatibility forms of what is typed, so that a spelling in
// plain letters and digits also reads the full-width letters, squared signs
// and raised digits that stand for it ("ｍｍ", "㎜", "g/cm³" are "mm" and
// "g/cm3").
constexpr UnitSpelling kSpellings[] = {
    // Millimetres.
    {"mm", Unit::Millimetre},
    {"毫米", Unit::Millimetre},
    {"公厘", Unit::Millimetre},
    {"公釐", Unit::Millimetre},
    {"millimetre", Unit::Millimetre},
    {"millimeter", Unit::Millimetre},
    // Inches: the inch mark as typed, as a Chinese input method types it
    // (curly quotes, single ones for each of two apostrophes), as typeset
    // (two primes, which is also the form of the double prime "″", and the
    // modifier letter and accent that draw as one), the ditto mark that
    // draws as one, or two apostrophes.
    {"\"", Unit::Inch},
    {"\u201C", Unit::Inch},
    {"\u201D", Unit::Inch},
    {"\u2018\u2019", Unit::Inch},
    {"\u2019\u2019", Unit::Inch},
    {"\u2018\u2018", Unit::Inch},
    {"\u2032\u2032", Unit::Inch},
    {"\u02BA", Unit::Inch},
    {"\u02DD", Unit::Inch},
    {"\u3003", Unit::Inch},
    {"''", Unit::Inch},
    {"in", Unit::Inch},
    {"inch", Unit::Inch},
    {"inches", Unit::Inch},
    {"英寸", Unit::Inch},
    {"吋", Unit::Inch},
    {"英吋", Unit::Inch},
    // A shop's 寸 is an inch (英寸), not the old Chinese measure.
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
    {"newton", Unit::Newton},
    {"牛", Unit::Newton},
    {"牛顿", Unit::Newton},
    {"牛頓", Unit::Newton},
    // A modulus.
    {"GPa", Unit::Gigapascal},
    {"gigapascal", Unit::Gigapascal},
    {"吉帕", Unit::Gigapascal},
    // A density.
    {"g/cm3", Unit::GramPerCubicCentimetre},
    {"g/cm^3", Unit::GramPerCubicCentimetre},
    {"g/cc", Unit::GramPerCubicCentimetre},
    {"克/立方厘米", Unit::GramPerCubicCentimetre},
    {"克/立方釐米", Unit::GramPerCubicCentimetre},
    {"克/立方公分", Unit::GramPerCubicCentimetre},

    // Other lengths, in simplified and traditional characters.
    {"nm", kOther},
    {"um", kOther},
    {"μm", kOther},
    {"cm", kOther},
    {"dm", kOther},
    {"m", kOther},
    {"km", kOther},
    {"metre", kOther},
    {"meter", kOther},
    {"centimetre", kOther},
    {"centimeter", kOther},
    {"micrometre", kOther},
    {"micrometer", kOther},
    {"micron", kOther},
    {"kilometre", kOther},
    {"kilometer", kOther},
    {"纳米", kOther},
    {"納米", kOther},
    {"微米", kOther},
    {"丝", kOther},
    {"絲", kOther},
    {"丝米", kOther},
    {"絲米", kOther},
    // The shop's own words for sizes: 道 and 条 a hundredth of a
    // millimetre, 忽 (忽米) a hundredth of that; 分 or 英分 an eighth of an
    // inch in the pipe trade and a tenth of a 寸 elsewhere, 厘 a tenth of
    // that; 公分 a centimetre, 公尺 a metre, 尺 and 市尺 the Chinese foot.
    {"道", kOther},
    {"条", kOther},
    {"條", kOther},
    {"忽", kOther},
    {"忽米", kOther},
    {"分", kOther},
    {"英分", kOther},
    {"厘", kOther},
    {"釐", kOther},
    {"厘米", kOther},
    {"釐米", kOther},
    {"公分", kOther},
    {"分米", kOther},
    {"米", kOther},
    {"公尺", kOther},
    {"尺", kOther},
    {"市尺", kOther},
    {"千米", kOther},
    {"公里", kOther},
    {"mil", kOther},
    {"thou", kOther},
    // Feet: an apostrophe, as typed, curly, or a prime.
    {"'", kOther},
    {"\u2018", kOther},
    {"\u2019", kOther},
    {"\u2032", kOther},
    {"\u02B9", kOther},
    {"ft", kOther},
    {"foot", kOther},
    {"feet", kOther},
    {"英尺", kOther},
    {"英呎", kOther},
    {"呎", kOther},
    {"yd", kOther},
    {"yard", kOther},
    {"码", kOther},
    {"碼", kOther},
    // Angles.
    {"°", kOther},
    {"º", kOther},
    {"˚", kOther},
    {"deg", kOther},
    {"度", kOther},
    {"rad", kOther},
    {"弧度", kOther},
    // Areas ("mm²" too).
    {"mm2", kOther},
    {"cm2", kOther},
    {"dm2", kOther},
    {"m2", kOther},
    {"in2", kOther},
    {"ft2", kOther},
    {"平方毫米", kOther},
    {"平方厘米", kOther},
    {"平方釐米", kOther},
    {"平方公分", kOther},
    {"平方米", kOther},
    {"平方英寸", kOther},
    // Volumes ("mm³" too).
    {"mm3", kOther},
    {"cm3", kOther},
    {"cc", kOther},
    {"dm3", kOther},
    {"m3", kOther},
    {"ml", kOther},
    {"in3", kOther},
    {"litre", kOther},
    {"liter", kOther},
    {"立方毫米", kOther},
    {"立方厘米", kOther},
    {"立方釐米", kOther},
    {"立方公分", kOther},
    {"立方米", kOther},
    {"升", kOther},
    {"毫升", kOther},
    // Masses.
    {"mg", kOther},
    {"g", kOther},
    {"kg", kOther},
    {"t", kOther},
    {"lb", kOther},
    {"oz", kOther},
    {"gram", kOther},
    {"kilogram", kOther},
    {"tonne", kOther},
    {"ton", kOther},
    {"pound", kOther},
    {"ounce", kOther},
    {"毫克", kOther},
    {"克", kOther},
    {"公克", kOther},
    {"千克", kOther},
    {"公斤", kOther},
    {"斤", kOther},
    {"吨", kOther},
    {"噸", kOther},
    {"磅", kOther},
    {"盎司", kOther},
    // Other forces.
    {"kN", kOther},
    {"kgf", kOther},
    {"lbf", kOther},
    {"kilonewton", kOther},
    {"千牛", kOther},
    {"公斤力", kOther},
    {"千克力", kOther},
    // Pressures and stresses.
    {"Pa", kOther},
    {"kPa", kOther},
    {"MPa", kOther},
    {"megapascal", kOther},
    {"帕", kOther},
    {"千帕", kOther},
    {"兆帕", kOther},
    {"psi", kOther},
    {"ksi", kOther},
    {"bar", kOther},
    {"atm", kOther},
    // Shares.
    {"%", kOther},
    {"‰", kOther},
    {"percent", kOther},
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int letterCount(std::string_view spelling) {
    int letters = 0;
    for (char c : spelling) letters += isAsciiLetter(c) ? 1 : 0;
    return letters;
}

// True when `text` begins with `spelling`: Latin letters in either case
// where the spelling has more than one.
bool spelledAt(std::string_view text, std::string_view spelling) {
    if (text.size() < spelling.size()) return false;
    const bool eitherCase = letterCount(spelling) > 1;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        const char a = text[i], b = spelling[i];
        if (a == b) continue;
        if (eitherCase && isAsciiLetter(b) && lower(a) == lower(b)) continue;
        return false;
    }
    return true;
}

// The word a spelling begins at the start of `text`: its end, and whether
// the word is the spelling (or its plural). A Latin spelling goes on over
// the letters that follow it; a single letter then is no unit.
struct Word {
    std::size_t end;
    bool spelled;
};
std::optional<Word> wordOf(std::string_view text, std::string_view spelling) {
    if (!spelledAt(text, spelling)) return std::nullopt;
    std::size_t end = spelling.size();
    if (!isAsciiLetter(spelling.back())) return Word{end, true};
    while (end < text.size() && isAlphabetLetter(charAt(text, end).code)) end += charAt(text, end).size;
    if (end == spelling.size()) return Word{end, true};
    if (letterCount(spelling) < 2) return std::nullopt;
    const std::string_view more = text.substr(spelling.size(), end - spelling.size());
    return Word{end, more == "s" || more == "S"};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A text in the compatibility forms of its characters, and for the end of
// each character's form the end of the character in the text it was made
// from. A word matched in the forms ends where a character of the text
// ends ("m" is not a word of "㎜"), or inside the form of one, whose rest
// then goes on with the word: "℃" is "°" and a "C" that follows it.
class Compatible {
public:
    explicit Compatible(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            const TextChar c = charAt(text, i);
            for (char32_t f : compatibilityForm(c.code)) appendUtf8(text_, f);
            i += c.size;
            ends_.emplace_back(text_.size(), i);
        }
    }
    std::string_view text() const { return text_; }
    // Where a word that takes the first `size` bytes of the forms ends in
    // the original text: at the end of the character whose form holds its
    // last byte, and whether the word takes the whole of that form.
    struct Place {
        std::size_t end;
        bool whole;
    };
    Place original(std::size_t size) const {
        for (const auto& [form, text] : ends_)
            if (form >= size) return {text, form == size};
        return {ends_.back().second, false};
    }

private:
    std::string text_;
    std::vector<std::pair<std::size_t, std::size_t>> ends_;
};

// A sign that joins two units into a rate or a product: a slash (isSlash)
// or a product sign in any of its forms (· ⋅ ・ * ×).
bool joinsUnits(char32_t c) {
    if (isSlash(c)) return true;
    const std::u32string form = compatibilityForm(c);
    if (form.size() != 1) return false;
    switch (form[0]) {
    case U'\u00B7':  // middle dot
    case U'\u22C5':  // dot operator
    case U'\u30FB':  // katakana middle dot
    case U'*':
    case U'\u00D7': return true;
    default: return false;
    }
}

// The end of what a joining sign takes at byte `at`: a unit, or else what
// stands there up to a blank or another joining sign ("r" of "mm/r").
std::size_t operandEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    if (const std::optional<UnitWord> w = unitWordAt(text, at)) return at + w->size;
    std::size_t i = at;
    while (i < text.size()) {
        const TextChar c = charAt(text, i);
        if (charClass(c.code) == CharClass::Blank || joinsUnits(c.code)) break;
        i += c.size;
    }
    return i;
}

}  // namespace

bool isAlphabetLetter(char32_t c) {
    if (charClass(c) != CharClass::Letter) return false;
    // Latin, Greek, Cyrillic and the like come before U+0530; a full-width
    // or styled letter has the form of one.
    return compatibilityForm(c).front() < 0x0530;
}

std::optional<UnitWord> unitWordAt(std::string_view text, std::size_t at) {
    const std::string_view typed = text.substr(at);
    const Compatible forms(typed);
    // The longest word, then a word that is a spelling, then the longest
    // spelling: "inchs" is "inch" and a plural, not "in" and more letters.
    using Rank = std::tuple<std::size_t, bool, std::size_t>;
    std::optional<Rank> bestRank;
    std::optional<UnitWord> best;
    const auto take = [&](const UnitSpelling& s, std::size_t size, bool spelled) {
        const Rank rank{size, spelled, s.text.size()};
        if (bestRank && rank <= *bestRank) return;
        bestRank = rank;
        best = UnitWord{size, s.unit, spelled};
    };
    for (const UnitSpelling& s : kSpellings) {
        if (const std::optional<Word> w = wordOf(typed, s.text)) take(s, w->end, w->spelled);
        if (const std::optional<Word> w = wordOf(forms.text(), s.text)) {
            const Compatible::Place place = forms.original(w->end);
            take(s, place.end, w->spelled && place.whole);
        }
    }
    return best;
}

std::optional<UnitWord> unitAt(std::string_view text, std::size_t at) {
    const std::optional<UnitWord> first = unitWordAt(text, at);
    if (!first) return std::nullopt;
    std::size_t end = at + first->size;
    bool compound = false;
    for (;;) {
        // A joining sign, blanks around it or not ("N/mm", "N / mm", "N·m").
        const std::size_t j = skipBlanks(text, end);
        if (j < text.size() && joinsUnits(charAt(text, j).code)) {
            const std::size_t after = j + charAt(text, j).size;
            end = std::max(after, operandEnd(text, skipBlanks(text, after)));
            compound = true;
            continue;
        }
        if (end >= text.size()) break;
        // A point or a power sign that more follows ("N.m", "mm^2"); a
        // point alone ends an abbreviation ("5 in. long").
        const TextChar c = charAt(text, end);
        if ((c.code == U'.' || c.code == U'^') && end + 1 < text.size() &&
            charClass(charAt(text, end + 1).code) != CharClass::Blank) {
            end = std::max(end + 1, operandEnd(text, end + 1));
            compound = true;
            continue;
        }
        // Another unit right after it ("牛米").
        if (const std::optional<UnitWord> next = unitWordAt(text, end)) {
            end += next->size;
            compound = true;
            continue;
        }
        break;
    }
    if (!compound) return first;
    // A compound is one of a unit's spellings only as a whole, blanks
    // dropped ("牙 / 英寸", "g/cm3"); any other is a rate or a product, a
    // unit no box asks for.
    std::string joined;
    for (std::size_t i = at; i < end;) {
        const TextChar c = charAt(text, i);
        if (charClass(c.code) != CharClass::Blank) joined.append(text.substr(i, c.size));
        i += c.size;
    }
    const std::optional<UnitWord> whole = unitWordAt(joined, 0);
    if (whole && whole->size == joined.size() && whole->spelled) return UnitWord{end - at, whole->unit, true};
    return UnitWord{end - at, std::nullopt, false};
}

std::span<const UnitSpelling> unitSpellings() { return kSpellings; }

}  // namespace quorvil
