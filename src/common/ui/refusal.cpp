#include "common/ui/refusal.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/ui/boxio.h"
#include "common/ui/captionframe.h"
#include "common/ui/fonts.h"
#include "common/ui/formatbox.h"
#include "common/ui/tabcontainer.h"
#include "common/ui/writeplan.h"

namespace quorvil {

namespace notes {
QString number() { return QStringLiteral("请输入数字"); }
QString decimalPoint() { return QStringLiteral("小数点请用英文句点"); }
QString positive() { return QStringLiteral("须大于0"); }
QString denominator() { return QStringLiteral("分母不能为0"); }
QString tooLarge() { return QStringLiteral("数值过大"); }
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
}  // namespace notes

namespace {

const char* const kNoteName = "refusalNote";

// Room between the control and its note, and between the note and the
// window's edge, in pixels.
constexpr int kGap = 3;

// The note of one window. While it shows, it watches the whole program for
// the next key or click, and goes.
class RefusalNote : public QLabel {
public:
    explicit RefusalNote(QWidget* window) : QLabel(window) {
        setObjectName(QLatin1String(kNoteName));
        setFont(songFont(9));
        setAutoFillBackground(true);
        // The look of a tool tip: pale yellow, a thin dark border.
        setStyleSheet(
            QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #767676;"
                           " padding: 1px 3px; }"));
        setTextFormat(Qt::PlainText);
        hide();
    }

    void showBeside(QWidget* control, const QString& note) {
        setText(note);
        setAccessibleName(note);
        // The glyphs of the note's face reach a pixel above and below its
        // line height ("“" the first, the Han characters the second).
        resize(sizeHint() + QSize(0, 2));
        move(placeBeside(control));
        show();
        raise();
        qApp->installEventFilter(this);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            qApp->removeEventFilter(this);
            hide();
            break;
        default: break;
        }
        return false;
    }

private:
    // The first side of the control (right, below, left, above) where the
    // note, inside the window, covers nothing the user reads or types into:
    // no other box, list or button, no label's text, no frame's caption. Where
    // every side covers something, the side that covers least.
    QPoint placeBeside(const QWidget* control) const {
        QWidget* window = parentWidget();
        const QRect c(control->mapTo(window, QPoint(0, 0)), control->size());
        const QSize room = window->size();
        const int w = width(), h = height();
        const auto clampX = [&](int x) { return std::clamp(x, kGap, std::max(kGap, room.width() - w - kGap)); };
        const auto clampY = [&](int y) { return std::clamp(y, kGap, std::max(kGap, room.height() - h - kGap)); };
        const int middle = clampY(c.center().y() - h / 2);
        struct Side {
            QPoint at;
            bool fits;  // wholly beside the control, not pushed onto it
        };
        const Side sides[] = {
            {{c.right() + 1 + kGap, middle}, c.right() + kGap + w + kGap <= room.width()},
            {{clampX(c.left()), c.bottom() + 1 + kGap}, c.bottom() + kGap + h + kGap <= room.height()},
            {{c.left() - kGap - w, middle}, c.left() - kGap - w >= kGap},
            {{clampX(c.left()), c.top() - kGap - h}, c.top() - kGap - h >= kGap},
        };
        const QList<QRect> taken = occupied(window, control);
        QPoint best = sides[0].fits ? sides[0].at : QPoint(clampX(sides[0].at.x()), middle);
        qint64 least = -1;
        for (const Side& side : sides) {
            if (!side.fits) continue;
            const QRect note(side.at, size());
            qint64 covered = 0;
            for (const QRect& r : taken) {
                const QRect both = r.intersected(note.adjusted(-1, -1, 1, 1));
                covered += qint64(both.width()) * both.height();
            }
            if (covered == 0) return side.at;
            if (least < 0 || covered < least) {
                least = covered;
                best = side.at;
            }
        }
        return best;
    }

