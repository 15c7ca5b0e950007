/*
 * Works out the basic metric pitch and minor diameters of d x p, checks that the pitch leaves a
 * thread core, and builds the GO and NO-GO plug gauge sizes from a gauge tolerance row. The GO and
 * NO-GO pitch sizes of that block then feed metricGaugeMValues, which takes the M values over a
 * wire by the metric constant form.
 */
#include "threads/common/metricgauge.h"

#include "threads/common/threadcore.h"
#include "threads/common/threewire.h"

namespace quorvil {

double metricBasicPitchDiameter(double d, double p) { return d - p * 0.64952; }

double metricBasicMinorDiameter(double d, double p) { return d - p * 1.0825; }

bool metricPitchFits(double d, double p) {
    return hasCore({metricBasicPitchDiameter(d, p), metricBasicMinorDiameter(d, p)});
}

MetricGaugeBlock metricGaugeBlock(double d, double p, double td2, const std::optional<GaugeTolerance>& g) {
    MetricGaugeBlock b{};
    // Without a row the value-initialised block returns, so every size stays empty.
    if (!g) return b;
    // For M10 x 1.5: D2 = 10 - 1.5 * 0.64952 = 9.02572.
    const double d2 = metricBasicPitchDiameter(d, p);
    b.goMajor = (d + g->Z) + g->T;
    b.goMajorLowerDev = -2 * g->T;
    b.goPitch = (d2 + g->Z) + g->T / 2;
    b.goPitchLowerDev = -g->T;
    b.noGoMajor = ((td2 + d2) + (3 * g->T) / 2) + 0.2 * p;
    b.noGoMajorLowerDev = -2 * g->T;
    b.noGoPitch = (td2 + d2) + g->T;
    b.noGoPitchLowerDev = -g->T;
    return b;
}

MetricGaugeMValues metricGaugeMValues(const MetricGaugeBlock& b, double p, std::optional<double> wire) {
    const auto over = [&](const std::optional<double>& pitch) -> std::optional<double> {
        // Either missing leaves that M value empty.
        if (!pitch || !wire) return std::nullopt;
        return metricThreeWireM(PitchDiameter{*pitch}, Wire{*wire}, Pitch{p});
    };
    return {over(b.goPitch), over(b.noGoPitch)};
}

}  // namespace quorvil
