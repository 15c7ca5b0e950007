#include "common/ui/notetexts.h"

#include <QHash>

#include "common/ui/printreasons.h"
#include "common/ui/wordends.h"

namespace quorvil {

namespace notes {

// Every note that stands alone, written once with its word ends ("|"):
// where a wrapped note may break a phrase. Each gives its function, which
// says it without the marks, and a place in kAlone, of which all() and the
// word list of lineBreaks are made: a note cannot go without its word ends,
// nor be left out of all().
#define QUORVIL_ALONE_NOTES(X)               \
    X(number, u"请输入|数字")                \
    X(decimalPoint, u"小数点|请用|英文句点") \
    X(otherSigns, u"请用|半角数字")          \
    X(decimalFraction, u"请输入|小数")       \
    X(fractionInWhole, u"分数|请填|右侧框")  \
    X(innerBlank, u"数字中|不能有|空格")     \
    X(thousandsComma, u"数字中|不能有|逗号") \
    X(wrongUnit, u"单位|不符")               \
    X(positive, u"须|大于0")                 \
    X(denominator, u"分母|不能为0")          \
    X(tooLarge, u"数值|过大")                \
    X(tooSmall, u"数值|过小")                \
    X(nonZero, u"不能|为0")                  \
    X(aboveMinLoad, u"须|大于F1")            \
    X(belowMeanDiameter, u"须|小于D2")       \
    X(belowInstalledHeight, u"须|小于H1")    \
    X(overDiameter, u"不能|大于|直径")       \
    X(pickSize, u"请选择|规格")              \
    X(noBrowser, u"无法|打开|浏览器")        \
    X(noMail, u"无法|启动|邮件程序")         \
    X(noStart, u"无法|启动|该程序")          \
    X(noProgram, u"此版本|未附带|该程序")    \
    X(pitchTooCoarse, u"螺距|过大")          \
    X(moduleTooLarge, u"模数|过大")          \
    X(notNegative, u"不能|为负")             \
    X(wholeCount, u"须为|正整数")            \
    X(angleRange, u"须在|0与180|之间")       \
    X(noStandardSize, u"标准中|无此规格")

namespace {

#define QUORVIL_NOTE_TEXT(name, words) words,
constexpr const char16_t* kAlone[] = {QUORVIL_ALONE_NOTES(QUORVIL_NOTE_TEXT)};
#undef QUORVIL_NOTE_TEXT

// The phrases before "：" of the print notes, which a reason or a queue's
// name follows.
constexpr char16_t kNoPrint[] = u"无法|打印";
constexpr char16_t kSentToPrinter[] = u"已发送至|打印机";

}  // namespace

#define QUORVIL_NOTE_FUNCTION(name, words) \
    QString name() { return wordends::shown(words); }
QUORVIL_ALONE_NOTES(QUORVIL_NOTE_FUNCTION)
#undef QUORVIL_NOTE_FUNCTION
#undef QUORVIL_ALONE_NOTES

QString noPrint(const QString& why) { return wordends::shown(kNoPrint) + u'：' + why; }
QString sentToPrinter(const QString& queue) { return wordends::shown(kSentToPrinter) + u'：' + queue; }

QStringList all(const QString& queue) {
    QStringList notes;
    for (const char16_t* note : kAlone) notes << wordends::shown(note);
    for (const char16_t* reason : printreasons::kAll) notes << noPrint(printreasons::text(reason));
    notes << sentToPrinter(queue);
    return notes;
}

bool listed(const QString& note) {
    // The sent note ends in whatever name the queue has; every other note
    // is whole in all().
    return note.startsWith(sentToPrinter(QString())) || all(QString()).contains(note);
}

QString unreadable(ReadFault fault) {
    switch (fault) {
    case ReadFault::DecimalComma: return decimalPoint();
    case ReadFault::ThousandsComma: return thousandsComma();
    case ReadFault::OtherSigns: return otherSigns();
    case ReadFault::Fraction: return decimalFraction();
    case ReadFault::InnerBlank: return innerBlank();
    case ReadFault::WrongUnit: return wrongUnit();
    case ReadFault::TooLarge: return tooLarge();
    case ReadFault::None:
    case ReadFault::Empty:
    case ReadFault::NotANumber:
    case ReadFault::Continued: break;
    }
    return number();
}

namespace {

// The words of every phrase a note may need to wrap, by the phrase: the
// notes above, the phrases of the print notes and the reasons a print fails
// for (printreasons.h). A line may end only where a word ends; no word is cut
// inside a Latin word or a number.
const QHash<QString, QStringList>& phraseWords() {
    static const QHash<QString, QStringList> words = [] {
        QHash<QString, QStringList> all;
        const auto add = [&](const char16_t* phrase) { all.insert(wordends::shown(phrase), wordends::words(phrase)); };
        for (const char16_t* note : kAlone) add(note);
        for (const char16_t* phrase : {kNoPrint, kSentToPrinter}) add(phrase);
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
