// Which input a result too large to show is blamed on.
#include <QTest>

#include "common/toolarge.h"

using namespace quorvil;

namespace {
enum class In { A, B, C };
}

class TestTooLarge : public QObject {
    Q_OBJECT
private slots:
    void largestShare_data();
    void largestShare();
};

void TestTooLarge::largestShare_data() {
    QTest::addColumn<std::optional<double>>("a");
    QTest::addColumn<std::optional<double>>("b");
    QTest::addColumn<std::optional<double>>("c");
    QTest::addColumn<int>("blamed");
    // By magnitude: a negative size counts as large as a positive one.
    QTest::newRow("largest magnitude") << std::optional(3.0) << std::optional(-1e300) << std::optional(2e299) << 1;
    // An input without a value is passed over, even beside a 0.
    QTest::newRow("no value passed over")
        << std::optional<double>() << std::optional(0.0) << std::optional<double>() << 1;
    // Of equal magnitudes the first is blamed.
    QTest::newRow("first of equals") << std::optional(5.0) << std::optional(-5.0) << std::optional<double>() << 0;
    // Nothing has a value: the first input, never no input at all.
    QTest::newRow("none has a value") << std::optional<double>() << std::optional<double>() << std::optional<double>()
                                      << 0;
}

void TestTooLarge::largestShare() {
    QFETCH(std::optional<double>, a);
    QFETCH(std::optional<double>, b);
    QFETCH(std::optional<double>, c);
    QFETCH(int, blamed);
    QCOMPARE(int(quorvil::largestShare<In>({{In::A, a}, {In::B, b}, {In::C, c}})), blamed);
}

QTEST_APPLESS_MAIN(TestTooLarge)
#include "tst_toolarge.moc"
