// What the program and its print module (printer.cpp, loaded on the first
// print by printing.cpp) agree on: the one function the module exports and
// what it says became of a print. The function's name changes whenever
// this agreement does, so that a module of another version is "missing",
// not called the wrong way.
#pragma once

#include <QString>

class QImage;
class QWidget;

namespace quorvil {

struct PrintOutcome {
    enum Kind : int {
        Printed,    // written to the PDF file, or handed to the printer picked in the print dialog
        Sent,       // the default queue took the job; `text` names the queue
        Cancelled,  // the user closed the print dialog without printing
        Failed,     // nothing printed; `text` says why, for the user
    };
    Kind kind = Failed;
    QString text;
};

// Prints `image` (screen pixels at `screenDpi`) as the document `docName`
// and says in `outcome` what became of it; `window` owns the print dialog,
// where one asks.
using PrintPage = void (*)(const QImage& image, double screenDpi, const QString& docName, QWidget* window,
                           PrintOutcome* outcome);
inline constexpr const char* kPrintPageSymbol = "quorvilPrintPageReported";

}  // namespace quorvil
