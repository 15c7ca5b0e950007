// Refused presses across the windows: after a good press, an input that
// cannot be used and the same press again. The press's result boxes are
// empty, so no answer of the good press stands beside the bad input; the
// inputs keep what the user typed and every other box its text; the
// keyboard is in the offending box with its text selected, and the note
// beside it says what is wanted, hiding no other control's text.
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include "layoutcheck.h"
#include "presses.h"
#include "uitest.h"
#include "windowtest.h"

using namespace quorvil;
using namespace quorvil::test;

class TestRefusals : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
};

void TestRefusals::refused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<QStringList>("bad");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("emptied");
    // A row is named by its window and bad steps, numbered where rows after
    // different good steps share them.
    QHash<QString, int> named;
    for (const Refusal& r : allPresses().refusals) {
        QString name = QString::fromLatin1(r.window) + QStringLiteral(": ") + r.bad.join(u' ');
        if (const int seen = named[name]++; seen > 0) name += QStringLiteral(" #%1").arg(seen + 1);
        QTest::addRow("%s", qPrintable(name))
            << QString::fromLatin1(r.window) << r.good << r.bad << QString::fromLatin1(r.at) << r.note << r.emptied;
    }
}

void TestRefusals::refused() {
    QFETCH(QString, window);
    QFETCH(QStringList, good);
    QFETCH(QStringList, bad);
    QFETCH(QString, at);
    QFETCH(QString, note);
    QFETCH(QStringList, emptied);
    QVERIFY2(!emptied.isEmpty(), "a row names the press's result boxes");
    QPointer<QWidget> w = openWindow(window);
    // Closed also when a check fails: the next row opens it afresh.
    const auto closeIt = qScopeGuard([&] {
        if (w) w->close();
    });
    QVERIFY(QTest::qWaitForWindowExposed(w));
    WindowProbe p(w);
    p.run(good);
    QVERIFY2(!shownRefusal(w), "the good press was refused");
    const QMap<QString, QString> before = p.snapshot();
    // The good press answered in every box it writes.
    for (const QString& box : emptied)
        QVERIFY2(!before.value(box).trimmed().isEmpty(),
                 qPrintable(box + QStringLiteral(" is empty after the good press")));

    // The last step is the press; what the user typed before it is kept.
    p.run(bad.first(bad.size() - 1));
    const QMap<QString, QString> typedIn = p.snapshot();
    p.step(bad.last());
    QVERIFY2(p.refused(at, note), p.why());
    // The note hides nothing the user reads beside the box.
    const QStringList covers = noteFaults(w, p.get<QWidget>(at));
    QVERIFY2(covers.isEmpty(), qPrintable(covers.join(QStringLiteral("; "))));
    const QMap<QString, QString> after = p.snapshot();
    QStringList typed;
    for (const QString& s : bad)
        if (const qsizetype eq = s.indexOf(u'='); eq > 0 && !s.startsWith(QStringLiteral("tab:")))
            typed << s.left(eq).section(u':', -1);
    // The press's results are empty, but a box the user typed into (a wire
    // the press reads where its table has no row) shows exactly what was
    // typed, not even formatted: the press accepted none of it.
    for (const QString& box : emptied)
        if (!typed.contains(box))
            QVERIFY2(after.value(box).isEmpty(), qPrintable(box + QStringLiteral(" still shows ") + after.value(box)));
    for (const QString& box : typed)
        QVERIFY2(
            after.value(box) == typedIn.value(box),
            qPrintable(QStringLiteral("%1 shows \"%2\", typed \"%3\"").arg(box, after.value(box), typedIn.value(box))));
    // Only what was typed or picked and the press's results differ, and the
    // press changed nothing the user typed or picked.
    const QString changed = snapshotDifferences(after, before, emptied + typed);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

QUORVIL_UI_TEST_MAIN(TestRefusals)
#include "tst_refusals.moc"
