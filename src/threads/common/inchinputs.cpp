#include "threads/common/inchinputs.h"

#include <QLineEdit>

#include <cmath>

#include "common/ui/boxio.h"
#include "common/ui/refusal.h"
#include "common/ui/writeplan.h"

namespace quorvil::inch {

QLineEdit* entryBox(EntryBox part, QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator) {
    return part == EntryBox::Whole ? whole : part == EntryBox::Numerator ? numerator : denominator;
}

QLineEdit* largeSizePart(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator) {
    // The parts have been read already, as readThreadSize reads them: each
    // its leading number, or empty for 0.
    const auto part = [](const QLineEdit* box) { return readLeadingNumber(box).value_or(0.0); };
    return entryBox(oversizedPart({part(whole), part(numerator), part(denominator)}), whole, numerator, denominator);
}

QLineEdit* boxOf(PressInput input, const PressBoxes& boxes) {
    switch (input) {
    case PressInput::Size: return largeSizePart(boxes.whole, boxes.numerator, boxes.denominator);
    case PressInput::ThreadsPerInch: return boxes.threadsPerInch;
    case PressInput::PreferredWire: return boxes.preferredWire;
    case PressInput::SecondWire: return boxes.secondWire;
    case PressInput::GoTolerance: return boxes.goTolerance;
    case PressInput::NoGoTolerance: return boxes.noGoTolerance;
    }
    return boxes.threadsPerInch;
}

std::optional<float> readThreadSize(Inputs& in, QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator) {
    const std::optional<FractionParts> parts = in.leadingFraction(whole, numerator, denominator);
    if (!parts) return std::nullopt;
    const MixedFraction f{parts->whole, parts->numerator, parts->denominator};
    const auto box = [&](EntryBox b) { return entryBox(b, whole, numerator, denominator); };
    const std::optional<float> D = nominalSingle(f);
    if (!D) {
        in.refuse(box(oversizedPart(f)), notes::tooLarge());
        return std::nullopt;
    }
    if (!requirePositiveSize(in, *D, f, whole, numerator, denominator)) return std::nullopt;
    return D;
}

bool requirePositiveSize(Inputs& in, double size, MixedFraction f, QLineEdit* whole, QLineEdit* numerator,
                         QLineEdit* denominator) {
    QLineEdit* at = entryBox(nonPositivePart(f), whole, numerator, denominator);
    // No part negative, yet no size: a fraction too small to hold (1e-50 over
    // 1) is told at its numerator when the whole was not typed above 0.
    if (size == 0 && at == whole && !typedAboveZero(whole) && typedAboveZero(numerator)) at = numerator;
    return in.requirePositive(size, at);
}

std::optional<double> readThreadsPerInch(Inputs& in, QLineEdit* box, Reading reading) {
    // A count typed above 0 that reads as 0 (1e-330) leaves, as one
    // beyond the single range, a pitch too coarse for any thread.
    const std::optional<double> n = reading == Reading::Strict
                                        ? in.positive(box, notes::pitchTooCoarse())
                                        : in.leadingPositive(box, Unit::ThreadsPerInch, notes::pitchTooCoarse());
    if (!n || threadsPerInchSingle(*n)) return n;
    // Out of range: so many threads that the count or its pitch vanishes,
    // or so few that the pitch has no value, too coarse for any thread.
    in.refuse(box, *n > 1 ? notes::tooLarge() : notes::pitchTooCoarse());
    return std::nullopt;
}

std::optional<float> readThreadsPerInchSingle(Inputs& in, QLineEdit* box, Reading reading) {
    const std::optional<double> n = readThreadsPerInch(in, box, reading);
    if (!n) return std::nullopt;
    return threadsPerInchSingle(*n);
}

void stageOverWire(Inputs& in, WritePlan& plan, QLineEdit* box, QLineEdit* wireBox, std::optional<double> m) {
    if (m && !std::isfinite(*m)) in.refuse(wireBox, notes::tooLarge());
    plan.plain(box, m);
}

void copyKept(WritePlan& plan, QLineEdit* to, const QLineEdit* from, const std::optional<double>& value) {
    if (value)
        plan.copy(to, from);
    else
        plan.missing(to);
}

std::vector<QLineEdit*> boxesIn(std::initializer_list<const QWidget*> frames) {
    std::vector<QLineEdit*> boxes;
    for (const QWidget* f : frames)
        for (QLineEdit* box : f->findChildren<QLineEdit*>()) boxes.push_back(box);
    return boxes;
}

}  // namespace quorvil::inch
