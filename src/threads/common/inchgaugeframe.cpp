/*
 * Builds the gauge parameter frame of an inch thread window from one of two placement tables. It
 * then reads the frame's gauge tolerance boxes and writes a GaugeBlock into its boxes through a
 * WritePlan. The constructor walks kUnified or kAcme in order, creating labels and boxes, and
 * files each box in boxes_ under its Role. If any role is left out by a table, the program stops
 * at construction. readTolerances returns the GO and NO-GO pitch tolerances that stage later
 * copies beside the M values, so a caller reads them before staging.
 */
#include "threads/common/inchgaugeframe.h"

#include <QLineEdit>

#include <span>

#include "common/ui/controls.h"
#include "common/ui/formatbox.h"
#include "common/ui/labels.h"
#include "common/ui/linesketch.h"
#include "common/ui/refusal.h"
#include "common/ui/writeplan.h"
#include "threads/common/inchinputs.h"
#include "threads/common/plugsketch.h"

namespace quorvil::inch {

namespace {

using Role = GaugeFrame::Role;

// One control of the frame, in the order the frame makes them.
enum class Kind {
    Label,     // a text on one line
    Centred,   // a text centred in its place (the signs of the deviations)
    Wrapped,   // a text that may run over two lines
    Box,       // a result box in the role's pattern
    PlainBox,  // a box that shows the text written to it
};

// One placed control: its kind, its text or box name, and its rectangle.
struct Piece {
    Kind kind;
    const char* text;  // UTF-8; a box's name
    Tw at;
    // Read only for Box and PlainBox; labels keep this default unused.
    Role role = Role::GoMajor;  // boxes only
};

// clang-format off
constexpr Piece kUnified[] = {
    {Kind::Label, "螺通规", {2175, 195, 630, 225}},
    {Kind::Label, "螺止规", {2955, 195, 630, 225}},

    // GO end.
    {Kind::Label, "大径", {180, 450, 420, 225}},
    {Kind::Box, "A1", {180, 675, 885, 270}, Role::GoMajor},
    {Kind::Centred, "+", {1080, 525, 135, 225}},
    {Kind::Box, "A4", {1230, 495, 615, 270}, Role::GoMajorTolerance},
    {Kind::Label, "螺纹长度", {210, 1380, 780, 225}},
    {Kind::Box, "A2", {1140, 1350, 540, 270}, Role::GoLength},
    {Kind::Label, "中径", {600, 1965, 420, 225}},
    {Kind::Box, "A7", {1035, 1935, 915, 270}, Role::GoPitch},
    {Kind::Centred, "+", {1965, 1785, 150, 195}},
    {Kind::Centred, "0", {1965, 1965, 150, 195}},
    {Kind::Box, "A10", {2115, 1800, 615, 270}, Role::GoTolerance},
    {Kind::Wrapped, "优先三针M值", {285, 2220, 780, 420}},
    {Kind::Box, "w32", {1080, 2295, 915, 270}, Role::GoM},
    {Kind::Centred, "+", {2010, 2190, 150, 195}},
    {Kind::Centred, "0", {2010, 2370, 150, 195}},
    {Kind::PlainBox, "Text3", {2160, 2205, 615, 270}, Role::GoToleranceBesideM},
    {Kind::Wrapped, "磨损极限优先三针M值", {330, 2655, 1440, 420}},
    {Kind::Box, "Text10", {1800, 2700, 840, 270}, Role::GoWearM},
    {Kind::Label, "小径", {600, 3135, 420, 225}},
    {Kind::Box, "A11", {1035, 3105, 840, 270}, Role::GoMinor},

    // NO-GO end.
    {Kind::Label, "大径", {3960, 450, 420, 225}},
    {Kind::Box, "A5", {3780, 675, 780, 270}, Role::NoGoMajor},
    {Kind::Centred, "-", {4560, 840, 120, 225}},
    {Kind::Box, "A13", {4680, 810, 615, 270}, Role::NoGoMajorTolerance},
    {Kind::Label, "螺纹长度", {3690, 1350, 780, 225}},
    {Kind::Box, "A6", {4500, 1320, 735, 270}, Role::NoGoLength},
    {Kind::Label, "中径", {3645, 1920, 420, 225}},
    {Kind::Box, "A3", {4095, 1890, 870, 270}, Role::NoGoPitch},
    {Kind::Centred, "0", {5010, 1875, 150, 195}},
    {Kind::Centred, "-", {5010, 2055, 150, 195}},
    {Kind::Box, "A12", {5175, 1980, 615, 270}, Role::NoGoTolerance},
    {Kind::Wrapped, "优先三针M值", {3285, 2175, 780, 420}},
    {Kind::Box, "w33", {4095, 2250, 870, 270}, Role::NoGoM},
    {Kind::Centred, "0", {5010, 2325, 150, 195}},
    {Kind::Centred, "-", {5010, 2505, 150, 195}},
    {Kind::PlainBox, "Text7", {5175, 2430, 615, 270}, Role::NoGoToleranceBesideM},
    {Kind::Label, "磨损极限优先三针M值", {2955, 2775, 1845, 225}},
    {Kind::Box, "Text11", {4815, 2745, 840, 270}, Role::NoGoWearM},
    {Kind::Label, "小径", {3645, 3135, 420, 225}},
    {Kind::Box, "A8", {4095, 3105, 855, 270}, Role::NoGoMinor},
};

// Same roles as kUnified, with these differences: the GO major is a plain box, the signs are
// ordinary labels, and every label fits on one line. The box names also differ; here A3 is the GO
// pitch and A7 the NO-GO pitch, the reverse of kUnified.
constexpr Piece kAcme[] = {
    {Kind::Label, "螺通规", {2100, 165, 720, 255}},
    {Kind::Label, "螺止规", {2970, 165, 720, 255}},
    {Kind::Label, "单位:MM", {5220, 165, 900, 255}},

    // GO end. "大径" left of the major diameter's dimension line, between
    // its extension lines.
    {Kind::Label, "大径", {150, 420, 480, 255}},
    {Kind::PlainBox, "A1", {180, 675, 885, 285}, Role::GoMajor},
    {Kind::Label, "+", {1095, 525, 135, 255}},
    {Kind::Box, "A4", {1230, 495, 615, 285}, Role::GoMajorTolerance},
    {Kind::Label, "螺纹长度", {195, 1380, 780, 255}},
    {Kind::Box, "A2", {1140, 1350, 540, 285}, Role::GoLength},
    {Kind::Label, "中径", {480, 1965, 540, 255}},
    {Kind::Box, "A3", {1035, 1935, 915, 285}, Role::GoPitch},
    {Kind::Label, "+", {1980, 1830, 135, 255}},
    {Kind::Box, "A10", {2115, 1800, 615, 285}, Role::GoTolerance},
    {Kind::Label, "优先三针M值", {60, 2325, 1065, 255}},
    {Kind::Box, "Text3", {1140, 2295, 855, 285}, Role::GoM},
    {Kind::Label, "+", {2025, 2235, 135, 255}},
    {Kind::PlainBox, "Text6", {2160, 2205, 615, 285}, Role::GoToleranceBesideM},
    {Kind::Label, "磨损极限优先三针M值", {60, 2730, 1785, 255}},
    {Kind::Box, "Text10", {1860, 2700, 795, 285}, Role::GoWearM},
    {Kind::Label, "小径", {480, 3135, 540, 255}},
    {Kind::Box, "A11", {1035, 3105, 840, 285}, Role::GoMinor},

    // NO-GO end.
    {Kind::Label, "大径", {3900, 435, 480, 255}},
    {Kind::Box, "A5", {3780, 675, 780, 285}, Role::NoGoMajor},
    {Kind::Label, "-", {4590, 840, 105, 255}},
    {Kind::Box, "A13", {4680, 810, 615, 285}, Role::NoGoMajorTolerance},
    {Kind::Label, "螺纹长度", {3720, 1350, 780, 255}},
    {Kind::Box, "A6", {4500, 1320, 735, 285}, Role::NoGoLength},
    {Kind::Label, "中径", {3540, 1920, 540, 255}},
    {Kind::Box, "A7", {4095, 1890, 870, 285}, Role::NoGoPitch},
    {Kind::Label, "-", {5055, 2010, 105, 255}},
    {Kind::Box, "A12", {5175, 1980, 615, 285}, Role::NoGoTolerance},
    {Kind::Label, "优先三针M值", {3015, 2280, 1080, 255}},
    {Kind::Box, "Text9", {4095, 2250, 870, 285}, Role::NoGoM},
    {Kind::Label, "-", {5055, 2460, 105, 255}},
    {Kind::PlainBox, "Text8", {5175, 2430, 615, 285}, Role::NoGoToleranceBesideM},
    {Kind::Label, "磨损极限优先三针M值", {3015, 2775, 1800, 255}},
    {Kind::Box, "Text11", {4815, 2745, 840, 285}, Role::NoGoWearM},
    {Kind::Label, "小径", {3540, 3135, 540, 255}},
    {Kind::Box, "A8", {4095, 3105, 855, 285}, Role::NoGoMinor},
};
// clang-format on

// Gauge sizes in mm with three decimals, the thread lengths in whole mm.
Pattern patternOf(Role role) {
    // Every other role, M values and tolerances included, shows in mm at three decimals.
    return role == Role::GoLength || role == Role::NoGoLength ? Pattern::Fixed0 : kMmPattern;
}

}  // namespace

GaugeFrame::GaugeFrame(QWidget* parent, Layout layout, Tw geo) : CaptionFrame(QStringLiteral("螺纹规参数"), parent) {
    setObjectName(arrayName(QStringLiteral("Frame3"), 11));
    place(this, geo);
    // The unified window's caption takes the window's own font.
    if (layout == Layout::Unified) setCaptionFont(parent->font());
    // The sketch is drawn to the frame's height, so it scales with geo.
    new LineSketch(this, plugGaugeSketch(geo.height));

    const std::span<const Piece> pieces =
        layout == Layout::Unified ? std::span<const Piece>(kUnified) : std::span<const Piece>(kAcme);
    for (const Piece& p : pieces) {
        const QString text = QString::fromUtf8(p.text);
        switch (p.kind) {
        case Kind::Label: label(this, text, p.at); break;
        case Kind::Centred: centredLabel(this, text, p.at); break;
        case Kind::Wrapped: makeWrappedLabel(this, QString(), text, p.at); break;
        // The role's value is the index into boxes_, so a role placed twice keeps the later box.
        case Kind::Box: boxes_[std::size_t(p.role)] = makeFormatBox(this, text, patternOf(p.role), p.at); break;
        case Kind::PlainBox: boxes_[std::size_t(p.role)] = makeBox(this, text, p.at); break;
        }
    }
    // Every role must have a box before any write; a layout table that leaves one out stops the
    // program here, not at the first write.
    for (QLineEdit* b : boxes_)
        if (!b) qFatal("a gauge frame layout leaves a box out");
}

// Both ends are read against the same table value, one tolerance for the GO and NO-GO gauges
// alike.
GaugeFrame::Tolerances GaugeFrame::readTolerances(Inputs& in, WritePlan& plan, std::optional<double> tableMm) {
    const std::optional<double> go = tableOrKept(in, plan, box(Role::GoTolerance), tableMm);
    const std::optional<double> noGo = tableOrKept(in, plan, box(Role::NoGoTolerance), tableMm);
    return {go, noGo};
}

void GaugeFrame::stage(Inputs& in, WritePlan& plan, const GaugeBlock& g, QLineEdit* wireBox, const Tolerances& t) {
    // Both ends share the major tolerance and the minor diameter, so those values go to two boxes
    // each.
    plan.plain(box(Role::GoLength), g.goLength);
    plan.plain(box(Role::NoGoLength), g.noGoLength);
    plan.plain(box(Role::GoMajor), g.goMajor);
    plan.plain(box(Role::GoMajorTolerance), g.majorToleranceMm);
    plan.plain(box(Role::NoGoMajor), g.noGoMajor);
    plan.plain(box(Role::NoGoMajorTolerance), g.majorToleranceMm);
    plan.plain(box(Role::GoPitch), g.goPitch);
    plan.plain(box(Role::NoGoPitch), g.noGoPitch);
    plan.plain(box(Role::GoMinor), g.minor);
    plan.plain(box(Role::NoGoMinor), g.minor);
    // The four M values go through stageOverWire with the wire box, which decides what each shows
    // when the wire is missing or the value is infinite.
    stageOverWire(in, plan, box(Role::GoM), wireBox, g.goM);
    stageOverWire(in, plan, box(Role::NoGoM), wireBox, g.noGoM);
    stageOverWire(in, plan, box(Role::GoWearM), wireBox, g.goWearM);
    stageOverWire(in, plan, box(Role::NoGoWearM), wireBox, g.noGoWearM);
    // The gauge pitch tolerances beside the M values over the gauges.
    copyKept(plan, box(Role::GoToleranceBesideM), box(Role::GoTolerance), t.go);
    copyKept(plan, box(Role::NoGoToleranceBesideM), box(Role::NoGoTolerance), t.noGo);
}

}  // namespace quorvil::inch
