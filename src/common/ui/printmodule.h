// What the program and its print module (printer.cpp, loaded on the first
// print by printing.cpp) agree on: the one function the module exports and
// what it says became of a print. The function's name changes whenever
// this agreement does, so that a module of another version is "missing",
// not called the wrong way.
#pragma once

class QImage;
class QString;
class QWidget;

namespace quorvil {

enum class PrintOutcome : int {
    Printed,             // handed to the printer, or written to the PDF file
    Cancelled,           // the user closed the print dialog without printing
    PrinterUnavailable,  // the printer did not take the page
    FileNotWritable,     // the PDF file chosen could not be written
};

// Prints `image` (screen pixels at `screenDpi`) as the document `docName`;
// `window` owns the print dialog, where one asks.
using PrintPage = PrintOutcome (*)(const QImage& image, double screenDpi, const QString& docName, QWidget* window);
inline constexpr const char* kPrintPageSymbol = "quorvilPrintPage";

}  // namespace quorvil
