/*
 * Builds the plug gauges of an internal metric thread from its pitch-diameter tolerance. The gauge
 * tolerance lookup gates everything; the gauge sizes then feed both the M values over each wire
 * and the wear limits.
 */
#include "threads/metric/gaugeblock.h"

namespace quorvil::metric {

PlugGauges plugGauges(double d, double p, std::optional<double> td2, std::optional<double> preferredWire,
                      std::optional<double> secondWire) {
    PlugGauges g{};
    const std::optional<GaugeTolerance> tol = td2 ? gaugeTolerance(*td2) : std::nullopt;
    // An empty td2, or one in no tolerance band, returns the default-built PlugGauges.
    if (!tol) return g;
    g.sizes = metricGaugeBlock(d, p, *td2, tol);
    g.overPreferred = metricGaugeMValues(g.sizes, p, preferredWire);
    g.overSecond = metricGaugeMValues(g.sizes, p, secondWire);
    // Both gauges wear by the first allowance W.
    g.goWearLimit = gaugeWearLimit(shownAs(*g.sizes.goPitch, kGaugePitchPattern), tol->W, tol->T);
    g.noGoWearLimit = gaugeWearLimit(shownAs(*g.sizes.noGoPitch, kGaugePitchPattern), tol->W, tol->T);
    return g;
}

// Example: shown pitch 9.350, W 0.01 and T 0.008 give 9.350 - (0.01 + 0.004) = 9.336.
double gaugeWearLimit(double shownPitch, double wear, double T) { return shownPitch - (wear + T / 2); }

}  // namespace quorvil::metric
