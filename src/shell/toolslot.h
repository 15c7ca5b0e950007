// A tool slot of the collected-tools window: a framed box that may carry an
// outside program packaged into the executable. A double-click on a filled
// slot starts its program as a separate, detached process (explicit path, no
// arguments, no shell) and does not wait for it. A double-click that starts
// nothing says so beside the slot: an empty slot, or a program that cannot
// start (say, temporary files may not run). From the keyboard, Tab reaches
// the slot and Enter or Space does what a double-click does. A screen reader
// sees a button named by the slot's caption and what it holds ("英文螺纹1：空",
// or the caption and the program's file name), whose press action does what
// a double-click does.
#pragma once

#include <QFrame>
#include <QRect>
#include <QString>

namespace quorvil {

class ToolSlot : public QFrame {
    Q_OBJECT

public:
    // `name` is the design name of the slot ("OLE3"); its program, if the
    // build packaged one, is the resource :/slots/<name>/<file>. `caption`
    // is the text over the slot.
    ToolSlot(QWidget* parent, const QString& name, const QString& caption);

    bool isFilled() const { return !resource_.isEmpty(); }
    QString programName() const;

    // Extracts the program to a private temporary folder and starts it.
    // Returns whether a process was started.
    bool start();

    // What a double-click, Enter, Space or a screen reader's press does:
    // starts the program, or says beside the slot why nothing starts.
    void activate();

    // How a filled slot shows its program: an icon over the file name, both
    // whole inside the frame. A name wider than the slot goes on to a second
    // line where the slot has room for one, and is shortened in its middle
    // where it has not.
    struct Face {
        QRect icon, name;  // in the slot's coordinates
        QString shownName;
        int nameFlags;  // Qt::AlignmentFlag and Qt::TextFlag
    };
    Face face() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;  // empty for an empty slot
};

}  // namespace quorvil
