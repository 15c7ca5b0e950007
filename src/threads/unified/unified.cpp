/*
 * Computes the unified inch thread figures the window shows from the nominal size D in inches and
 * the threads per inch n, with pitch P = 1/n. Results are inch limits, mm values scaled by
 * kMillimetresPerInch, depths, tapping sizes and table rows. baseTolerance gives T, limits turns T
 * and the class into every limit of size, and pitchTooCoarse, gaugeBlock and threadMValues work
 * from those, so T and the Limits must come from the same D, n and class. Wires and series texts
 * are fixed tables, looked up by threads per inch and by list row.
 */
#include "threads/unified/unified.h"

#include <cmath>

#include "common/numtext.h"
#include "common/rowsearch.h"
#include "common/units.h"
#include "threads/common/threadcore.h"

namespace quorvil::unified {

namespace {

constexpr FlankAngle kFlank{60};

// n is widened to double before the division, so P keeps double precision; n = 8 gives 0.125.
double pitch(float n) { return 1 / static_cast<double>(n); }

// P^(2/3), as the square of the cube root taken through logarithms.
double pitchTwoThirds(float n) { return std::pow(std::exp(std::log(pitch(n)) / 3), 2); }

struct WireRow {
    double n;
    double preferred;
    double second;
};

// Rows of the preferred and second wire, keyed by threads per inch. A threads per inch with no
// row, such as 19, gets no wires from wires().
constexpr std::array<WireRow, 18> kWires{{
    {32, 0.511, 0.572},
    {28, 0.572, 0.724},
    {24, 0.724, 0.796},
    {20, 0.786, 0.866},
    {18, 0.866, 1.008},
    {16, 1.008, 1.047},
    {14, 1.047, 1.157},
    {13, 1.157, 1.302},
    {12, 1.302, 1.441},
    {11, 1.302, 1.441},
    {10, 1.441, 1.553},
    {9, 1.732, 1.591},
    {8, 1.833, 2.02},
    {7, 2.02, 2.071},
    {6, 2.595, 2.886},
    {5, 3.106, 3.177},
    {4.5, 3.287, 3.31},
    {4, 3.666, 4.091},
}};

}  // namespace

// Only the listed threads per inch get an engagement length, and any other n (13, 18, 24) keeps 0.
// For 4, 6, 8 and 10 the length is the size itself.
float lengthOfEngagement(float n, float D) {
    float LE = 0;
    if (n == 4 || n == 6 || n == 8 || n == 10)
        LE = D;
    else if (n == 12)
        LE = 0.75f;
    else if (n == 16)
        LE = 0.5625f;
    else if (n == 20)
        LE = 0.45f;
    else if (n == 28)
        LE = 0.321428f;
    else if (n == 32)
        LE = 0.28125f;
    return LE;
}

std::optional<float> baseTolerance(float D, float n, float LE) {
    // Each test is a negated comparison, so a NaN fails it as well as a size or threads per inch
    // not above 0 or a negative engagement.
    if (!(D > 0) || !(n > 0) || !(LE >= 0)) return std::nullopt;
    const double cD = std::exp(std::log(static_cast<double>(D)) / 3);
    const double rL = std::sqrt(static_cast<double>(LE));
    const double cP = std::exp(std::log(pitch(n)) / 3);
    // Example D = 1, n = 8, LE = 1: the cube roots are 1 and 0.5, so 0.25 x 0.015 + 0.0015 +
    // 0.0015 = 0.00675.
    return toSingle(std::pow(cP, 2) * 0.015 + (rL * 0.0015 + cD * 0.0015));
}

Depths depths(float n) {
    const double P = pitch(n);
    return {P * 0.16 * kMillimetresPerInch, P * 0.125 * kMillimetresPerInch, P * 0.63145 * kMillimetresPerInch,
            P * 0.63145 * kMillimetresPerInch};
}

double externalMinorMm(float D, float n) { return (D - pitch(n) * 1.19078) * kMillimetresPerInch; }

// Class 3 has no allowance; classes 1 and 2 take 0.3T off every external size, so T 0.00675 gives
// 0.002025.
double allowance(ThreadClass c, float T) { return c == ThreadClass::Three ? 0.0 : T * 0.3; }

Limits limits(ThreadClass c, float D, float n, float T) {
    const double d = D, t = T, P = pitch(n);
    const double es = allowance(c, T);
    double Td = 0, Td2 = 0, TD2 = 0, TD1 = 0;
    // Example for class 3: n = 16 gives P 0.0625 and TD1 = 0.014375 - 0.005859, about 0.008516; n
    // = 12 takes the other branch, 0.12 x 0.08333 = 0.01.
    switch (c) {
    case ThreadClass::One:
        Td = 0.09 * pitchTwoThirds(n);
        Td2 = 1.5 * t;
        TD2 = 1.95 * t;
        TD1 = 0.25 * P - 0.4 * (P * P);
        break;
    case ThreadClass::Two:
        Td = 0.06 * pitchTwoThirds(n);
        Td2 = t;
        TD2 = 1.3 * t;
        TD1 = 0.25 * P - 0.4 * (P * P);
        break;
    case ThreadClass::Three:
        Td = 0.06 * pitchTwoThirds(n);
        Td2 = 0.75 * t;
        TD2 = 0.975 * t;
        TD1 = n >= 13 ? 0.23 * P - 1.5 * (P * P) : 0.12 * P;
        break;
    }
    Limits L{};
    // Class 3's major maximum is D itself, kept as the float it came in as.
    if (c == ThreadClass::Three) L.majorMaxSingle = D;
    L.majorMax = c == ThreadClass::Three ? d : d - es;
    L.majorMin = d - es - Td;
    L.majorMaxMm = (d - es) * kMillimetresPerInch;
    L.majorTolMm = Td * kMillimetresPerInch;
    L.pitchMax = d - P * 0.64952 - es;
    // In 1A(B) the allowance and the tolerance are taken off as one factor.
    L.pitchMin = c == ThreadClass::One ? d - P * 0.64952 - 1.8 * t : d - P * 0.64952 - es - Td2;
    L.pitchMaxMm = (d - P * 0.64952 - es) * kMillimetresPerInch;
    L.pitchTolMm = Td2 * kMillimetresPerInch;
    // Internal limits start from basic sizes with no allowance, whatever the class; only TD2 and
    // TD1 change with it.
    L.intPitchMin = d - P * 0.6495;
    L.intPitchMax = d - P * 0.6495 + TD2;
    L.intPitchMinMm = (d - P * 0.6495) * kMillimetresPerInch;
    L.intPitchTolMm = TD2 * kMillimetresPerInch;
    L.intMinorMin = d - P * 1.0825;
    L.intMinorMax = d - P * 1.0825 + TD1;
    L.intMinorMinMm = (d - P * 1.0825) * kMillimetresPerInch;
    L.intMinorTolMm = TD1 * kMillimetresPerInch;
    L.intMajorMinMm = d * kMillimetresPerInch;
    return L;
}

bool pitchTooCoarse(float D, float n, const Limits& L) {
    // The external minor and the six pitch and minor limits go to hasCore together, and the answer
    // is its negation.
    return !hasCore(
        {externalMinorMm(D, n), L.pitchMax, L.pitchMin, L.intPitchMin, L.intPitchMax, L.intMinorMin, L.intMinorMax});
}

Pattern internalMinorPattern(ThreadClass c) { return c == ThreadClass::Three ? Pattern::Fixed4 : Pattern::Fixed3; }

inch::ThreadMValues threadMValues(ThreadClass c, float D, float n, float T, std::optional<double> preferredWire,
                                  std::optional<double> secondWire) {
    return inch::threadMValues(kFlank, externalPitchMaxMm(c, D, n, T), n, preferredWire, secondWire);
}

inch::GaugeBlock gaugeBlock(ThreadClass c, float n, const Limits& L, std::optional<double> preferredWire,
                            std::optional<double> noGoToleranceMm) {
    using inch::kInchPattern;
    using inch::kMmPattern;
    inch::GaugeBlockInputs in{};
    in.flank = kFlank;
    in.n = n;
    in.mPitch = inch::GaugeMPitch::InchLimit;
    // Each input passes through shownAs with the pattern of the box that shows it, the major
    // turned back from mm to inches, so the gauge is worked from the same figures as the boxes.
    in.majorMinInch = shownAs(L.intMajorMinMm, kMmPattern) / kMillimetresPerInch;
    in.pitchMinInch = shownAs(L.intPitchMin, kInchPattern);
    in.pitchMaxInch = shownAs(L.intPitchMax, kInchPattern);
    in.minorInch = shownAs(L.intMinorMax, internalMinorPattern(c));
    in.externalMajorMaxInch =
        L.majorMaxSingle ? shownAsSingle(*L.majorMaxSingle, kInchPattern) : shownAs(L.majorMax, kInchPattern);
    in.bandKeyMm = shownAs(L.intPitchTolMm, kMmPattern);
    in.preferredWire = preferredWire;
    in.noGoToleranceMm = noGoToleranceMm;
    return inch::gaugeBlock(in);
}

double externalPitchMaxMm(ThreadClass c, float D, float n, float T) {
    return (D - pitch(n) * 0.64952 - allowance(c, T)) * kMillimetresPerInch;
}

Tapping tapping(float D, float n) {
    const double d = D, P = pitch(n);
    // The drill rule turns on the pitch in mm: above 1 the drill is D - 1.06P, otherwise D - P.
    // For D = 0.5 and n = 13 this is 0.5 - 1.06 x 0.07692 = 0.4185 in before scaling.
    const double drill = kMillimetresPerInch / static_cast<double>(n) > 1 ? (d - P * 1.06) * kMillimetresPerInch
                                                                          : (d - P) * kMillimetresPerInch;
    // The drill depth is 1.7D and the tapped depth D + 2.5P, both scaled to mm.
    return {drill, d * kMillimetresPerInch + d * (0.7 * kMillimetresPerInch), (P * 2.5 + d) * kMillimetresPerInch};
}

std::optional<Wires> wires(float n) {
    const WireRow* r = rowWithKey(kWires, static_cast<double>(n), &WireRow::n);
    // No row for this threads per inch gives no wires, and the window then falls back to the typed
    // ones.
    if (!r) return std::nullopt;
    return Wires{r->preferred, r->second};
}

// clang-format off
const std::array<std::string_view, 34> kSizes = {
    "1/4(0.25)",
    "5/16(0.3125)",
    "3/8(0.375)",
    "7/16(0.4375)",
    "1/2(0.500)",
    "9/16(0.5625)",
    "5/8(0.625)",
    "3/4(0.750)",
    "7/8(0.875)",
    "1(1.00)",
    "1-1/8(1.125)",
    "1-1/4(1.25)",
    "1-3/8(1.375)",
    "1-1/2(1.5)",
    "1-5/8(1.625)",
    "1-3/4(1.75)",
    "1-7/8(1.875)",
    "2(2.0)",
    "2-1/4(2.25)",
    "2-1/2(2.5)",
    "2-3/4(2.75)",
    "3(3.0)",
    "3-1/4(3.25)",
    "3-1/2(3.5)",
    "3-3/4(3.75)",
    "4(4.0)",
    "4-1/4(4.25)",
    "4-1/2(4.5)",
    "4-3/4(4.75)",
    "5(5.0)",
    "5-1/4(5.25)",
    "5-1/2(5.5)",
    "5-3/4(5.75)",
    "6(6.0)",
};
// clang-format on

const std::array<std::string_view, 34> kSeriesTexts = {
    "粗牙:20UNC.细牙:28UNF.超细牙:32UNEF",
    "粗牙:18UNC.细牙:24UNF.超细牙:32UNEF.其它系列:20UN.28UN",
    "粗牙:16UNC.细牙:24UNF.超细牙:32UNEF.其它系列:20UN.28UN",
    "粗牙:14UNC.细牙:20UNF.超细牙:28UNEF.其它系列:16UN.32UN",
    "粗牙:13UNC.细牙:20UNF.超细牙:28UNEF.其它系列:16UN.32UN",
    "粗牙:12UNC.细牙:18UNF.超细牙:24UNEF.其它系列:16UN.20UN.28UN.32UN",
    "粗牙:11UNC.细牙:18UNF.超细牙:24UNEF.其它系列:12UN.16UN.20UN.28UN.32UN",
    "粗牙:10UNC.细牙:16UNF.超细牙:20UNEF.其它系列:12UN.28UN.32UN",
    "粗牙:9UNC.细牙:14UNF.超细牙:20UNEF.其它系列:12UN.16UN.28UN.32UN",
    "粗牙:8UNC.细牙:12UNF.超细牙:20UNEF.其它系列:16UN.28UN.32UN",
    "粗牙:7UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "粗牙:7UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "粗牙:6UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "粗牙:6UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "超细牙:18UNEF.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:5UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "6UN.8UN.12UN.16UN.20UN",
    "粗牙:4-1/2UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4-1/2UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
};

std::string_view seriesText(std::optional<int> row) {
    // kSeriesTexts holds one text per entry of kSizes, in the same order. An empty row or one
    // outside 0 to 33 gives the last text.
    if (row && *row >= 0 && std::size_t(*row) < kSeriesTexts.size()) return kSeriesTexts[std::size_t(*row)];
    return kSeriesTexts.back();
}

}  // namespace quorvil::unified
