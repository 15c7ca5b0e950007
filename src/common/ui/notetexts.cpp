#include "common/ui/notetexts.h"

#include <QHash>

#include "common/ui/printreasons.h"
#include "common/ui/wordends.h"

namespace quorvil {

namespace notes {

namespace {

// Every note, written once with its word ends ("|"): where a wrapped note
// may break a phrase. The functions below say them without the marks, and
// the word list of lineBreaks is made of them, so a note cannot go without
// its word ends.
constexpr char16_t kNumber[] = u"请输入|数字";
constexpr char16_t kDecimalPoint[] = u"小数点|请用|英文句点";
constexpr char16_t kFullWidth[] = u"请用|半角数字";
constexpr char16_t kDecimalFraction[] = u"请输入|小数";
constexpr char16_t kFractionInWhole[] = u"分数|请填|右侧框";
constexpr char16_t kInnerBlank[] = u"数字中|不能有|空格";
constexpr char16_t kThousandsComma[] = u"数字中|不能有|逗号";
constexpr char16_t kPositive[] = u"须|大于0";
constexpr char16_t kDenominator[] = u"分母|不能为0";
constexpr char16_t kTooLarge[] = u"数值|过大";
constexpr char16_t kTooSmall[] = u"数值|过小";
constexpr char16_t kNonZero[] = u"不能|为0";
constexpr char16_t kAboveMinLoad[] = u"须|大于F1";
constexpr char16_t kBelowMeanDiameter[] = u"须|小于D2";
constexpr char16_t kBelowInstalledHeight[] = u"须|小于H1";
constexpr char16_t kOverDiameter[] = u"不能|大于|直径";
constexpr char16_t kPickSize[] = u"请选择|规格";
constexpr char16_t kNoBrowser[] = u"无法|打开|浏览器";
constexpr char16_t kNoMail[] = u"无法|启动|邮件程序";
constexpr char16_t kNoStart[] = u"无法|启动|该程序";
constexpr char16_t kNoProgram[] = u"此版本|未附带|该程序";
constexpr char16_t kPitchTooCoarse[] = u"螺距|过大";
constexpr char16_t kModuleTooLarge[] = u"模数|过大";
constexpr char16_t kNotNegative[] = u"不能|为负";
constexpr char16_t kWholeCount[] = u"须为|正整数";
constexpr char16_t kAngleRange[] = u"须在|0与180|之间";
constexpr char16_t kNoStandardSize[] = u"标准中|无此规格";
// The phrases before "：" of the print notes.
constexpr char16_t kNoPrint[] = u"无法|打印";
constexpr char16_t kSentToPrinter[] = u"已发送至|打印机";

// The notes that stand alone (not the print notes' phrases, which a reason
// or a queue's name follows).
constexpr const char16_t* kAlone[] = {
    kNumber,          kDecimalPoint,      kFullWidth,
    kDecimalFraction, kFractionInWhole,   kInnerBlank,
    kThousandsComma,  kPositive,          kDenominator,
    kTooLarge,        kTooSmall,          kNonZero,
    kAboveMinLoad,    kBelowMeanDiameter, kBelowInstalledHeight,
    kOverDiameter,    kPickSize,          kNoBrowser,
    kNoMail,          kNoStart,           kNoProgram,
    kPitchTooCoarse,  kModuleTooLarge,    kNotNegative,
    kWholeCount,      kAngleRange,        kNoStandardSize,
};

}  // namespace

QString number() { return wordends::shown(kNumber); }
QString decimalPoint() { return wordends::shown(kDecimalPoint); }
QString fullWidth() { return wordends::shown(kFullWidth); }
QString decimalFraction() { return wordends::shown(kDecimalFraction); }
QString fractionInWhole() { return wordends::shown(kFractionInWhole); }
QString innerBlank() { return wordends::shown(kInnerBlank); }
QString thousandsComma() { return wordends::shown(kThousandsComma); }
QString positive() { return wordends::shown(kPositive); }
QString denominator() { return wordends::shown(kDenominator); }
QString tooLarge() { return wordends::shown(kTooLarge); }
QString tooSmall() { return wordends::shown(kTooSmall); }
QString nonZero() { return wordends::shown(kNonZero); }
QString aboveMinLoad() { return wordends::shown(kAboveMinLoad); }
QString belowMeanDiameter() { return wordends::shown(kBelowMeanDiameter); }
QString belowInstalledHeight() { return wordends::shown(kBelowInstalledHeight); }
QString overDiameter() { return wordends::shown(kOverDiameter); }
QString pickSize() { return wordends::shown(kPickSize); }
QString noBrowser() { return wordends::shown(kNoBrowser); }
QString noMail() { return wordends::shown(kNoMail); }
QString noStart() { return wordends::shown(kNoStart); }
QString noProgram() { return wordends::shown(kNoProgram); }
QString pitchTooCoarse() { return wordends::shown(kPitchTooCoarse); }
QString moduleTooLarge() { return wordends::shown(kModuleTooLarge); }
QString notNegative() { return wordends::shown(kNotNegative); }
QString wholeCount() { return wordends::shown(kWholeCount); }
QString angleRange() { return wordends::shown(kAngleRange); }
QString noStandardSize() { return wordends::shown(kNoStandardSize); }
QString noPrint(const QString& why) { return wordends::shown(kNoPrint) + u'：' + why; }
QString sentToPrinter(const QString& queue) { return wordends::shown(kSentToPrinter) + u'：' + queue; }

QStringList all(const QString& queue) {
    QStringList notes;
    for (const char16_t* note : kAlone) notes << wordends::shown(note);
    for (const char16_t* reason : printreasons::kAll) notes << noPrint(printreasons::text(reason));
    notes << sentToPrinter(queue);
    return notes;
}

QString unreadable(ReadFault fault) {
    switch (fault) {
    case ReadFault::DecimalComma: return decimalPoint();
    case ReadFault::ThousandsComma: return thousandsComma();
    case ReadFault::OtherSigns: return fullWidth();
    case ReadFault::Fraction: return decimalFraction();
    case ReadFault::InnerBlank: return innerBlank();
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
