// A slip in how a window uses the kit: a press stages a box it does not name
// as its result (WritePlan), one control is given to two presses for Enter
// (enterPresses), a table row does not fit the boxes it fills, or a note
// shown beside a control is not one of the list of notes (notetexts.h). A
// slip is a fault of the program, never of what the user typed, and a test
// that meets one must fail.
//
// What a slip does is decided once for a whole program:
// - Stop (qFatal): the program ends at once. Every test program stops, in
//   both builds, and so does the program of the reference build: a slip is
//   found where it is made.
// - Report (qCritical on stderr), the program of the packaged build, which
//   users run: the program goes on as the code asked, since stopping would
//   close every open window, and all the user typed there, on one press.
//   The cost is small: a box written by a press that does not name it shows
//   the answer, but a later refusal of that press does not empty it; a
//   control given to a second press keeps the first for Enter; a box a
//   row has no text for shows "--"; a note outside the list shows as it
//   is written.
#pragma once

class QString;

namespace quorvil {

enum class SlipHandling { Stop, Report };

// How the program of a build handles a slip.
constexpr SlipHandling programSlipHandling(bool packaged) {
    return packaged ? SlipHandling::Report : SlipHandling::Stop;
}

// How this process handles a slip: Stop until the program's main function
// sets its build's handling. Test programs leave it so.
SlipHandling slipHandling();
void setSlipHandling(SlipHandling handling);

// A slip, said in `message`: stops the program, or reports it on stderr
// and returns, as slipHandling() says.
void slip(const QString& message);

}  // namespace quorvil
