// A press that cannot use what is typed refuses: it empties its own result
// boxes, so that no answer stands beside an input it does not belong to,
// gives the offending box the keyboard with its whole text selected, and
// shows a short note beside it that names what is wanted (note.h, in the
// words of notetexts.h).
//
//     Inputs in({w11, w12, w13});       // the boxes this press writes
//     const auto d = in.positive(w1);   // "请输入数字" for "", "abc";
//                                       // "小数点请用英文句点" for "1,5"
//     const auto P = in.positive(w2);   // also "须大于0" for 0 or less,
//                                       // "数值过小" for 1e-330
//     if (!in.ok()) return;             // refused: w11..w13 are empty
//     WritePlan plan(in);               // writes only those boxes
//     ...
//     in.commit(plan);                  // or "数值过大" at the largest
//                                       // number read, w11..w13 empty
//
// A reader gives no value only when the press is refused (positiveOrEmpty
// also for an empty box), so after `if (!in.ok()) return;` every value read
// is there.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "common/ui/note.h"
#include "common/ui/notetexts.h"
#include "common/unitwords.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace quorvil {
class WritePlan;
}

namespace quorvil {

// The three parts of a mixed fraction, as a compound entry reads them.
struct FractionParts {
    double whole;
    double numerator;
    double denominator;
};

// How a press holds what is typed. A single-precision press (the weights,
// the spring) refuses a number beyond the single range ("数值过大"), and
// every value read is the one held, rounded to single precision.
enum class Held { Double, Single };

// How a box is read: the whole text one number, or its leading number.
enum class Reading { Strict, Lenient };

// The inputs of one press, read in the order the press uses them. The first
// that cannot be used refuses the press; later faults are not shown over it.
class Inputs {
public:
    // `results`: every box the press writes. A refusal empties them, but for
    // a box that holds what the user typed into it since the program last
    // wrote it (a wire or a tolerance the press reads where its table has no
    // row): the user's own typing stays. Nothing computed was shown, so the
    // boxes are blank, not "--". Every box the press read, and a result box
    // the user typed into, shows what the user typed as typed, though a
    // self-formatting box formatted it for the press (restoreTyping).
    explicit Inputs(std::vector<QLineEdit*> results, Held held = Held::Double);
    Inputs(const Inputs&) = delete;
    Inputs& operator=(const Inputs&) = delete;

    // True when the press writes `box`.
    bool writes(const QLineEdit* box) const;

    // The whole text one number (strict reading).
    std::optional<double> number(QLineEdit* box);
    // A number above 0: a pitch, a module, threads per inch, a density
    // (requirePositive; `tooSmall` as there).
    std::optional<double> positive(QLineEdit* box, const QString& tooSmall = notes::tooSmall());
    // A number other than 0, where a negative number is computed with as
    // typed but 0 divides: an angle, a count (requireNonZero).
    std::optional<double> nonZero(QLineEdit* box);
    // A part of a compound entry (whole inches, minutes, seconds): an empty
    // box counts as 0, anything else must be a number.
    std::optional<double> part(QLineEdit* box);
    // The leading number of a box its window reads leniently, a box that
    // asks for `unit` ("12mm" gives 12 in a millimetre box); no number, a
    // number too large, what a user reads as part of the number, and a unit
    // of another size or kind refuse (leadingFault): a comma ("1,5",
    // "2,000"), digits in other signs ("１２", "−5"), a fraction ("3/4",
    // "1-1/2", "1½"), a blank inside it ("1 000") or more digits after it
    // ("1..5"), which lenient reading would cut short; "5cm" or "20°" in a
    // millimetre box ("单位不符").
    std::optional<double> leading(QLineEdit* box, Unit unit);
    // The same, above 0 (a density, a width across flats: requirePositive)
    // or other than 0 (a divisor that may be negative: "不能为0").
    std::optional<double> leadingPositive(QLineEdit* box, Unit unit, const QString& tooSmall = notes::tooSmall());
    std::optional<double> leadingNonZero(QLineEdit* box, Unit unit);
    // A dimension a part may leave out: an empty box counts as 0, any other
    // text is read as leading() reads it.
    std::optional<double> leadingOrZero(QLineEdit* box, Unit unit);
    // A box a press reads only where its table gives no value, and which
    // the user may leave empty (a wire, a gauge tolerance): an empty box
    // gives no value and refuses nothing; any other text must be a number,
    // and above 0 (positive()): a size, which no part has of 0 or less.
    std::optional<double> positiveOrEmpty(QLineEdit* box);
    // The same of an editable combo box's text; it refuses at the combo box.
    std::optional<double> leading(QComboBox* combo, Unit unit);
    std::optional<double> leadingPositive(QComboBox* combo, Unit unit);
    std::optional<double> leadingNonZero(QComboBox* combo, Unit unit);
    // A mixed fraction, each box a part read strictly (part()); a negative
    // numerator or denominator refuses at its box ("不能为负"), a numerator
    // other than 0 over an empty or zero denominator at the denominator. A
    // negative whole gives the fraction its sign (numerator < 0): -1 and 1/2
    // is -1 1/2, and so does a whole of -0: -0 and 3/4 is -3/4. A fraction
    // typed into the whole box ("3/4", "1 3/4") is told to go into the two
    // fraction boxes ("分数请填右侧框").
    std::optional<FractionParts> fraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator);
    // The same of an entry its window reads leniently: each part an empty
    // box (0) or read as leadingOrZero() reads it, so `1"` and "1in" in the
    // whole box are 1. The whole inches and the denominator, which the
    // entry's unit follows (3/4"), read inches; the numerator is a count.
    std::optional<FractionParts> leadingFraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator);

    // Refuses at `control` unless `good`; returns `good`.
    bool require(bool good, QWidget* control, const QString& note);
    // Refuses at `control` unless `v`, a value read from it, lies above 0;
    // returns whether it does. Where the user typed a number above 0 there
    // (typedAboveZero) that reads or is held as 0 (1e-330; 1e-50 held in
    // single precision; 0.0004 in a box that shows three decimals), the
    // number is too small to hold: "数值过小", or `tooSmall` where the box
    // says better what is wrong. Otherwise (0, -1, -1e-330) "须大于0".
    bool requirePositive(double v, QWidget* control, const QString& tooSmall = notes::tooSmall());
    // The same of a value that may be negative but not 0: "不能为0", or
    // "数值过小" where the user typed a number other than 0 there that reads
    // or is held as 0 (typedNonZero: 1e-330, -1e-330).
    bool requireNonZero(double v, QWidget* control);
    // Refuses at `control`, unless an earlier input already refused.
    void refuse(QWidget* control, const QString& note);

    // True while every input read so far can be used.
    bool ok() const { return ok_; }

    // The control of the largest number read so far, in magnitude (the
    // first of equal ones), as held: where a result too large to show comes
    // from. nullptr before any number.
    QWidget* largest() const { return largest_; }
    // Refuses the press at largest() with "数值过大".
    void refuseTooLarge();
    // Writes `plan`, the press's plan; where a result cannot be shown (not
    // finite, too large), writes nothing and refuses with "数值过大" at
    // `blame`, the input the calculation names as making it so, or else at
    // largest(). The one way a press ends. True when written: then the
    // press took what it read, formatting and all (acceptTyping). `note`
    // replaces "数值过大" where the blamed input says better what is wrong
    // (a count of threads so small that its pitch is too coarse).
    bool commit(WritePlan& plan, QWidget* blame = nullptr, const QString& note = notes::tooLarge());

