// Print the window: the window's client area as shown (the tab page in front,
// with what its boxes hold) as one image, at its size on the screen, on one
// page of the default printer. Without a default printer the standard print
// dialog lets the user pick a printer or a PDF file; cancelling changes
// nothing. A print that fails (no print module, a printer or file that does
// not take the page) shows "无法打印" and why beside the print button. The
// window itself never changes.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace quorvil {

void printWindow(QWidget* window, QWidget* button);

// Tests redirect printing into an image through this seam; an empty function
// restores the real printer.
using PrintSink = std::function<void(const QImage&)>;
void setPrintSink(PrintSink sink);

// The test programs, which run from the build tree, load the print module
// where the build put it: their build registers its path here (the program
// itself looks only beside itself and where it is installed). Returns the
// path registered before.
QString setBuildTreePrintModule(const QString& path);

}  // namespace quorvil
