/*
 * Connects text boxes to numtext's readers. Every line-edit reader goes through boxText, so a
 * self-formatting box formats pending typing before it is parsed; combo boxes read their current
 * text directly. showText records what the box shows in a property, and holdsUsersText compares
 * against that record.
 */
#include "common/ui/boxio.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/numtext.h"
#include "common/ui/formatbox.h"

namespace quorvil {

QString boxText(const QLineEdit* box) {
    settleTyping(box);
    return box->text();
}

bool isBlank(const QLineEdit* box) { return strictFault(boxText(box).toStdString()) == ReadFault::Empty; }

std::optional<double> readStrict(const QLineEdit* box) { return readStrict(boxText(box).toStdString()); }
double readLenient(const QLineEdit* box) { return readLenient(boxText(box).toStdString()); }
std::optional<double> readLeadingNumber(const QLineEdit* box) { return readLeadingNumber(boxText(box).toStdString()); }
// Reads typedText, not boxText, so digits that formatting would round away still count.
bool typedAboveZero(const QLineEdit* box) { return typedAboveZero(typedText(box).toStdString()); }
double readLenient(const QComboBox* combo) { return readLenient(combo->currentText().toStdString()); }
std::optional<double> readLeadingNumber(const QComboBox* combo) {
    return readLeadingNumber(combo->currentText().toStdString());
}

namespace {
// The text the program last wrote into a box, as the box then showed it (a
// self-formatting box formats it inside the write).
const char* const kWrittenProperty = "quorvil_written";
}  // namespace

void showText(QLineEdit* box, const QString& text) {
    writeText(box, text);
    box->setCursorPosition(0);
    // Stored after writeText, so it holds the formatted text. A box never written has an empty
    // property, so any non-empty text counts as the user's.
    box->setProperty(kWrittenProperty, box->text());
}

bool holdsUsersText(const QLineEdit* box) { return boxText(box) != box->property(kWrittenProperty).toString(); }

}  // namespace quorvil
