#include "common/ui/formatbox.h"

namespace quorvil {

FormatBox::FormatBox(Pattern pattern, QWidget* parent) : TextBox(parent), pattern_(pattern) {
    // A key stroke raises textEdited and then textChanged; a write by code
    // only textChanged, inside the write. setText with an unchanged text does
    // not fire again, so the rewrite ends after one nested pass.
    connect(this, &QLineEdit::textEdited, this, [this] { editing_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Any change but settle()'s own formatting ends what it remembers.
        typedText_ = QString();
        if (editing_) {
            editing_ = false;
            typed_ = true;
            return;
        }
        typed_ = false;
        reformatText();
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { settle(); });
}

void FormatBox::settle() {
    if (!typed_) return;
    typed_ = false;
    const QString typed = text();
    reformatText();
    if (text() != typed) typedText_ = typed;
}

void FormatBox::restoreTyping() {
    if (typedText_.isNull()) return;
    // Back as the user's key strokes left it: not formatted until settled.
    const QString typed = typedText_;
    const bool modified = isModified();
    editing_ = true;
    setText(typed);
    setModified(modified);
}

void FormatBox::focusOutEvent(QFocusEvent* event) {
    TextBox::focusOutEvent(event);
    settle();
}

void FormatBox::reformatText() {
    const QString now = text();
    const QString formatted = QString::fromStdString(reformat(now.toStdString(), pattern_));
    if (formatted == now) return;
    // Formatting keeps whose number it is: it is no write of the program
    // (showText), so what the user typed stays the user's, which a press
    // reads where its table has no row; isModified stays as it was too.
    const bool typed = isModified();
    setText(formatted);
    setModified(typed);
}

void settleTyping(const QLineEdit* box) {
    // Formatting what the user typed is what leaving the box does; a reader
    // may do it on a box it only reads.
    if (auto* f = qobject_cast<FormatBox*>(const_cast<QLineEdit*>(box))) f->settle();
}

void restoreTyping(QLineEdit* box) {
    if (auto* f = qobject_cast<FormatBox*>(box)) f->restoreTyping();
}

void acceptTyping(QLineEdit* box) {
    if (auto* f = qobject_cast<FormatBox*>(box)) f->acceptTyping();
}

QString typedText(const QLineEdit* box) {
    if (auto* f = qobject_cast<const FormatBox*>(box)) return f->typedText();
    return box->text();
}

}  // namespace quorvil
