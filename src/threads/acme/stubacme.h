// Stub ACME threads (29 degrees, thread height 0.3 P, class 2G only): the
// table of the twenty-three standard sizes, and the limits of size of any
// size by formula.
//
// The standard table is data as published: some of its pitch-diameter limits
// differ from the formulas below by up to 0.0005 inch (5/16, 7/16, 1-3/4, 3
// and 5 inch), and the table is what a user compares a drawing with, so the
// stored values are shown, never recomputed.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "threads/acme/acmeclass.h"

namespace quorvil::acme {

// Limits in inches, the wire and the M value over it in mm.
struct StubAcmeSize {
    std::string_view size;  // designation as the size list shows it, without the inch mark
    int threadsPerInch;
    double extMajorMax, extMajorMin, extPitchMax, extPitchMin, extMinorMax, extMinorMin;
    double intMajorMin, intMajorMax, intPitchMin, intPitchMax, intMinorMin, intMinorMax;
    // The preferred three-wire diameter and M value; none at 2 threads per
    // inch, for which there is no wire.
    std::optional<double> wireMm;
    std::optional<double> mValueMm;
};

inline constexpr std::size_t kStubAcmeSizeCount = 23;
const std::array<StubAcmeSize, kStubAcmeSizeCount>& stubAcmeSizes();

// The millimetre columns beside a pair of a standard size's inch limits:
// the first limit (the external maximum, the internal minimum) in mm, and
// the pair's tolerance in mm from the two limits as shown. The table window
// shows the stored limits as written, so these are the stored values.
struct LimitPairMm {
    double firstMm;
    double toleranceMm;
};
struct StubAcmeSizeMm {
    LimitPairMm extMajor, extPitch, extMinor;
    LimitPairMm intMajor, intPitch, intMinor;
};
StubAcmeSizeMm stubAcmeSizeMm(const StubAcmeSize& s);

// The stub thread's crest clearance: 0.01 inch above 10 threads per inch,
// 0.02 inch at 10 and coarser. Unlike the general-purpose thread's clearance
// (single precision, fine from 12) it is the double nearest each value.
inline double stubCrestClearance(double threadsPerInch) { return threadsPerInch > 10 ? 0.01 : 0.02; }

// Limits of size of a stub ACME pair of class 2G, D the nominal diameter in
// inches (single precision), n the threads per inch. Each keeps its formula's
// own order of operations, since several are shown with 15 digits.
//
// The maximum major diameter of the external thread (D, its 7-digit single
// text) and the minimum major and minor diameters of the internal thread show
// as written; their partners show four decimals (inch::kInchPattern). The
// tolerance beside each of those three pairs is the difference of the two
// limits as shown, in mm.
struct StubAcmeLimits {
    double extMajorMin;    // D - 0.05 P
    double extMajorMaxMm;  // 25.4 D
    double extMajorTolMm;  // from the two limits as shown
    double extPitchMax;    // D - 0.3 P - a
    double extPitchMin;    // D - 0.3 P - T - a
    double extPitchMaxMm;
    double pitchTolMm;   // 25.4 T
    double extMinorMax;  // D - 0.6 P - c
    double extMinorMin;  // D - 0.6 P - c - T
    double extMinorMaxMm;
    double intMajorMin;  // D + c
    double intMajorMax;  // D + c + T
    double intMajorMinMm;
    double intMajorTolMm;  // from the two limits as shown
    double intPitchMin;    // D - 0.3 P
    double intPitchMax;    // D - 0.3 P + T
    double intPitchMinMm;
    double intMinorMin;  // D - 0.6 P
    double intMinorMax;  // D - 0.6 P + 0.05 P
    double intMinorMinMm;
    double intMinorTolMm;  // from the two limits as shown
};

StubAcmeLimits stubAcmeLimits(float D, double n);

// True when the pitch leaves the pair no core: a pitch or minor diameter
// limit of either thread at or below 0 (1 inch at 0.01 threads per inch).
bool pitchTooCoarse(const StubAcmeLimits& s);

}  // namespace quorvil::acme
