/*
 * Reads a nominal inch size from its three boxes, either in single or in double precision, and
 * handles threads per inch. When a size is refused, oversizedPart (no value) or nonPositivePart (0
 * or less) picks the box to point the user at. threadsPerInchSingle bounds the count every inch
 * window accepts. tooLargeInput names the input behind a result too large to show by comparing
 * each input as a length in millimetres.
 */
#include "threads/common/inchentry.h"

#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "common/toolarge.h"
#include "common/units.h"

namespace quorvil::inch {

std::optional<float> nominalSingle(MixedFraction f) {
    const std::optional<float> W = toSingle(f.whole), N = toSingle(f.numerator), Q = toSingle(f.denominator);
    if (!W || !N || !Q) return std::nullopt;
    // Refused before the epsilon is added, which would otherwise turn the zero into a divisor near
    // 1e-12.
    if (*N != 0.0f && *Q == 0.0f) return std::nullopt;
    // Q is a single, so Q + 1e-12 stays within the single range.
    const auto divisor = static_cast<float>(static_cast<double>(*Q) + kSingleEpsilon);
    // Summed in double; toSingle refuses a sum beyond the single range.
    return toSingle(static_cast<double>(*W) + static_cast<double>(*N) / static_cast<double>(divisor));
}

std::optional<double> nominalDouble(MixedFraction f, double epsilon) {
    if (f.numerator != 0.0 && f.denominator == 0.0) return std::nullopt;
    const double divisor = f.denominator + epsilon;
    // The epsilon can cancel a nonzero denominator: Q = -1e-12 with an epsilon of 1e-12 gives a
    // divisor of 0.
    if (f.numerator != 0.0 && divisor == 0.0) return std::nullopt;
    // A zero numerator skips the division, so an empty fraction over a zero divisor gives the
    // whole instead of NaN.
    return finiteValue(f.numerator == 0.0 ? f.whole : f.whole + f.numerator / divisor);
}

EntryBox oversizedPart(MixedFraction f) {
    // A part beyond single precision on its own.
    const double most = std::numeric_limits<float>::max();
    if (std::fabs(f.whole) > most) return EntryBox::Whole;
    if (std::fabs(f.numerator) > most) return EntryBox::Numerator;
    if (std::fabs(f.denominator) > most) return EntryBox::Denominator;
    const double quotient = f.numerator == 0.0 ? 0.0 : std::fabs(f.numerator) / std::fabs(f.denominator);
    // When the whole and the quotient are equal in size, the whole is blamed.
    if (!(std::fabs(f.whole) < quotient)) return EntryBox::Whole;
    // A divisor below 1 is what enlarges the quotient, so it is blamed ahead of the numerator.
    return std::fabs(f.denominator) < 1.0 ? EntryBox::Denominator : EntryBox::Numerator;
}

EntryBox nonPositivePart(MixedFraction f) {
    // A whole of -0 carries the sign it gave the fraction.
    if (std::signbit(f.whole)) return EntryBox::Whole;
    if (f.numerator < 0.0) return EntryBox::Numerator;
    if (f.denominator < 0.0) return EntryBox::Denominator;
    // Nothing is negative, so the whole is 0 or empty.
    return EntryBox::Whole;
}

std::optional<float> threadsPerInchSingle(double n) {
    const std::optional<float> held = toSingle(n);
    // 1e-40 is held as a tiny single above 0, but 1 / 1e-40 overflows the single range, so it is
    // refused along with 0 and negative counts.
    if (!held || !(*held > 0.0f) || !std::isfinite(1.0f / *held)) return std::nullopt;
    return held;
}

PressInput tooLargeInput(double inches, double threadsPerInch, const PressLengths& lengths) {
    // Each candidate is a length in mm: the size scaled by 25.4 and the count as its pitch 25.4 /
    // n.
    return largestShare<PressInput>({{PressInput::Size, inches * kMillimetresPerInch},
                                     {PressInput::ThreadsPerInch, kMillimetresPerInch / threadsPerInch},
                                     {PressInput::PreferredWire, lengths.preferredWire},
                                     {PressInput::SecondWire, lengths.secondWire},
                                     {PressInput::GoTolerance, lengths.goTolerance},
                                     {PressInput::NoGoTolerance, lengths.noGoTolerance}});
}

}  // namespace quorvil::inch
