// What the user sees of a window, measured with each widget's own font
// metrics: every text shown whole, nothing on top of anything else.
//
//     LayoutCheck check(window, allowances);
//     const QStringList faults = check.run(QStringLiteral("after M355"));
//
// run() looks at every visible control of the window as it is now:
// - a box's text fits its text area (inner margin and leading blank counted);
//   the same for the text of a combo box, a list's items, a tab's caption;
// - a label's text fits the label, at its width and, wrapped, its height;
// - a button's or an option's caption fits it;
// - a multi-line text needs no scrolling to be read whole;
// - no two controls lie on each other;
// - no control crosses the border or caption of a frame, and every control
//   stays inside the widget it stands on;
// - no line of a sketch crosses a label's text;
// - the note of a refused press hides no text, 2 px clear (noteFaults(), the
//   control with the keyboard as its own).
// And every text keeps clear space around it:
// - a label's text 2 px from other controls and stacked texts, 4 px from a
//   text beside it on its line;
// - a text 2 px inside the lines of its frame (a frame, a framed label),
//   and 4 px from the edge of its window or tab page; a frame's caption,
//   which stands in a gap of the frame's lines, 2 px from that edge;
// - a button's caption the style's margin from the border at its ends
//   (3 px here), 2 px above and below;
// - the texts of a list's rows 2 px apart, and so the columns a row is
//   drawn in (a delegate may place the runs of a row on a grid).
// Each fault names the control, its text and the pixels missing.
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvil::test {

// Something the design means, so the check lets it pass. `control` and
// `other` are the names faults use: the object name, or for an unnamed label
// its text in quotes ("\"大径\"").
struct LayoutAllowance {
    enum Kind {
        TextPastBox,  // the control's text may run past it (shown from its start)
        Overlap       // the control may lie on `other` (empty: on anything)
    };
    Kind kind;
    QString control;
    QString other;
    QString reason;  // why the design means it; never empty
};

class LayoutCheck {
public:
    LayoutCheck(QWidget* window, QList<LayoutAllowance> allowances);

    // The faults of the window as shown now. The geometry of controls that
    // were checked before with the same text is not checked again.
    QStringList run();

    // The name a fault gives a widget.
    static QString nameOf(const QWidget* w);

private:
    bool allowed(LayoutAllowance::Kind kind, const QString& control, const QString& other = QString()) const;
    void checkTexts(QStringList& faults) const;
    void checkPlaces(QStringList& faults);

    QWidget* window_;
    QList<LayoutAllowance> allowances_;
    // Per visible widget, the text its places were last checked with.
    QHash<const QWidget*, QString> placed_;
};

// What the note of a refused press (or a print, a tool slot, a pair without
// data) lies on in `window`: the note, 2 px around it, may cover empty
// background and the lines of frames, but no text the user reads and no
// control the user reads or works: every box, combo box, list, text area,
// button, option and anything else that takes the keyboard (a tool slot)
// counts whole; a label by its text, a frame by its caption, a tab row by
// its tabs. Pictures and sketches count as nothing. `own`, the control the
// note speaks of, counts too, but for one that is no box, list, button or
// label (a tool slot), which may hold its note. Besides, the note stays
// inside the window. One fault a control; empty when no note shows or it
// covers nothing.
QStringList noteFaults(QWidget* window, const QWidget* own = nullptr);

}  // namespace quorvil::test
