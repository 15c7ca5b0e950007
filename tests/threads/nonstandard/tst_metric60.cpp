/*
 * Tests the 60-degree non-standard metric thread calculations. It covers the representative
 * diameter picked by diameter range, the single-precision gauge tolerance lookup, the thread,
 * tapping and gauge dimensions as shown with the "#.000" pattern, whether a pitch fits, and which
 * input is blamed for a result too large to show. Each `_data` method adds rows whose columns the
 * slot of the same name fetches by name and type, so the two must agree. The worked examples chain
 * `compute`, `wiresForPitch` and `gauges` in that order: `gauges` needs the tolerance and gauge
 * row from `compute` and the preferred wire of the pitch.
 */
#include <QTest>

#include <cmath>

#include "common/numtext.h"
#include "threads/metric/wires.h"
#include "threads/nonstandard/metric60.h"

using namespace quorvil;
using namespace quorvil::nonstandard::metric60;

class TestMetric60 : public QObject {
    Q_OBJECT
private slots:
    void representativeDiameterRanges_data();
    void representativeDiameterRanges();
    void singlePrecisionGaugeKey_data();
    void singlePrecisionGaugeKey();
    void workedExamples_data();
    void workedExamples();
    void pitchFits_data();
    void pitchFits();
    void tooLargeInput_data();
    void tooLargeInput();
};

// Values inside a gap between two listed ranges take the range below. Values under the first
// range, 0 and negatives included, take the first. Everything from 185 up, even 1e300, takes the
// last.
void TestMetric60::representativeDiameterRanges_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<float>("dr");
    QTest::newRow("negative") << -3.0 << 8.32f;
    QTest::newRow("0") << 0.0 << 8.32f;
    QTest::newRow("11") << 11.0 << 8.32f;
    QTest::newRow("gap 11-12 takes range below") << 11.5 << 8.32f;
    QTest::newRow("12") << 12.0 << 16.475f;
    QTest::newRow("22") << 22.0 << 16.475f;
    QTest::newRow("gap 22-24") << 23.9 << 16.475f;
    QTest::newRow("24") << 24.0 << 32.72f;
    QTest::newRow("45") << 45.0 << 32.72f;
    QTest::newRow("gap 45-48") << 46.0 << 32.72f;
    QTest::newRow("48") << 48.0 << 66.23f;
    QTest::newRow("90") << 90.0 << 66.23f;
    QTest::newRow("gap 90-95") << 94.99 << 66.23f;
    QTest::newRow("95") << 95.0 << 106.1f;
    QTest::newRow("180") << 180.0 << 106.1f;
    QTest::newRow("gap 180-185") << 182.0 << 106.1f;
    QTest::newRow("185") << 185.0 << 338.86f;
    QTest::newRow("huge") << 1e300 << 338.86f;
}

void TestMetric60::representativeDiameterRanges() {
    QFETCH(double, d);
    QFETCH(float, dr);
    // QCOMPARE on floats uses qFuzzyCompare, so the expected representative diameters only need to
    // match to float precision, not bit for bit.
    QCOMPARE(representativeDiameter(d), dr);
}

void TestMetric60::singlePrecisionGaugeKey_data() {
    // Expected T of the row, 0 for no row.
    QTest::addColumn<float>("key");
    // A T of 0 marks a key for which `gaugeToleranceSingle` must return no row.
    QTest::addColumn<double>("T");
    // 0.2f lies above 0.2: on the bound in single precision, so band 4
    // (0.125, 0.2]; as a double it would be past the bound.
    QTest::newRow("float of 0.2") << 0.2f << 0.011;
    // `std::nextafter(0.2f, 1.0f)` is the smallest float above 0.2f, so it falls just past the
    // band bound into the next band, whose T is 0.014.
    QTest::newRow("next float above 0.2") << std::nextafter(0.2f, 1.0f) << 0.014;
    // 0.05f lies above 0.05 as well.
    QTest::newRow("float of 0.05") << 0.05f << 0.006;
    QTest::newRow("float of 0.67, last bound") << 0.67f << 0.022;
    // No band lies beyond 0.67, so the next float above it finds no row.
    QTest::newRow("above 0.67") << std::nextafter(0.67f, 1.0f) << 0.0;
    // 0.315f and 0.08f lie below their bounds: the same in both precisions.
    QTest::newRow("float of 0.315") << 0.315f << 0.014;
    QTest::newRow("above float of 0.315") << std::nextafter(0.315f, 1.0f) << 0.018;
    QTest::newRow("float of 0.08") << 0.08f << 0.007;
    QTest::newRow("0.125 exact") << 0.125f << 0.009;
    // 0.024f and 0.0f both find no row.
    QTest::newRow("0.024f lower end") << 0.024f << 0.0;
    QTest::newRow("inside band") << 0.206f << 0.014;
    QTest::newRow("zero") << 0.0f << 0.0;
}

