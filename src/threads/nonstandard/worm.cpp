#include "threads/nonstandard/worm.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "common/numtext.h"
#include "common/toolarge.h"
#include "threads/common/threewire.h"

namespace quorvil::nonstandard {

namespace {

// The worm formulas' own values of pi, each where it has always been; its
// known dimensions need each of them, so keep them and keep them apart.
constexpr double kWormPi = 3.1415;                    // in every dimension
constexpr double kWormLeadPi = 3.1415926;             // in the lead angle
constexpr double kWormProfileRadPerDegree = 0.01745;  // pi / 180, in the normal profile angle
constexpr double kTan20 = 0.3639;

// Measuring wire by axial module.
constexpr std::array<std::pair<float, float>, 12> kModuleWires = {{
    {0.3f, 0.511f},
    {0.4f, 0.724f},
    {0.5f, 0.866f},
    {0.6f, 1.008f},
    {0.7f, 1.441f},
    {0.8f, 1.441f},
    {1.0f, 1.732f},
    {1.25f, 2.311f},
    {1.5f, 2.595f},
    {2.0f, 3.468f},
    {2.5f, 4.211f},
    {3.0f, 5.176f},
}};

}  // namespace

std::optional<float> wormWireDiameter(float module) {
    for (const auto& [m, dw] : kModuleWires)
        if (m == module) return dw;
    return std::nullopt;
}

DegMinSec toDegMinSec(double degrees) {
    const double magnitude = std::fabs(degrees);
    double d = std::floor(magnitude);
    const double minutesExact = (magnitude - d) * 60;
    double n = std::floor(minutesExact);
    // Nearest whole second, a half to the even one.
    const double secondsExact = (minutesExact - n) * 60;
    double s = std::floor(secondsExact);
    const double rest = secondsExact - s;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(s, 2) != 0)) s += 1;
    if (s >= 60) {
        s -= 60;
        n += 1;
    }
    if (n >= 60) {
        n -= 60;
        d += 1;
    }
    const bool negative = degrees < 0 && (d != 0 || n != 0 || s != 0);
    return {negative, static_cast<std::int16_t>(d), static_cast<std::int16_t>(n), static_cast<std::int16_t>(s)};
}

bool wormModuleFits(float referenceDiameter, float module) {
    // As wormDimensions holds the root diameter: worked out in double,
    // stored in single precision.
    return static_cast<float>(double(referenceDiameter) - 2.4 * double(module)) > 0;
}

std::optional<WormDimensions> wormDimensions(float referenceDiameter, float module, float starts) {
    const double d1 = referenceDiameter;
    const double m = module;
    const double z1 = starts;
    if (!finiteValue(d1) || !finiteValue(m) || !finiteValue(z1) || m == 0 || d1 == 0) return std::nullopt;

    WormDimensions r;
    r.wire = wormWireDiameter(module);

    const double q = d1 / m;
    const double leadDegrees = std::atan(z1 / (d1 / m)) * 180 / kWormLeadPi;
    const double gamma = std::atan(m * z1 / d1);
    const double cosGamma = std::cos(gamma);
    const double alphaN = std::atan(kTan20 * cosGamma);

    SingleValues single;
    r.diameterQuotient = single(q);
    r.toothDepth = single(2.2 * m);
    r.normalPitch = single(kWormPi * m * cosGamma);
    r.normalProfileAngle = single(alphaN / kWormProfileRadPerDegree);
    r.normalChordalThickness = single(cosGamma * kWormPi * m / 2);
    r.chordalHeight = single(m);
    r.tipDiameter = single(d1 + 2 * m);
    r.axialPitch = single(kWormPi * m);
    r.rootDiameter = single(d1 - 2.4 * m);
    r.crestWidth = single(0.843 * m);
    r.rootWidth = single(0.697 * m);
    r.axialThickness = single(kWormPi * m / 2);
    if (r.wire) {
        // The last term is half the normal pitch over the tangent of the
        // normal profile angle; cos gamma cancels out of it.
        const double dw = *r.wire;
        r.overWires =
            single(threeWireM(HalfAngle{std::sin(alphaN), kTan20}, PitchDiameter{d1}, Wire{dw}, Pitch{kWormPi * m}));
    }
    if (!single.fit() || !finiteValue(leadDegrees)) return std::nullopt;
    r.leadAngle = toDegMinSec(leadDegrees);
    return r;
}

WormInput wormTooLargeInput(float referenceDiameter, float module) {
    // A diameter too large to show is at fault however small the module.
    if (showable(referenceDiameter) && !showable(double(referenceDiameter) / module)) return WormInput::Module;
    return largestShare<WormInput>({{WormInput::ReferenceDiameter, referenceDiameter}, {WormInput::Module, module}});
}

}  // namespace quorvil::nonstandard
