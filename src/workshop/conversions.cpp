/*
 * Holds the unit conversions behind the converter window: inches to millimetres, inch limits to
 * toleranced millimetre values, and angles between degrees, degrees-minutes-seconds and radians.
 * The optional-returning functions give no value when a result is not finite, so callers reject
 * instead of showing an infinity.
 */
#include "workshop/conversions.h"

#include <cmath>
#include <string>

#include "common/inchconversion.h"
#include "common/numtext.h"
#include "common/units.h"

namespace quorvil {

namespace {

// Three decimals, halves away from zero, on the value's decimal text (the
// rule the result boxes round by), so 59.9999999999994 is 60.
double roundToThousandths(double v) { return shownAs(v, Pattern::Fixed3); }

}  // namespace

std::optional<InchSize> mixedFractionSize(double whole, double numerator, double denominator) {
    // Zero over zero passes this test: a numerator of 0 takes the whole alone, so 3-0/0 is 3
    // inches.
    if (numerator != 0 && denominator == 0) return std::nullopt;
    const std::optional<double> inches = finiteValue(numerator == 0 ? whole : whole + numerator / denominator);
    const std::optional<double> mm = inches ? millimetresOfInches(*inches) : std::nullopt;
    if (!mm) return std::nullopt;
    return InchSize{*inches, *mm};
}

std::optional<InchRange> inchRangeMillimetres(double a, double b) {
    const double mean = (a + b) / 2;
    InchRange r{};
    r.mean = mean * kMillimetresPerInch;
    // Equals |a − b| / 2 in millimetres, measured as the first limit's distance from the mean. For
    // 1.23 and 1.25 it is 0.01 inch.
    r.half = std::abs(a * kMillimetresPerInch - mean * kMillimetresPerInch);
    r.lower = (a < b ? a : b) * kMillimetresPerInch;
    r.upper = (a < b ? b : a) * kMillimetresPerInch;
    r.range = std::abs((a - b) * kMillimetresPerInch);
    for (double v : {r.mean, r.half, r.lower, r.upper, r.range})
        if (!finiteValue(v)) return std::nullopt;
    return r;
}

std::optional<double> degreesOfDms(double d, double m, double s) {
    // Uses signbit rather than d < 0 so that -0 also subtracts: -0, 30, 0 gives -0.5.
    if (std::signbit(d)) return finiteValue((d - m / 60) - s / 3600);
    return finiteValue((d + m / 60) + s / 3600);
}

std::optional<Dms> dmsOfDegrees(double x) {
    if (!finiteValue(x)) return std::nullopt;
    Dms r{};
    const double magnitude = std::fabs(x);
    r.degrees = std::floor(magnitude);
    const double minutes = (magnitude - r.degrees) * 60;
    r.minutes = std::floor(minutes);
    // Rounds before the carry checks so that a rounding up to 60 still carries. For 0.99999999 the
    // code gets 59′ and 59.999964″, which rounds to 60 and carries to 60′, ending at 1°0′0″.
    r.seconds = roundToThousandths((minutes - r.minutes) * 60);
    if (r.seconds >= 60) {
        r.seconds -= 60;
        r.minutes += 1;
    }
    if (r.minutes >= 60) {
        r.minutes -= 60;
        r.degrees += 1;
    }
    // A tiny negative whose parts all round to 0 is not marked negative, so it shows as 0 rather
    // than -0.
    r.negative = x < 0 && (r.degrees != 0 || r.minutes != 0 || r.seconds != 0);
    return r;
}

std::string dmsDegreesText(const Dms& dms) {
    std::string text(dms.negative ? "-" : "");
    text += plainText(dms.degrees);
    return text;
}

constexpr double kConverterPi = 3.1415926;  // the converter's own pi; its radians show this value's digits, keep it

std::optional<double> radiansOfDegrees(double degrees) { return finiteValue(degrees * kConverterPi / 180); }
std::optional<double> degreesOfRadians(double radians) { return finiteValue(radians * 180 / kConverterPi); }

}  // namespace quorvil
