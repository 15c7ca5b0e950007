// The character classes of the number readers (src/common/charclass.h) as
// Qt's character data gives them. The table in src/common/charclass.cpp is
// written from this (tools/charclass_table.cpp), and tst_charclass compares
// the table with it for every code point.
#pragma once

#include <QChar>

#include <algorithm>
#include <iterator>

#include "common/charclass.h"

namespace quorvil::charclassqt {

// Characters that show nothing where they stand in a line of digits, as
// text pasted from web pages and chat programs brings them: the soft
// hyphen, the Arabic letter mark, the zero-width space and joiners, the
// left-to-right and right-to-left marks, the word joiner, the byte-order
// mark. The direction overrides, embeddings and isolates (U+202A–U+202E,
// U+2066–U+2069) are not among them: they can show digits in another order
// than they are read.
inline constexpr char32_t kInvisible[] = {0x00AD, 0x061C, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2060, 0xFEFF};

inline CharClass qtCharClass(char32_t c) {
    if (std::find(std::begin(kInvisible), std::end(kInvisible), c) != std::end(kInvisible)) return CharClass::Invisible;
    if (QChar::isSpace(c)) return CharClass::Blank;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other: return CharClass::Letter;
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        switch (QChar::decompositionTag(c)) {
        case QChar::Fraction: return CharClass::Fraction;
        case QChar::Super:
        case QChar::Sub: return CharClass::Superscript;
        default: return CharClass::Number;
        }
    default: return CharClass::Other;
    }
}

}  // namespace quorvil::charclassqt
