// The self-formatting result box: whenever the program writes it (showText
// in boxio.h, and so every WritePlan), it rewrites the text in its pattern
// when the text reads strictly as a number. The rewrite happens inside the
// write, so a calculation that reads the box back gets the rounded text.
//
// Every other change is the user's: key strokes, a paste, an undo, an input
// method's commit, and a text set through the accessibility interface (a
// screen reader, voice input), which reaches the box as a plain setText and
// so cannot be told from a write by its signals; the program's writes are
// told apart instead. What the user enters is left as entered: formatting
// each key stroke would turn 2.5 into "2.000.5", and a screen reader's
// "0.0004" would become ".000" before any press could say it is too small.
// It is formatted when the user leaves the box or presses Enter, and before
// any calculation reads the box (the readers of boxio.h settle it), so a
// calculation always sees, and uses, the formatted number. Formatting does
// not change whose text it is: a number the user typed stays the user's
// (holdsUsersText in boxio.h) once formatted.
//
// The formatting is for a number a press can use. The box remembers what
// the user typed until a press takes it: a press that refuses shows the
// user's text again as typed ("1e99", not its hundred digits), so the user
// sees what to mend (restoreTyping).
#pragma once

#include "common/ui/textbox.h"

#include "common/numtext.h"

namespace quorvil {

class FormatBox : public TextBox {
    Q_OBJECT

public:
    FormatBox(Pattern pattern, QWidget* parent);
    Pattern pattern() const { return pattern_; }
    // A new pattern for the next change; the text shown stays as it is.
    void setPattern(Pattern pattern) { pattern_ = pattern; }

    // A write of the program: the text, formatted at once.
    void write(const QString& text);
    // Formats the text the user has typed, if any waits.
    void settle();
    // Shows again, unformatted, what the user typed before settle() formatted
    // it, while the box still shows that formatting; it is then formatted
    // anew when read or left.
    void restoreTyping();
    // The formatted number stands: a press took it. restoreTyping() then
    // leaves it.
    void acceptTyping() { typedText_ = QString(); }
    // What the user typed, while the box shows it formatted for a press
    // (what restoreTyping() would show again); otherwise the text shown.
    QString typedText() const { return typedText_.isNull() ? text() : typedText_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reformatText();
    Pattern pattern_;
    bool writing_ = false;     // the change under way is a write (write())
    bool formatting_ = false;  // the change under way is the box's own rewrite
    bool typed_ = false;       // the text is the user's, not yet formatted
    // What the user typed before it was formatted, while the box shows the
    // formatting; null otherwise.
    QString typedText_;
};

// What a self-formatting box of `pattern` shows for `text`: a number in the
// pattern (formatted()); any other text as it is, to the character.
QString inPattern(const QString& text, Pattern pattern);

// Sets a box's text as the program writes it: a self-formatting box formats
// it at once (FormatBox::write), any other box shows it as it is.
void writeText(QLineEdit* box, const QString& text);
// Settles a self-formatting box (see FormatBox::settle); any other box is
// left alone. Reading a box settles it first, as leaving it would.
void settleTyping(const QLineEdit* box);
// FormatBox::restoreTyping and acceptTyping of a self-formatting box; any
// other box holds what was typed anyway.
void restoreTyping(QLineEdit* box);
void acceptTyping(QLineEdit* box);
// What the user typed into a box: FormatBox::typedText of a self-formatting
// box, any other box's text.
QString typedText(const QLineEdit* box);

}  // namespace quorvil
