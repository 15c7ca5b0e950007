// The main window: design, converter, launch buttons, web buttons.
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "buildsettings.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "shell/Form1.h"
#include "shell/windows.h"
#include "uitest.h"
#include "windowtest.h"

using quorvil::kWindowCount;
using quorvil::kWindows;
using quorvil::WindowEntry;

namespace {

// Receives what the desktop would open, so no test starts a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

QList<QWidget*> toolWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QStringLiteral("Form1")) out << w;
    return out;
}

void closeToolWindows() {
    for (QWidget* w : toolWindows()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestForm1 : public quorvil::test::WindowTest<Form1> {
    Q_OBJECT
private slots:
    void opensOnAdvertisingPage();
    void launchButtonsMatchDesign();
    void tabFollowsTheButtonGrid();
    void converter_data();
    void converter();
    void converterKeystrokes();
    void converterKeystrokesOfAFraction();
    void converterKeystrokesOfAMixedNumber();
    void converterShowsNoEarlierValue_data();
    void converterShowsNoEarlierValue();
    void launchOpensEachWindowOnce_data();
    void launchOpensEachWindowOnce();
    void launchOutsideRangeOpensNothing();
    void webButtonsOpenAddresses();
    void webButtonsSayWhenNothingStarts();
    void mainWindowClosesAlone();
};

void TestForm1::opensOnAdvertisingPage() {
    auto* tabs = p.get<quorvil::TabContainer>(QStringLiteral("SSTab1"));
    // The packaged build says so in the caption.
    QCOMPARE(w->windowTitle(), quorvil::build::kPackaged ? QStringLiteral("Quorvil(版本200912打包版)")
                                                         : QStringLiteral("Quorvil(版本200912)"));
    QCOMPARE(w->size(), QSize(452, 370));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabBar()->tabText(0), QStringLiteral("广告招商位"));
    QCOMPARE(tabs->tabBar()->tabText(1), QStringLiteral("进入相关软件"));
    QVERIFY2(p.matches({"txtT1=", "txtT2=", "Frame1=公英制尺寸转换"}), p.why());
    QVERIFY(!p.get<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
    const QLabel* ad = p.get<QLabel>(QStringLiteral("Label1_0"));
    QVERIFY(ad->text().startsWith(QStringLiteral("       本软件是机械加工企业")));
    QCOMPARE(ad->geometry(), QRect(84, 63, 270, 198));
    QVERIFY(!w->windowIcon().isNull());
}

void TestForm1::launchButtonsMatchDesign() {
    // Element index by row (top to bottom) and column (left to right).
    const int grid[7][3] = {{18, 19, 13}, {0, 17, 20}, {5, 10, 16}, {4, 9, 6}, {8, 3, 11}, {12, 2, 1}, {14, 7, 15}};
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 3; ++col) {
            auto* b = p.get<QPushButton>(QStringLiteral("Command1_%1").arg(grid[row][col]));
            QCOMPARE(b->size(), QSize(124, 25));
            if (col > 0) {
                auto* left = p.get<QPushButton>(QStringLiteral("Command1_%1").arg(grid[row][col - 1]));
                QVERIFY(b->x() > left->x());
                QVERIFY(qAbs(b->y() - left->y()) <= 1);
            }
        }
    }
    QVERIFY2(
        p.matches({"Command1_13=米制普通螺纹", "Command21=给  作  者  写  信", "Command11=进入我的网站下载最新版"}),
        p.why());
}

