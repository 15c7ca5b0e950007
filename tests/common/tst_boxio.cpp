// Writing numbers into boxes through a plan: no value shows "--", a value
// that is not finite changes nothing, and a long text shows from its start.
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <limits>

#include "common/ui/boxio.h"
#include "common/ui/controls.h"
#include "common/ui/formatbox.h"
#include "common/ui/writeplan.h"
#include "uitest.h"

using namespace quorvil;

class TestBoxIo : public QObject {
    Q_OBJECT
private slots:
    void writersSkipNonFinite();
    void longTextShowsFromItsStart();
};

void TestBoxIo::writersSkipNonFinite() {
    QWidget parent;
    QLineEdit box(&parent);
    box.setText(QStringLiteral("keep"));
    // Each call builds a fresh plan, stages a single write and returns what commit returns, so
    // every case is judged alone.
    const auto writes = [&box](auto stage) {
        WritePlan plan;
        stage(plan);
        return plan.commit();
    };
    // Each writer, given an infinity or NaN, makes commit return false; the box still reads "keep"
    // afterwards.
    QVERIFY(!writes([&](WritePlan& p) { p.plain(&box, std::numeric_limits<double>::infinity()); }));
    QVERIFY(!writes([&](WritePlan& p) { p.sign(&box, std::nan("")); }));
    QVERIFY(!writes([&](WritePlan& p) { p.signSingle(&box, -std::numeric_limits<float>::infinity()); }));
    QVERIFY(!writes([&](WritePlan& p) { p.plainSingle(&box, std::numeric_limits<float>::infinity()); }));
    QCOMPARE(box.text(), QStringLiteral("keep"));
    // sign puts a blank where a minus would go and drops the leading zero, and readLenient reads
    // the result back as 0.254.
    QVERIFY(writes([&](WritePlan& p) { p.sign(&box, 0.254); }));
    QCOMPARE(box.text(), QStringLiteral(" .254"));
    QCOMPARE(readLenient(&box), 0.254);
    // No value for these inputs.
    QVERIFY(writes([&](WritePlan& p) { p.plain(&box, std::optional<double>()); }));
    QCOMPARE(box.text(), QStringLiteral("--"));
    QVERIFY(writes([&](WritePlan& p) { p.text(&box, std::optional<QString>()); }));
    QCOMPARE(box.text(), QStringLiteral("--"));
    // A std::string is shown as it stands.
    QVERIFY(writes([&](WritePlan& p) { p.text(&box, std::optional<std::string>("7.25(-0.067/-0.237)")); }));
    QCOMPARE(box.text(), QStringLiteral("7.25(-0.067/-0.237)"));
}

void TestBoxIo::longTextShowsFromItsStart() {
    QWidget parent;
    QLineEdit* plain = makeBox(&parent, QStringLiteral("a"), {0, 0, 300, 300});
    FormatBox* formatting = makeFormatBox(&parent, QStringLiteral("b"), Pattern::Fixed3, {0, 0, 300, 300});
    parent.show();
    WritePlan plan;
    // Fixed3 rounds 123456.123456 to three decimals, "123456.123", which is longer than the
    // 300-twip box can show.
    plan.plain(formatting, 123456.123456);
    plan.text(plain, QStringLiteral("(+0.107/0)"));
    QVERIFY(plan.commit());
    QCOMPARE(formatting->text(), QStringLiteral("123456.123"));
    // Both boxes have the cursor at 0 after commit, so each shows the start of its text.
    QCOMPARE(formatting->cursorPosition(), 0);
    QCOMPARE(plain->cursorPosition(), 0);
    // Typing is left alone.
    plain->clear();
    QTest::keyClicks(plain, QStringLiteral("12"));
    QCOMPARE(plain->text(), QStringLiteral("12"));
    QCOMPARE(plain->cursorPosition(), 2);
}

QUORVIL_UI_TEST_MAIN(TestBoxIo)
#include "tst_boxio.moc"
