// The frames of a weight window whose dimension boxes read millimetres or
// inches by a MM/英寸 option pair of their own: a table of them with a part
// and its weight in each unit, and the check that a frame weighs by its own
// pair whatever the other frames' pairs say. A frame that read a neighbour's
// pair would weigh 20205.880 kg as 1.233.
#pragma once

#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <vector>

#include "windowtest.h"

namespace quorvil::test {

struct UnitFrame {
    QString name;       // of the test rows
    QString mm, inch;   // the frame's two options
    QStringList steps;  // its page, dimensions and density (WindowProbe::run)
    QString calculate, result;
    // The result box's text for those numbers in inches and in millimetres,
    // worked out apart from the program (see the window's table).
    QString inchWeight, mmWeight;
};

// Two rows for each frame: 英寸 in that frame and MM in every other, and MM
// in that frame and 英寸 in every other.
inline void unitFrameRows(const std::vector<UnitFrame>& frames) {
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("inch");
    for (int i = 0; i < int(frames.size()); ++i) {
        QTest::newRow((frames[i].name + QStringLiteral(", 英寸 here, MM elsewhere")).toUtf8().constData()) << i << true;
        QTest::newRow((frames[i].name + QStringLiteral(", MM here, 英寸 elsewhere")).toUtf8().constData())
            << i << false;
    }
}

// Sets every frame's pair as the row says, types the frame's part and
// presses its calculate button; what is wrong with the weight it shows, or
// with the table, empty when nothing is. The table must name every 英寸
// option of the window, so that a frame added later is not left out.
inline QString unitFrameFault(const WindowProbe& p, const std::vector<UnitFrame>& frames, int index, bool inch) {
    QStringList inWindow, listed;
    for (const QRadioButton* o : p.window()->findChildren<QRadioButton*>())
        if (o->text() == QStringLiteral("英寸")) inWindow << o->objectName();
    for (const UnitFrame& f : frames) listed << f.inch;
    inWindow.sort();
    listed.sort();
    if (inWindow != listed)
        return QStringLiteral("the window's 英寸 options %1, the table's %2")
            .arg(inWindow.join(u' '), listed.join(u' '));

    for (int j = 0; j < int(frames.size()); ++j) {
        const UnitFrame& o = frames[j];
        if (p.get<QRadioButton>(o.mm)->parent() != p.get<QRadioButton>(o.inch)->parent())
            return QStringLiteral("%1 and %2 are not one frame's pair").arg(o.mm, o.inch);
        if (j != index) p.click(inch ? o.mm : o.inch);
    }
    const UnitFrame& f = frames[std::size_t(index)];
    p.run(f.steps);
    p.click(inch ? f.inch : f.mm);
    p.click(f.calculate);
    if (!p.matches({f.result + u'=' + (inch ? f.inchWeight : f.mmWeight)})) return QString::fromUtf8(p.why());
    return {};
}

}  // namespace quorvil::test
