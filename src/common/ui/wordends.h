// A text written with its word ends marked: "|" between the words of a
// phrase ("小数点|请用|英文句点"), the only places a wrapped note may break
// it (notes::lineBreaks). Header only: the print module links nothing of the
// program's.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvil::wordends {

// The text as shown: without its marks.
inline QString shown(const char16_t* words) { return QString::fromUtf16(words).remove(u'|'); }

// The words of the text, in order.
inline QStringList words(const char16_t* words) { return QString::fromUtf16(words).split(u'|'); }

}  // namespace quorvil::wordends
