/*
 * Helpers that build a weight frame's controls, then wire and use them. The make functions place a
 * density box, a result box and buttons in a column at fixed twip offsets. Once a frame holds all
 * its controls, enterCalculates sets its Enter keys, and tabThroughFrames orders Tab, after those
 * Enter keys exist. When a press runs, readSection reads the dimension boxes and showWeight stages
 * the weight in a WritePlan, which it hands to Inputs::commit.
 */
#include "workshop/weightui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/defaultbutton.h"
#include "common/ui/formatbox.h"
#include "common/ui/keyboard.h"
#include "common/ui/labels.h"
#include "common/ui/refusal.h"
#include "common/ui/writeplan.h"

namespace quorvil {

void showWeight(Inputs& inputs, QLineEdit* box, std::optional<float> w) {
    // An empty optional is a weight beyond the range of its precision, so the press is refused
    // before any plan is built.
    if (!w) return inputs.refuseTooLarge();
    WritePlan plan(inputs);
    // The float overload writes with signSingle and the double one with sign, so the shown digits
    // follow the weight's precision.
    plan.signSingle(box, *w);
    inputs.commit(plan);
}

void showWeight(Inputs& inputs, QLineEdit* box, std::optional<double> w) {
    if (!w) return inputs.refuseTooLarge();
    WritePlan plan(inputs);
    plan.sign(box, *w);
    inputs.commit(plan);
}

std::pair<std::optional<double>, std::optional<double>> readSection(Inputs& inputs, QLineEdit* diameter,
                                                                    QLineEdit* length, Unit unit) {
    // Both boxes are read before either check, because each refusal depends on the other box's
    // value.
    const std::optional<double> d = inputs.leadingOrZero(diameter, unit), l = inputs.leadingOrZero(length, unit);
    // Half a section is a box forgotten; a 0 beside an empty box weighs
    // nothing either way.
    if (isBlank(length) && d && *d != 0) inputs.refuse(length, notes::number());
    // The mirror case: an empty diameter beside length "30" refuses the diameter, but beside "0"
    // it passes with {0, 0}.
    if (isBlank(diameter) && l && *l != 0) inputs.refuse(diameter, notes::number());
    return {d, l};
}

void enterCalculates(QPushButton* calculate, QWidget* frame, const QLineEdit* result) {
    // The search is recursive, so controls inside nested widgets also get Enter.
    for (QWidget* c : frame->findChildren<QWidget*>()) {
        // The result box and push buttons are left out, so Enter on them presses nothing extra.
        const bool read = (qobject_cast<QLineEdit*>(c) && c != result) || qobject_cast<QRadioButton*>(c) ||
                          qobject_cast<QListWidget*>(c);
        if (read) enterPresses(calculate, {c});
    }
}

void tabThroughFrames(QWidget* page) {
    // Only direct children count as frames; a group box inside a frame is not ordered on its own,
    // and its controls join the outer frame's lists through the recursive search below.
    for (QGroupBox* frame : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        QList<QWidget*> boxes, options, buttons, weights;
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            if (qobject_cast<QRadioButton*>(w))
                options << w;
            else if (qobject_cast<QPushButton*>(w))
                buttons << w;
            else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w))
                (pressReading(w) ? boxes : weights) << w;
        }
        // The concatenation order is the Tab path: inputs, options, buttons, and the weight last.
        tabOrder(boxes + options + buttons + weights);
    }
}

Unit lengthUnitOf(const QRadioButton* inchOption) { return inchOption->isChecked() ? Unit::Inch : Unit::Millimetre; }

QLineEdit* makeBoreBox(QWidget* frame, const QString& name, Tw geo) {
    QLineEdit* b = makeBox(frame, name, geo);
    b->setText(QStringLiteral("0"));
    return b;
}

QLineEdit* makeDensityBox(QWidget* frame, const QString& name, const QString& caption, int x, int y) {
    label(frame, caption, {x, y, 900, 255});
    // The box sits 255 twips below the caption's top, which is the caption's height.
    QLineEdit* b = makeBox(frame, name, {x, y + 255, 660, kWeightBoxHeight});
    b->setText(QStringLiteral("7.85"));
    return b;
}

QLabel* makeDensityNote(QWidget* frame, Tw geo) {
    return makeWrappedLabel(frame, QString(), QStringLiteral("可输入各种材料的比重进行计算."), geo);
}

FormatBox* makeWeightResult(QWidget* frame, const QString& name, int x, int y, int kgGap) {
    FormatBox* b = makeFormatBox(frame, name, Pattern::Fixed3, {x, y, 1000, kWeightBoxHeight});
    // The label follows the 1000-twip box plus kgGap and sits 30 twips lower: with x 90 and gap 30
    // it starts at 1120.
    label(frame, QStringLiteral("Kg"), {x + 1000 + kgGap, y + 30, 240, 255});
    return b;
}

WeightColumn makeWeightColumn(QWidget* frame, int x, const WeightColumnNames& names, WeightColumnLayout layout) {
    // Value-initialising makes every pointer null, so a member a layout does not build stays null.
    WeightColumn c{};
    if (layout == WeightColumnLayout::ButtonRow) {
        c.result = makeWeightResult(frame, names.result, x, 285, 30);
        c.calculate = makeButton(frame, names.calculate, QStringLiteral("显 示"), {x, 630, 750, 345});
        c.clear = makeButton(frame, names.clear, QStringLiteral("清 除"), {x + 810, 630, 750, 345});
        // ButtonRow returns here, with density left null.
        return c;
    }
    c.density = makeDensityBox(frame, names.density, names.densityCaption, x, 330);
    const bool noted = layout == WeightColumnLayout::Noted;
    if (noted) {
        makeDensityNote(frame, {x, 930, 1500, 480});
        // A Noted column with no result name keeps result null.
        if (!names.result.isEmpty()) c.result = makeWeightResult(frame, names.result, x, 1500, 30);
    } else {
        label(frame, QStringLiteral("显示重量"), {x, 960, 900, 255});
        c.result = makeWeightResult(frame, names.result, x, 1215, 30);
    }
    // The Noted column's note and result push the buttons down: calculate at 1950 and clear at
    // 2370, against 1620 and 2040 for Captioned.
    const int buttonsTop = noted ? 1950 : 1620;
    c.calculate = makeButton(frame, names.calculate, noted ? QStringLiteral("显 示") : QStringLiteral("计 算"),
                             {x, buttonsTop, 780, 345});
    c.clear = makeButton(frame, names.clear, QStringLiteral("清 除"), {x, buttonsTop + 420, 780, 345});
    return c;
}

QRadioButton* makeUnitOptions(QWidget* frame, const QString& mmName, const QString& mmCaption, const QString& inchName,
                              int x, int y) {
    // Millimetres start checked, so lengthUnitOf gives Unit::Millimetre until the inch option is
    // picked; only the inch option is returned because that is all it reads.
    makeOption(frame, mmName, mmCaption, {x, y, 690, 255})->setChecked(true);
    return makeOption(frame, inchName, QStringLiteral("英寸"), {x, y + 285, 690, 255});
}

}  // namespace quorvil
