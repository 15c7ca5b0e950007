// Presses across the windows, as tables of one file per source folder:
// refused presses (tst_refusals) and Enter in a box (tst_enter).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/ui/refusal.h"

namespace quorvil::test {

// After `good` (steps of a press that works, WindowProbe::step), `bad` types
// an input the press cannot use and presses again (its last step). The
// press refuses at `at` with `note`, and `emptied` are its result boxes:
// every one of them is empty afterwards, the boxes typed into keep what was
// typed, and no other box changes.
struct Refusal {
    const char* window;  // "Form13"
    QStringList good;
    QStringList bad;
    const char* at;
    QString note;
    QStringList emptied;
};

// Enter typed in `box` after `steps` presses `button`; "" where no press
// reads the box, so nothing is pressed.
struct EnterCase {
    const char* window;
    QStringList steps;
    const char* box;
    const char* button;
};

// The window opens with the keyboard in `control`, its first input.
struct FirstInput {
    const char* window;
    const char* control;
};

// After `steps`, Tab from the first of `order` visits the rest in turn (a
// frame's inputs, then its options, then its buttons).
struct TabChain {
    const char* window;
    QStringList steps;
    QStringList order;
};

struct PressCases {
    QList<Refusal> refusals;
    QList<EnterCase> enter;
    QList<FirstInput> firstInputs;
    QList<TabChain> tabChains;
};

// The notes, by the names of their functions in notes::.
struct Notes {
    QString number = notes::number(), decimalPoint = notes::decimalPoint(), positive = notes::positive(),
            denominator = notes::denominator(), tooLarge = notes::tooLarge(), nonZero = notes::nonZero(),
            pickSize = notes::pickSize(), notNegative = notes::notNegative(), pitchTooCoarse = notes::pitchTooCoarse(),
            moduleTooLarge = notes::moduleTooLarge(), wholeCount = notes::wholeCount(),
            angleRange = notes::angleRange(), noStandardSize = notes::noStandardSize(),
            otherSigns = notes::otherSigns(), decimalFraction = notes::decimalFraction(),
            fractionInWhole = notes::fractionInWhole(), innerBlank = notes::innerBlank(), tooSmall = notes::tooSmall(),
            thousandsComma = notes::thousandsComma(), wrongUnit = notes::wrongUnit();
};

PressCases metricPresses();
PressCases nonstandardPresses();
PressCases trapezoidalPresses();
PressCases unifiedPresses();
PressCases acmePresses();
PressCases pipePresses();
PressCases referencePresses();
PressCases workshopPresses();
PressCases weightsPresses();
PressCases shellPresses();

// Every folder's cases.
inline PressCases allPresses() {
    PressCases all;
    for (const PressCases& c :
         {metricPresses(), nonstandardPresses(), trapezoidalPresses(), unifiedPresses(), acmePresses(), pipePresses(),
          referencePresses(), workshopPresses(), weightsPresses(), shellPresses()}) {
        all.refusals += c.refusals;
        all.enter += c.enter;
        all.firstInputs += c.firstInputs;
        all.tabChains += c.tabChains;
    }
    return all;
}

// The class names of the tool windows ("Form2" … "Form22"), in the order of
// the window table.
QStringList toolWindowNames();

// Opens the window of a class name ("Form13"; "Form1" is the main window).
QWidget* openWindow(const QString& className);

}  // namespace quorvil::test