void TestMetric60::singlePrecisionGaugeKey() {
    QFETCH(float, key);
    QFETCH(double, T);
    const auto row = quorvil::gaugeToleranceSingle(key);
    // The presence of a row must match T != 0, and `row->T` is only read when a row exists.
    QCOMPARE(row.has_value(), T != 0);
    if (row) QCOMPARE(row->T, T);
}

// Results as the non-standard window shows them ("#.000"), with the gauges
// over the preferred wire of the pitch.
void TestMetric60::workedExamples_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<ExternalClass>("external");
    QTest::addColumn<InternalClass>("internal");
    // Each entry is "name value", split at the first space. A name the slot does not compute reads
    // as "(none)", so a misspelled name fails rather than passing unchecked.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("16x2 6g 6H") << 16.0 << 2.0 << ExternalClass::c6g << InternalClass::c6H
                                << QStringList{"es -.037",           "majorLower -.321",  "d2 14.701",
                                               "pitchLower -.194",   "minor 13.835",      "TD2 .206",
                                               "TD1 .374",           "tapDrill 13.880",   "drillDepth 27.200",
                                               "tappedDepth 21.000", "threadDepth 1.263", "toolTip .320",
                                               "goMajor 16.030",     "goMajorDev -.028",  "goPitch 14.724",
                                               "goPitchDev -.014",   "goM 16.464",        "goWear -.028",
                                               "noGoMajor 15.328",   "noGoPitch 14.921",  "noGoM 16.661",
                                               "noGoWear -.022"};
    // Rows list only the names they check. This one omits the drill and thread depths, and the
    // next omits d2 and minor.
    QTest::newRow("12x1.75 6f 5H") << 12.0 << 1.75 << ExternalClass::c6f << InternalClass::c5H
                                   << QStringList{"es -.049",         "majorLower -.308", "d2 10.863",
                                                  "pitchLower -.198", "minor 10.106",     "TD2 .156",
                                                  "TD1 .272",         "tapDrill 10.145",  "goMajor 12.023",
                                                  "goMajorDev -.022", "goPitch 10.881",   "goPitchDev -.011",
                                                  "goM 12.390",       "goWear -.023",     "noGoMajor 11.386",
                                                  "noGoPitch 11.031", "noGoM 12.540",     "noGoWear -.017"};
    // Zero and values under 1 are shown without a leading zero, as in "es .000" for class 6h.
    QTest::newRow("64x4 6h 7H") << 64.0 << 4.0 << ExternalClass::c6h << InternalClass::c7H
                                << QStringList{"es .000",          "majorLower -.452",   "pitchLower -.238",
                                               "TD2 .391",         "TD1 .759",           "goMajor 64.042",
                                               "goPitch 61.435",   "goM 64.906",         "goWear -.036",
                                               "noGoMajor 62.620", "noGoPitch 61.811",   "noGoM 65.282",
                                               "noGoWear -.028",   "drillDepth 108.800", "tappedDepth 74.000"};
    // Band 2 wears by 0.0095 and 0.0075: -(0.0035 + 0.0095), -(0.0035 + 0.0075).
    QTest::newRow("10x0.35 6f 5H, band 2") << 10.0 << 0.35 << ExternalClass::c6f << InternalClass::c5H
                                           << QStringList{"TD2 .077",         "goMajor 10.009", "goMajorDev -.014",
                                                          "goPitchDev -.007", "goWear -.013",   "noGoWear -.011"};
}

void TestMetric60::workedExamples() {
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(ExternalClass, external);
    QFETCH(InternalClass, internal);
    QFETCH(QStringList, shown);
    // `hash3` assumes `formatted` succeeds for every value here; `value()` on an empty optional
    // would throw.
    const Results r = compute(d, P, external, internal);
    const auto hash3 = [](double v) { return QString::fromStdString(formatted(plainText(v), Pattern::Hash3).value()); };
    QMap<QString, QString> got{
        {"es", hash3(r.es)},
        {"majorLower", hash3(r.majorLower)},
        {"d2", hash3(r.d2)},
        {"pitchLower", hash3(r.pitchLower)},
        {"minor", hash3(r.minor)},
        // 6H shows its tolerance as the single-precision value.
        {"TD2", internal == InternalClass::c6H
                    ? QString::fromStdString(formatted(plainTextSingle(r.S), Pattern::Hash3).value())
                    : hash3(r.TD2)},
        {"TD1", hash3(r.TD1)},
        {"tapDrill", hash3(r.tapping.tapDrill)},
        {"drillDepth", hash3(r.tapping.drillDepth)},
        {"tappedDepth", hash3(r.tapping.tappedDepth)},
        {"threadDepth", hash3(r.tapping.threadDepth)},
        {"toolTip", hash3(r.tapping.toolTipWidth)},
    };
    // The gauge row from `compute` and the preferred wire from the wire table must both exist
    // before `gauges` can be called.
    QVERIFY(r.gauge);
    const auto wires = quorvil::metric::wiresForPitch(P, quorvil::metric::WireRows::WithoutPitch6);
    QVERIFY(wires);
    // The gauges take `r.TD2` even for 6H, whose shown TD2 is the single-precision `r.S`.
    const Gauges g = gauges(d, P, r.TD2, r.gauge, wires->preferred);
    // An empty gauge size shows as "--", which a row can list to require that the size is absent.
    const auto gauge3 = [&](std::optional<double> v) { return v ? hash3(*v) : QStringLiteral("--"); };
    got.insert({{"goMajor", gauge3(g.sizes.goMajor)},
                {"goMajorDev", gauge3(g.sizes.goMajorLowerDev)},
                {"goPitch", gauge3(g.sizes.goPitch)},
                {"goPitchDev", gauge3(g.sizes.goPitchLowerDev)},
                {"goM", gauge3(g.overPreferred.go)},
                {"goWear", gauge3(g.goWear)},
                {"noGoMajor", gauge3(g.sizes.noGoMajor)},
                {"noGoPitch", gauge3(g.sizes.noGoPitch)},
                {"noGoM", gauge3(g.overPreferred.noGo)},
                {"noGoWear", gauge3(g.noGoWear)}});
    for (const QString& s : shown) {
        const qsizetype sp = s.indexOf(' ');
        // `s.mid(sp + 1)` keeps everything after the first space, so expected texts must contain
        // no further space.
        QCOMPARE(got.value(s.left(sp), "(none)"), s.mid(sp + 1));
    }
}

