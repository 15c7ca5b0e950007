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
    // The parts have been read already: each a number, or empty for 0.
    const auto part = [](const QLineEdit* box) { return readStrict(box).value_or(0.0); };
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
    const std::optional<FractionParts> parts = in.fraction(whole, numerator, denominator);
    if (!parts) return std::nullopt;
    const MixedFraction f{parts->whole, parts->numerator, parts->denominator};
    const auto box = [&](EntryBox b) { return entryBox(b, whole, numerator, denominator); };
    const std::optional<float> D = nominalSingle(f);
    if (!D) {
        in.refuse(box(oversizedPart(f)), notes::tooLarge());
        return std::nullopt;
    }
    if (!in.require(*D > 0, box(nonPositivePart(f)), notes::positive())) return std::nullopt;
    return D;
}

std::optional<double> readThreadsPerInch(Inputs& in, QLineEdit* box, Reading reading) {
    const std::optional<double> n = reading == Reading::Strict ? in.positive(box) : in.leadingPositive(box);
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