// Tab moves through the tools page as the buttons stand: the launch buttons
// row by row, each row left to right, then the mail and web-site buttons.
void TestForm1::tabFollowsTheButtonGrid() {
    const int grid[7][3] = {{18, 19, 13}, {0, 17, 20}, {5, 10, 16}, {4, 9, 6}, {8, 3, 11}, {12, 2, 1}, {14, 7, 15}};
    QStringList expected;
    for (const auto& row : grid)
        for (int element : row) expected << QStringLiteral("Command1_%1").arg(element);
    expected << QStringLiteral("Command21") << QStringLiteral("Command11");
    p.tab(QStringLiteral("SSTab1"), 1);
    p.get<QWidget>(expected.first())->setFocus();
    QStringList visited{w->focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        visited << w->focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestForm1::converter_data() {
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("mm");
    QTest::addColumn<QString>("note");  // beside the inch box; none when empty
    using namespace quorvil::notes;
    QTest::newRow("one") << "1"
                         << " 25.4" << QString();
    QTest::newRow("half") << "0.5"
                          << " 12.7" << QString();
    QTest::newRow("hundredth") << "0.01"
                               << " .254" << QString();
    QTest::newRow("negative") << "-1"
                              << "-25.4" << QString();
    QTest::newRow("letters") << "abc"
                             << " 0" << QString();
    QTest::newRow("number then letters") << "2in"
                                         << " 50.8" << QString();
    // A letter and a digit right after the number go on with it: "0x10"
    // is no 0, as "1O0" (the letter O for a zero) is no 1.
    QTest::newRow("hex") << "0x10" << QString() << number();
    QTest::newRow("single precision") << "3.3"
                                      << " 83.82" << QString();
    // Single precision as the converter holds it: the inch value, and its
    // product with 25.4 taken in double, each the nearest single. Two singles
    // multiplied give .06349999; 3.6 inches not held in single, 91.44.
    QTest::newRow("product of a single and 25.4") << "0.0025"
                                                  << " .0635" << QString();
    QTest::newRow("inches held in single") << "3.6"
                                           << " 91.43999" << QString();
    // Up to 13 digits: the most the box shows whole.
    QTest::newRow("largest that converts") << "3.937e11"
                                           << " 9999980000000" << QString();
    // No millimetres, and the note says why: a product of 1e13 mm or more
    // (once " 2.54E+38"), a number beyond the single range, or a decimal
    // comma, which is never taken for the end of the number.
    QTest::newRow("millimetres too large to show") << "1e37" << QString() << tooLarge();
    QTest::newRow("negative millimetres too large") << "-3.94e11" << QString() << tooLarge();
    QTest::newRow("inches beyond single") << "1e39" << QString() << tooLarge();
    QTest::newRow("millimetres beyond single") << "2e38" << QString() << tooLarge();
    QTest::newRow("beyond double") << "1e400" << QString() << tooLarge();
    QTest::newRow("decimal comma") << "1,5" << QString() << decimalPoint();
    // What a user reads as part of the number is no end of it: "3/4" would
    // show 76.2 mm (3 inches), "1 000" 25.4 and "１２" 0.
    QTest::newRow("fraction") << "3/4" << QString() << decimalFraction();
    QTest::newRow("half") << "1/2" << QString() << decimalFraction();
    QTest::newRow("mixed number") << "1 1/2" << QString() << decimalFraction();
    QTest::newRow("blank inside") << "1 000" << QString() << innerBlank();
    QTest::newRow("full-width digits") << "１２" << QString() << otherSigns();
    QTest::newRow("input method comma") << "1，5" << QString() << decimalPoint();
    // Nor is a number cut short: "1..5" and "2,000" would show 25.4 and
    // 50.8, "½" 0 without a word. Letters alone still show 0.
    QTest::newRow("two points") << "1..5" << QString() << number();
    QTest::newRow("thousands") << "2,000" << QString() << thousandsComma();
    QTest::newRow("half sign") << "½" << QString() << decimalFraction();
    // Text pasted with a zero-width space converts as the screen shows it.
    QTest::newRow("zero-width space inside") << "1\u200B000"
                                             << " 25400" << QString();
    // A full-width blank, as an input method types it, is a blank.
    QTest::newRow("full-width blank first") << "\u30005"
                                            << " 127" << QString();
    // The box's own unit after the number, words that name no unit, and a
    // trailing blank are no part of it.
    QTest::newRow("inch mark") << "3.5\""
                               << " 88.9" << QString();
    QTest::newRow("unit after blank") << "3.5 in"
                                      << " 88.9" << QString();
    QTest::newRow("whole with Chinese unit") << "79英寸"
                                             << " 2006.6" << QString();
    QTest::newRow("words") << "12abc"
                           << " 304.8" << QString();
    QTest::newRow("trailing blank") << "5 "
                                    << " 127" << QString();
    // A unit of another size is no inch: "3.5mm" showed 88.9 mm.
    QTest::newRow("millimetres") << "3.5mm" << QString() << wrongUnit();
    QTest::newRow("millimetres after blank") << "2.5 mm" << QString() << wrongUnit();
    QTest::newRow("degrees") << "20°" << QString() << wrongUnit();
    // However the unit is written: "2.5ｍｍ" (full-width letters) showed
    // 63.5 mm, "5㎜" 127, "12mms" 304.8, and the shop's "4分" (half an
    // inch) 101.6. The ditto mark draws as an inch mark and is one.
    QTest::newRow("full-width millimetres") << "2.5ｍｍ" << QString() << wrongUnit();
    QTest::newRow("squared millimetres sign") << "5㎜" << QString() << wrongUnit();
    QTest::newRow("millimetres going on") << "12mms" << QString() << wrongUnit();
    QTest::newRow("fen") << "4分" << QString() << wrongUnit();
    QTest::newRow("ditto mark") << "5\u3003"
                                << " 127" << QString();
    // The units a Chinese shop writes: "5公分" (centimetres) showed 127,
    // "5公釐" (millimetres) 127 too, and "5℃" 127; "英吋" is an inch, and
    // an input method's two apostrophes and the modifier double prime are
    // inch marks.
    QTest::newRow("gongfen") << "5公分" << QString() << wrongUnit();
    QTest::newRow("gongli") << "5公釐" << QString() << wrongUnit();
    QTest::newRow("degrees Celsius sign") << "5℃" << QString() << wrongUnit();
    QTest::newRow("inch in traditional characters") << "5英吋"
                                                    << " 127" << QString();
    QTest::newRow("input method's apostrophes") << "100‘’"
                                                << " 2540" << QString();
    QTest::newRow("modifier double prime") << "5\u02BA"
                                           << " 127" << QString();
    QTest::newRow("letter O before a unit") << "1Omm" << QString() << number();
    // "1ll" showed 25.4, "8 Ｍ" (a full-width letter) 203.2, "1 OO" 25.4.
    QTest::newRow("letters l") << "1ll" << QString() << number();
    QTest::newRow("full-width letter after a blank") << "8 Ｍ" << QString() << number();
    QTest::newRow("letters O after a blank") << "1 OO" << QString() << number();
    // A text that holds a digit but does not begin with its number showed
    // " 0"; so did a number that goes on ("1O", "5-").
    QTest::newRow("thread size") << "M8" << QString() << number();
    QTest::newRow("diameter sign") << "Φ20" << QString() << number();
    QTest::newRow("letter first") << "x5" << QString() << number();
    QTest::newRow("letter O") << "1O" << QString() << number();
    QTest::newRow("dash after") << "5\u2013" << QString() << number();
}

void TestForm1::converter() {
    QFETCH(QString, inches);
    QFETCH(QString, mm);
    QFETCH(QString, note);
    p.type(QStringLiteral("txtT2"), QStringLiteral("25.4"));  // an earlier value
    p.type(QStringLiteral("txtT1"), inches);
    QVERIFY2(p.matches({QStringLiteral("txtT2=") + mm}), p.why());
    const QLabel* shown = quorvil::shownRefusal(w);
    QCOMPARE(quorvil::test::noteSays(shown), note);
    if (!note.isEmpty()) {
        // The user goes on typing where the cursor is: nothing is selected
        // for the next key to replace.
        QCOMPARE(w->focusWidget(), p.box(QStringLiteral("txtT1")));
        QVERIFY(!p.box(QStringLiteral("txtT1"))->hasSelectedText());
        QCOMPARE(p.box(QStringLiteral("txtT1"))->cursorPosition(), inches.size());
    }
}

void TestForm1::converterKeystrokes() {
    QLineEdit* in = p.box(QStringLiteral("txtT1"));
    in->setFocus();
    QTest::keyClick(in, Qt::Key_1);
    QVERIFY2(p.matches({"txtT2= 25.4"}), p.why());
    QTest::keyClick(in, Qt::Key_0);
    QVERIFY2(p.matches({"txtT2= 254"}), p.why());
    QTest::keyClick(in, Qt::Key_Backspace);
    QTest::keyClick(in, Qt::Key_Backspace);
    QVERIFY2(p.matches({"txtT2= 0"}), p.why());
    // Each key converts what the box holds then: "2e3", one key more "2e38",
    // too large; the next key goes on from there.
    QTest::keyClicks(in, QStringLiteral("2e3"));
    QVERIFY2(p.matches({"txtT2= 50800"}), p.why());
    QTest::keyClick(in, Qt::Key_8);
    QVERIFY2(p.matches({"txtT1=2e38", "txtT2="}), p.why());
    QVERIFY(quorvil::shownRefusal(w));
    QTest::keyClick(in, Qt::Key_Backspace);
    QVERIFY2(p.matches({"txtT1=2e3", "txtT2= 50800"}), p.why());
    QVERIFY(!quorvil::shownRefusal(w));
}

// Each key converts what the box holds then: "3" is 3 inches, "3/" no
// longer, and "3/4" no more than it; taking the fraction back converts
// again. Full-width digits come from an input method.
void TestForm1::converterKeystrokesOfAFraction() {
    QLineEdit* in = p.box(QStringLiteral("txtT1"));
    p.keys(QStringLiteral("txtT1"), QStringLiteral("3"));
    QVERIFY2(p.matches({"txtT2= 76.2"}), p.why());
    QVERIFY(!quorvil::shownRefusal(w));
    QTest::keyClick(in, Qt::Key_Slash);
    QVERIFY2(p.matches({"txtT1=3/", "txtT2="}), p.why());
    QTest::keyClick(in, Qt::Key_4);
    QVERIFY2(p.matches({"txtT1=3/4", "txtT2="}), p.why());
    const QLabel* shown = quorvil::shownRefusal(w);
    QVERIFY(shown);
    QCOMPARE(shown->text(), quorvil::notes::decimalFraction());
    QCOMPARE(in->cursorPosition(), 3);
    QTest::keyClick(in, Qt::Key_Backspace);
    QTest::keyClick(in, Qt::Key_Backspace);
    QVERIFY2(p.matches({"txtT1=3", "txtT2= 76.2"}), p.why());
    QVERIFY(!quorvil::shownRefusal(w));

    p.keys(QStringLiteral("txtT1"), QStringLiteral("１２"));
    QVERIFY2(p.matches({"txtT1=１２", "txtT2="}), p.why());
    shown = quorvil::shownRefusal(w);
    QVERIFY(shown);
    QCOMPARE(shown->text(), quorvil::notes::otherSigns());

    p.keys(QStringLiteral("txtT1"), QStringLiteral("1 000"));
    QVERIFY2(p.matches({"txtT1=1 000", "txtT2="}), p.why());
    shown = quorvil::shownRefusal(w);
    QVERIFY(shown);
    QCOMPARE(shown->text(), quorvil::notes::innerBlank());
}

// An inch size as a drawing writes it, "1-1/2", key by key: the dash right
// after the number goes on with it, and so does the digit after the dash;
// the slash makes it a fraction.
void TestForm1::converterKeystrokesOfAMixedNumber() {
    QLineEdit* in = p.box(QStringLiteral("txtT1"));
    const struct {
        const char* text;
        const char* mm;
        QString note;
    } steps[] = {
        {"1", " 25.4", QString()},
        {"1-", "", quorvil::notes::number()},
        {"1-1", "", quorvil::notes::number()},
        {"1-1/", "", quorvil::notes::decimalFraction()},
        {"1-1/2", "", quorvil::notes::decimalFraction()},
    };
    in->setFocus();
    in->clear();
    for (const auto& step : steps) {
        QTest::keyClick(in, QString::fromLatin1(step.text).back().toLatin1());
        QVERIFY2(p.matches({QStringLiteral("txtT1=") + QLatin1String(step.text),
                            QStringLiteral("txtT2=") + QLatin1String(step.mm)}),
                 p.why());
        QCOMPARE(quorvil::test::noteSays(quorvil::shownRefusal(w)), step.note);
    }
}

// The converter follows the typing: after one text and another, it shows what
// the other alone shows, never the value of the one before.
void TestForm1::converterShowsNoEarlierValue_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("2e3, then 2e38") << "2e3"
                                    << "2e38";
    QTest::newRow("1, then 1e400") << "1"
                                   << "1e400";
    QTest::newRow("1.5, then 4e38") << "1.5"
                                    << "4e38";
    QTest::newRow("1, then 1e37") << "1"
                                  << "1e37";
    QTest::newRow("1, then 1,5") << "1"
                                 << "1,5";
    QTest::newRow("3, then 3/4") << "3"
                                 << "3/4";
}

void TestForm1::converterShowsNoEarlierValue() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QString stale = staleAfter({QStringLiteral("txtT1=") + first}, {QStringLiteral("txtT1=") + second});
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
}

