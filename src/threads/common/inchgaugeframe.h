// The thread plug gauge frame of the inch thread windows ("螺纹规参数"):
// the sketch of the double-ended gauge, the GO end's boxes on the left and
// the NO-GO end's on the right. Each end shows its major diameter with its
// tolerance, its thread length, its pitch diameter with the gauge pitch
// tolerance, the M value over the preferred wire with that tolerance beside
// it, the M value at its wear limit and its minor diameter.
//
// The unified and the ACME window carry the frame under the same control
// names; each places the boxes and texts a little differently (Layout), and
// the pitch diameter and M value boxes of the two ends have names of their
// own in each. The frame stages the gauge block (inch::gaugeBlock) into its
// boxes; the window computes the block.
#pragma once

#include <array>
#include <optional>

#include "common/ui/captionframe.h"
#include "common/ui/twips.h"
#include "threads/common/inchgauge.h"

class QLineEdit;

namespace quorvil {
class Inputs;
class WritePlan;
}  // namespace quorvil

namespace quorvil::inch {

class GaugeFrame : public CaptionFrame {
    Q_OBJECT

public:
    enum class Layout { Unified, Acme };
    // The boxes of the frame, GO end first, in their tab order.
    enum class Role {
        GoMajor,
        GoMajorTolerance,
        GoLength,
        GoPitch,
        GoTolerance,  // the gauge pitch tolerance, from a table
        GoM,
        GoToleranceBesideM,
        GoWearM,
        GoMinor,
        NoGoMajor,
        NoGoMajorTolerance,
        NoGoLength,
        NoGoPitch,
        NoGoTolerance,  // the gauge pitch tolerance, from a table
        NoGoM,
        NoGoToleranceBesideM,
        NoGoWearM,
        NoGoMinor,
    };
    static constexpr int kRoles = static_cast<int>(Role::NoGoMinor) + 1;

    // `geo` places the frame in the window; its height is the sketch's.
    GaugeFrame(QWidget* parent, Layout layout, Tw geo);

    QLineEdit* box(Role role) const { return boxes_[static_cast<std::size_t>(role)]; }

    // The gauge pitch tolerances of the two ends as the press takes them:
    // the table's value, or without a row what the user typed into the box
    // (tableOrKept). None while a box has no value.
    struct Tolerances {
        std::optional<double> go;
        std::optional<double> noGo;
    };
    Tolerances readTolerances(Inputs& in, WritePlan& plan, std::optional<double> tableMm);

    // Stages every other box: the gauge sizes of `g`, its M values over the
    // preferred wire of `wireBox` (an M value with no finite number refuses
    // the press there) and the gauge pitch tolerances beside them.
    void stage(Inputs& in, WritePlan& plan, const GaugeBlock& g, QLineEdit* wireBox, const Tolerances& t);

private:
    std::array<QLineEdit*, kRoles> boxes_{};
};

}  // namespace quorvil::inch