    // What the user reads or types into in the window, in its coordinates,
    // but for `control` itself and what it is made of or stands in.
    QList<QRect> occupied(QWidget* window, const QWidget* control) const {
        QList<QRect> taken;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (w == this || !w->isVisible() || w == control || control->isAncestorOf(w) || w->isAncestorOf(control))
                continue;
            // Parts of a composite control count as the control.
            if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
            QRect r;
            if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w)) {
                r = w->rect();
            } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
                if (l->text().isEmpty()) continue;
                const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
                r = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
            } else if (const auto* f = qobject_cast<const CaptionFrame*>(w)) {
                r = f->captionRect();
                if (r.isEmpty()) continue;
            } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
                for (int i = 0; i < bar->count(); ++i) r = r.united(bar->tabRect(i));
            } else {
                continue;
            }
            taken.append(QRect(w->mapTo(window, r.topLeft()), r.size()));
        }
        return taken;
    }
};

RefusalNote* noteOf(QWidget* window) {
    if (auto* n = window->findChild<RefusalNote*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly)) return n;
    return new RefusalNote(window);
}

}  // namespace

void showNote(QWidget* control, const QString& note) { noteOf(control->window())->showBeside(control, note); }

void refuse(QWidget* control, const QString& note) {
    // A control on a page that is not in front (Enter presses a default
    // button whichever page is shown) brings its page forward, so that it
    // takes the keyboard and its note stands beside it.
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<TabContainer*>(w->parentWidget()))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->page(i) == w) tabs->setCurrentIndex(i);
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) edit = combo->lineEdit();
    control->setFocus(Qt::OtherFocusReason);
    if (edit) edit->selectAll();
    showNote(control, note);
}

QLabel* shownRefusal(const QWidget* window) {
    auto* n = window->findChild<RefusalNote*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly);
    return n && n->isVisible() ? n : nullptr;
}

Inputs::Inputs(std::vector<QLineEdit*> results, Held held) : results_(std::move(results)), held_(held) {}

bool Inputs::writes(const QLineEdit* box) const {
    return std::find(results_.begin(), results_.end(), box) != results_.end();
}

void Inputs::refuse(QWidget* control, const QString& note) {
    if (!ok_) return;
    ok_ = false;
    // Emptied as a write of the program: the next press shows "--" where its
    // table has no row, instead of keeping the blank as the user's.
    for (QLineEdit* box : results_)
        if (holdsUsersText(box))
            restoreTyping(box);
        else
            showText(box, QString());
    // The press took nothing: what the user typed shows as typed, not as a
    // self-formatting box made it for the press to read.
    for (QLineEdit* box : read_) restoreTyping(box);
    quorvil::refuse(control, note);
}

bool Inputs::require(bool good, QWidget* control, const QString& note) {
    if (!good) refuse(control, note);
    return good;
}

std::optional<double> Inputs::hold(QWidget* control, double v) {
    if (held_ == Held::Single) {
        const std::optional<float> single = toSingle(v);
        if (!single) {
            refuse(control, notes::tooLarge());
            return std::nullopt;
        }
        v = *single;
    }
    if (std::fabs(v) > largestMagnitude_) {
        largestMagnitude_ = std::fabs(v);
        largest_ = control;
    }
    return v;
}

std::optional<double> Inputs::checked(std::optional<double> v, bool good, QWidget* control, const QString& note) {
    if (v && !require(good, control, note)) return std::nullopt;
    return v;
}

std::optional<double> Inputs::read(const QString& text, QWidget* control, bool leading) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) read_.push_back(box);
    const std::string t = text.toStdString();
    switch (leading ? leadingFault(t) : strictFault(t)) {
    case ReadFault::None: return hold(control, *(leading ? readLeadingNumber(t) : readStrict(t)));
    case ReadFault::DecimalComma: refuse(control, notes::decimalPoint()); break;
    case ReadFault::TooLarge: refuse(control, notes::tooLarge()); break;
    case ReadFault::Empty:
    case ReadFault::NotANumber: refuse(control, notes::number()); break;
    }
    return std::nullopt;
}

