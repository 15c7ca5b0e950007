// Inch sizes to millimetres: the main window's converter in single
// precision, and the plain conversion.
#include <QTest>

#include "common/inchconversion.h"
#include "common/numtext.h"

using namespace quorvil;

class TestInchConversion : public QObject {
    Q_OBJECT
private slots:
    void converterText_data();
    void converterText();
    void millimetres();
};

void TestInchConversion::converterText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mm");  // the sign-blank single text, or the fault
    // The inch value, and its product with 25.4 taken in double precision,
    // each held as the nearest single: a product of two singles gives
    // .06349999, and 3.6 inches not held in single give 91.44.
    QTest::newRow("product rounded once") << "0.0025"
                                          << " .0635";
    QTest::newRow("inches held in single") << "3.6"
                                           << " 91.43999";
    QTest::newRow("negative") << "-1"
                              << "-25.4";
    QTest::newRow("leading number") << "2in"
                                    << " 50.8";
    QTest::newRow("no number is 0") << "abc"
                                    << " 0";
    QTest::newRow("empty is 0") << ""
                                << " 0";
    QTest::newRow("lone sign is 0") << "-"
                                    << " 0";
    QTest::newRow("full-width blank first") << "\u30005"
                                            << " 127";
    QTest::newRow("largest shown whole") << "3.937e11"
                                         << " 9999980000000";
    QTest::newRow("13 digits too many") << "3.94e11"
                                        << "too large";
    QTest::newRow("negative, too many") << "-3.94e11"
                                        << "too large";
    QTest::newRow("inches beyond single") << "1e39"
                                          << "too large";
    QTest::newRow("millimetres beyond single") << "2e38"
                                               << "too large";
    QTest::newRow("beyond double") << "1e400"
                                   << "too large";
    // What a user reads as part of the number gives no millimetres: read
    // leniently, "3/4" would be 3 inches, "1 000" 1 and "１２" 0.
    QTest::newRow("decimal comma") << "1,5"
                                   << "decimal comma";
    QTest::newRow("fraction") << "3/4"
                              << "fraction";
    QTest::newRow("blank inside") << "1 000"
                                  << "inner blank";
    QTest::newRow("full width") << "１２"
                                << "other signs";
    // Nor does any other text that begins with a number the converter
    // cannot read whole: "1-1/2" and "1..5" would be 1 inch, "½" and "−5"
    // (the minus sign of pasted text) 0, "2,000" 2.
    QTest::newRow("mixed number") << "1-1/2"
                                  << "fraction";
    QTest::newRow("half sign") << "½"
                               << "fraction";
    QTest::newRow("minus sign") << "\u22125"
                                << "other signs";
    QTest::newRow("two points") << "1..5"
                                << "continued";
    QTest::newRow("thousands") << "2,000"
                               << "thousands comma";
    // The box is one of inches: their marks and words read, a unit of any
    // other size or kind is refused, whatever the number; words that name
    // no unit are read past.
    QTest::newRow("inch mark") << "5\""
                               << " 127";
    QTest::newRow("inch in Chinese") << "0.5英寸"
                                     << " 12.7";
    QTest::newRow("word") << "12abc"
                          << " 304.8";
    QTest::newRow("millimetres") << "3.5mm"
                                 << "wrong unit";
    QTest::newRow("millimetres after a blank") << "2.5 mm"
                                               << "wrong unit";
    QTest::newRow("degrees") << "20°"
                             << "wrong unit";
    // A text that holds a digit but does not begin with its number is no
    // size the converter reads, not 0; nor is a number that goes on.
    QTest::newRow("thread size") << "M8"
                                 << "not a number";
    QTest::newRow("diameter sign") << "Φ20"
                                   << "not a number";
    QTest::newRow("letter first") << "x5"
                                  << "not a number";
    QTest::newRow("words, then a number") << "abc 5"
                                          << "not a number";
    QTest::newRow("letter O") << "1O"
                              << "continued";
    QTest::newRow("hex") << "0x10"
                         << "continued";
    QTest::newRow("exponent not finished") << "1e-"
                                           << "continued";
    QTest::newRow("dash after") << "5\u2013"
                                << "continued";
}

void TestInchConversion::converterText() {
    QFETCH(QString, text);
    QFETCH(QString, mm);
    const InchTextConversion c = convertInchText(text.toStdString());
    QCOMPARE(bool(c.millimetres), c.fault == ReadFault::None);
    const auto faultName = [](ReadFault f) {
        switch (f) {
        case ReadFault::DecimalComma: return QStringLiteral("decimal comma");
        case ReadFault::Fraction: return QStringLiteral("fraction");
        case ReadFault::InnerBlank: return QStringLiteral("inner blank");
        case ReadFault::OtherSigns: return QStringLiteral("other signs");
        case ReadFault::Continued: return QStringLiteral("continued");
        case ReadFault::ThousandsComma: return QStringLiteral("thousands comma");
        case ReadFault::TooLarge: return QStringLiteral("too large");
        case ReadFault::WrongUnit: return QStringLiteral("wrong unit");
        case ReadFault::NotANumber: return QStringLiteral("not a number");
        default: return QStringLiteral("unexpected fault");
        }
    };
    const QString got = c.millimetres ? QString::fromStdString(signedTextSingle(*c.millimetres)) : faultName(c.fault);
    QCOMPARE(got, mm);
}

void TestInchConversion::millimetres() {
    QCOMPARE(millimetresOfInches(0.3125), 7.9375);
    QCOMPARE(millimetresOfInches(-2), -50.8);
    QVERIFY(!millimetresOfInches(1e308));
}

QTEST_APPLESS_MAIN(TestInchConversion)
#include "tst_inchconversion.moc"
