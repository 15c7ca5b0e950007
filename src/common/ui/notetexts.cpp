#include "common/ui/notetexts.h"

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
}  // namespace notes

}  // namespace quorvil
