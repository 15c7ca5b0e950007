/*
 * Computes the thread plug gauge dimensions of an inch thread. The thread lengths come from the
 * pitch, and the major diameters from the thread's limits with allowances that switch above 10
 * threads per inch. The pitch and minor diameters follow, then three-wire M values and their wear
 * limits. gaugeBlock first fills the plain sizes, then rounds the gauge pitch diameters to their
 * mm text. The wear limits always start from that rounded text; the M values start from it only
 * when the inputs ask for the boxes. M values appear only where a wire is given, and wear limits
 * only where a tolerance band is found.
 */
#include "threads/common/inchgauge.h"

#include <array>
#include <limits>

#include "common/rowsearch.h"
#include "common/units.h"

namespace quorvil::inch {

namespace {

// One row per thread count: the gauge pitch-diameter tolerance in inches for the standard and the
// ACME fine columns.
struct ToleranceRow {
    double n;
    double standardInch;
    double acmeFineInch;
};

// Rows are matched by n; a count not in the table, such as 7, gives no tolerance.
constexpr std::array<ToleranceRow, 11> kPitchTolerance{{
    {32, 0.0006, 0.0005},
    {16, 0.0006, 0.0005},
    {14, 0.0006, 0.0005},
    {12, 0.0006, 0.0006},
    {10, 0.0007, 0.0006},
    {8, 0.0008, 0.0007},
    {6, 0.0009, 0.0007},
    {5, 0.001, 0.0008},
    {4, 0.0011, 0.0008},
    {3, 0.0013, 0.0008},
    {2, 0.0015, 0.001},
}};

}  // namespace

std::optional<double> gaugePitchToleranceMm(double n, GaugeColumn column) {
    const ToleranceRow* r = rowWithKey(kPitchTolerance, n, &ToleranceRow::n);
    if (!r) return std::nullopt;
    // For n = 10 in the standard column: 0.0007 * 25.4 = 0.01778 mm.
    return (column == GaugeColumn::Standard ? r->standardInch : r->acmeFineInch) * kMillimetresPerInch;
}

// GO gauges carry eight pitches of thread and NO-GO gauges five; at n = 4 the GO length is 25.4 /
// 4 * 8 = 50.8 mm.
double goThreadLengthMm(double n) { return kMillimetresPerInch / n * 8; }
double noGoThreadLengthMm(double n) { return kMillimetresPerInch / n * 5; }

// One threshold drives both the major tolerance and the GO major allowance, so the two switch
// together.
bool fineMajorAllowances(double n) { return n > 10; }
// n = 12 gives 0.0254 mm; n = 10 already gives 0.0508 mm.
double majorToleranceMm(double n) { return (fineMajorAllowances(n) ? 0.001 : 0.002) * kMillimetresPerInch; }

double goMajorDiameterMm(double internalMajorMinInch, double n) {
    const double allowance = fineMajorAllowances(n) ? 0.005 : 0.01;
    // Internal major minimum 1.02 at n = 5: (1.02 - 0.01) * 25.4 = 25.654 mm.
    return (internalMajorMinInch - allowance) * kMillimetresPerInch;
}

double noGoMajorDiameterMm(double externalMajorMaxInch, double n) {
    // A quarter pitch under the external maximum: at D = 1 and n = 4, (1 - 0.0625) * 25.4 =
    // 23.8125 mm.
    return (externalMajorMaxInch - 1 / n / 4) * kMillimetresPerInch;
}

// The gauge minor lies 0.01 inch under the internal minor limit it is given.
double gaugeMinorDiameterMm(double internalMinorInch) { return (internalMinorInch - 0.01) * kMillimetresPerInch; }

std::optional<double> wearAmountMm(std::optional<GaugeTolerance> band) {
    if (!band) return std::nullopt;
    // Half the gauge tolerance plus the wear allowance: no band, no wear limits.
    return band->T / 2 + band->W;
}

std::optional<double> gaugeM(FlankAngle angle, double pitchDiameterMm, double wireMm, double n) {
    return threeWireM(angle, PitchDiameter{pitchDiameterMm}, Wire{wireMm}, Pitch{pitchOfThreadsPerInch(n)});
}

std::optional<double> goWearLimitM(FlankAngle angle, double goPitchMm, double wearMm, double wireMm, double n) {
    return gaugeM(angle, goPitchMm - wearMm, wireMm, n);
}

std::optional<double> noGoWearLimitM(FlankAngle angle, double noGoPitchMm, double noGoToleranceMm, double wearMm,
                                     double wireMm, double n) {
    // The NO-GO wear limit lies below the NO-GO pitch diameter by the wear and the NO-GO gauge
    // tolerance together.
    return gaugeM(angle, noGoPitchMm - wearMm - noGoToleranceMm, wireMm, n);
}

namespace {

// The M value over a wire, if there is one; infinity stands for no finite number.
template <class F>
MValue overWire(std::optional<double> wire, F&& m) {
    // No wire leaves the value empty; an M value that cannot be computed becomes infinity, which
    // keeps it apart from a missing wire.
    if (!wire) return std::nullopt;
    return m(*wire).value_or(std::numeric_limits<double>::infinity());
}

}  // namespace

ThreadMValues threadMValues(FlankAngle flank, double E, double n, std::optional<double> preferredWire,
                            std::optional<double> secondWire) {
    // Both wires measure over the same pitch diameter E; only the wire differs.
    const auto over = [&](double w) { return gaugeM(flank, E, w, n); };
    return {overWire(preferredWire, over), overWire(secondWire, over)};
}

GaugeBlock gaugeBlock(const GaugeBlockInputs& in) {
    const double n = in.n;
    GaugeBlock g{};
    g.goLength = goThreadLengthMm(n);
    g.noGoLength = noGoThreadLengthMm(n);
    g.goMajor = goMajorDiameterMm(in.majorMinInch, n);
    g.noGoMajor = noGoMajorDiameterMm(in.externalMajorMaxInch, n);
    g.majorToleranceMm = majorToleranceMm(n);
    // Pitch limits are in inches; the gauge pitch diameters are their mm values, unrounded.
    g.goPitch = in.pitchMinInch * kMillimetresPerInch;
    g.noGoPitch = in.pitchMaxInch * kMillimetresPerInch;
    g.minor = gaugeMinorDiameterMm(in.minorInch);

    // The gauge pitch diameters as their boxes show them: the wear limits
    // start from those, and with GaugeBox the M values too.
    const double goShown = shownAs(g.goPitch, kMmPattern);
    const double noGoShown = shownAs(g.noGoPitch, kMmPattern);
    const bool fromBoxes = in.mPitch == GaugeMPitch::GaugeBox;
    const std::optional<double> wire = in.preferredWire;
    // The M values start from the rounded text with GaugeBox and from the unrounded gauge pitch
    // diameters otherwise.
    g.goM = overWire(wire, [&](double w) { return gaugeM(in.flank, fromBoxes ? goShown : g.goPitch, w, n); });
    g.noGoM = overWire(wire, [&](double w) { return gaugeM(in.flank, fromBoxes ? noGoShown : g.noGoPitch, w, n); });

    // Without a band for bandKeyMm the wear limits keep the empty values g was initialised with.
    const std::optional<double> wear = wearAmountMm(gaugeTolerance(in.bandKeyMm));
    const std::optional<double> noGoTol = in.noGoToleranceMm;
    if (wear) {
        g.goWearM = overWire(wire, [&](double w) { return goWearLimitM(in.flank, goShown, *wear, w, n); });
        // The NO-GO wear limit also needs the NO-GO tolerance; without it the wire is treated as
        // absent and the value stays empty.
        g.noGoWearM = overWire(noGoTol ? wire : std::nullopt,
                               [&](double w) { return noGoWearLimitM(in.flank, noGoShown, *noGoTol, *wear, w, n); });
    }
    return g;
}

}  // namespace quorvil::inch
