#include "common/ui/notetexts.h"

#include <QHash>

#include "common/ui/printreasons.h"

namespace quorvil {

namespace notes {
QString number() { return QStringLiteral("请输入数字"); }
QString decimalPoint() { return QStringLiteral("小数点请用英文句点"); }
QString fullWidth() { return QStringLiteral("请用半角数字"); }
QString decimalFraction() { return QStringLiteral("请输入小数"); }
QString innerBlank() { return QStringLiteral("数字中不能有空格"); }
QString positive() { return QStringLiteral("须大于0"); }
QString denominator() { return QStringLiteral("分母不能为0"); }
QString tooLarge() { return QStringLiteral("数值过大"); }
QString tooSmall() { return QStringLiteral("数值过小"); }
QString nonZero() { return QStringLiteral("不能为0"); }
QString aboveMinLoad() { return QStringLiteral("须大于F1"); }
QString belowMeanDiameter() { return QStringLiteral("须小于D2"); }
QString belowInstalledHeight() { return QStringLiteral("须小于H1"); }
QString overDiameter() { return QStringLiteral("不能大于直径"); }
QString pickSize() { return QStringLiteral("请选择规格"); }
QString noBrowser() { return QStringLiteral("无法打开浏览器"); }
QString noMail() { return QStringLiteral("无法启动邮件程序"); }
QString noStart() { return QStringLiteral("无法启动该程序"); }
QString noProgram() { return QStringLiteral("此版本未附带该程序"); }
QString noPrint(const QString& why) { return QStringLiteral("无法打印：") + why; }
QString sentToPrinter(const QString& queue) { return QStringLiteral("已发送至打印机：") + queue; }
QString pitchTooCoarse() { return QStringLiteral("螺距过大"); }
QString moduleTooLarge() { return QStringLiteral("模数过大"); }
QString notNegative() { return QStringLiteral("不能为负"); }
QString wholeCount() { return QStringLiteral("须为正整数"); }
QString angleRange() { return QStringLiteral("须在0与180之间"); }
QString noStandardSize() { return QStringLiteral("标准中无此规格"); }

QString unreadable(ReadFault fault) {
    switch (fault) {
    case ReadFault::DecimalComma: return decimalPoint();
    case ReadFault::FullWidth: return fullWidth();
    case ReadFault::Fraction: return decimalFraction();
    case ReadFault::InnerBlank: return innerBlank();
    case ReadFault::TooLarge: return tooLarge();
    case ReadFault::None:
    case ReadFault::Empty:
    case ReadFault::NotANumber: break;
    }
    return number();
}

namespace {

// The words of every phrase a note may need to wrap, "|" between them: the
// notes above and the parts of the print notes (what follows "无法打印：",
// the reasons of printreasons.h). A line may end only where a word ends; a
// phrase missing here is never broken, so a note whose line finds no room
// beside its control is not wrapped at all. No word is cut inside a Latin
// word or a number.
const QHash<QString, QStringList>& phraseWords() {
    static const QHash<QString, QStringList> words = [] {
        // clang-format off
        const char16_t* const phrases[] = {
            u"请输入|数字", u"请输入|小数", u"小数点|请用|英文句点", u"数字中|不能有|空格", u"请用|半角数字",
            u"须|大于0", u"分母|不能为0", u"数值|过大", u"数值|过小", u"不能|为0", u"不能|为负",
            u"须|大于F1", u"须|小于D2", u"须|小于H1", u"不能|大于|直径", u"须为|正整数", u"须在|0与180|之间",
            u"螺距|过大", u"模数|过大", u"请选择|规格", u"标准中|无此规格",
            u"无法|打开|浏览器", u"无法|启动|邮件程序", u"无法|启动|该程序", u"此版本|未附带|该程序",
            u"无法|打印", u"已发送至|打印机",
        };
        // clang-format on
        QHash<QString, QStringList> all;
        const auto add = [&](const char16_t* phrase) {
            const QStringList w = QString::fromUtf16(phrase).split(u'|');
            all.insert(w.join(QString()), w);
        };
        for (const char16_t* phrase : phrases) add(phrase);
        for (const char16_t* reason : printreasons::kAll) add(reason);
        return all;
    }();
    return words;
}

// A mark after which every note may end its line; it stays at the end of
// the line, as does a blank.
bool endsLine(QChar c) { return c == u'：' || c == u'，' || c.isSpace(); }

}  // namespace

QStringList lineBreaks(const QString& note) {
    QStringList pieces;
    qsizetype from = 0;
    while (from < note.size()) {
        qsizetype end = from;
        while (end < note.size() && !endsLine(note[end])) ++end;
        // The phrase, then the marks after it, which go with its last word.
        const QString phrase = note.mid(from, end - from);
        while (end < note.size() && endsLine(note[end])) ++end;
        QStringList words = phraseWords().value(phrase, {phrase});
        words.last() += note.mid(from + phrase.size(), end - from - phrase.size());
        pieces += words;
        from = end;
    }
    return pieces;
}
}  // namespace notes

}  // namespace quorvil
