// Inch sizes to millimetres and angles between their written forms, as the
// unit and angle converter shows them. Every function gives no value where
// the input has no finite answer, so a caller can check before it writes.
#pragma once

#include <optional>
#include <string>

namespace quorvil {

// W - N/D inches, in inches and in millimetres. The fraction is taken
// exactly: 5/16 is 0.3125, whose rounded texts are 7.938 mm and 0.313 inch.
// A numerator of 0 adds nothing whatever the denominator (a whole size is
// typed 2-0/0 or 2-0/1); a numerator over a denominator of 0 is no size.
struct InchSize {
    double inches, millimetres;
};
std::optional<InchSize> mixedFractionSize(double whole, double numerator, double denominator);

// An inch range a..b (either order) written three ways in mm: lower limit +
// range, mean ± half range, upper limit - range.
struct InchRange {
    double lower, range;  // lower + range
    double mean, half;    // mean ± half
    double upper;         // upper - range
};
std::optional<InchRange> inchRangeMillimetres(double a, double b);

// (d + m/60) + s/3600, any of them fractional. Negative degrees carry the
// sign of the whole angle, as dmsOfDegrees writes it: -7° 37′ 48″ is
// (-7 - 37/60) - 48/3600 = -7.63, and -0° 30′ is -0.5. The converter window
// refuses negative minutes and seconds, whose sign would fight the degrees'.
std::optional<double> degreesOfDms(double d, double m, double s);

// Whole degrees, whole minutes and seconds of x's magnitude, the seconds
// rounded to three decimals half away from zero; 60 seconds carry into a
// minute and 60 minutes into a degree, so 2.3 is 2° 18′ 0″. A negative
// angle keeps its sign in front: -7.63 is -(7° 37′ 48″), not -8° 22′ 12″.
struct Dms {
    bool negative;  // an angle below 0 that does not round to 0° 0′ 0″
    double degrees, minutes, seconds;
};
std::optional<Dms> dmsOfDegrees(double x);
// The degrees as written in front of the minutes: "-7" for -7.63, "-0"
// for -0.5 (-0° 30′ 0″).
std::string dmsDegreesText(const Dms& dms);

// Degrees to radians and back, multiplying first, with pi 3.1415926.
std::optional<double> radiansOfDegrees(double degrees);
std::optional<double> degreesOfRadians(double radians);

}  // namespace quorvil
