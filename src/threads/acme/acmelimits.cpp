/*
 * Computes ACME thread (29° flank) limits of size in inches and millimetres from a size D, threads
 * per inch n and class constants, plus thread depth, tool tip width, wire sizes, M values and the
 * gauge block. The window calls externalLimits and internalLimits first and checks them with
 * pitchTooCoarse. It then passes the same structs to gaugeBlock, which reads the limits as their
 * boxes show them. The tool tip and wire tables give no value for a threads per inch without a
 * row.
 */
#include "threads/acme/acmelimits.h"

#include <array>

#include "common/numtext.h"
#include "common/rowsearch.h"
#include "threads/common/threadcore.h"

namespace quorvil::acme {

namespace {

constexpr FlankAngle kFlank{29};

struct ToolTipRow {
    double n;
    double widthMm;
};

constexpr std::array<ToolTipRow, 10> kToolTipWidths{{
    {16, 0.458},
    {14, 0.543},
    {12, 0.655},
    {10, 0.812},
    {8, 1.047},
    {6, 1.439},
    {5, 1.753},
    {4, 2.224},
    {3, 3.009},
    {2, 4.578},
}};

struct WireRow {
    double n;
    AcmeWires wires;
};

// The second wire at 3 threads per inch is 4.733 (not the 4.773 of the
// standard wire list); there is no row for 2.
constexpr std::array<WireRow, 9> kWires{{
    {16, {0.866, 0.796}},
    {14, {1.008, 1.047}},
    {12, {1.157, 1.047}},
    {10, {1.441, 1.302}},
    {8, {1.732, 1.591}},
    {6, {2.217, 2.071}},
    {5, {2.595, 2.886}},
    {4, {3.287, 3.31}},
    {3, {4.4, 4.733}},
}};

}  // namespace

ExternalLimits externalLimits(float D, double n, const ClassConstants& k) {
    const double d = D;
    const double a = allowance(k, D);
    const double T = pitchDiameterTolerance(k, D, n);
    const double c = crestClearance(n);
    ExternalLimits e{};
    // Fine threads, where isFineThread holds, take 0.005 off; others take a twentieth of the
    // pitch, so D=1, n=4 gives 1 - 0.0125 = 0.9875.
    e.majorMin = isFineThread(n) ? d - 0.005 : d - (1 / n) * 0.05;
    e.majorMax = D;
    e.majorMaxMm = d * kMillimetresPerInch;
    // The tolerance comes from both limits as they will be displayed, with the maximum in single
    // precision, so it agrees with the digits the user sees.
    e.majorTolMm = shownRangeMm(shownAsSingle(e.majorMax, inch::kInchPattern), shownAs(e.majorMin, inch::kInchPattern));
    // Basic pitch diameter is D minus half the pitch: D=1, n=4 gives 0.875, then the allowance
    // comes off.
    e.pitchMax = (d - (1 / n) * 0.5) - a;
    e.pitchMin = ((d - (1 / n) * 0.5) - T) - a;
    e.pitchMaxMm = ((d - (1 / n) * 0.5) - a) * kMillimetresPerInch;
    e.pitchTolMm = T * kMillimetresPerInch;
    e.minorMax = (d - 1 / n) - c;
    // The minor diameter's tolerance is one and a half times the pitch diameter tolerance T.
    e.minorMin = ((d - 1 / n) - c) - 1.5 * T;
    e.minorMaxMm = ((d - 1 / n) - c) * kMillimetresPerInch;
    e.minorTolMm = 1.5 * T * kMillimetresPerInch;
    return e;
}

InternalLimits internalLimits(float D, double n, const ClassConstants& k) {
    const double d = D;
    const double T = pitchDiameterTolerance(k, D, n);
    const double dc = d + double(crestClearance(n));
    InternalLimits i{};
    // D is at most the largest single and c a hundredth or two, so the sum
    // narrows to single precision without leaving its range.
    i.majorMin = static_cast<float>(dc);
    // The internal major diameter is widened by 0.01 for fine threads and 0.02 otherwise, above D
    // plus the crest clearance.
    i.majorMax = isFineThread(n) ? dc + 0.01 : dc + 0.02;
    i.majorMinMm = dc * kMillimetresPerInch;
    i.majorTolMm = shownRangeMm(shownAs(i.majorMax, inch::kInchPattern), shownAsSingle(i.majorMin, inch::kInchPattern));
    i.pitchMin = d - (1 / n) * 0.5;
    i.pitchMax = (d - (1 / n) * 0.5) + T;
    i.pitchMinMm = (d - (1 / n) * 0.5) * kMillimetresPerInch;
    i.pitchTolMm = T * kMillimetresPerInch;
    i.minorMin = d - 1 / n;
    // Fine threads add 0.005; others add a twentieth of the pitch, 0.0125 at n=4.
    i.minorMax = isFineThread(n) ? (d - 1 / n) + 0.005 : 0.05 / n + (d - 1 / n);
    i.minorMinMm = (d - 1 / n) * kMillimetresPerInch;
    i.minorTolMm = shownRangeMm(shownAs(i.minorMax, inch::kInchPattern), shownAs(i.minorMin, inch::kInchPattern));
    return i;
}

bool pitchTooCoarse(const ExternalLimits& e, const InternalLimits& i) {
    // The pitch is refused as too coarse when hasCore rejects these pitch and minor limits of both
    // threads.
    return !hasCore({e.pitchMax, e.pitchMin, e.minorMax, e.minorMin, i.pitchMin, i.pitchMax, i.minorMin, i.minorMax});
}

double externalPitchMaxMm(float D, double n, const ClassConstants& k) {
    return ((double(D) - 0.5 / n) - allowance(k, D)) * kMillimetresPerInch;
}

// Half the pitch plus 0.01 inch: n=4 gives 0.135 in, 3.429 mm.
double threadDepthMm(double n) { return (0.5 / n + 0.01) * kMillimetresPerInch; }

std::optional<double> toolTipWidthMm(double n) {
    const ToolTipRow* r = rowWithKey(kToolTipWidths, n, &ToolTipRow::n);
    if (!r) return std::nullopt;
    return r->widthMm;
}

std::optional<AcmeWires> acmeWires(double n) {
    const WireRow* r = rowWithKey(kWires, n, &WireRow::n);
    if (!r) return std::nullopt;
    return r->wires;
}

inch::ThreadMValues threadMValues(float D, double n, const ClassConstants& k, std::optional<double> preferredWire,
                                  std::optional<double> secondWire) {
    return inch::threadMValues(kFlank, externalPitchMaxMm(D, n, k), n, preferredWire, secondWire);
}

inch::GaugeColumn gaugeColumn(AcmeClass c) {
    // Class 2G reads the standard gauge tolerance column; 3G and 4G read the fine-class column.
    return c == AcmeClass::G2 ? inch::GaugeColumn::Standard : inch::GaugeColumn::AcmeFineClass;
}

inch::GaugeBlock gaugeBlock(AcmeClass c, double n, const ExternalLimits& e, const InternalLimits& i,
                            std::optional<double> preferredWire, std::optional<double> noGoToleranceMm) {
    using inch::kInchPattern;
    using inch::kMmPattern;
    inch::GaugeBlockInputs in{};
    in.flank = kFlank;
    in.n = n;
    in.mPitch = inch::GaugeMPitch::GaugeBox;
    in.majorMinInch = shownAsSingle(i.majorMin, kInchPattern);
    in.pitchMinInch = shownAs(i.pitchMin, kInchPattern);
    in.pitchMaxInch = shownAs(i.pitchMax, kInchPattern);
    in.minorInch = shownAs(i.minorMin, kInchPattern);
    in.externalMajorMaxInch = shownAsSingle(e.majorMax, kInchPattern);
    // The gauge band is keyed by the internal pitch tolerance for 2G and by the external one for
    // 3G and 4G, rounded as shown in mm.
    in.bandKeyMm = shownAs(c == AcmeClass::G2 ? i.pitchTolMm : e.pitchTolMm, kMmPattern);
    in.preferredWire = preferredWire;
    in.noGoToleranceMm = noGoToleranceMm;
    return inch::gaugeBlock(in);
}

}  // namespace quorvil::acme
