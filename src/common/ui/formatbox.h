// The self-formatting result box: whenever its text changes (a calculation
// writes it, a clear button empties it), it rewrites the text in its pattern
// when the text reads strictly as a number. The rewrite happens inside the
// write, so a calculation that reads the box back gets the rounded text.
//
// What the user types is left as typed while the box has the keyboard:
// formatting each key stroke would turn 2.5 into "2.000.5". The typed text is
// formatted when the user leaves the box or presses Enter, and before any
// calculation reads the box (the readers of boxio.h settle it), so a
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
    bool editing_ = false;  // the change under way is a key stroke
    bool typed_ = false;    // the text is the user's, not yet formatted
    // What the user typed before it was formatted, while the box shows the
    // formatting; null otherwise.
    QString typedText_;
};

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
