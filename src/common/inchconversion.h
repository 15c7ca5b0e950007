// Inch sizes to millimetres, as the converters show them: the main window's
// converter, which converts every text typed, and the unit converter window.
#pragma once

#include <optional>
#include <string_view>

#include "common/numtext.h"

namespace quorvil {

// `inches` in millimetres; no value where the product is not finite.
std::optional<double> millimetresOfInches(double inches);

// What the main window's converter makes of the text of its inch box. It
// works in single precision: the inch value and its product with 25.4
// (taken in double precision) are each reduced to the nearest single, so
// 0.0025 inch is .0635 mm, not the .06349999 of a product of two singles.
// It reads the leading number of a box of inches, and text that holds no
// digit ("abc", "-", nothing) reads as 0, as the converter has always shown
// it.
struct InchTextConversion {
    std::optional<float> millimetres;  // none exactly when there is a fault
    // Why the text gives no millimetres: any fault of its leading number
    // (leadingFault: a fraction "½", a minus sign U+2212, full-width digits,
    // a comma, a blank inside the number, "1..5", a unit other than inches
    // "3.5mm"), NotANumber for a text that holds a digit but does not begin
    // with a number ("M8"), or TooLarge, also for inches beyond the single
    // range or millimetres of kLargestConvertedMillimetres or more. Never
    // Empty.
    ReadFault fault = ReadFault::None;
};
InchTextConversion convertInchText(std::string_view text);

// The millimetres the main window's converter shows whole: below 1e13 (up to
// 13 digits and the sign; the single text has no exponent below 1E+15, and
// 15 characters no longer fit its box).
inline constexpr double kLargestConvertedMillimetres = 1e13;

}  // namespace quorvil