void TestForm1::launchOpensEachWindowOnce_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    // The design's captions, against which the window table is checked.
    const char* captions[] = {"11.梯形螺纹(牙形角30°)",
                              "15.重量计算1",
                              "16.各种螺纹代号查询",
                              "17.钻孔、攻丝工时计算",
                              "18.公英制、角度转换",
                              "19.管螺纹参数",
                              "20.通用三针直径M值计算",
                              "21.硬度换算表",
                              "1.网上搜集的软件",
                              "2.阿基米德蜗杆",
                              "3.STUB ACME螺纹",
                              "4.螺栓设计及计算",
                              "5.压缩弹簧设计计算",
                              "6.米制普通螺纹(牙形角60°)",
                              "7.API 6A 19版技术资料",
                              "8.复杂件重量计算2",
                              "9.非标STUB ACME螺纹参数",
                              "10.非标螺纹参数<可输入任意参数计算>",
                              "12.美制统一螺纹",
                              "13.ACME螺纹",
                              "14.英制螺纹"};
    QCOMPARE(static_cast<int>(std::size(captions)), kWindowCount);
    for (int i = 0; i < kWindowCount; ++i) {
        const WindowEntry& e = kWindows[i];
        QCOMPARE(e.launchIndex, i);
        const QString className = QStringLiteral("Form%1").arg(i + 2);
        QCOMPARE(QString::fromUtf8(e.className.data(), qsizetype(e.className.size())), className);
        QCOMPARE(QString::fromUtf8(e.caption.data(), qsizetype(e.caption.size())), QString::fromUtf8(captions[i]));
        QTest::addRow("button %d", i) << i << className << QString::fromUtf8(captions[i]);
    }
}