std::optional<double> Inputs::number(QLineEdit* box) { return read(boxText(box), box, false); }

std::optional<double> Inputs::leading(QLineEdit* box) { return read(boxText(box), box, true); }

std::optional<double> Inputs::leading(QComboBox* combo) { return read(combo->currentText(), combo, true); }

std::optional<double> Inputs::positive(QLineEdit* box) {
    const std::optional<double> v = number(box);
    return checked(v, v && *v > 0, box, notes::positive());
}

std::optional<double> Inputs::nonZero(QLineEdit* box) {
    const std::optional<double> v = number(box);
    return checked(v, v && *v != 0, box, notes::nonZero());
}

std::optional<double> Inputs::leadingPositive(QLineEdit* box) {
    const std::optional<double> v = leading(box);
    return checked(v, v && *v > 0, box, notes::positive());
}

std::optional<double> Inputs::leadingNonZero(QLineEdit* box) {
    const std::optional<double> v = leading(box);
    return checked(v, v && *v != 0, box, notes::nonZero());
}

std::optional<double> Inputs::leadingNonZero(QComboBox* combo) {
    const std::optional<double> v = leading(combo);
    return checked(v, v && *v != 0, combo, notes::nonZero());
}

std::optional<double> Inputs::part(QLineEdit* box) {
    if (isBlank(box)) return hold(box, 0);
    return number(box);
}

std::optional<double> Inputs::leadingOrZero(QLineEdit* box) {
    if (isBlank(box)) return hold(box, 0);
    return leading(box);
}

std::optional<double> Inputs::positiveOrEmpty(QLineEdit* box) {
    if (isBlank(box)) return std::nullopt;
    return positive(box);
}

std::optional<FractionParts> Inputs::fraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator) {
    const std::optional<double> w = part(whole), n = part(numerator), q = part(denominator);
    if (!w || !n || !q) return std::nullopt;
    // A fraction of an inch has no sign of its own: 1 with 1/-2 would read
    // as 1-1/2 or 1/2 without a word, so a sign there is refused.
    if (!require(*n >= 0, numerator, notes::notNegative())) return std::nullopt;
    if (!require(*q >= 0, denominator, notes::notNegative())) return std::nullopt;
    if (!require(*n == 0 || *q != 0, denominator, notes::denominator())) return std::nullopt;
    // The sign of a mixed number stands before its whole and holds for the
    // fraction too: -1 and 1/2 is -1 1/2, not -1 + 1/2, and -0 and 3/4 is
    // -3/4 (the whole is 0, but the sign is typed).
    return FractionParts{*w, std::signbit(*w) ? -*n : *n, *q};
}

void Inputs::refuseTooLarge() {
    if (largest_) refuse(largest_, notes::tooLarge());
}

bool Inputs::commit(WritePlan& plan, QWidget* blame, const QString& note) {
    if (plan.commit()) {
        for (QLineEdit* box : read_) acceptTyping(box);
        return true;
    }
    if (blame)
        refuse(blame, note);
    else
        refuseTooLarge();
    return false;
}

void showResult(Inputs& in, QLineEdit* box, std::optional<double> result) {
    WritePlan plan(in);
    if (result)
        plan.plain(box, *result);
    else
        plan.reject();
    in.commit(plan);
}

std::optional<double> tableOrKept(Inputs& in, WritePlan& plan, QLineEdit* box, std::optional<double> row) {
    if (row) {
        plan.plain(box, *row);
        return plan.shown(box);
    }
    if (holdsUsersText(box)) return in.positiveOrEmpty(box);
    plan.missing(box);
    return std::nullopt;
}

bool tableTextOrKept(WritePlan& plan, QLineEdit* box, const std::optional<QString>& row) {
    if (row) {
        plan.text(box, *row);
        return true;
    }
    if (holdsUsersText(box)) return !isBlank(box);
    plan.missing(box);
    return false;
}

}  // namespace quorvil
