/*
 * Holds the trapezoidal family's tables and evaluates its formulas, then chains them in
 * computeSingle for a window that keeps its values in single precision. Lookups by pitch all go
 * through pitchRow, so a pitch's tolerance, crest clearance and wires either come from one row or
 * are absent together. Lookups by diameter or by TD2 go through band tables handed to bandUpTo.
 * computeSingle feeds each float result into the next step: dr and TD2 choose bands, and D2 with
 * the rounded sum D2 + TD2 feeds gaugeBlock. Every result passes through stored before it is kept.
 */
#include "threads/trapezoidal/tr_family.h"

#include <cmath>
#include <limits>
#include <span>

#include "common/numtext.h"
#include "threads/common/threewire.h"
#include "threads/common/tolerance.h"

namespace quorvil::trapezoidal {

namespace {

// An infinite bound closes each band table, so its top band has no upper limit.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct DrBand {
    double upTo;  // the bound belongs to this band
    double dr;
};

// Bounds ascend; d 20 lies past 11.2 and within 22.4, so it gets dr 16.248, and d 22.4 itself also
// gets 16.248.
constexpr DrBand kDiameterBands[] = {
    {11.2, 9.38}, {22.4, 16.248}, {45, 32.496}, {90, 64.343}, {180, 130.767}, {kNoLimit, 238.746},
};

// clang-format off
constexpr PitchRow kPitchRows[] = {
    {1.5, "0.15", 0.15, std::nullopt, 0.067, 0.14},
    {2, "0.18", 0.25, WirePair{1.047, 1.157}, 0.071, 0.15},
    {3, "0.236", 0.25, WirePair{1.553, 1.591}, 0.085, 0.17},
    {4, "0.30", 0.25, WirePair{2.071, 2.217}, 0.095, 0.19},
    {5, "0.335", 0.25, WirePair{2.595, 2.886}, 0.106, 0.212},
    {6, "0.375", 0.5, WirePair{3.106, 3.177}, 0.118, 0.236},
    {7, "0.425", 0.5, std::nullopt, 0.125, 0.25},
    {8, "0.45", 0.5, WirePair{4.141, 4.211}, 0.132, 0.265},
    {9, "0.50", 0.5, std::nullopt, 0.14, 0.28},
    {10, "0.53", 0.5, WirePair{5.176, 5.493}, 0.15, 0.3},
    {12, "0.60", 0.5, WirePair{6.212, 6.585}, 0.16, 0.335},
    {14, "0.67", 1, std::nullopt, 0.18, 0.355},
    {16, "0.71", 1, std::nullopt, 0.19, 0.375},
    {18, "0.80", 1, std::nullopt, 0.2, 0.4},
    {20, "0.85", 1, std::nullopt, 0.212, 0.425},
    {22, "0.90", 1, std::nullopt, 0.224, 0.45},
    {24, "0.95", 1, std::nullopt, 0.236, 0.475},
    {28, "1.06", 1, std::nullopt, 0.25, 0.5},
    {32, "1.12", 1, std::nullopt, 0.265, 0.53},
    {36, "1.25", 1, std::nullopt, 0.28, 0.56},
    {40, "1.32", 1, std::nullopt, 0.3, 0.6},
    {44, "1.4", 1, std::nullopt, 0.315, 0.63},
};
// clang-format on

struct GaugeBand {
    double upTo;  // the bound belongs to this band
    GaugeRow row;
};

// Row fields are T, Z, WG, WN in that order; a TD2 of 0.25 falls in the 0.315 band, giving T
// 0.020, Z 0.023, WG 0.030 and WN 0.022.
constexpr GaugeBand kGaugeBands[] = {
    {0.125, {0.013, 0.009, 0.018, 0.014}}, {0.2, {0.016, 0.017, 0.025, 0.017}},
    {0.315, {0.020, 0.023, 0.030, 0.022}}, {0.5, {0.026, 0.035, 0.039, 0.028}},
    {0.8, {0.032, 0.046, 0.048, 0.033}},   {kNoLimit, {0.038, 0.054, 0.057, 0.039}},
};

}  // namespace

double representativeDiameter(double d) { return bandUpTo(d, std::span<const DrBand>(kDiameterBands)).dr; }
double representativeDiameter(float d) { return bandUpTo(d, std::span<const DrBand>(kDiameterBands)).dr; }

