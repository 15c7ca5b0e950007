// Reading numbers from box texts and writing them back, without any GUI.
//
// Every text the program reads or writes uses "." as the decimal point,
// whatever the user's locale says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/unitwords.h"

namespace quorvil {

// A blank is any character the GUI library takes for one: " ", a tab, the
// no-break blanks (U+00A0, U+202F) of pasted text, the full-width blank
// U+3000 of a Chinese input method (charclass.h). Every reader skips blanks
// at either end of a text.
//
// Every reader reads a text as the screen shows it: the characters that
// show nothing (CharClass::Invisible: a zero-width space, a byte-order mark,
// a direction mark, which pasted text brings) are dropped first, so
// "1\u200B000" is 1000 and "\uFEFF5" is 5.

// Strict reading: the whole text must be one number: optional blanks, an
// optional sign, digits with at most one "." (at least one digit), an
// optional exponent ("E" or "e", optional sign, digits), optional blanks.
// Only what this grammar accepts is converted, so "inf", "nan", "0x10" and
// texts that overflow to infinity give no number.
std::optional<double> readStrict(std::string_view text);

// Lenient reading: skip leading blanks and read the longest beginning that
// forms a number by the same grammar; no digit read gives 0. Never fails.
// A number too large for a double reads as +-infinity, here and in
// readLeadingNumber: a press refuses it first (leadingFault says TooLarge),
// and any other reader checks the value (finiteValue, toSingle).
// Neither looks past the number: leadingFault says whether what follows
// lets the number be taken ("1-1/2" and "10x1.5" read as 1 and 10 here).
double readLenient(std::string_view text);

// The number lenient reading finds at the beginning of the text, or no
// number when the text begins with none (where lenient reading gives 0).
// For windows that read leniently but must tell a typed 0 from no input.
std::optional<double> readLeadingNumber(std::string_view text);

// Why a text gives no number, for a press that must say why it cannot use
// a box. A number is never cut short: after the leading number come, at
// most, blanks and then a unit or words. The faults are looked for in the
// text's number part, its beginning up to the first letter after the
// leading number ("12" of "12mm", "1-1/2" whole). What follows a letter is
// a unit's ("5mm²", "7.85g/cm3"), unless what comes right after the number
// is read as part of it (Continued). Characters are told apart by their
// class (charclass.h), so every script's digits and blanks count. A number
// part without any sign of a number ("abc", "-", "M8") is NotANumber. When
// several faults apply, the first listed wins, for both readings alike.
enum class ReadFault {
    None,            // the text gives a number
    Empty,           // nothing but blanks
    NotANumber,      // letters, a lone sign or point; for strict reading,
                     // anything after the number ("12mm")
    OtherSigns,      // a digit other than ASCII (full-width "１２", another
                     // script's, a circled digit), or a full-width point,
                     // plus or minus, the minus sign U+2212 of pasted text
                     // ("−5"), or a dash typed for a minus ("–5"); after the
                     // number a minus or plus of any writing is no sign of
                     // the number's but goes on with it (Continued)
    ThousandsComma,  // commas that group thousands ("2,000", "1,000.5"):
                     // "," or "，", each with exactly three digits after
                     // it, one to three digits (not 0 first) before the first
    DecimalComma,    // any other "," "，", or a decimal sign of another
                     // writing: "。" (what a Chinese input method types for
                     // "."), the middle dot "·", the Arabic "٫": "1,5",
                     // "0,500", "1。5", "1·5", ",5", "5,"
    Fraction,        // a slash ("3/4", "3 /4", "1 1/2", "1-1/2", "1／2") or
                     // a fraction sign ("½", "1½")
    InnerBlank,      // anywhere in the text, a blank before a digit, or
                     // before "." and a digit ("1 000", "10 x 1.5", "5mm 2")
    Continued,       // what a user reads as part of the number, which
                     // reading would drop: a digit after the leading number
                     // ("1..5", "1.2.3", "1'000", "20°30", a raised "5²");
                     // right after it, a plus or minus sign of any writing,
                     // a dash, a point or an ellipsis ("5-", "5–", "1.5.",
                     // "1.5…"), an exponent begun and not finished ("1e",
                     // "1e-", "1ee3"), a letter that stands for a digit,
                     // whatever follows it ("1O", "1OO", "1Omm", "1ＯＯ",
                     // "1l"), a single letter that names no unit ("8M",
                     // "1k", "2x"), a letter and a digit ("1O0", "10x1.5");
                     // after blanks, a sign or a single letter that names
                     // no unit and ends the text ("5 -", "8 M"); a
                     // direction override or isolate before the digits
    WrongUnit,       // after the number, a unit of another size or kind
                     // than the box's own, however it is written, or a
                     // unit's letters that go on (leadingFault only: "2.5mm"
                     // and "4分" in an inch box, "20°", "5ｃｍ", "100cms" and
                     // "5mmx" in a millimetre box, "5%" anywhere, any unit
                     // in a count; unitwords.h)
    TooLarge,        // a number beyond the double range ("1e400")
};

// The fault of strict reading: None exactly when readStrict gives a number.
// The faults of leadingFault come first, so that a strict box names a fault
// as a lenient box does ("3/4" is a fraction in both); after them, anything
// after the number is NotANumber.
ReadFault strictFault(std::string_view text);
// The fault of reading the leading number of a box that asks for `unit`:
// None exactly when readLeadingNumber gives a finite number that nothing a
// user reads as part of it follows, and no unit but the box's own. The
// box's unit ("3.5mm", "3.5 mm" in a millimetre box, `5"` in an inch box,
// "6tpi"), words that name no unit ("12abc"), and blanks at either end are
// no fault.
ReadFault leadingFault(std::string_view text, Unit unit);

// True when the number the text begins with (after blanks) has a digit
// other than 0 before its exponent and no minus sign: the user typed a
// number above 0, though it may read as 0 ("1e-330", beyond the double
// range) or be held as 0 ("1e-50" in single precision, "0.0004" shown with
// three decimals). Such a number is too small, not 0.
bool typedAboveZero(std::string_view text);
// The same of a number typed other than 0, either sign ("-1e-330" too).
bool typedNonZero(std::string_view text);

// True when the text holds a sign of a number anywhere (a digit of any
// script or size, a fraction): of a text that is NotANumber, whether it is
// words alone ("abc") or a number the reader cannot find ("M8", "Φ20").
bool holdsDigit(std::string_view text);

// The value, when it is finite: a result that is not finite is never shown.
std::optional<double> finiteValue(double v);

// From this magnitude on a result is not shown: plain text would take the
// exponent form, which no box has room for and no machinist reads, so a
// press refuses such a result ("数值过大") as one that is not finite.
constexpr double kLargestShown = 1e15;
// True for a finite value below kLargestShown in magnitude.
bool showable(double v);

// The value in single precision, for the calculations that hold their
// numbers in single precision; no value when it is not finite or lies beyond
// the single range (narrowing such a value is undefined behaviour).
std::optional<float> toSingle(double v);

// Narrows the values of a calculation that holds its numbers in single
// precision, one by one (toSingle), and remembers whether one did not fit;
// 0 stands in for such a value, and the calculation then gives no result.
class SingleValues {
public:
    float operator()(double v) {
        const std::optional<float> f = toSingle(v);
        if (!f) fit_ = false;
        return f.value_or(0.0f);
    }
    // Whether every value so far fitted.
    bool fit() const { return fit_; }

private:
    bool fit_ = true;
};

// Plain number text: at most 15 significant digits (7 for a single-precision
// value), "-" before a negative value, "0" before the point below 1, no
// trailing zeros, no point for a whole number. Magnitudes of 1E+15 and above
// or below 1E-05 use the exponent form ("1.5E+20", "2E-07").
// A value that is not finite gives the empty text; never write one.
std::string plainText(double v);
std::string plainTextSingle(float v);

// Sign-blank number text: as plain text, but a non-negative value begins with
// one blank and a magnitude below 1 has no "0" before the point
// (" 25.4", " 0", " .254", "-.5").
std::string signedText(double v);
std::string signedTextSingle(float v);

// The six patterns of the self-formatting box.
enum class Pattern {
    Fixed3,  // "0.000"
    Fixed4,  // "0.0000"
    Fixed2,  // "0.00"
    Fixed1,  // "0.0"
    Fixed0,  // "0"
    Hash3,   // "#.000": no digit before the point when the whole part is 0
};

// The value in the pattern. The value's decimal text (15 significant digits)
// is rounded to the pattern's decimals, halves away from zero, so 2.0625
// shows 2.063 although the binary value lies below the half. A value that
// rounds to zero shows no "-". A value that is not finite gives "".
std::string formatPattern(double v, Pattern p);

// The number of a text in the pattern, when the text reads strictly as a
// number; no text otherwise.
std::optional<std::string> formatted(std::string_view text, Pattern p);

// The number a self-formatting box shows for `v`, as a later step that reads
// the box back gets it: the value in the pattern (formatPattern), read as a
// number. A value written as plain text shows the same, since its 15 digits
// are the ones the pattern rounds. Calculations whose results depend on that
// rounding compute with this. A value that is not finite shows no number; it
// is returned as it is (and one that rounds beyond the double range gives
// infinity), so that nothing computed from it is finite either.
double shownAs(double v, Pattern p);
// The same for a single-precision value written as its 7-digit plain text
// (plainTextSingle): the pattern rounds those 7 digits, not the binary value.
double shownAsSingle(float v, Pattern p);

// The number a box that is not self-formatting shows for `v` written as
// plain text (plainText), read back: the value's 15 significant digits. A
// value that is not finite is returned as it is, as by shownAs.
double shownPlain(double v);
// The same for a single-precision value written as its 7 digits
// (plainTextSingle).
double shownPlainSingle(float v);

}  // namespace quorvil
