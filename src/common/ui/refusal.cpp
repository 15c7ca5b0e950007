#include "common/ui/refusal.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/numtext.h"
#include "common/ui/boxio.h"
#include "common/ui/formatbox.h"
#include "common/ui/writeplan.h"

namespace quorvil {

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

namespace {
// What the user typed into a control a value was read from, before a
// self-formatting box formatted it.
QString typedIn(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return typedText(box);
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return {};
}
}  // namespace

bool Inputs::requirePositive(double v, QWidget* control, const QString& tooSmall) {
    if (v > 0) return true;
    refuse(control, typedAboveZero(typedIn(control).toStdString()) ? tooSmall : notes::positive());
    return false;
}

std::optional<double> Inputs::take(QWidget* control, ReadFault fault, std::optional<double> number,
                                   const QString& fractionNote) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) read_.push_back(box);
    if (fault == ReadFault::None) return hold(control, *number);
    refuse(control, fault == ReadFault::Fraction ? fractionNote : notes::unreadable(fault));
    return std::nullopt;
}

// A strict box reads the number alone: no unit, whatever it may be.
std::optional<double> Inputs::read(const QString& text, QWidget* control, const QString& fractionNote) {
    const std::string t = text.toStdString();
    const ReadFault fault = strictFault(t);
    return take(control, fault, fault == ReadFault::None ? readStrict(t) : std::nullopt, fractionNote);
}

std::optional<double> Inputs::read(const QString& text, QWidget* control, Unit unit, const QString& fractionNote) {
    const std::string t = text.toStdString();
    const ReadFault fault = leadingFault(t, unit);
    return take(control, fault, fault == ReadFault::None ? readLeadingNumber(t) : std::nullopt, fractionNote);
}

std::optional<double> Inputs::number(QLineEdit* box) { return read(boxText(box), box); }

std::optional<double> Inputs::leading(QLineEdit* box, Unit unit) { return read(boxText(box), box, unit); }

std::optional<double> Inputs::leading(QComboBox* combo, Unit unit) { return read(combo->currentText(), combo, unit); }

std::optional<double> Inputs::aboveZero(std::optional<double> v, QWidget* control, const QString& tooSmall) {
    if (v && !requirePositive(*v, control, tooSmall)) return std::nullopt;
    return v;
}

std::optional<double> Inputs::notZero(std::optional<double> v, QWidget* control) {
    if (v && !requireNonZero(*v, control)) return std::nullopt;
    return v;
}

std::optional<double> Inputs::positive(QLineEdit* box, const QString& tooSmall) {
    return aboveZero(number(box), box, tooSmall);
}

bool Inputs::requireNonZero(double v, QWidget* control) {
    if (v != 0) return true;
    refuse(control, typedNonZero(typedIn(control).toStdString()) ? notes::tooSmall() : notes::nonZero());
    return false;
}

std::optional<double> Inputs::nonZero(QLineEdit* box) { return notZero(number(box), box); }

std::optional<double> Inputs::leadingPositive(QLineEdit* box, Unit unit, const QString& tooSmall) {
    return aboveZero(leading(box, unit), box, tooSmall);
}

std::optional<double> Inputs::leadingPositive(QComboBox* combo, Unit unit) {
    return aboveZero(leading(combo, unit), combo);
}

std::optional<double> Inputs::leadingNonZero(QLineEdit* box, Unit unit) { return notZero(leading(box, unit), box); }

std::optional<double> Inputs::leadingNonZero(QComboBox* combo, Unit unit) {
    return notZero(leading(combo, unit), combo);
}

std::optional<double> Inputs::orZero(QLineEdit* box, const QString& fractionNote) {
    if (isBlank(box)) return hold(box, 0);
    return read(boxText(box), box, fractionNote);
}

std::optional<double> Inputs::orZero(QLineEdit* box, Unit unit, const QString& fractionNote) {
    if (isBlank(box)) return hold(box, 0);
    return read(boxText(box), box, unit, fractionNote);
}

std::optional<double> Inputs::part(QLineEdit* box) { return orZero(box); }

std::optional<double> Inputs::leadingOrZero(QLineEdit* box, Unit unit) { return orZero(box, unit); }

std::optional<double> Inputs::positiveOrEmpty(QLineEdit* box) {
    if (isBlank(box)) return std::nullopt;
    return positive(box);
}

std::optional<FractionParts> Inputs::fraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator) {
    return mixedFraction(whole, numerator, denominator, Reading::Strict);
}

std::optional<FractionParts> Inputs::leadingFraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator) {
    return mixedFraction(whole, numerator, denominator, Reading::Lenient);
}

std::optional<FractionParts> Inputs::mixedFraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator,
                                                   Reading reading) {
    // An empty part is 0. A fraction typed whole into the first box has two
    // boxes of its own beside it: the note points there, not to a decimal.
    // Read by their leading numbers, the entry's unit follows the whole
    // inches and the fraction (1-3/4"): the whole and the denominator read
    // inches, the numerator is a count.
    const bool strict = reading == Reading::Strict;
    const QString inWhole = notes::fractionInWhole();
    const std::optional<double> w = strict ? orZero(whole, inWhole) : orZero(whole, Unit::Inch, inWhole);
    const std::optional<double> n = strict ? orZero(numerator) : orZero(numerator, Unit::Count);
    const std::optional<double> q = strict ? orZero(denominator) : orZero(denominator, Unit::Inch);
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
