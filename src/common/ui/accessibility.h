// What a screen reader's actions do on the program's options and list rows:
// what a click there does. Qt's own interfaces toggle an option and a list
// row, which does nothing where the option is checked already or the row
// is the one picked; a click there runs its press again (a class option
// computes for the size picked since, a list pick refills its boxes) and
// takes a note away. Everything else a screen reader reads of them (name,
// role, states, the list's rows and selection) is as Qt gives it.
#pragma once

namespace quorvil {

// Installs the interfaces of options (QRadioButton) and lists (QListWidget)
// for the whole program, once. Qt asks for them only when a screen reader,
// or a test, queries a control.
void installAccessibleControls();

}  // namespace quorvil
