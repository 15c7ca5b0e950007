// What kind of character a user typed, as the number readers tell them
// apart: blanks of every kind, letters of every script, and the signs of
// numbers. Plain C++, with a table of its own that agrees with the GUI
// library's character categories.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvil {

enum class CharClass : unsigned char {
    Other,        // punctuation, symbols, marks, controls, unassigned, and
                  // the direction overrides, embeddings and isolates
                  // (U+202A–U+202E, U+2066–U+2069): they can show digits in
                  // another order than they are read
    Blank,        // a blank of any kind: " ", a tab and the controls up to
                  // carriage return, U+0085, the no-break blanks (U+00A0,
                  // U+202F), the full-width blank U+3000, line and paragraph
                  // separators, and the Hangul fillers (U+115F, U+1160,
                  // U+3164, U+FFA0), which a line shows as a gap
    Letter,       // a letter of any script, Han characters included
    Number,       // a digit of any script (ASCII, full-width, Arabic-Indic
                  // …), a circled digit, a Roman numeral
    Fraction,     // a number written as a fraction: ½, ¾, ⅓
    Superscript,  // a digit written raised or lowered: ², ³, ⁴, ₂
    Invisible,    // a character that shows nothing: every code point
                  // Unicode calls default-ignorable but those above (the
                  // zero-width space and joiners, the word joiner, the
                  // byte-order mark, the soft hyphen, the direction marks,
                  // the invisible operators, variation selectors, tag
                  // characters, and the unassigned code points kept for
                  // more of them)
};

CharClass charClass(char32_t code);

// The compatibility form of a character, Unicode's NFKC of it alone: the
// plain character or characters that a full-width letter, a letter of
// another style, a squared unit sign or a raised digit stands for ("ｍ" is
// "m", "㎜" is "mm", "³" is "3", "％" is "%"). A character that has none is
// its own form.
std::u32string compatibilityForm(char32_t code);

// A version of the Unicode standard: 14.0 is {14, 0}.
struct UnicodeVersion {
    int major;
    int minor;
    friend constexpr auto operator<=>(const UnicodeVersion&, const UnicodeVersion&) = default;
};
// The Unicode version of the character data charClass() and
// compatibilityForm() were made from. Characters assigned in a later
// version are classed as unassigned code points are, and are their own
// forms.
UnicodeVersion charClassUnicodeVersion();

// One character of UTF-8 text: its code point and how many bytes it takes.
struct TextChar {
    char32_t code;
    std::size_t size;
};
// The character that begins at byte `i` of `text` (i < text.size()). Bytes
// that are no UTF-8 character (a stray byte, a cut sequence, an overlong
// form, a surrogate) are one character U+FFFD, of the class Other.
TextChar charAt(std::string_view text, std::size_t i);

// The first place from byte `i` on of the UTF-8 `text` that is no blank
// (CharClass::Blank); text.size() when only blanks follow.
std::size_t skipBlanks(std::string_view text, std::size_t i);

// A slash, in any of its forms: ASCII, full-width, the fraction and
// division slashes. It writes a fraction after a number, a rate after a
// unit.
bool isSlash(char32_t c);

}  // namespace quorvil
