// The texts of the notes a window shows beside a control: what a refused
// press asks for, and what a press that worked has to say. Short, in the
// words a machinist uses, so that they fit beside a box.
#pragma once

#include <QString>
#include <QStringList>

#include "common/numtext.h"

namespace quorvil {

namespace notes {
QString number();                // "请输入数字": empty, letters, text after the number, "1..5"
QString decimalPoint();          // a decimal comma typed for the point
QString otherSigns();            // "请用半角数字": full-width digits ("１２"), the minus sign "−"
QString decimalFraction();       // "请输入小数": a fraction ("3/4") where a decimal is read
QString fractionInWhole();       // "分数请填右侧框": a fraction typed in the whole inches
QString innerBlank();            // "数字中不能有空格": "1 000"
QString thousandsComma();        // "数字中不能有逗号": a comma that groups thousands ("2,000")
QString wrongUnit();             // "单位不符": "2.5mm" in an inch box, any unit in a count
QString positive();              // "须大于0": a size, pitch, module, count or density
QString denominator();           // "分母不能为0"
QString tooLarge();              // "数值过大": beyond what can be computed with
QString tooSmall();              // "数值过小": a number above 0 that reads or is held as 0
QString nonZero();               // "不能为0": a divisor that may be negative, but not 0
QString aboveMinLoad();          // "须大于F1": a spring's maximum load
QString belowMeanDiameter();     // "须小于D2": a spring's wire diameter
QString belowInstalledHeight();  // "须小于H1": a spring's stroke
QString overDiameter();          // "不能大于直径": flats wider apart than their disc
QString pickSize();              // "请选择规格": a press that needs a size picked in a list
QString noBrowser();             // "无法打开浏览器"
QString noMail();                // "无法启动邮件程序"
QString noStart();               // "无法启动该程序": a tool slot's program
QString noProgram();             // "此版本未附带该程序": an empty tool slot
// "无法打印：" and why ("找不到打印模块")
QString noPrint(const QString& why);
// "已发送至打印机：" and the queue that took the page
QString sentToPrinter(const QString& queue);
QString pitchTooCoarse();  // "螺距过大": a pitch that leaves no pitch or minor diameter
QString moduleTooLarge();  // "模数过大": a worm's module that leaves no root diameter
QString notNegative();     // "不能为负": a part of a fraction, a spring's minimum load
QString wholeCount();      // "须为正整数": a count of bolts
QString angleRange();      // "须在0与180之间": a thread angle
QString noStandardSize();  // "标准中无此规格": a pair of choices the standard has no row for
// The note of a text that gives no number (strictFault, leadingFault):
// "请输入数字" for an empty box, one without a number, and a number that
// goes on past what is read ("1..5"), else the fault's own, whichever
// reading found it. Not for ReadFault::None.
QString unreadable(ReadFault fault);

// Every note the program may show: each note above, the print note of every
// reason a print fails for, and the note of a print sent to `queue`.
QStringList all(const QString& queue);

// True for a note of the list above: a standing note, the print note of a
// reason a print fails for, or the note of a print sent to any queue. A
// note written anywhere else is a slip of the program (note.h).
bool listed(const QString& note);

// A note cut where a wrapped note may end a line, as the reader would end
// it: after "：" and "，", after a blank, and inside a phrase only between
// its words, as the notes are written in notetexts.cpp ("小数点", "请用",
// "英文句点"). A phrase the list does not know stays whole, and so does
// a Latin word or a number ("QuorvilPDF", "180"). The pieces, joined, are
// the note.
QStringList lineBreaks(const QString& note);
}  // namespace notes

}  // namespace quorvil
