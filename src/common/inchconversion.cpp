#include "common/inchconversion.h"

#include <cmath>

#include "common/numtext.h"
#include "common/units.h"

namespace quorvil {

std::optional<double> millimetresOfInches(double inches) { return finiteValue(inches * kMillimetresPerInch); }

InchTextConversion convertInchText(std::string_view text) {
    std::optional<float> inches;
    switch (const ReadFault f = leadingFault(text, Unit::Inch)) {
    case ReadFault::None: inches = toSingle(*readLeadingNumber(text)); break;
    case ReadFault::Empty: inches = 0.0f; break;
    // A text without a number shows 0, as the converter always has; but
    // one that holds a digit and does not begin with its number ("M8",
    // "Φ20", "x5") is a size the converter cannot read, not 0.
    case ReadFault::NotANumber:
        if (holdsDigit(text)) return {std::nullopt, f};
        inches = 0.0f;
        break;
    case ReadFault::TooLarge: break;
    case ReadFault::OtherSigns:
    case ReadFault::ThousandsComma:
    case ReadFault::DecimalComma:
    case ReadFault::Fraction:
    case ReadFault::InnerBlank:
    case ReadFault::Continued:
    case ReadFault::WrongUnit: return {std::nullopt, f};
    }
    const std::optional<float> mm =
        inches ? toSingle(static_cast<double>(*inches) * kMillimetresPerInch) : std::nullopt;
    if (!mm || std::fabs(*mm) >= kLargestConvertedMillimetres) return {std::nullopt, ReadFault::TooLarge};
    return {mm, ReadFault::None};
}

}  // namespace quorvil
