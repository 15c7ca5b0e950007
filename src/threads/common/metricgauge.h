// Basic sizes of a metric 60° internal thread and the sizes of its GO and
// NO-GO thread plug gauges, mm: the metric thread window and the metric tab
// of the non-standard thread window build the same gauges, and differ in
// the wear limits and the wires they show with them.
#pragma once

#include <optional>

#include "threads/common/gaugetolerance.h"

namespace quorvil {

// D2 = d - 0.64952 p.
double metricBasicPitchDiameter(double d, double p);
// D1 = d - 1.0825 p (the four-decimal factor, also the gauges' minor limit).
double metricBasicMinorDiameter(double d, double p);
// True when pitch p leaves diameter d a basic pitch diameter and a basic
// minor diameter above 0; a coarser pitch makes no thread (M1 x 3 would
// have a pitch diameter of -0.949).
bool metricPitchFits(double d, double p);

// Gauge sizes; each lower deviation goes with an upper deviation of 0.
// Without a gauge tolerance row every size is empty: there are no gauges,
// and the window shows "--" in every box of them.
struct MetricGaugeBlock {
    std::optional<double> goMajor;            // (d + Z) + T
    std::optional<double> goMajorLowerDev;    // -2T
    std::optional<double> goPitch;            // (D2 + Z) + T/2
    std::optional<double> goPitchLowerDev;    // -T
    std::optional<double> noGoMajor;          // ((TD2 + D2) + 3T/2) + 0.2 p
    std::optional<double> noGoMajorLowerDev;  // -2T
    std::optional<double> noGoPitch;          // (TD2 + D2) + T
    std::optional<double> noGoPitchLowerDev;  // -T
};

// For thread d x p whose pitch-diameter tolerance is td2, with the gauge
// tolerances g of td2's band (none when it lies in no band).
MetricGaugeBlock metricGaugeBlock(double d, double p, double td2, const std::optional<GaugeTolerance>& g);

// The three-wire M values (the metric constant form) over a wire at the GO
// and NO-GO pitch sizes; none without a wire or without gauges.
struct MetricGaugeMValues {
    std::optional<double> go;
    std::optional<double> noGo;
};
MetricGaugeMValues metricGaugeMValues(const MetricGaugeBlock& b, double p, std::optional<double> wire);

}  // namespace quorvil
