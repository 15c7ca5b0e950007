/*
 * Builds the bolt design window for a cylinder cover and sizes its bolts two ways from the same
 * pressure, bore and bolt count. The constructor lays out a cylinder sketch, the shared inputs, a
 * static frame that answers in m4 and a fatigue frame that answers in m10, and ties each button to
 * its click handler. Command1_Click reads the stiffness and preload factors and the yield strength
 * and passes the working load to staticMinorDiameter. Command2_Click reads the stiffness factor
 * and the three fatigue inputs and passes the same load to fatigueMinorDiameter. Each handler
 * reads every input afresh, so neither depends on the other having run.
 */
#include "workshop/Form13.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/fonts.h"
#include "common/ui/formatbox.h"
#include "common/ui/keyboard.h"
#include "common/ui/linesketch.h"
#include "common/ui/refusal.h"
#include "workshop/bolt.h"
#include "workshop/cylindersketch.h"

using namespace quorvil;

Form13::Form13() : ToolWindow(QStringLiteral("Form13"), QStringLiteral("4.螺栓设计及计算"), 10620, 9420) {
    CaptionFrame* sketch =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("气缸简图"), {120, 120, 3300, 2700});
    // The cylinder drawing fills the sketch frame. The O-ring and gasket captions after it are
    // laid over the drawing at the positions given by the named constants, not by literal numbers.
    new LineSketch(sketch, cylinderSketch());
    makeLabel(sketch, arrayName(QStringLiteral("Label1"), 10), QStringLiteral("\"O\"形圈"),
              {kORingLabelLeft, kORingLabelTop, 780, kSketchLabelHeight});
    makeLabel(sketch, arrayName(QStringLiteral("Label1"), 9), QStringLiteral("密封垫片"),
              {kGasketLabelLeft, kGasketLabelTop, 900, kSketchLabelHeight});

    // The Label1 indices only name the labels and do not follow the order on screen; 4, 8, 11 and
    // 12 are the notes at the foot of the window.
    makeLabel(this, arrayName(QStringLiteral("Label1"), 0), QStringLiteral("输入气缸工作压力:"),
              {3600, 443, 1740, 255});
    // Each input box sits at x 5340, with its caption at x 3600 and its unit at x 6360. Rows step
    // by 480 (420, 900, 1380), and each caption sits 23 below its box top so the text lines up.
    m1 = makeBox(this, QStringLiteral("m1"), {5340, 420, 960, 300});
    makeLabel(this, arrayName(QStringLiteral("Label1"), 1), QStringLiteral("MPa"), {6360, 443, 480, 255});
    makeLabel(this, arrayName(QStringLiteral("Label1"), 2), QStringLiteral("输入气缸内径:"), {3600, 923, 1740, 255});
    m2 = makeBox(this, QStringLiteral("m2"), {5340, 900, 960, 300});
    makeLabel(this, arrayName(QStringLiteral("Label1"), 3), QStringLiteral("MM"), {6360, 923, 480, 255});
    makeLabel(this, arrayName(QStringLiteral("Label1"), 5), QStringLiteral("输入螺栓数目:"), {3600, 1403, 1740, 255});
    m3 = makeBox(this, QStringLiteral("m3"), {5340, 1380, 960, 300});
    // The static button shares the bolt-count row: it spans y 1335 to 1725, around the box at
    // 1380, rather than having a row of its own.
    auto* calculateStatic =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("计算静载荷螺栓小径"), {6480, 1335, 2280, 390});

    CaptionFrame* staticResult =
        makeFrame(this, QStringLiteral("Frame6"), QStringLiteral("显示螺栓小径"), {7680, 120, 2820, 1020});
    makeLabel(staticResult, arrayName(QStringLiteral("Label1"), 7), QStringLiteral("d1≥"), {300, 443, 420, 255});
    // The result boxes show two decimals. Neither handler reads them back; each only writes its
    // answer there.
    m4 = makeFormatBox(staticResult, QStringLiteral("m4"), Pattern::Fixed2, {780, 420, 1500, 300});

    CaptionFrame* yield =
        makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("输入螺栓材料屈服强度MPa"), {3600, 1920, 6900, 900});
    makeNote(yield,
             designBlanks(24, font()) + QStringLiteral("如:10号钢/屈服强度210MPa..Q235/240..35/320..45/360..40Cr/650"),
             {120, 420, 6660, 465}, arrayName(QStringLiteral("Label1"), 17));
    // The box stands in the blanks that open the label's first line; the
    // second line starts below the box.
    m5 = makeBox(yield, QStringLiteral("m5"), {120, 300, 1200, 300});

    CaptionFrame* stiffness =
        makeFrame(this, QStringLiteral("Frame4"), QStringLiteral("输入相对刚性系数(Kc)"), {120, 2940, 10380, 1080});
    makeNote(stiffness,
             designBlanks(14, font()) +
                 QStringLiteral("1.钢板联接+金属密封垫(或无密封垫)/相对刚性系数Kc=0.3..2.钢板联接+皮革密封垫/"
                                "相对刚性系数Kc=0.7..3.钢板联接+铜皮密封垫(或石棉密封垫)/"
                                "相对刚性系数Kc=0.8..4.钢板联接+橡胶密封垫/相对刚性系数Kc=0.9"),
             {120, 420, 10140, 600}, arrayName(QStringLiteral("Label1"), 15));
    // This uses the same device as the yield frame: fourteen leading blanks leave room on the
    // note's first line for m6, which is 720 wide against m5's 1200.
    m6 = makeBox(stiffness, QStringLiteral("m6"), {120, 300, 720, 300});

    CaptionFrame* preload =
        makeFrame(this, QStringLiteral("Frame5"), QStringLiteral("输入预紧系数(Ko)"), {120, 4140, 10380, 960});
    // m7 ends at x 840 and the note starts at x 960, beside the box, so this note needs no leading
    // blanks.
    m7 = makeBox(preload, QStringLiteral("m7"), {120, 300, 720, 300});
    makeNote(preload,
             QStringLiteral("要求紧固,静载荷/"
                            "预紧系数Ko=1.6..要求紧固.变载荷Ko=3..要求紧密.软垫联接Ko=2..要求紧密.金属平垫联接Ko=4.."
                            "要求紧密.金属成型垫联接Ko=3"),
             {960, 330, 9300, 540}, arrayName(QStringLiteral("Label1"), 20));

    CaptionFrame* fatigue = makeFrame(this, QStringLiteral("Frame8"),
                                      QStringLiteral("变载荷(脉动变化)还要通过疲劳校核"), {120, 5220, 10380, 2880});
    CaptionFrame* size =
        makeFrame(fatigue, QStringLiteral("Frame11"), QStringLiteral("输入尺寸系数"), {120, 300, 2400, 2010});
    m8 = makeBox(size, QStringLiteral("m8"), {120, 330, 900, 300});
    makeNote(
        size,
        QStringLiteral(
            "螺栓直径12/尺寸系数1.0.  24/0.75. 36/0.65. 48/0.58.. 60/0.5.如螺栓直径不在上面,用插入法选取尺寸系数."),
        {120, 720, 2190, 1230}, arrayName(QStringLiteral("Label1"), 6));
    CaptionFrame* concentration =
        makeFrame(fatigue, QStringLiteral("Frame7"), QStringLiteral("输入有效应力集中系数"), {2640, 300, 3750, 2010});
    m9 = makeBox(concentration, QStringLiteral("m9"), {120, 330, 900, 300});
    makeNote(concentration,
             QStringLiteral("抗拉强度400MPa/应力集中系数3.. 600/3.9 "
                            ".800/4.8..1000/5.2.如抗拉强度不在上面,用插入法选取有效应力集中系数.注:10号钢/"
                            "抗拉强度340MPa..Q235/410..35/540..45/610..40Cr/750"),
             {120, 720, 3540, 1230}, arrayName(QStringLiteral("Label1"), 16));
    CaptionFrame* strength = makeFrame(fatigue, QStringLiteral("Frame2"), QStringLiteral("输入螺栓材料拉压疲劳强度"),
                                       {6510, 300, 3750, 2010});
    // M11 holds the tension-compression fatigue strength, and only Command2_Click reads it.
    M11 = makeBox(strength, QStringLiteral("M11"), {120, 330, 900, 300});
    makeLabel(strength, arrayName(QStringLiteral("Label1"), 21), QStringLiteral("MPa"), {1080, 353, 480, 255});
    makeNote(strength,
             QStringLiteral(" ") + QStringLiteral("如:10号钢/拉压疲劳强度130MPa..Q235/140..35/200..45/230..40Cr/290"),
             {120, 720, 3540, 1230}, arrayName(QStringLiteral("Label1"), 22));
    makeLabel(fatigue, arrayName(QStringLiteral("Label1"), 14), QStringLiteral("显示螺栓小径:"),
              {240, 2468, 1500, 255});
    makeLabel(fatigue, arrayName(QStringLiteral("Label1"), 13), QStringLiteral("d1≥"), {1740, 2468, 420, 255});
    m10 = makeFormatBox(fatigue, QStringLiteral("m10"), Pattern::Fixed2, {2220, 2445, 1500, 300});
    auto* calculateFatigue =
        makeButton(fatigue, QStringLiteral("Command2"), QStringLiteral("计算变载荷螺栓小径"), {3960, 2400, 2280, 390});

    makeLabel(this, arrayName(QStringLiteral("Label1"), 4), QStringLiteral("注:1.1兆帕(MPa)=1牛顿每平方毫米(N/mm2)."),
              {120, 8220, 10380, 255});
    makeLabel(this, arrayName(QStringLiteral("Label1"), 8),
              QStringLiteral("2.取材料许用安全系数n=3.取应力幅安全系数Na=3."), {120, 8490, 10380, 255});
    makeNote(this,
             QStringLiteral("3.预紧系数(Ko)的选择:有\"O\"形圈无密封垫片的按\"要求紧固\"选择;"
                            "无\"O\"形圈仅依靠密封垫片进行密封的按\"要求紧密\"选择."),
             {120, 8790, 10380, 255}, arrayName(QStringLiteral("Label1"), 11));
    makeLabel(this, arrayName(QStringLiteral("Label1"), 12),
              QStringLiteral("4.如是变载还要通过疲劳校核.取两种螺栓小径最大值."), {120, 9030, 10380, 255});

    // Passing this as the context ties each connection's life to the window.
    connect(calculateStatic, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(calculateFatigue, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Enter calculates with the box being typed in: the static way where it
    // reads the box (the bore, pressure and bolt count too), the fatigue way
    // for the fatigue inputs.
    enterPresses(calculateStatic, {m1, m2, m3, m5, m6, m7});
    enterPresses(calculateFatigue, {m8, m9, M11});
    // Tab: what the static way reads (the strength and the two factors
    // below it too), its button, its diameter; then the fatigue frame's
    // inputs, its button, its diameter.
    tabOrder({m1, m2, m3, m5, m6, m7, calculateStatic, m4, m8, m9, M11, calculateFatigue, m10});
}

// Pressure, bore, strengths and coefficients are all above 0: a zero
// divides by zero or gives no bolt, a negative value takes the root of a
// negative number or answers a question nobody asked. Bolts are counted:
// 2.5 bolts share no load. A result too large to show is refused at the
// largest number typed.

namespace {

// An empty or unreadable box gives no value through number(). A value that is not a positive whole
// number is refused with the whole-count note. For example, 6 passes as 6.0; 2.5 fails because
// floor gives 2; 0 and -4 fail the test for above 0.
std::optional<double> boltCount(Inputs& in, QLineEdit* box) {
    const std::optional<double> z = in.number(box);
    if (z && !in.require(*z > 0 && *z == std::floor(*z), box, notes::wholeCount())) return std::nullopt;
    return z;
}

}  // namespace

// m4 is the box this click answers in. It is handed both to Inputs and to showResult.
void Form13::Command1_Click() {
    Inputs in({m4});
    // The bore is read before the pressure, though the pressure is the first box on screen. All
    // six reads run before the single ok() test below.
    const auto bore = in.positive(m2), pressure = in.positive(m1), bolts = boltCount(in, m3);
    const auto stiffness = in.positive(m6), preloadFactor = in.positive(m7), yieldStrength = in.positive(m5);
    // Every optional below is dereferenced without its own check, so this return must be taken
    // whenever any read above gave no value.
    if (!in.ok()) return;
    // The load comes from the pressure, bore and bolt count. When it has no value, showResult is
    // handed no value in place of a diameter.
    const auto load = boltWorkingLoad(*pressure, *bore, *bolts);
    showResult(in, m4, load ? staticMinorDiameter(*load, *stiffness, *preloadFactor, *yieldStrength) : std::nullopt);
}

// The fatigue way reads the shared pressure, bore and count, the stiffness factor Kc from the
// frame above, and the three fatigue inputs. It reads neither the yield strength nor the preload
// factor.
void Form13::Command2_Click() {
    Inputs in({m10});
    const auto bore = in.positive(m2), pressure = in.positive(m1), bolts = boltCount(in, m3);
    const auto concentration = in.positive(m9), sizeFactor = in.positive(m8), fatigueStrength = in.positive(M11);
    // m6 lies outside the fatigue frame, so Enter in it presses the static button, yet its value
    // also feeds this calculation.
    const auto stiffness = in.positive(m6);
    if (!in.ok()) return;
    const auto load = boltWorkingLoad(*pressure, *bore, *bolts);
    showResult(
        in, m10,
        load ? fatigueMinorDiameter(*load, *stiffness, *concentration, *sizeFactor, *fatigueStrength) : std::nullopt);
}