private:
    // Reads `text`: without a unit strictly, the whole text one number; with
    // one by its leading number, of a box that asks for `unit`. A fault
    // refuses at `control`, a fraction with `fractionNote` where the box
    // says better where it belongs.
    std::optional<double> read(const QString& text, QWidget* control,
                               const QString& fractionNote = notes::decimalFraction());
    std::optional<double> read(const QString& text, QWidget* control, Unit unit,
                               const QString& fractionNote = notes::decimalFraction());
    // What a read of `control` found: `number`, held, where `fault` is None;
    // else the fault refuses, a fraction with `fractionNote`.
    std::optional<double> take(QWidget* control, ReadFault fault, std::optional<double> number,
                               const QString& fractionNote);
    // `v`, a value read from `control`, where it lies above 0
    // (requirePositive) or is other than 0 (requireNonZero); else refused.
    std::optional<double> aboveZero(std::optional<double> v, QWidget* control,
                                    const QString& tooSmall = notes::tooSmall());
    std::optional<double> notZero(std::optional<double> v, QWidget* control);
    // A box that counts as 0 when empty (part(), leadingOrZero()); any other
    // text is read as read() reads it, strictly without a unit.
    std::optional<double> orZero(QLineEdit* box, const QString& fractionNote = notes::decimalFraction());
    std::optional<double> orZero(QLineEdit* box, Unit unit, const QString& fractionNote = notes::decimalFraction());
    // A mixed fraction, its parts read strictly or by their leading number.
    std::optional<FractionParts> mixedFraction(QLineEdit* whole, QLineEdit* numerator, QLineEdit* denominator,
                                               Reading reading);
    // The value as the press holds it (refused beyond the single range),
    // remembered for largest().
    std::optional<double> hold(QWidget* control, double v);

    std::vector<QLineEdit*> results_;
    // Every box read, in order: a refusal shows what the user typed there
    // as typed.
    std::vector<QLineEdit*> read_;
    Held held_;
    bool ok_ = true;
    QWidget* largest_ = nullptr;
    double largestMagnitude_ = -1;
};

// The one result of a press that shows a single number: `result` written
// plainly into `box`, which the press names as its result. No result (one
// that is not finite) or one too large to show refuses as Inputs::commit
// does, at the largest number read.
void showResult(Inputs& in, QLineEdit* box, std::optional<double> result);

// A box filled from a table that the user may also type into (a wire, a
// gauge tolerance, a gauge length): the row's value staged into it. Without
// a row, a number the user typed there since the program last wrote the box
// is read (empty is no value, anything else must be a number above 0:
// Inputs::positiveOrEmpty); otherwise the box shows "--", since what it holds
// belongs to an earlier press. The value as the box will show it.
std::optional<double> tableOrKept(Inputs& in, WritePlan& plan, QLineEdit* box, std::optional<double> row);
// The same of a box that only shows its table's text: the row's text, or
// the user's own typing, or "--". True when the box then holds a value.
bool tableTextOrKept(WritePlan& plan, QLineEdit* box, const std::optional<QString>& row);

}  // namespace quorvil