// Exact comparison: P 2.5, or any P not exactly equal to a key, returns nullptr, and each lookup
// below then returns none.
const PitchRow* pitchRow(double P) {
    for (const PitchRow& r : kPitchRows)
        if (P == r.P) return &r;
    return nullptr;
}

std::optional<double> majorDiameterTolerance(double P) {
    // Td comes from the printed text tdText through readStrict, so the calculated value and the
    // shown limit share one source.
    if (const PitchRow* r = pitchRow(P)) return readStrict(r->tdText);
    return std::nullopt;
}

std::optional<double> crestClearance(double P) {
    if (const PitchRow* r = pitchRow(P)) return r->ac;
    return std::nullopt;
}

std::optional<WirePair> wires(double P) {
    if (const PitchRow* r = pitchRow(P)) return r->wires;
    return std::nullopt;
}

double fundamentalDeviation(Position position, double P) {
    switch (position) {
    case Position::h: return 0;
    // A threshold takes the linear branch: e at P 3 gives -(33 + 50) * 0.001 = -0.083, and at P 4
    // it gives sqrt(4) * -47.49 * 0.001 = -0.09498.
    case Position::e: return P > 3 ? std::sqrt(P) * -47.49 * 0.001 : -(11 * P + 50) * 0.001;
    case Position::c: return P > 2 ? std::sqrt(P) * -94.12 * 0.001 - 0.005 : -(11 * P + 125) * 0.001;
    }
    // Reached only for a value outside the three enumerators, and it then yields the h deviation.
    return 0;
}

double pitchTolerance(double k, double P, double dr) { return powP04(P) * k * powDr01(dr) * 0.001; }

double pitchLowerDeviation(double k, double P, double dr, double es) {
    // Same product as pitchTolerance but with -k, so es - Td2 comes from one expression rather
    // than from subtracting two separately rounded terms.
    return powP04(P) * -k * powDr01(dr) * 0.001 + es;
}

double minorLowerDeviation(double k, double P, double dr, double es) {
    // The 1.25 factor is applied after the 0.001 scaling and before es is added.
    return powP04(P) * -k * powDr01(dr) * 0.001 * 1.25 + es;
}

// 230 and 0.63 are applied to P^0.7 one after the other, not folded into a single constant 144.9.
double minorTolerance(double P) { return powP07(P) * 230 * 0.63 * 0.001; }

double pitchDiameter(double d, double P) { return d - P * 0.5; }
// For d 20, P 4 and ac 0.25 these give d2 = 18, d3 = 15.5, D4 = 20.5 and D1 = 16.
double externalMinorDiameter(double d, double P, double ac) { return (d - P) - 2 * ac; }
double internalMajorDiameter(double d, double ac) { return 2 * ac + d; }
double internalMinorDiameter(double d, double P) { return d - P; }

GaugeRow gaugeRow(double TD2) { return bandUpTo(TD2, std::span<const GaugeBand>(kGaugeBands)).row; }
GaugeRow gaugeRow(float TD2) { return bandUpTo(TD2, std::span<const GaugeBand>(kGaugeBands)).row; }

GaugeBlock gaugeBlock(double d, double P, double D2, double D2plusTD2, std::optional<double> w1, const GaugeRow& g) {
    GaugeBlock b{};
    // With d 20, P 4, D2 18, D2plusTD2 18.25 and the 0.315 row: goMajor 20.043, noGoMajor 19.08,
    // goPitch 18.023, noGoPitch 18.26, goWear 17.993, noGoWear 18.238.
    b.goMajor = (d + g.Z) + g.T;
    b.noGoMajor = ((D2plusTD2 + g.T / 2) + 0.2 * P) + g.T;
    b.majorDeviation = -g.T * 2;
    b.goPitch = D2 + g.Z;
    b.noGoPitch = D2plusTD2 + g.T / 2;
    b.pitchTolerance = g.T / 2;
    b.goWear = b.goPitch - g.WG;
    b.noGoWear = b.noGoPitch - g.WN;
    // Without w1 the four M values stay empty, while every size above is still filled.
    if (!w1) return b;
    b.goM = trapezoidalThreeWireM(PitchDiameter{b.goPitch}, Wire{*w1}, Pitch{P});
    b.noGoM = trapezoidalThreeWireM(PitchDiameter{b.noGoPitch}, Wire{*w1}, Pitch{P});
    b.goWearM = trapezoidalThreeWireM(PitchDiameter{b.goWear}, Wire{*w1}, Pitch{P});
    b.noGoWearM = trapezoidalThreeWireM(PitchDiameter{b.noGoWear}, Wire{*w1}, Pitch{P});
    return b;
}

