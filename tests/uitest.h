// Main function for GUI tests: the application set up as the program sets it
// up (style, fonts, pictures), headless under the offscreen platform.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "common/ui/application.h"

namespace quorvil::test {

// The accessibility interface a screen reader gets for `o`; the test stops
// where there is none.
inline QAccessibleInterface* accessibleOf(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    if (!a) qFatal("%s has no accessible interface", qPrintable(o->objectName()));
    return a;
}

}  // namespace quorvil::test

#define QUORVIL_UI_TEST_MAIN(TestClass)         \
    int main(int argc, char** argv) {           \
        QApplication app(argc, argv);           \
        quorvil::initApplication(app);          \
        app.setQuitOnLastWindowClosed(false);   \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
