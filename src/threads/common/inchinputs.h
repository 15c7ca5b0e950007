// What the presses of the inch thread windows read: the mixed-fraction inch
// entry, each box a part of the size (an empty box is 0), with the box and
// note a size that cannot be used refuses at; the results taken over a wire
// box (tableOrKept reads the wire); and the boxes a press writes.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "threads/common/inchentry.h"

class QLineEdit;
class QWidget;

namespace quorvil {
class Inputs;
class WritePlan;
enum class Reading;
}  // namespace quorvil

namespace quorvil::inch {

// The nominal size of a thread (nominalSingle), which must lie above 0. Each
// box is read by its leading number (Inputs::leadingFraction: `1"` is 1), an
// empty one as 0. A part without a number, a numerator over an empty or zero
// denominator, a size beyond single precision (at the part that makes it so)
// and a size of 0 or less (at its first negative part, else the whole
// inches) refuse.
std::optional<float> readThreadSize(Inputs& in, QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator);

// Refuses a size of 0 or less (`size`, of the parts `f`): "须大于0" at its
// first negative part, else the whole inches; but a size that reads 0 from
// a part typed above 0 ("1e-50" inches, too small for single precision)
// is "数值过小" at that part, the whole, or else the numerator. True when
// the size lies above 0.
bool requirePositiveSize(Inputs& in, double size, MixedFraction f, QLineEdit* whole, QLineEdit* numerator,
                         QLineEdit* denominator);

// The box of the entry that `part` names.
QLineEdit* entryBox(EntryBox part, QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator);

// Of a size read by readThreadSize, the box that makes it large
// (oversizedPart): where a result too large to show comes from the size, the
// press refuses there.
QLineEdit* largeSizePart(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator);

// The boxes of an inch thread press's inputs (tooLargeInput); a press
// without wire or gauge tolerance boxes leaves those out.
struct PressBoxes {
    QLineEdit* whole;
    QLineEdit* numerator;
    QLineEdit* denominator;
    QLineEdit* threadsPerInch;
    QLineEdit* preferredWire = nullptr;
    QLineEdit* secondWire = nullptr;
    QLineEdit* goTolerance = nullptr;
    QLineEdit* noGoTolerance = nullptr;
};

// The box of `input`: of the size, the part that makes it large.
QLineEdit* boxOf(PressInput input, const PressBoxes& boxes);

// Threads per inch, read as the window reads the box (`reading`: the whole
// text one number, or its leading number: "8牙" is 8): a number ("请输入数字")
// above 0 ("须大于0") within the range of threadsPerInchSingle. Beyond it,
// a count too large ("数值过大": "1e99"), or one so near 0 that its pitch
// is beyond any number, too coarse for any thread ("螺距过大": "1e-50",
// and "1e-330", which reads as 0).
// Every inch window reads the box so, whatever precision it computes in, so
// that one entry is refused alike everywhere. The number as read, in double
// precision.
std::optional<double> readThreadsPerInch(Inputs& in, QLineEdit* box, Reading reading);
// The same held in single precision.
std::optional<float> readThreadsPerInchSingle(Inputs& in, QLineEdit* box, Reading reading);

// Stages `box` with an M value over the wire of `wireBox`, or "--" without
// one. An M value that is not finite refuses the press at the wire box.
void stageOverWire(Inputs& in, WritePlan& plan, QLineEdit* box, QLineEdit* wireBox, std::optional<double> m);

// Stages `to` with the text of a box the press keeps where its table has no
// row (a gauge tolerance copied beside an M value), or "--" while that box
// has no value.
void copyKept(WritePlan& plan, QLineEdit* to, const QLineEdit* from, const std::optional<double>& value);

// Every text box of `frames`, frames that hold results only: the boxes a
// press writes, which its refusal empties.
std::vector<QLineEdit*> boxesIn(std::initializer_list<const QWidget*> frames);

}  // namespace quorvil::inch