namespace {

// The value as the window stores it, in single precision; beyond the single
// range it is not finite, so that no box shows it.
float stored(double v) { return toSingle(v).value_or(std::numeric_limits<float>::infinity()); }

// An absent input stays absent, so a missing table value never turns into a number.
std::optional<float> stored(const std::optional<double>& v) {
    if (v) return stored(*v);
    return std::nullopt;
}

}  // namespace

SingleResults computeSingle(float d, float P, ExternalTolerance external, double kInternal) {
    SingleResults r{};
    r.d = d;
    // d is a float here, so the float overload bands it against single-precision bounds.
    const float dr = stored(representativeDiameter(d));
    const std::optional<WirePair> w = wires(P);
    if (w) {
        r.w1 = stored(w->preferred);
        r.w2 = stored(w->second);
    }
    // Left empty when P has no pitch row.
    if (const auto td = stored(majorDiameterTolerance(P))) r.majorLower = -*td;
    r.d2 = stored(pitchDiameter(d, P));
    const std::optional<float> ac = stored(crestClearance(P));
    if (ac) r.d3 = stored(externalMinorDiameter(d, P, *ac));
    // M values are taken over the stored float d2, not over the double result of pitchDiameter.
    if (r.w1) r.M1 = stored(trapezoidalThreeWireM(PitchDiameter{r.d2}, Wire{*r.w1}, Pitch{P}));
    if (r.w2) r.M2 = stored(trapezoidalThreeWireM(PitchDiameter{r.d2}, Wire{*r.w2}, Pitch{P}));

    r.es = stored(fundamentalDeviation(external.position, P));
    r.pitchLower = stored(pitchLowerDeviation(external.k, P, dr, r.es));
    r.minorLower = stored(minorLowerDeviation(external.k, P, dr, r.es));

    if (ac) r.D4 = stored(internalMajorDiameter(d, *ac));
    // Same formula as d2, evaluated again so that D2 is stored as its own float.
    r.D2 = stored(pitchDiameter(d, P));
    r.D1 = stored(internalMinorDiameter(d, P));
    r.TD1 = stored(minorTolerance(P));

    r.TD2 = stored(pitchTolerance(kInternal, P, dr));
    // The float overload bands the stored TD2, so the gauge row follows the value the window
    // holds.
    const GaugeRow g = gaugeRow(r.TD2);
    // Widened to double, summed, then rounded to float before gaugeBlock receives it.
    const float D2plusTD2 = stored(static_cast<double>(r.D2) + r.TD2);
    // w1 may be empty; gaugeBlock then leaves each gauge M empty, and the optional overload of
    // stored keeps them empty.
    const std::optional<double> w1 = r.w1 ? std::optional<double>(*r.w1) : std::nullopt;
    const GaugeBlock b = gaugeBlock(d, P, r.D2, D2plusTD2, w1, g);
    r.goMajor = stored(b.goMajor);
    r.noGoMajor = stored(b.noGoMajor);
    r.majorDeviation = stored(b.majorDeviation);
    r.pitchTolerance = stored(b.pitchTolerance);
    r.goM = stored(b.goM);
    r.noGoM = stored(b.noGoM);
    r.goWearM = stored(b.goWearM);
    r.noGoWearM = stored(b.noGoWearM);
    return r;
}

bool pitchFits(const SingleResults& r) {
    // Each sum is formed in double from the two floats, so it is not rounded to float before the
    // test.
    const auto above0 = [](float basic, float lowerDeviation) { return double(basic) + lowerDeviation > 0; };
    // Without a crest clearance d3 is empty, and only d2 and D1 are tested.
    return above0(r.d2, r.pitchLower) && r.D1 > 0 && (!r.d3 || above0(*r.d3, r.minorLower));
}

}  // namespace quorvil::trapezoidal
