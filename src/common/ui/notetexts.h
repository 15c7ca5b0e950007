// The texts of the notes a window shows beside a control: what a refused
// press asks for, and what a press that worked has to say. Short, in the
// words a machinist uses, so that they fit beside a box.
#pragma once

#include <QString>
#include <QStringList>

#include "common/numtext.h"

namespace quorvil {

namespace notes {
// What each note is for; its words are written once, in notetexts.cpp.
QString number();                // empty, letters, text after the number, "1..5"
QString decimalPoint();          // a decimal comma typed for the point
QString otherSigns();            // full-width digits ("１２"), the minus sign "−"
QString decimalFraction();       // a fraction ("3/4") where a decimal is read
QString fractionInWhole();       // a fraction typed in the whole inches
QString innerBlank();            // a blank inside the number ("1 000")
QString thousandsComma();        // a comma that groups thousands ("2,000")
QString wrongUnit();             // "2.5mm" in an inch box, any unit in a count
QString positive();              // a size, pitch, module, count or density
QString denominator();           // a denominator of 0 under a numerator
QString tooLarge();              // beyond what can be computed with
QString tooSmall();              // a number above 0 that reads or is held as 0
QString nonZero();               // a divisor that may be negative, but not 0
QString aboveMinLoad();          // a spring's maximum load
QString belowMeanDiameter();     // a spring's wire diameter
QString belowInstalledHeight();  // a spring's stroke
QString overDiameter();          // flats wider apart than their disc
QString pickSize();              // a press that needs a size picked in a list
QString noBrowser();             // the web site's link, when no browser opens
QString noMail();                // the mail link, when no mail program starts
QString noStart();               // a tool slot's program that does not start
QString noProgram();             // an empty tool slot
// A print that failed, and why (a reason of printreasons.h)
QString noPrint(const QString& why);
// A print sent, and the queue that took the page
QString sentToPrinter(const QString& queue);
QString pitchTooCoarse();  // a pitch that leaves no pitch or minor diameter
QString moduleTooLarge();  // a worm's module that leaves no root diameter
QString notNegative();     // a part of a fraction, a spring's minimum load
QString wholeCount();      // a count of bolts
QString angleRange();      // a thread angle
QString noStandardSize();  // a pair of choices the standard has no row for
// The note of a text that gives no number (strictFault, leadingFault):
// number() for an empty box, one without a number, and a number that goes
// on past what is read ("1..5"), else the fault's own, whichever reading
// found it. Not for ReadFault::None.
QString unreadable(ReadFault fault);

// Every note the program may show: each note above, the print note of every
// reason a print fails for, and the note of a print sent to `queue`.
QStringList all(const QString& queue);

// True for a note of the list above: a standing note, the print note of a
// reason a print fails for, or the note of a print sent to any queue. A
// note written anywhere else is a slip of the program (note.h).
bool listed(const QString& note);

// A note cut where a wrapped note may end a line, as the reader would end
// it: after "：" and "，", after a blank, and inside a phrase only between
// its words, as the notes are written with their word ends in
// notetexts.cpp. A phrase the list does not know stays whole, and so does
// a Latin word or a number ("QuorvilPDF", "180"). The pieces, joined, are
// the note.
QStringList lineBreaks(const QString& note);
}  // namespace notes

}  // namespace quorvil
