/*
 * Stages box writes as closures in order, with a matching record of each box's staged text or of a
 * number that cannot be shown. commit runs every closure only when nothing failed, then clears
 * both lists. shownText looks back through that record so a later result can be built from what an
 * earlier box will display, and copy and shown build on it. A plan tied to a press reports a slip
 * for a box the press does not name.
 */
#include "common/ui/writeplan.h"

#include <QLineEdit>

#include "common/ui/boxio.h"
#include "common/ui/formatbox.h"
#include "common/ui/refusal.h"
#include "common/ui/slip.h"

namespace quorvil {

namespace {

// What a box shows where the inputs on screen give it no value.
QString missingText() { return QStringLiteral("--"); }

}  // namespace

void WritePlan::stageText(QLineEdit* box, const QString& t) {
    // Where a slip does not stop the program, the box is written all the
    // same: the user sees the answer.
    if (press_ && !press_->writes(box))
        slip(box->objectName() + QStringLiteral(" is written by a press that does not name it as a result"));
    staged_.emplace_back(box, t);
    steps_.push_back([box, t] { showText(box, t); });
}

void WritePlan::stage(QLineEdit* box, bool shown, const std::string& text) {
    // A value just below the limit may still round up to "1E+15".
    if (!shown || text.find("E+") != std::string::npos) {
        ok_ = false;
        // The box is still recorded, so shownText gives no text for it, and copying from it
        // rejects the plan.
        staged_.emplace_back(box, std::nullopt);
        return;
    }
    stageText(box, QString::fromStdString(text));
}

void WritePlan::plain(QLineEdit* box, double v) { stage(box, showable(v), plainText(v)); }
void WritePlan::plainSingle(QLineEdit* box, float v) { stage(box, showable(v), plainTextSingle(v)); }
void WritePlan::sign(QLineEdit* box, double v) { stage(box, showable(v), signedText(v)); }
void WritePlan::signSingle(QLineEdit* box, float v) { stage(box, showable(v), signedTextSingle(v)); }

void WritePlan::plain(QLineEdit* box, std::optional<double> v) {
    if (v)
        plain(box, *v);
    else
        missing(box);
}

void WritePlan::sign(QLineEdit* box, std::optional<double> v) {
    if (v)
        sign(box, *v);
    else
        missing(box);
}

void WritePlan::plainSingle(QLineEdit* box, std::optional<float> v) {
    if (v)
        plainSingle(box, *v);
    else
        missing(box);
}

void WritePlan::signSingle(QLineEdit* box, std::optional<float> v) {
    if (v)
        signSingle(box, *v);
    else
        missing(box);
}

void WritePlan::text(QLineEdit* box, const QString& t) { stageText(box, t); }

void WritePlan::text(QLineEdit* box, const std::optional<QString>& t) {
    if (t)
        text(box, *t);
    else
        missing(box);
}

void WritePlan::text(QLineEdit* box, const std::optional<std::string>& t) {
    // An absent text becomes an absent QString, so the box is staged with "--".
    text(box, t ? std::optional(QString::fromStdString(*t)) : std::nullopt);
}

void WritePlan::missing(QLineEdit* box) { text(box, missingText()); }

std::optional<QString> WritePlan::shownText(const QLineEdit* box) const {
    // Searched from the end, so the last staging of a box wins; a FormatBox's pattern is applied
    // as the box itself would apply it.
    for (auto it = staged_.rbegin(); it != staged_.rend(); ++it) {
        if (it->first != box) continue;
        if (!it->second) return std::nullopt;
        const auto* f = qobject_cast<const FormatBox*>(box);
        return f ? inPattern(*it->second, f->pattern()) : *it->second;
    }
    return boxText(box);
}

void WritePlan::copy(QLineEdit* to, const QLineEdit* from) {
    // An unshowable staged number in `from` has no text, so the whole plan is rejected rather than
    // copying a stale value.
    if (const std::optional<QString> t = shownText(from))
        text(to, *t);
    else
        reject();
}

std::optional<double> WritePlan::shown(const QLineEdit* box) const {
    const std::optional<QString> t = shownText(box);
    if (!t) return std::nullopt;
    return readStrict(t->toStdString());
}

bool WritePlan::commit() {
    if (!ok_) return false;
    for (const auto& step : steps_) step();
    // Cleared after writing, so a second commit writes nothing again and shownText falls back to
    // the boxes' own text.
    steps_.clear();
    staged_.clear();
    return true;
}

}  // namespace quorvil
