#include "common/unitwords.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
// longest spelling that matches wins. Each is matched as written and
// against the compatibility forms of what is typed, so that a spelling in
// plain letters and digits also reads the full-width letters, squared signs
// and raised digits that stand for it ("ｍｍ", "㎜", "g/cm³" are "mm" and
// "g/cm3").
constexpr Spelling kSpellings[] = {
    // Millimetres.
    {"mm", Unit::Millimetre},
    {"毫米", Unit::Millimetre},
    // Inches: the inch mark as typed, as a Chinese input method types it
    // (curly quotes), as typeset (double prime, or two primes), the ditto
    // mark that draws as one, or two apostrophes.
    {"\"", Unit::Inch},
    {"\u201C", Unit::Inch},
    {"\u201D", Unit::Inch},
    {"\u2033", Unit::Inch},
    {"\u2032\u2032", Unit::Inch},
    {"\u3003", Unit::Inch},
    {"''", Unit::Inch},
    {"in", Unit::Inch},
    {"inch", Unit::Inch},
    {"inches", Unit::Inch},
    {"英寸", Unit::Inch},
    {"吋", Unit::Inch},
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
    {"牛", Unit::Newton},
    {"牛顿", Unit::Newton},
    // A modulus.
    {"GPa", Unit::Gigapascal},
    {"吉帕", Unit::Gigapascal},
    // A density.
    {"g/cm3", Unit::GramPerCubicCentimetre},
    {"g/cm^3", Unit::GramPerCubicCentimetre},
    {"g/cc", Unit::GramPerCubicCentimetre},
    {"克/立方厘米", Unit::GramPerCubicCentimetre},

    // Other lengths.
    {"nm", kOther},
    {"um", kOther},
    {"μm", kOther},
    {"cm", kOther},
    {"dm", kOther},
    {"m", kOther},
    {"km", kOther},
    {"纳米", kOther},
    {"微米", kOther},
    {"丝", kOther},
    {"丝米", kOther},
    // The shop's own words for sizes: 道 a hundredth of a millimetre, 忽
    // (忽米) a hundredth of that; 分 or 英分 an eighth of an inch in the
    // pipe trade and a tenth of a 寸 elsewhere, 厘 a tenth of that.
    {"道", kOther},
    {"忽", kOther},
    {"忽米", kOther},
    {"分", kOther},
    {"英分", kOther},
    {"厘", kOther},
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
    // Areas ("mm²" too).
    {"mm2", kOther},
    {"cm2", kOther},
    {"dm2", kOther},
    {"m2", kOther},
    {"in2", kOther},
    {"ft2", kOther},
    {"平方毫米", kOther},
    {"平方厘米", kOther},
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
    {"N/毫米", kOther},
    {"牛/mm", kOther},
    {"牛/毫米", kOther},
    {"牛顿/毫米", kOther},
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
    {"N/mm2", kOther},
    {"kgf/mm2", kOther},
    {"kgf/cm2", kOther},
    // Other densities.
    {"kg/m3", kOther},
    {"kg/dm3", kOther},
    {"t/m3", kOther},
    {"g/mm3", kOther},
    {"千克/立方米", kOther},
    {"公斤/立方米", kOther},
    // Shares.
    {"%", kOther},
    {"‰", kOther},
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
// from: a word matched in the forms is a word of the text only where it
// ends with a character ("m" is not a word of "㎜").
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
    // The bytes of the original text that the first `size` bytes of the
    // forms stand for, where they end with a character.
    std::optional<std::size_t> original(std::size_t size) const {
        for (const auto& [form, text] : ends_)
            if (form == size) return text;
        return std::nullopt;
    }

private:
    std::string text_;
    std::vector<std::pair<std::size_t, std::size_t>> ends_;
};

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
    const auto take = [&](const Spelling& s, std::size_t size, bool spelled) {
        const Rank rank{size, spelled, s.text.size()};
        if (bestRank && rank <= *bestRank) return;
        bestRank = rank;
        best = UnitWord{size, s.unit, spelled};
    };
    for (const Spelling& s : kSpellings) {
        if (const std::optional<Word> w = wordOf(typed, s.text)) take(s, w->end, w->spelled);
        if (const std::optional<Word> w = wordOf(forms.text(), s.text))
            if (const std::optional<std::size_t> size = forms.original(w->end)) take(s, *size, w->spelled);
    }
    return best;
}

}  // namespace quorvil