void TestForm1::launchOpensEachWindowOnce() {
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    const QString button = QStringLiteral("Command1_%1").arg(index);
    p.click(button);
    QList<QWidget*> open = toolWindows();
    QCOMPARE(open.size(), 1);
    QPointer<QWidget> tool = open.first();
    QCOMPARE(tool->objectName(), className);
    QCOMPARE(tool->windowTitle(), caption);
    QVERIFY(!tool->parentWidget());

    // A second press, by Enter on the focused button, brings the same
    // window forward.
    auto* b = p.get<QWidget>(button);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(toolWindows(), QList<QWidget*>{tool.data()});
    QVERIFY(tool->isVisible());

    // Closed, it is destroyed; the next press creates it afresh.
    tool->close();
    QTRY_VERIFY(tool.isNull());
    w->Command1_Click(static_cast<qint16>(index));
    QCOMPARE(toolWindows().size(), 1);
    QVERIFY(toolWindows().first() != nullptr);
    closeToolWindows();
}

void TestForm1::launchOutsideRangeOpensNothing() {
    w->Command1_Click(-1);
    w->Command1_Click(kWindowCount);
    w->Command1_Click(32767);
    QVERIFY(toolWindows().isEmpty());
}

void TestForm1::mainWindowClosesAlone() {
    // Closing the main window leaves tool windows open; the program ends with
    // the last window. Runs the real event loop, which returns when the
    // application quits by itself.
    QApplication::setQuitOnLastWindowClosed(true);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Command1_Click(13);
    w->Command1_Click(6);
    int stillOpen = -1;
    QTimer::singleShot(0, qApp, [&] {
        w->close();
        stillOpen = static_cast<int>(toolWindows().size());
        const QList<QWidget*> open = toolWindows();
        for (QWidget* tool : open) tool->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // did not quit
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(stillOpen, 2);
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestForm1::webButtonsOpenAddresses() {
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    p.click(QStringLiteral("Command11"));
    p.click(QStringLiteral("Command21"));
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0], Form1::webSiteAddress());
    QCOMPARE(catcher.urls[1], Form1::mailAddress());
    QVERIFY(catcher.urls[0].host().endsWith(QStringLiteral("example.com")));
    QCOMPARE(catcher.urls[1].scheme(), QStringLiteral("mailto"));
    QVERIFY(catcher.urls[1].path().endsWith(QStringLiteral("example.com")));
}

// The handler of a scheme is a method the receiver does not have: the
// desktop then starts nothing, as when no browser or mail program is there.
void TestForm1::webButtonsSayWhenNothingStarts() {
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "noSuchMethod");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("noSuchMethod")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("noSuchMethod")));
    p.tab(QStringLiteral("SSTab1"), 1);
    p.click(QStringLiteral("Command11"));
    const bool web = p.refused(QStringLiteral("Command11"), quorvil::notes::noBrowser());
    const QString webWhy = QString::fromUtf8(p.why());
    p.click(QStringLiteral("Command21"));
    const bool mail = p.refused(QStringLiteral("Command21"), quorvil::notes::noMail());
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QVERIFY2(web, qPrintable(webWhy));
    QVERIFY2(mail, p.why());
}

QUORVIL_UI_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
