#include "common/inchconversion.h"

#include <cmath>

#include "common/numtext.h"
#include "common/units.h"

namespace quorvil {

std::optional<double> millimetresOfInches(double inches) { return finiteValue(inches * kMillimetresPerInch); }

InchTextConversion convertInchText(std::string_view text) {
    using Fault = InchTextConversion::Fault;
    std::optional<float> inches;
    switch (leadingFault(text)) {
    case ReadFault::None: inches = toSingle(*readLeadingNumber(text)); break;
    case ReadFault::Empty:
    case ReadFault::NotANumber: inches = 0.0f; break;
    case ReadFault::DecimalComma: return {std::nullopt, Fault::DecimalComma};
    case ReadFault::TooLarge: break;
    }
    const std::optional<float> mm =
        inches ? toSingle(static_cast<double>(*inches) * kMillimetresPerInch) : std::nullopt;
    if (!mm || std::fabs(*mm) >= kLargestConvertedMillimetres) return {std::nullopt, Fault::TooLarge};
    return {mm, Fault::None};
}

}  // namespace quorvil
