// The character classes of the number readers (src/common/charclass.h) and
// the compatibility forms of characters, as Qt's character data gives them.
// The tables in src/common/charclass.cpp are written from this
// (tools/charclass_table.cpp), and tst_charclass compares them with it for
// every code point.
#pragma once

#include <QChar>

#include <QList>
#include <QString>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "common/charclass.h"

namespace quorvil::charclassqt {

struct CodeRange {
    char32_t first;
    char32_t last;
};

template <std::size_t n>
constexpr bool inRanges(char32_t c, const CodeRange (&ranges)[n]) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

// Three lists of Unicode's character properties that Qt does not carry.
// Unassigned code points within them belong to them: Unicode keeps those
// for more characters of the same kind.
//
// Other_Default_Ignorable_Code_Point: what shows nothing besides the format
// controls and variation selectors (the combining grapheme joiner, the
// Hangul fillers, two Khmer inherent vowels, and code points kept for more).
inline constexpr CodeRange kOtherDefaultIgnorable[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x2065, 0x2065},   {0x3164, 0x3164},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0xE0000, 0xE0000}, {0xE0002, 0xE001F}, {0xE0080, 0xE00FF}, {0xE01F0, 0xE0FFF},
};
// Variation_Selector: the Mongolian free variation selectors and the
// variation selectors 1 to 256.
inline constexpr CodeRange kVariationSelector[] = {
    {0x180B, 0x180D},
    {0x180F, 0x180F},
    {0xFE00, 0xFE0F},
    {0xE0100, 0xE01EF},
};
// Prepended_Concatenation_Mark: format controls that do show, as a sign
// that spans the digits after it (the Arabic number signs and ayah ends,
// the Syriac abbreviation mark, the Kaithi number signs).
inline constexpr CodeRange kPrependedConcatenationMark[] = {
    {0x0600, 0x0605}, {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
};
// Format controls that Unicode does not call default-ignorable besides
// those above, as they change how the text around them shows: the
// interlinear annotation characters and the Egyptian hieroglyph format
// controls (and the code points kept for more of them).
inline constexpr CodeRange kVisibleFormatControls[] = {{0xFFF9, 0xFFFB}, {0x13430, 0x1343F}};

// Default_Ignorable_Code_Point, derived as Unicode derives it: what a
// renderer shows nothing for when it has no glyph. Qt's isSpace() is
// Unicode's White_Space: the categories Zs, Zl and Zp and the controls
// U+0009–U+000D and U+0085.
inline bool isDefaultIgnorable(char32_t c) {
    if (QChar::isSpace(c) || inRanges(c, kPrependedConcatenationMark) || inRanges(c, kVisibleFormatControls))
        return false;
    return QChar::category(c) == QChar::Other_Format || inRanges(c, kOtherDefaultIgnorable) ||
           inRanges(c, kVariationSelector);
}

// Default-ignorable, but not dropped. The direction overrides, embeddings
// and isolates can show digits in another order than they are read, so a
// number with them is refused; the Hangul fillers show as a gap, so they are
// blanks.
inline constexpr CodeRange kDirectionControls[] = {{0x202A, 0x202E}, {0x2066, 0x2069}};
inline constexpr CodeRange kHangulFillers[] = {{0x115F, 0x1160}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}};

inline CharClass qtCharClass(char32_t c) {
    if (isDefaultIgnorable(c)) {
        if (inRanges(c, kDirectionControls)) return CharClass::Other;
        if (inRanges(c, kHangulFillers)) return CharClass::Blank;
        return CharClass::Invisible;
    }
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

// The compatibility form of one character, Unicode's NFKC of it alone, as
// Qt normalizes it. A character without a decomposition is its own form,
// which spares the normalizer most of the code points.
inline std::u32string qtCompatibilityForm(char32_t c) {
    if (QChar::decompositionTag(c) == QChar::NoDecomposition) return std::u32string(1, c);
    const QList<uint> form = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC).toUcs4();
    return std::u32string(form.begin(), form.end());
}

// The Unicode version of Qt's character data, as charclass.h writes it;
// none for a version newer than those named here. Qt names a version only
// as an enumerator (QChar::Unicode_14_0), and each later Qt adds its own:
// those this Qt does not have are not looked for. Qt 6.4, the oldest this
// program builds with, has Unicode 14.0.
template <typename Q = QChar>
std::optional<UnicodeVersion> unicodeVersion(typename Q::UnicodeVersion v) {
    if (v == Q::Unicode_14_0) return UnicodeVersion{14, 0};
    if constexpr (requires { Q::Unicode_15_0; }) {
        if (v == Q::Unicode_15_0) return UnicodeVersion{15, 0};
    }
    if constexpr (requires { Q::Unicode_15_1; }) {
        if (v == Q::Unicode_15_1) return UnicodeVersion{15, 1};
    }
    if constexpr (requires { Q::Unicode_16_0; }) {
        if (v == Q::Unicode_16_0) return UnicodeVersion{16, 0};
    }
    if constexpr (requires { Q::Unicode_17_0; }) {
        if (v == Q::Unicode_17_0) return UnicodeVersion{17, 0};
    }
    return std::nullopt;
}

}  // namespace quorvil::charclassqt
