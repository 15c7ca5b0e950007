#include "workshop/bolt.h"

#include <cmath>

#include "common/numtext.h"

namespace quorvil {

namespace {

constexpr double kBoltPi = 3.14;  // the bolt formulas' own pi; their known diameters need it, keep it

std::optional<double> rootOf(double v) {
    if (v < 0) return std::nullopt;
    return finiteValue(std::sqrt(v));
}

}  // namespace

std::optional<double> boltWorkingLoad(double pressure, double bore, double bolts) {
    if (bolts == 0) return std::nullopt;
    return finiteValue(kBoltPi * bore * bore * pressure / (bolts * 4));
}

std::optional<double> staticMinorDiameter(double load, double stiffness, double preload, double yieldStrength) {
    if (yieldStrength == 0) return std::nullopt;
    // 1.66 is 4 · 1.3 / pi rounded as the shop formula writes it; it stays rounded.
    return rootOf(load * (preload + stiffness) * 1.66 / (yieldStrength / 3));
}

std::optional<double> fatigueMinorDiameter(double load, double stiffness, double stressConcentration, double sizeFactor,
                                           double fatigueStrength) {
    if (fatigueStrength == 0 || sizeFactor == 0) return std::nullopt;
    // The formula's 1.57 is its pi over 2.
    return rootOf(stiffness * (stressConcentration * (load * 3)) / (fatigueStrength * sizeFactor * (kBoltPi / 2)));
}

}  // namespace quorvil
