#include "common/ui/formatbox.h"

#include <optional>
#include <string>

namespace quorvil {

FormatBox::FormatBox(Pattern pattern, QWidget* parent) : TextBox(parent), pattern_(pattern) {
    // A screen reader sets the text as code does, with textChanged alone, so
    // only the program's own writes (write()) are formatted as they happen;
    // any other change is the user's, whatever signals it raises.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (formatting_) return;
        // Any change but the box's own formatting ends what it remembers.
        typedText_ = QString();
        if (writing_) {
            typed_ = false;
            reformatText();
            return;
        }
        typed_ = true;
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { settle(); });
}

void FormatBox::write(const QString& text) {
    writing_ = true;
    setText(text);
    writing_ = false;
    // The same text again raises no change; it is the program's all the same.
    typedText_ = QString();
    typed_ = false;
    reformatText();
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
    // A copy, since the change ends what the box remembers (typedText_).
    const QString typed = typedText_;
    setText(typed);
}

void FormatBox::focusOutEvent(QFocusEvent* event) {
    TextBox::focusOutEvent(event);
    settle();
}

void FormatBox::reformatText() {
    const QString now = text();
    const QString shown = inPattern(now, pattern_);
    if (shown == now) return;
    // Formatting keeps whose number it is: it is no write of the program
    // (showText), so what the user typed stays the user's, which a press
    // reads where its table has no row.
    formatting_ = true;
    setText(shown);
    formatting_ = false;
}

QString inPattern(const QString& text, Pattern pattern) {
    // A text that is no number stays as it is, to the character: through
    // UTF-8 and back it would lose a leading byte-order mark.
    const std::optional<std::string> number = formatted(text.toStdString(), pattern);
    return number ? QString::fromStdString(*number) : text;
}

void writeText(QLineEdit* box, const QString& text) {
    if (auto* f = qobject_cast<FormatBox*>(box))
        f->write(text);
    else
        box->setText(text);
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
