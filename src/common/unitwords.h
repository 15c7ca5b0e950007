// The units a user types after a number ("3.5mm", `5"`, "8牙", "7.85g/cm3"),
// and the unit each box that reads its leading number asks for. Plain C++.
//
// A box reads its own unit in the spellings a user types and refuses a unit
// of another size or kind ("2.5mm" in an inch box, "20°" or "5cm" in a
// millimetre box, "4分" in any box, any unit in a count): read as its own,
// the number would be a wrong size without a word. A word that names no
// unit ("12abc") is left to the reader, as before.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quorvil {

// What a box that reads its leading number asks for after the number.
enum class Unit {
    Millimetre,              // "mm", "MM", "毫米", "公厘"
    Inch,                    // `"`, "in", "inch", "英寸", "吋", "寸"
    ThreadsPerInch,          // "tpi", "牙", "牙/英寸", "牙/寸"
    Newton,                  // "N", "牛", "newton"
    Gigapascal,              // "GPa", "吉帕"
    GramPerCubicCentimetre,  // "g/cm3", "g/cm³", "克/立方厘米": a density
    Count,                   // a count (the starts of a worm, the numerator of an
                             // inch size): no unit
};

// A unit written at some place of a text: how many bytes its word takes,
// the unit when it is one a box may ask for (none: a unit no box asks for,
// as "cm", "°", "kg", "MPa", "分", "%", a length, an angle, a mass, a
// pressure, a share, a rate), and whether the word is one of the unit's
// spellings. A Latin spelling of more than one letter that more letters
// follow is still that unit ("cms", "mmx", "index"), but no spelling of it,
// unless the letters are an English plural "s" ("ins", "mms").
struct UnitWord {
    std::size_t size;
    std::optional<Unit> unit;
    bool spelled;
};

// One spelling of a unit, in UTF-8, and its unit (none for a unit no box
// asks for).
struct UnitSpelling {
    std::string_view text;
    std::optional<Unit> unit;
};
// Every spelling the readers know, of the units a box asks for and of the
// others: one list, in no order.
std::span<const UnitSpelling> unitSpellings();

// The unit word written at byte `at` of the UTF-8 `text`, or none. Each
// character is read as it is and as its compatibility form (charclass.h),
// so that full-width letters and squared signs are the units they show
// ("ｍｍ" and "㎜" are "mm", "ｉｎ" an inch); a character whose form begins
// with a unit and goes on is that unit and more ("℃" is "°C", "㎧" "m∕s"):
// no spelling. The longest word wins ("mm²" rather than "mm", "毫米" rather
// than "米"), then a spelling over letters that go on. A Latin spelling ends
// where its word does: "in" is a unit in "5in" and "5 in", and begins the
// word of "5index". Latin spellings of more than one letter match in either
// case ("MM", "Mm", "TPI"); a single letter only as written ("m" is a metre,
// "M" no unit), and only where no letter follows it: "5mx" holds no unit,
// but a word.
std::optional<UnitWord> unitWordAt(std::string_view text, std::size_t at);

// The whole unit written at byte `at`: a unit word, or a rate or product
// that begins with one. After a unit word, with or without blanks, a slash
// or a product sign (/ ／ ∕ ⁄ · ⋅ ・ * ×), a point or "^" that more follows,
// or another unit right after it make one compound with what follows them
// ("N/mm", "400 N / mm", "N·m", "N.m", "mm^2", "牛米", "牙/cm"). A compound
// is a spelling of its unit only where the whole of it, blanks dropped, is
// one ("牙/英寸", "g / cm3"); any other compound is a unit no box asks for.
std::optional<UnitWord> unitAt(std::string_view text, std::size_t at);

// A letter of the alphabets a keyboard types beside digits (Latin, Greek,
// Cyrillic, and their full-width and other compatibility forms), as against
// a Chinese character, which is a word of its own: where a Latin unit's word
// ends, and what may stand for a digit or be a stray key after a number
// ("1O", "8M").
bool isAlphabetLetter(char32_t c);

}  // namespace quorvil