// The pitch fits while the smallest pitch diameter shown (the external
// one at its lower limit, which depends on the class) and the minor
// diameter stay above 0.
void TestMetric60::pitchFits_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<int>("external");  // ExternalClass
    QTest::addColumn<bool>("fits");
    // The external class travels as an int column and is cast back to `ExternalClass` in the slot.
    const int c6f = int(ExternalClass::c6f), c6h = int(ExternalClass::c6h);
    QTest::newRow("M16x2") << 16.0 << 2.0 << c6f << true;
    QTest::newRow("M3x6: minor -3.495") << 3.0 << 6.0 << c6f << false;
    // Here the minor diameter comes out exactly 0, and the row expects that not to fit: only
    // values above 0 are accepted.
    QTest::newRow("minor exactly 0") << 1.0825 << 1.0 << c6h << false;
    // d2 0.045, minor 0.00175: 6f reaches 0.075 below d2, 6h 0.044.
    QTest::newRow("pitch limit below 0 in 6f") << 0.11 << 0.1 << c6f << false;
    // With d2 at 0.045, class 6h reaches 0.044 below it, leaving 0.001 above 0, so the pitch fits.
    QTest::newRow("pitch limit above 0 in 6h") << 0.11 << 0.1 << c6h << true;
}

void TestMetric60::pitchFits() {
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(int, external);
    QFETCH(bool, fits);
    // The internal class is fixed at 5H, so only the external class varies between rows.
    const Results r = compute(d, P, ExternalClass(external), InternalClass::c5H);
    QCOMPARE(quorvil::nonstandard::metric60::pitchFits(r), fits);
}

// A result too large to show is blamed on the pitch when it is so fine that
// 3.15 / sqrt(P) alone is too large, however large the diameter; else on
// the input bringing the largest length.
void TestMetric60::tooLargeInput_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    // An empty optional stands for a wire that was not typed.
    QTest::addColumn<std::optional<double>>("wire1");
    QTest::addColumn<std::optional<double>>("wire2");
    QTest::addColumn<int>("blamed");  // Input
    const std::optional<double> none, w1(1.157);
    // With P at 1e-40, 3.15 / sqrt(P) is 3.15e20. That is already too large to show, so the pitch
    // is blamed although the diameter is 1e30.
    QTest::newRow("pitch so fine") << 1e30 << 1e-40 << w1 << none << int(Input::Pitch);
    // With P at 1e-20 the pitch term is 3.15e10, which shows, so the larger diameter is blamed.
    QTest::newRow("fine, but its term shows") << 16.0 << 1e-20 << w1 << none << int(Input::Diameter);
    QTest::newRow("large diameter") << 1e300 << 2.0 << w1 << none << int(Input::Diameter);
    QTest::newRow("typed preferred wire") << 16.0 << 2.0 << std::optional(1e300) << none << int(Input::PreferredWire);
    // A negative wire of -1e300 is still blamed, so its magnitude is what counts.
    QTest::newRow("typed second wire, negative")
        << 16.0 << 2.0 << w1 << std::optional(-1e300) << int(Input::SecondWire);
}

void TestMetric60::tooLargeInput() {
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(std::optional<double>, wire1);
    QFETCH(std::optional<double>, wire2);
    QFETCH(int, blamed);
    // The returned `Input` is cast to int to compare with the int column.
    QCOMPARE(int(quorvil::nonstandard::metric60::tooLargeInput(d, P, wire1, wire2)), blamed);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, so these tests use no
// widgets.
QTEST_APPLESS_MAIN(TestMetric60)
#include "tst_metric60.moc"
