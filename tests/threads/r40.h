// The R40 series of preferred numbers (1.00, 1.06, 1.12 … 9.50, then
// 10.0 …), in which the thread standards give their tolerances.
#pragma once

#include <cmath>
#include <optional>

namespace quorvil::test {

inline constexpr int kR40[40] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
                                 224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
                                 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950};

// The place of a value in the series, counted from 1 mm (0.95 is -1, 10 is
// 40); none for a value off the series. Values from 0.01 to 9.5 are known.
inline std::optional<int> r40Step(double v) {
    const long thousandths = std::lround(v * 1000);
    for (int decade = -2, scale = 1; decade <= 0; ++decade, scale *= 10)
        for (int i = 0; i < 40; ++i)
            if (long(kR40[i]) * scale == thousandths * 10) return decade * 40 + i;
    return std::nullopt;
}

// The number at a place of the series.
inline double r40Number(int step) {
    const int decade = step >= 0 ? step / 40 : -((39 - step) / 40);
    const double hundredths = kR40[step - decade * 40];
    // Divide by an exact power of ten, so that 0.95 is the double 0.95.
    return decade >= 0 ? hundredths * std::pow(10.0, decade) / 100 : hundredths / (100 * std::pow(10.0, -decade));
}

}  // namespace quorvil::test
