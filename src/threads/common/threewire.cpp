/*
 * Turns thread sizes into M values over three wires and into best wire diameters. The general
 * forms use the shop pi and return no value when the result is not finite. The constant forms
 * evaluate their stated sums as written. The too-large helpers name the input that a refusal
 * should point at.
 */
#include "threads/common/threewire.h"

#include <cmath>

#include "common/numtext.h"
#include "common/toolarge.h"
#include "common/units.h"

namespace quorvil {

// The three-wire formula's own pi: the windows that state the formula agree on the M values it gives; keep it.
constexpr double kThreeWirePi = 3.1415;

// For 60°: (30 * 3.1415) / 180 = 0.523583 rad.
double threeWireHalfAngle(FlankAngle angle) { return ((angle.degrees / 2) * kThreeWirePi) / 180; }

bool isThreadAngle(FlankAngle angle) { return angle.degrees > 0 && angle.degrees < 180; }

double pitchOfThreadsPerInch(double threadsPerInch) { return kMillimetresPerInch / threadsPerInch; }

std::optional<double> threeWireM(FlankAngle angle, PitchDiameter E, Wire w, Pitch P) {
    const double h = threeWireHalfAngle(angle);
    const double overWires = E.mm + w.mm * ((1 / std::sin(h)) + 1);
    // Half the pitch times the cotangent of the half angle is subtracted from the diameter over
    // the wires.
    const double flankDrop = (P.mm / 2) * (1 / std::tan(h));
    return finiteValue(overWires - flankDrop);
}

double metricThreeWireM(MajorDiameter d, Wire w, Pitch P) { return (d.mm - 1.515 * P.mm) + 3 * w.mm; }

double metricThreeWireM(PitchDiameter E, Wire w, Pitch P) {
    // For E = 9.026, P = 1.5, w = 0.866: ((9.026 + 0.97425) - 2.2725) + 2.598 = 10.32575.
    return metricThreeWireM(MajorDiameter{E.mm + 0.6495 * P.mm}, w, P);
}

double trapezoidalThreeWireM(PitchDiameter E, Wire w, Pitch P) { return (E.mm + 4.864 * w.mm) - 1.866 * P.mm; }

double threeWireM(HalfAngle h, PitchDiameter E, Wire w, Pitch P) {
    return E.mm + w.mm * (1 / h.sine + 1) - P.mm / (2 * h.tangent);
}

std::optional<double> bestWireDiameter(FlankAngle angle, Pitch P) {
    // cos 0 is 1, so a 0° angle would otherwise give a finite wire of P/2; it is turned away here.
    if (angle.degrees == 0) return std::nullopt;
    const double c = std::cos(threeWireHalfAngle(angle));
    return finiteValue(P.mm / (c + c));
}

ThreeWireInput threeWireTooLargeInput(FlankAngle angle, PitchDiameter E, Wire w, Pitch P) {
    const double h = threeWireHalfAngle(angle);
    // Near 0° the angle terms alone are too large, whatever the lengths; only otherwise is a
    // length blamed.
    if (!showable(1 / std::sin(h)) || !showable(1 / std::tan(h))) return ThreeWireInput::Angle;
    return largestShare<ThreeWireInput>(
        {{ThreeWireInput::Wire, w.mm}, {ThreeWireInput::Pitch, P.mm}, {ThreeWireInput::PitchDiameter, E.mm}});
}

ThreeWireInput bestWireTooLargeInput(FlankAngle angle, Pitch) {
    return showable(1 / std::cos(threeWireHalfAngle(angle))) ? ThreeWireInput::Pitch : ThreeWireInput::Angle;
}

// clang-format off
const std::array<std::string_view, 32> kStandardWires = {
    "0.511",
    "0.572",
    "0.724",
    "0.796",
    "0.866",
    "1.008",
    "1.047",
    "1.157",
    "1.302",
    "1.441",
    "1.553",
    "1.591",
    "1.732",
    "1.833",
    "2.020",
    "2.071",
    "2.217",
    "2.311",
    "2.595",
    "2.886",
    "3.106",
    "3.177",
    "3.287",
    "3.310",
    "3.468",
    "3.580",
    "3.666",
    "4.091",
    "4.141",
    "4.211",
    "4.400",
    "4.773",
};
// clang-format on

}  // namespace quorvil
