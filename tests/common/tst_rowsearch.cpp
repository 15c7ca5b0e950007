// Finding a table row by its exact key.
#include <QTest>

#include <array>
#include <span>
#include <utility>

#include "common/rowsearch.h"

using namespace quorvil;

namespace {

struct Row {
    double key;
    int band;
    int value;
};

// Two rows share the key 1.5 (bands 1 and 2): the first one found wins.
constexpr std::array<Row, 5> kRows{{
    {0.75, 1, 10},
    {1.25, 1, 20},
    {1.5, 1, 30},
    {1.5, 2, 40},
    {6, 2, 50},
}};

// The row's value, 0 for no row.
int valueAt(const Row* r) { return r ? r->value : 0; }

}  // namespace

class TestRowSearch : public QObject {
    Q_OBJECT
private slots:
    void exactKeys_data();
    void exactKeys();
    void keyOfTwoFields();
    void viewOfATable();
};

void TestRowSearch::exactKeys_data() {
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("value");  // 0: no row
    QTest::newRow("first row") << 0.75 << 10;
    QTest::newRow("last row") << 6.0 << 50;
    QTest::newRow("a typed 1.50 is 1.5; the first of two") << 1.50 << 30;
    QTest::newRow("between two keys: no nearest row") << 1.2 << 0;
    QTest::newRow("just off a key") << 1.25 + 1e-15 << 0;
    QTest::newRow("below every key") << 0.5 << 0;
    QTest::newRow("above every key") << 7.0 << 0;
}

void TestRowSearch::exactKeys() {
    QFETCH(double, key);
    QFETCH(int, value);
    const Row* r = rowWithKey(kRows, key, &Row::key);
    QCOMPARE(valueAt(r), value);
    // The row itself, not a copy: callers keep the pointer.
    if (r) QVERIFY(r >= kRows.data() && r < kRows.data() + kRows.size());
}

// A key of two fields, as a pair.
void TestRowSearch::keyOfTwoFields() {
    const auto bandAndKey = [](const Row& r) { return std::pair(r.band, r.key); };
    QCOMPARE(valueAt(rowWithKey(kRows, std::pair(2, 1.5), bandAndKey)), 40);
    QCOMPARE(valueAt(rowWithKey(kRows, std::pair(1, 1.5), bandAndKey)), 30);
    QCOMPARE(valueAt(rowWithKey(kRows, std::pair(2, 0.75), bandAndKey)), 0);
}

// A span of the table's first rows finds nothing beyond them.
void TestRowSearch::viewOfATable() {
    const std::span<const Row> first(kRows.data(), 4);
    QCOMPARE(valueAt(rowWithKey(first, 1.5, &Row::key)), 30);
    QCOMPARE(valueAt(rowWithKey(first, 6.0, &Row::key)), 0);
    QCOMPARE(valueAt(rowWithKey(std::span(kRows), 6.0, &Row::key)), 50);
}

QTEST_APPLESS_MAIN(TestRowSearch)
#include "tst_rowsearch.moc"
