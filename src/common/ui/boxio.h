// Reading and writing numbers in text boxes, by the rules of numtext.h.
#pragma once

#include <optional>

class QComboBox;
class QLineEdit;
class QString;

namespace quorvil {

// A box's text as a calculation reads it: what the user typed into a
// self-formatting box is formatted first, as leaving the box would.
QString boxText(const QLineEdit* box);
// True when the box's text (boxText) holds nothing to read: it is empty, or
// holds only blanks and characters that show nothing (a zero-width space, a
// byte-order mark), which every reader drops first; strictFault says Empty.
bool isBlank(const QLineEdit* box);

std::optional<double> readStrict(const QLineEdit* box);
double readLenient(const QLineEdit* box);
std::optional<double> readLeadingNumber(const QLineEdit* box);
// The same of the text an editable or a plain combo box shows.
double readLenient(const QComboBox* combo);
std::optional<double> readLeadingNumber(const QComboBox* combo);
// typedAboveZero of what the user typed into the box (typedText), not of
// what a self-formatting box made of it: "0.0004" typed, ".000" shown.
bool typedAboveZero(const QLineEdit* box);

// Shows a text a calculation wrote: a text too long for the box is shown
// from its start, in every box alike (a plain write would show its end).
// The box remembers what it then shows as the program's last write.
void showText(QLineEdit* box, const QString& text);

// True when the box holds the user's own text: what it shows differs from
// what the program last wrote there. That covers typing, pasting, and a
// value set through the accessibility interface (a screen reader, voice
// input, test automation), which QLineEdit::isModified does not see. A box
// the program never wrote was written empty.
bool holdsUsersText(const QLineEdit* box);

}  // namespace quorvil
