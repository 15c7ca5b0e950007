/*
 * Holds the process's slip handling in an atomic, Stop until set; slip() either ends the program
 * or logs the slip and returns.
 */
#include "common/ui/slip.h"

#include <QString>
#include <QtGlobal>

#include <atomic>

namespace quorvil {

namespace {
std::atomic<SlipHandling> handling{SlipHandling::Stop};
}  // namespace

SlipHandling slipHandling() { return handling.load(); }

void setSlipHandling(SlipHandling h) { handling.store(h); }

void slip(const QString& message) {
    if (slipHandling() == SlipHandling::Stop) qFatal("%s", qPrintable(message));
    // Reached only under Report, since qFatal does not return.
    qCritical("%s (a fault of the program; it goes on)", qPrintable(message));
}

}  // namespace quorvil
