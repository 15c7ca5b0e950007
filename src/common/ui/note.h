// The note a window shows beside one of its controls: a label of the
// window, not a dialog, so the user can type the correction at once. It
// stands where it hides no other control's text, on one line or, where that
// finds no room, on a few lines broken where a word ends. It goes with the
// next key or click, the next press of a button or option of its window
// however it comes (a screen reader's press too), any change of its
// control's content (a text set by a screen reader or an input method,
// pasted, dropped or undone; a drop-down list turned by the wheel; a list's
// selection), and when its control is hidden (its page went behind, its
// window closed). While it shows, it is its control's accessible
// description, so that a screen reader reads it at the control.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace quorvil {

// Refuses at `control` (a box, an editable combo box or a button): it takes
// the keyboard, a box's text is selected, and `note` shows beside it. A
// second refusal in the same window replaces the first note. The note is
// one of the list of notes (notetexts.h, notes::listed); any other text is
// a slip of the program (slip.h).
void refuse(QWidget* control, const QString& note);

// Shows `note` beside `control` as a refusal does, but leaves the keyboard
// where it is: what a press that worked has to say (where a page went). The
// note is one of the list's, as for refuse().
void showNote(QWidget* control, const QString& note);

// The note of the window of `within` goes, if one shows. What changes the
// window's answers without a button press calls it before it computes: a
// pick in a list, a box that converts as it is typed into, a tool slot
// started. It may then refuse and show a note anew.
void dismissNote(QWidget* within);

// The note `window` shows now, or nullptr. Its text is the note as shown,
// with a line break where it is wrapped; its accessible name the note.
QLabel* shownRefusal(const QWidget* window);

}  // namespace quorvil
