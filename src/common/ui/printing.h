// Print the window: the window's client area as shown (the tab page in front,
// with what its boxes hold) as one image on one page of the default printer:
// at its size on the screen where it fits the printable area, else scaled
// down to fit, keeping its proportions, the page turned to landscape where
// that shows it larger. Without a default printer the standard print dialog
// lets the user pick a printer or a PDF file; cancelling changes nothing.
// A page that went to the default printer says so beside the print button
// ("已发送至打印机：" and the queue); a print that fails (no print module, a
// queue that takes no jobs, a job the print system stopped, a file that
// cannot be written) shows "无法打印：" and why there. The window itself
// never changes.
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
