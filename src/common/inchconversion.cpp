#include "common/inchconversion.h"

#include <cmath>

#include "common/numtext.h"
#include "common/units.h"

namespace quorvil {

std::optional<double> millimetresOfInches(double inches) { return finiteValue(inches * kMillimetresPerInch); }

InchTextConversion convertInchText(std::string_view text) {
    std::optional<float> inches;
    switch (const ReadFault f = leadingFault(text)) {
    case ReadFault::None: inches = toSingle(*readLeadingNumber(text)); break;
    case ReadFault::Empty:
    case ReadFault::NotANumber: inches = 0.0f; break;
    case ReadFault::TooLarge: break;
    case ReadFault::OtherSigns:
    case ReadFault::ThousandsComma:
    case ReadFault::DecimalComma:
    case ReadFault::Fraction:
    case ReadFault::InnerBlank:
    case ReadFault::Continued: return {std::nullopt, f};
    }
    const std::optional<float> mm =
        inches ? toSingle(static_cast<double>(*inches) * kMillimetresPerInch) : std::nullopt;
    if (!mm || std::fabs(*mm) >= kLargestConvertedMillimetres) return {std::nullopt, ReadFault::TooLarge};
    return {mm, ReadFault::None};
}

}  // namespace quorvil
