/*
 * Builds a seven-page weight-calculation window and answers its calculate and clear buttons. The
 * constructor builds the pages in tab order and wires each button to a handler. Each calculate
 * handler reads its boxes through one `Inputs` object, stops as soon as `v.ok()` reports a failed
 * read, and only then dereferences the read values and shows the result of a `weight::` function.
 * Clear handlers empty their frame's boxes but leave the option buttons as they are. The last page
 * lists material densities, drawn by `GridDelegate` so that the values stand in one column.
 */
#include "workshop/Form3.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdint>

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/formatbox.h"
#include "common/ui/labels.h"
#include "common/ui/linesketch.h"
#include "common/ui/lookuplist.h"
#include "common/ui/refusal.h"
#include "common/ui/tabcontainer.h"
#include "common/ui/viewtext.h"
#include "workshop/steppedpartframe.h"
#include "workshop/weights.h"
#include "workshop/weightsketches.h"
#include "workshop/weighttables.h"
#include "workshop/weightui.h"

using namespace quorvil;
using namespace quorvil::partsketch;

namespace {

constexpr int kTurnedColumn = 4650;  // the right-hand column of turned parts 一, 三 and 四
// Colours as 0xRRGGBB for `QColor::fromRgb`: blue captions the round, square, hexagon and plate
// frames, and dark blue captions the tube frame and colours the round bar's diameter text.
constexpr std::uint32_t kBlue = 0x0000FF, kDarkBlue = 0x000080;

// This window's result boxes have "Kg" 30 twips behind them.
constexpr int kKgGap = 30;

// Returns the material of the first checked option, matched by index: option 0 is carbon steel, 1
// copper, 2 brass and 3 aluminium. This is the same order in which `buildBars` creates and names
// the options, so if option 2 is checked the result is Brass.
weight::Material materialOf(const std::array<QRadioButton*, 4>& options) {
    constexpr weight::Material order[] = {weight::Material::CarbonSteel, weight::Material::Copper,
                                          weight::Material::Brass, weight::Material::Aluminium};
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return order[i];
    return weight::Material::CarbonSteel;  // one option is always selected
}

// Draws list items on the grid the density list was written for: blanks as
// wide as a digit, a Chinese character as wide as two, a tab stop every
// eight blanks. Each run of characters between blanks and tabs starts at its
// place on that grid, so the densities stand in one column whatever the
// widths of the letters before them. Latin capitals are wider than the
// digits the grid counts them as: where a run and a blank would not fit
// before the next run's place, the grid's columns widen for the whole list.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style first draws everything except the text, because `opt.text` is cleared. Each run is
    // then drawn at `area.left() + column * cell`. For example, with a cell of 10 px, the row "钢
    // 7.85" has the run "钢" at column 0 (two columns wide), one blank takes it to column 3, and
    // "7.85" is drawn 30 px from the left edge.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* view = opt.widget;
        // With no view widget, the application's style is used instead, so painting works without
        // one.
        QStyle* style = view ? view->style() : QApplication::style();
        // The text where the style would put it, with the style's margin.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(margin, 0, -margin, 0);
        const QString text = opt.text;
        opt.text.clear();  // the style draws the background, selection and focus
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        // Disabled overrides everything else; otherwise the colour group follows whether the
        // view's window is active.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
        painter->save();
        painter->setFont(opt.font);
        // Selected rows use the highlighted-text colour so the text contrasts with the selection
        // background the style has just drawn.
        painter->setPen(opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        // One cell width serves every row, which is what keeps the runs of different rows in the
        // same columns.
        const qreal cell = columnWidth(opt.font, index.model());
        for (const Run& run : runsOf(text))
            painter->drawText(QRectF(area.left() + run.column * cell, area.top(), area.width(), area.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text.mid(run.from, run.size));
        painter->restore();
    }

private:
    // A run of characters between blanks and tabs, and its grid column.
    struct Run {
        // `from` and `size` index into the item's text; `column` counts blanks from the start of
        // the row to where the run begins.
        qsizetype from, size;
        int column;
    };

    // Splits the text into runs and places each one on the grid. Blanks and tabs only move the
    // column; they never produce runs. Empty text, or text made only of blanks and tabs, gives an
    // empty list.
    static QList<Run> runsOf(const QString& text) {
        QList<Run> runs;
        int column = 0;  // in blanks
        for (qsizetype i = 0; i < text.size();) {
            if (text[i] == u'\t') {
                // A tab always moves to the next multiple of eight, even from a tab stop: column 5
                // becomes 8, and column 8 becomes 16.
                column = (column / 8 + 1) * 8;
                ++i;
            } else if (text[i] == u' ') {
                ++column;
                ++i;
            } else {
                const qsizetype start = i;
                const int startColumn = column;
                // Within a run, a wide character adds two columns and any other character adds
                // one. For example, "Q235" moves the column by 4, and "钢材" moves it by 4 as well.
                for (; i < text.size() && text[i] != u'\t' && text[i] != u' '; ++i) column += isWide(text[i]) ? 2 : 1;
                runs.append({start, i - start, startColumn});
            }
        }
        return runs;
    }

    // The width of a grid column in `font`: a digit, or as much more as the
    // list's most crowded run needs to stand a blank clear of the next.
    qreal columnWidth(const QFont& font, const QAbstractItemModel* model) const {
        // The width is cached under the font's key and the model's row count, and it is measured
        // again only when one of those two changes.
        const QString key = font.key();
        if (key == measuredFont_ && model->rowCount() == measuredRows_) return cell_;
        const QFontMetricsF fm(font);
        const qreal blank = fm.horizontalAdvance(QLatin1Char(' '));
        // The grid starts at one digit's width, which is the width that blanks were counted in.
        qreal cell = fm.horizontalAdvance(QLatin1Char('0'));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, 0).data().toString();
            const QList<Run> runs = runsOf(text);
            // For each pair of neighbouring runs, the cell must be at least (the run's width + one
            // blank) divided by the columns between the two run starts. For example, a 30 px run
            // at column 0, a 5 px blank and the next run at column 3 give 35 / 3 ≈ 11.7 px. The
            // divisor is never zero, because a run and the separator after it together span at
            // least two columns. The last run of a row sets no limit.
            for (qsizetype i = 0; i + 1 < runs.size(); ++i)
                cell = std::max(cell, (fm.horizontalAdvance(text.mid(runs[i].from, runs[i].size)) + blank) /
                                          (runs[i + 1].column - runs[i].column));
        }
        // `paint` is const, so the cache lives in mutable members.
        measuredFont_ = key;
        measuredRows_ = model->rowCount();
        cell_ = cell;
        return cell;
    }

    // Chinese characters, their punctuation and full-width forms.
    static bool isWide(QChar c) {
        // Tests whole UTF-16 units. A character outside the Basic Multilingual Plane is two units,
        // neither of them in these ranges, so it counts as two narrow columns.
        const char16_t u = c.unicode();
        return (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
               (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
    }

    mutable QString measuredFont_;
    // Starts at -1 so that the first call always measures, since no model has a row count of -1.
    mutable int measuredRows_ = -1;
    mutable qreal cell_ = 0;
};

}  // namespace

// The window and its tab container are both 6570 by 7725 twips, so the tabs fill the window. Pages
// are added in the order of the section headings below, which makes tab indexes 0 to 6.
Form3::Form3() : ToolWindow(QStringLiteral("Form3"), QStringLiteral("15.重量计算1"), 6570, 7725) {
    SSTab1 = new TabContainer(this, QStringLiteral("SSTab1"), {0, 0, 6570, 7725});
    buildBars(SSTab1->addPage(QStringLiteral("型钢重")));
    buildTurnedParts12(SSTab1->addPage(QStringLiteral("重量1")));
    buildTurnedParts34(SSTab1->addPage(QStringLiteral("重量2")));
    buildBlocksAndSections(SSTab1->addPage(QStringLiteral("重量3")));
    buildRings(SSTab1->addPage(QStringLiteral("重量4")));

    QWidget* stepped = SSTab1->addPage(QStringLiteral("重量5"));
    // The three-section frame sits at the top of the page (top 450, height 2700) and the
    // four-section frame below it (top 3240, height 3780).
    steppedThree = new SteppedPartFrame(
        stepped, SteppedPartFrame::Layout::ThreeSections,
        {arrayName(QStringLiteral("Frame1"), 1), QStringLiteral("Commanda"), QStringLiteral("Commandb")},
        {kWeightFrameLeft, 450, kWeightFrameWidth, 2700});
    steppedFour = new SteppedPartFrame(
        stepped, SteppedPartFrame::Layout::FourSections,
        {arrayName(QStringLiteral("Frame2"), 5), QStringLiteral("Commandd"), QStringLiteral("Commandc")},
        {kWeightFrameLeft, 3240, kWeightFrameWidth, 3780});
    // The window's handlers only forward to the frames, so each frame does its own reading and
    // display.
    connect(steppedThree->calculateButton(), &QPushButton::clicked, this, [this] { Commanda_Click(); });
    connect(steppedThree->clearButton(), &QPushButton::clicked, this, [this] { Commandb_Click(); });
    connect(steppedFour->calculateButton(), &QPushButton::clicked, this, [this] { Commandd_Click(); });
    connect(steppedFour->clearButton(), &QPushButton::clicked, this, [this] { Commandc_Click(); });

    buildDensityList(SSTab1->addPage(QStringLiteral("比重")));
    // Runs only after every page has been built, once for each page.
    for (int i = 0; i < SSTab1->count(); ++i) tabThroughFrames(SSTab1->page(i));
    // The window opens on the bar page.
    SSTab1->setCurrentIndex(0);
}

// ---- Tab 0: bars, tube and plate of a listed material ------------------------

void Form3::buildBars(QWidget* page) {
    // Pairs a box's object name with the caption label shown above it.
    struct Input {
        QString name, caption;
    };
    // One frame: caption, four material options, inputs left to right, the
    // result and the buttons. `firstOption` numbers the options Option1..20.
    auto frame = [page](const QString& name, const QString& caption, std::uint32_t colour, int top, int firstOption,
                        std::initializer_list<Input> inputs, std::vector<QLineEdit*>& boxes, Materials& material) {
        // Each frame is 1350 twips high. Its four options sit 1200 twips apart along the top, with
        // carbon steel checked. Inputs are laid out from x = 120 in steps of 1290, and each box is
        // appended to `boxes` in order. The returned x is where the result column goes: two inputs
        // give 120 + 2 × 1290 = 2700, and three give 3990.
        CaptionFrame* f = makeFrame(page, name, caption, {kWeightFrameLeft, top, kWeightFrameWidth, 1350});
        f->setCaptionColor(QColor::fromRgb(colour));
        // This order must stay the same as the order in `materialOf`, because the result maps a
        // checked index to a material.
        static const QString names[] = {QStringLiteral("碳素钢"), QStringLiteral("紫铜"), QStringLiteral("黄铜"),
                                        QStringLiteral("铝")};
        for (int i = 0; i < std::ssize(names); ++i)
            material[std::size_t(i)] = makeOption(f, QStringLiteral("Option") + QString::number(firstOption + i),
                                                  names[i], {240 + 1200 * i, 285, 900, 255});
        material[0]->setChecked(true);
        int x = 120;
        for (const Input& in : inputs) {
            label(f, in.caption, {x, 630, 1200, 255});
            boxes.push_back(makeBox(f, in.name, {x, 900, 900, kWeightBoxHeight}));
            label(f, QStringLiteral("mm"), {x + 930, 930, 300, 255});
            x += 1290;
        }
        return std::pair{f, x};
    };

    // The three bars: size and length, the weight, one button.
    struct BarFrame {
        // One row describes one bar frame. `click` is the member handler for its button, and the
        // pointer members name the Form3 fields that receive the frame's material options and
        // boxes.
        QString name, caption;
        int top, firstOption;
        QString size, sizeCaption, length, result, button;
        void (Form3::*click)();
        Materials* material;
        QLineEdit **sizeBox, **lengthBox;
        FormatBox** resultBox;
    };
    // clang-format off
    const BarFrame bars[] = {
        {arrayName(QStringLiteral("Frame1"), 0), QStringLiteral("1、圆钢类"), 450, 1,
         QStringLiteral("txtq1"), QStringLiteral("输入直径"), QStringLiteral("txtq2"), QStringLiteral("txtq3"),
         QStringLiteral("Command001"), &Form3::Command001_Click, &roundMaterial, &txtq1, &txtq2, &txtq3},
        {arrayName(QStringLiteral("Frame2"), 1), QStringLiteral("2、四方钢类"), 1860, 5,
         QStringLiteral("txtq4"), QStringLiteral("输入四方"), QStringLiteral("txtq5"), QStringLiteral("txtq6"),
         QStringLiteral("Command002"), &Form3::Command002_Click, &squareMaterial, &txtq4, &txtq5, &txtq6},
        {arrayName(QStringLiteral("Frame2"), 2), QStringLiteral("3.六角钢类"), 3270, 9,
         QStringLiteral("txtq7"), QStringLiteral("输入对边宽"), QStringLiteral("txtq8"), QStringLiteral("txtq9"),
         QStringLiteral("Command1"), &Form3::Command1_Click, &hexagonMaterial, &txtq7, &txtq8, &txtq9},
    };
    // clang-format on
    std::vector<QLineEdit*> b;
    // Frame tops step by 1410 (1350 of frame and a 60 gap), and `firstOption` steps by four, so
    // the bars use Option1 to Option12. The tube uses Option13 to 16 and the plate Option17 to 20.
    for (const BarFrame& bar : bars) {
        // `frame` appends to `b`, so it must be empty before each frame for `b[0]` and `b[1]` to
        // be this frame's boxes.
        b.clear();
        // With two inputs, the result box lands at x = 2700 and the button at 2700 + 1290 = 3990.
        auto [f, x] = frame(bar.name, bar.caption, kBlue, bar.top, bar.firstOption,
                            {{bar.size, bar.sizeCaption}, {bar.length, QStringLiteral("输入长度")}}, b, *bar.material);
        *bar.sizeBox = b[0];
        *bar.lengthBox = b[1];
        *bar.resultBox = makeWeightResult(f, bar.result, x, 900, kKgGap);
        QPushButton* calculate = makeButton(f, bar.button, QStringLiteral("计 算"), {x + 1290, 870, 780, 345});
        // The member pointer is captured by value, so each button keeps its own bar's handler
        // after the loop moves on.
        connect(calculate, &QPushButton::clicked, this, [this, click = bar.click] { (this->*click)(); });
        enterCalculates(calculate, f, *bar.resultBox);
    }
    // The round bar's diameter is typed in dark blue.
    QPalette darkBlue = txtq1->palette();
    // Only the text colour role changes; the rest of the box's palette is kept.
    darkBlue.setColor(QPalette::Text, QColor::fromRgb(kDarkBlue));
    txtq1->setPalette(darkBlue);

    b.clear();
    // The tube has three inputs, so x is 3990 and the button column is at 5280. The tube's
    // calculate and clear buttons are stacked there (tops 510 and 915), where the bars have a
    // single button.
    auto [tube, tx] = frame(arrayName(QStringLiteral("Frame1"), 2), QStringLiteral("4.钢管类"), kDarkBlue, 4680, 13,
                            {{QStringLiteral("txtqzv11"), QStringLiteral("输入外圆直径")},
                             {QStringLiteral("txtqzv21"), QStringLiteral("输入内孔直径")},
                             {QStringLiteral("txtqzv31"), QStringLiteral("输入零件长度")}},
                            b, tubeMaterial);
    txtqzv11 = b[0];
    txtqzv21 = b[1];
    txtqzv31 = b[2];
    label(tube, QStringLiteral("显示零件重量"), {tx, 630, 1200, 255});
    txtqzv41 = makeWeightResult(tube, QStringLiteral("txtqzv41"), tx, 900, kKgGap);
    QPushButton* tubeCalculate =
        makeButton(tube, QStringLiteral("Command123"), QStringLiteral("计 算"), {tx + 1290, 510, 780, 345});
    connect(tubeCalculate, &QPushButton::clicked, this, [this] { Command123_Click(); });
    enterCalculates(tubeCalculate, tube, txtqzv41);
    connect(makeButton(tube, QStringLiteral("Command456"), QStringLiteral("清 除"), {tx + 1290, 915, 780, 345}),
            &QPushButton::clicked, this, [this] { Command456_Click(); });

    b.clear();
    // The plate is laid out like the tube but has no clear button.
    auto [plate, px] = frame(arrayName(QStringLiteral("Frame2"), 0), QStringLiteral("5.钢板类"), kBlue, 6090, 17,
                             {{QStringLiteral("txtq10"), QStringLiteral("输入长度")},
                              {QStringLiteral("txtq11"), QStringLiteral("输入宽度")},
                              {QStringLiteral("txtq12"), QStringLiteral("输入厚度")}},
                             b, plateMaterial);
    txtq10 = b[0];
    txtq11 = b[1];
    txtq12 = b[2];
    label(plate, QStringLiteral("显示重量"), {px, 630, 1200, 255});
    txtq13 = makeWeightResult(plate, QStringLiteral("txtq13"), px, 900, kKgGap);
    QPushButton* plateCalculate =
        makeButton(plate, QStringLiteral("Command2"), QStringLiteral("计 算"), {px + 1290, 870, 780, 345});
    connect(plateCalculate, &QPushButton::clicked, this, [this] { Command2_Click(); });
    enterCalculates(plateCalculate, plate, txtq13);
}

namespace {
// A bar of a listed material: its size and length.
void showBarWeight(weight::Bar bar, const std::array<QRadioButton*, 4>& material, QLineEdit* size, QLineEdit* length,
                   QLineEdit* result) {
    // Both lengths are read in millimetres. The early return comes before `*a` and `*L`, so a
    // failed read never reaches the weight function.
    Inputs v({result});
    const auto a = v.leading(size, Unit::Millimetre), L = v.leading(length, Unit::Millimetre);
    if (!v.ok()) return;
    showWeight(v, result, weight::barWeight(bar, materialOf(material), *a, *L));
}
}  // namespace

// The three bar handlers differ only in the bar kind, the material group and the boxes.
void Form3::Command001_Click() { showBarWeight(weight::Bar::Round, roundMaterial, txtq1, txtq2, txtq3); }
void Form3::Command002_Click() { showBarWeight(weight::Bar::Square, squareMaterial, txtq4, txtq5, txtq6); }
void Form3::Command1_Click() { showBarWeight(weight::Bar::Hexagon, hexagonMaterial, txtq7, txtq8, txtq9); }

void Form3::Command123_Click() {
    // Outer diameter D, bore d and length L are all read in millimetres and are required; the
    // material comes from the tube's own options.
    Inputs v({txtqzv41}, Held::Single);
    const Unit mm = Unit::Millimetre;
    const auto D = v.leading(txtqzv11, mm), d = v.leading(txtqzv21, mm), L = v.leading(txtqzv31, mm);
    if (!v.ok()) return;
    showWeight(v, txtqzv41, weight::tubeWeight(materialOf(tubeMaterial), *D, *d, *L));
}

void Form3::Command456_Click() {
    // Empties the inputs and the result; the tube's material choice stays as it is.
    for (QLineEdit* b : {txtqzv11, txtqzv21, txtqzv31}) b->clear();
    txtqzv41->clear();
}

void Form3::Command2_Click() {
    Inputs v({txtq13});
    const Unit mm = Unit::Millimetre;
    // Length, width and thickness, all required and all in millimetres.
    const auto L = v.leading(txtq10, mm), B = v.leading(txtq11, mm), T = v.leading(txtq12, mm);
    if (!v.ok()) return;
    showWeight(v, txtq13, weight::plateWeight(materialOf(plateMaterial), *L, *B, *T));
}

// ---- Tab 1: turned parts 一 and 二 ------------------------------------------

void Form3::buildTurnedParts12(QWidget* page) {
    {
        // The boxes are placed over the sketch at the dimensions they stand for. The three bore
        // boxes are made with `makeBoreBox`.
        QWidget* f = makeFrame(page, QStringLiteral("复杂件重量计算"), QStringLiteral("复杂件重量计算一"),
                               {kWeightFrameLeft, 450, kWeightFrameWidth, 3330});
        new LineSketch(f, twoBoreTurnedSketch());

        txtwg7 = makeBox(f, QStringLiteral("txtwg7"), {2010, 338, 600, kWeightBoxHeight});
        txtwg1 = makeBox(f, QStringLiteral("txtwg1"), {1500, 668, 600, kWeightBoxHeight});
        txtwg2 = makeBox(f, QStringLiteral("txtwg2"), {390, 1747, 540, kWeightBoxHeight});
        txtwg5 = makeBox(f, QStringLiteral("txtwg5"), {3750, 1747, 600, kWeightBoxHeight});
        txtwg3 = makeBoreBox(f, QStringLiteral("txtwg3"), {1410, 1747, 540, kWeightBoxHeight});
        txtwg4 = makeBoreBox(f, QStringLiteral("txtwg4"), {2640, 1747, 540, kWeightBoxHeight});
        txtwg6 = makeBoreBox(f, QStringLiteral("txtwg6"), {2130, 2828, 600, kWeightBoxHeight});
        Option22 =
            makeUnitOptions(f, QStringLiteral("Option21"), QStringLiteral("MM"), QStringLiteral("Option22"), 120, 300);
        // With the `Noted` layout, this column provides the density box, the result and both
        // buttons, so all four fields come from `c`.
        const WeightColumn c =
            makeWeightColumn(f, kTurnedColumn,
                             {QStringLiteral("txtwg9"), QStringLiteral("txtwg8"), QStringLiteral("Commandwg"),
                              QStringLiteral("Commandwg1"), QStringLiteral("输入比重:")},
                             WeightColumnLayout::Noted);
        txtwg9 = c.density;
        txtwg8 = c.result;
        connect(c.calculate, &QPushButton::clicked, this, [this] { Commandwg_Click(); });
        enterCalculates(c.calculate, f, txtwg8);
        connect(c.clear, &QPushButton::clicked, this, [this] { Commandwg1_Click(); });
    }
    {
        // Frame 二 has the same height as frame 一 and sits 60 twips below it (450 + 3330 + 90 =
        // 3870).
        QWidget* f = makeFrame(page, arrayName(QStringLiteral("Frame2"), 3), QStringLiteral("复杂件重量计算二"),
                               {kWeightFrameLeft, 3870, kWeightFrameWidth, 3330});
        new LineSketch(f, threeSectionTurnedSketch());

        txtwg11 = makeBox(f, QStringLiteral("txtwg11"), {1470, 668, 600, kWeightBoxHeight});
        txtwg12 = makeBox(f, QStringLiteral("txtwg12"), {3750, 668, 600, kWeightBoxHeight});
        txtwg13 = makeBox(f, QStringLiteral("txtwg13"), {840, 1747, 540, kWeightBoxHeight});
        txtwg15 = makeBox(f, QStringLiteral("txtwg15"), {2460, 1335, 600, kWeightBoxHeight});
        txtwg16 = makeBox(f, QStringLiteral("txtwg16"), {4890, 1747, 600, kWeightBoxHeight});
        txtwg14 = makeBoreBox(f, QStringLiteral("txtwg14"), {3060, 1747, 480, kWeightBoxHeight});
        txtwg17 = makeBox(f, QStringLiteral("txtwg17"), {2670, 2798, 600, kWeightBoxHeight});
        Option24 =
            makeUnitOptions(f, QStringLiteral("Option23"), QStringLiteral("MM"), QStringLiteral("Option24"), 120, 300);
        // The density name is empty, so this column makes no density box. The density box is made
        // separately at the bottom left, and `enterCalculates` is called only after it exists.
        const WeightColumn c = makeWeightColumn(
            f, 4560, {{}, QStringLiteral("txtwg18"), QStringLiteral("Commandwg2"), QStringLiteral("Commandwg3")},
            WeightColumnLayout::ButtonRow);
        txtwg18 = c.result;
        connect(c.calculate, &QPushButton::clicked, this, [this] { Commandwg2_Click(); });
        connect(c.clear, &QPushButton::clicked, this, [this] { Commandwg3_Click(); });
        txtwg19 = makeDensityBox(f, QStringLiteral("txtwg19"), QStringLiteral("输入比重:"), 120, 2685);
        makeDensityNote(f, {3360, 3000, 2820, 255});
        enterCalculates(c.calculate, f, txtwg18);
    }
}

// The turned parts, the ring and the body of revolution: the section whose
// length is the rest of the overall length, and that length, make the part;
// the other sections and the bores may be left empty (a bore box opens with
// 0), both boxes of a section or a bore with its depth together.

void Form3::Commandwg_Click() {
    // The unit option sets the unit of every length, while density is always read in g/cm³ and
    // must be positive. `readSection` reads a section's diameter and length as a pair, in line
    // with the rule above.
    Inputs v({txtwg8}, Held::Single);
    const Unit u = lengthUnitOf(Option22);
    const auto [D1, l1] = readSection(v, txtwg2, txtwg1, u);
    const auto [d1, h1] = readSection(v, txtwg3, txtwg6, u);
    const auto d2 = v.leadingOrZero(txtwg4, u), D2 = v.leading(txtwg5, u), L = v.leading(txtwg7, u);
    const auto rho = v.leadingPositive(txtwg9, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtwg8, weight::twoBoreTurnedWeight({*l1, *D1, *d1, *d2, *D2, *h1, *L, *rho}, u));
}

void Form3::Commandwg1_Click() {
    // Also clears the density box `txtwg9`, unlike frame 二's clear, which leaves `txtwg19` as
    // typed.
    for (QLineEdit* b : {txtwg1, txtwg2, txtwg3, txtwg4, txtwg5, txtwg6, txtwg7}) b->clear();
    txtwg8->clear();
    txtwg9->clear();
}

void Form3::Commandwg2_Click() {
    // Sections A and C are read as pairs, the bore `d` may be left empty (read as zero), and the
    // middle diameter DB and the overall length L are required.
    Inputs v({txtwg18}, Held::Single);
    const Unit u = lengthUnitOf(Option24);
    const auto [DA, lA] = readSection(v, txtwg13, txtwg11, u);
    const auto [DC, lC] = readSection(v, txtwg16, txtwg12, u);
    const auto d = v.leadingOrZero(txtwg14, u), DB = v.leading(txtwg15, u), L = v.leading(txtwg17, u);
    const auto rho = v.leadingPositive(txtwg19, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtwg18, weight::threeSectionTurnedWeight({*lA, *lC, *DA, *d, *DB, *DC, *L, *rho}, u));
}

void Form3::Commandwg3_Click() {
    for (QLineEdit* b : {txtwg11, txtwg12, txtwg13, txtwg14, txtwg15, txtwg16, txtwg17}) b->clear();
    txtwg18->clear();
}

// ---- Tab 2: turned parts 三 and 四 ------------------------------------------

void Form3::buildTurnedParts34(QWidget* page) {
    {
        // Frame 三 has a single bore box, `txtwg04`, read as zero when empty.
        QWidget* f = makeFrame(page, QStringLiteral("Frame5"), QStringLiteral("复杂件重量计算三"),
                               {kWeightFrameLeft, 450, kWeightFrameWidth, 3300});
        new LineSketch(f, twoSectionTurnedSketch());

        txtwg07 = makeBox(f, QStringLiteral("txtwg07"), {2070, 308, 600, kWeightBoxHeight});
        txtwg01 = makeBox(f, QStringLiteral("txtwg01"), {1560, 638, 600, kWeightBoxHeight});
        txtwg02 = makeBox(f, QStringLiteral("txtwg02"), {450, 1717, 540, kWeightBoxHeight});
        txtwg05 = makeBox(f, QStringLiteral("txtwg05"), {3810, 1717, 600, kWeightBoxHeight});
        txtwg04 = makeBoreBox(f, QStringLiteral("txtwg04"), {2760, 1717, 540, kWeightBoxHeight});
        Option25 =
            makeUnitOptions(f, QStringLiteral("Option26"), QStringLiteral("MM"), QStringLiteral("Option25"), 120, 300);
        const WeightColumn c = makeWeightColumn(f, kTurnedColumn,
                                                {QStringLiteral("txtwg03"), QStringLiteral("txtwg08"),
                                                 QStringLiteral("Commandwg0"), QStringLiteral("Command3")},
                                                WeightColumnLayout::Noted);
        txtwg03 = c.density;
        txtwg08 = c.result;
        connect(c.calculate, &QPushButton::clicked, this, [this] { Commandwg0_Click(); });
        enterCalculates(c.calculate, f, txtwg08);
        connect(c.clear, &QPushButton::clicked, this, [this] { Command3_Click(); });
    }
    {
        QWidget* f = makeFrame(page, arrayName(QStringLiteral("Frame1"), 3), QStringLiteral("复杂件重量计算四"),
                               {kWeightFrameLeft, 3840, kWeightFrameWidth, 3360});
        new LineSketch(f, blindBoredCylinderSketch());

        // Length L and diameter D are plain boxes; the bore diameter and depth are `txtwg24` and
        // `txtwg23`.
        txtwg21 = makeBox(f, QStringLiteral("txtwg21"), {2220, 638, 600, kWeightBoxHeight});
        txtwg22 = makeBox(f, QStringLiteral("txtwg22"), {840, 1777, 540, kWeightBoxHeight});
        txtwg23 = makeBox(f, QStringLiteral("txtwg23"), {2490, 1777, 600, kWeightBoxHeight});
        txtwg24 = makeBox(f, QStringLiteral("txtwg24"), {3990, 1777, 600, kWeightBoxHeight});
        Option28 =
            makeUnitOptions(f, QStringLiteral("Option27"), QStringLiteral("MM"), QStringLiteral("Option28"), 120, 300);
        // The result name is empty, so the column makes no result box. The result is placed
        // separately at the bottom left (x 120, y 3000).
        const WeightColumn c = makeWeightColumn(
            f, kTurnedColumn,
            {QStringLiteral("txtwg26"), {}, QStringLiteral("Commandwg5"), QStringLiteral("Commandwg6")},
            WeightColumnLayout::Noted);
        txtwg26 = c.density;
        label(f, QStringLiteral("显示重量"), {120, 2745, 900, 255});
        txtwg25 = makeWeightResult(f, QStringLiteral("txtwg25"), 120, 3000, kKgGap);  // at the bottom left
        connect(c.calculate, &QPushButton::clicked, this, [this] { Commandwg5_Click(); });
        enterCalculates(c.calculate, f, txtwg25);
        connect(c.clear, &QPushButton::clicked, this, [this] { Commandwg6_Click(); });
    }
}

void Form3::Commandwg0_Click() {
    // The single section l1/D1 is read as a pair, and the bore defaults to zero when empty.
    Inputs v({txtwg08}, Held::Single);
    const Unit u = lengthUnitOf(Option25);
    const auto [D1, l1] = readSection(v, txtwg02, txtwg01, u);
    const auto d = v.leadingOrZero(txtwg04, u), D2 = v.leading(txtwg05, u), L = v.leading(txtwg07, u);
    const auto rho = v.leadingPositive(txtwg03, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtwg08, weight::twoSectionTurnedWeight({*l1, *D1, *d, *D2, *L, *rho}, u));
}

void Form3::Command3_Click() {
    // The list includes the density box `txtwg03`, but it has no `txtwg06`, because this frame has
    // no such box.
    for (QLineEdit* b : {txtwg01, txtwg02, txtwg03, txtwg04, txtwg05, txtwg07}) b->clear();
    txtwg08->clear();
}

void Form3::Commandwg5_Click() {
    Inputs v({txtwg25}, Held::Single);
    const Unit u = lengthUnitOf(Option28);
    const auto L = v.leading(txtwg21, u), D = v.leading(txtwg22, u);
    // The bore is read as a diameter/depth pair, so a bore needs both of its boxes or neither.
    const auto [d, h] = readSection(v, txtwg24, txtwg23, u);
    const auto rho = v.leadingPositive(txtwg26, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtwg25, weight::blindBoredCylinderWeight({*L, *D, *h, *d, *rho}, u));
}

void Form3::Commandwg6_Click() {
    // Leaves the density box `txtwg26` as typed.
    for (QLineEdit* b : {txtwg21, txtwg22, txtwg23, txtwg24}) b->clear();
    txtwg25->clear();
}

// ---- Tab 3: cuboid, trapezoid, angle and channel steel -----------------------

void Form3::buildBlocksAndSections(QWidget* page) {
    {
        // Frame tops step by 2190 (2130 of frame and a 60 gap), from 450 to 2640 and then 4830.
        CaptionFrame* f = makeFrame(page, arrayName(QStringLiteral("Frame1"), 6), QStringLiteral("立方体重量"),
                                    {kWeightFrameLeft, 450, kWeightFrameWidth, 2130});
        new LineSketch(f, cuboidSketch());

        txtw60 = makeBox(f, QStringLiteral("txtw60"), {2122, 458, 600, kWeightBoxHeight});
        txtw61 = makeBox(f, QStringLiteral("txtw61"), {870, 1297, 540, kWeightBoxHeight});
        label(f, QStringLiteral("输入厚度"), {2040, 1110, 900, 255});
        txtw62 = makeBox(f, QStringLiteral("txtw62"), {2122, 1380, 600, kWeightBoxHeight});
        Option33 =
            makeUnitOptions(f, QStringLiteral("Option34"), QStringLiteral("MM"), QStringLiteral("Option33"), 120, 300);
        txtw63 = makeDensityBox(f, QStringLiteral("txtw63"), QStringLiteral("输入比重"), 3690, 390);
        makeDensityNote(f, {3690, 960, 2640, 480});
        // The result here is a plain box with its own "Kg" label at 3690 + 1200 + 30 = 4920, the
        // same 30-twip gap `makeWeightResult` is given elsewhere.
        txtw64 = makeBox(f, QStringLiteral("txtw64"), {3690, 1560, 1200, kWeightBoxHeight});
        label(f, QStringLiteral("Kg"), {4920, 1590, 240, 255});
        // This is the only calculate button on this page that is kept in a member.
        Commandw60 = makeButton(f, QStringLiteral("Commandw60"), QStringLiteral("计 算"), {5280, 1530, 780, 345});
        enterCalculates(Commandw60, f, txtw64);
        connect(Commandw60, &QPushButton::clicked, this, [this] { Commandw60_Click(); });
    }
    {
        CaptionFrame* f = makeFrame(page, arrayName(QStringLiteral("Frame1"), 7), QStringLiteral("梯形产品重量"),
                                    {kWeightFrameLeft, 2640, kWeightFrameWidth, 2130});
        new LineSketch(f, trapezoidSketch());

        txtw50 = makeBox(f, QStringLiteral("txtw50"), {1740, 338, 600, kWeightBoxHeight});
        txtw53 = makeBox(f, QStringLiteral("txtw53"), {2010, 1748, 600, kWeightBoxHeight});
        txtw51 = makeBox(f, QStringLiteral("txtw51"), {780, 1057, 540, kWeightBoxHeight});
        label(f, QStringLiteral("输入厚度"), {1680, 900, 900, 255});
        txtw52 = makeBox(f, QStringLiteral("txtw52"), {1740, 1170, 600, kWeightBoxHeight});
        txtw54 = makeDensityBox(f, QStringLiteral("txtw54"), QStringLiteral("输入比重"), 3690, 390);
        makeDensityNote(f, {3690, 960, 2640, 480});
        txtw55 = makeBox(f, QStringLiteral("txtw55"), {3690, 1560, 1200, kWeightBoxHeight});
        label(f, QStringLiteral("Kg"), {4920, 1590, 240, 255});
        QPushButton* calculate =
            makeButton(f, QStringLiteral("Commandw10"), QStringLiteral("计 算"), {5280, 1530, 780, 345});
        connect(calculate, &QPushButton::clicked, this, [this] { Commandw10_Click(); });
        enterCalculates(calculate, f, txtw55);
    }
    // The two section frames: a list of sizes, the length, the weight.
    auto sectionFrame = [this, page](const QString& frameName, const QString& caption, const QString& pick,
                                     const QString& listName, const QString& lengthName, const QString& resultName,
                                     const QString& buttonName, const QString& buttonCaption, int top, auto items) {
        // Each section frame is 1380 high. The list is filled in table order, so a row number is
        // also an index into `items`. `items` is `auto`, so tables with different numbers of
        // entries share one lambda.
        CaptionFrame* f = makeFrame(page, frameName, caption, {kWeightFrameLeft, top, kWeightFrameWidth, 1380});
        label(f, pick, {120, 270, 1575, 255});
        QListWidget* list = makeList(f, listName, {120, 540, 1575, 780});
        for (const SteelSection& item : items) list->addItem(fromView(item.item));
        // The scroll bar is always shown, so the list's width does not change with its number of
        // rows.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        label(f, QStringLiteral("输入长度"), {1920, 540, 900, 255});
        QLineEdit* length = makeBox(f, lengthName, {1920, 810, 900, kWeightBoxHeight});
        label(f, QStringLiteral("MM"), {2850, 840, 315, 255});
        label(f, QStringLiteral("显示重量"), {3330, 540, 900, 255});
        FormatBox* result = makeWeightResult(f, resultName, 3330, 810, kKgGap);
        // A single tall button (600 by 900) does the calculating; these frames have no clear
        // button.
        QPushButton* b = makeButton(f, buttonName, buttonCaption, {4950, 360, 600, 900});
        enterCalculates(b, f, result);
        return std::tuple{list, length, result, b};
    };
    // `std::tie` assigns the list, length box and result box straight into the Form3 members; the
    // button is kept only long enough to connect it.
    QPushButton* angle;
    std::tie(List101, txte1, txte2, angle) =
        sectionFrame(QStringLiteral("Frame108"), QStringLiteral("等边角钢重量计算"), QStringLiteral("选择角钢规格"),
                     QStringLiteral("List101"), QStringLiteral("txte1"), QStringLiteral("txte2"),
                     QStringLiteral("Command106"), QStringLiteral("计 算"), 4830, kAngleSteel);
    connect(angle, &QPushButton::clicked, this, [this] { Command106_Click(); });
    QPushButton* channel;
    std::tie(List103, txte3, txte4, channel) =
        sectionFrame(QStringLiteral("Frame109"), QStringLiteral("普通槽钢重量计算"), QStringLiteral("选择槽钢规格"),
                     QStringLiteral("List103"), QStringLiteral("txte3"), QStringLiteral("txte4"),
                     QStringLiteral("Command202"), QStringLiteral("计算"), 6270, kChannelSteel);
    connect(channel, &QPushButton::clicked, this, [this] { Command202_Click(); });
}

void Form3::Commandw60_Click() {
    Inputs v({txtw64}, Held::Single);
    const Unit u = lengthUnitOf(Option33);
    // Length, height and thickness are all required and share the frame's unit option.
    const auto l = v.leading(txtw60, u), h = v.leading(txtw61, u), t = v.leading(txtw62, u);
    const auto rho = v.leadingPositive(txtw63, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtw64, weight::cuboidWeight(*l, *h, *t, *rho, u));
}

void Form3::Commandw10_Click() {
    Inputs v({txtw55}, Held::Single);
    // The trapezoid has no unit option: always millimetres.
    const Unit mm = Unit::Millimetre;
    // The trapezoid's dimensions a, b, h and t are all required, together with a positive density.
    const auto a = v.leading(txtw50, mm), h = v.leading(txtw51, mm), t = v.leading(txtw52, mm);
    const auto b = v.leading(txtw53, mm), rho = v.leadingPositive(txtw54, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtw55, weight::trapezoidWeight(*a, *b, *h, *t, *rho));
}

namespace {
// The weight of the selected section; a press with no size selected is
// refused at the list.
template <std::size_t N>
void showSectionWeight(QListWidget* list, QLineEdit* length, FormatBox* result,
                       const std::array<SteelSection, N>& table) {
    // Fails when no row is selected, and also when the row lies past the end of the table, so the
    // index used below is always within `table`.
    Inputs v({result}, Held::Single);
    const std::optional<int> row = firstSelectedRow(list);
    v.require(row && *row < int(N), list, notes::pickSize());
    const auto L = v.leading(length, Unit::Millimetre);
    if (!v.ok()) return;
    // Only the length is read; the mass per metre comes from the selected table entry.
    showWeight(v, result, weight::sectionWeight(*L, table[std::size_t(*row)].kgPerMetre));
}
}  // namespace

// The angle and channel handlers differ only in the list, the boxes and the table they use.
void Form3::Command106_Click() { showSectionWeight(List101, txte1, txte2, kAngleSteel); }
void Form3::Command202_Click() { showSectionWeight(List103, txte3, txte4, kChannelSteel); }

// ---- Tab 4: ring and body of revolution -------------------------------------

void Form3::buildRings(QWidget* page) {
    {
        // The bore box `txtw92` is made with `makeBoreBox`, unlike the diameter and length boxes.
        QWidget* f = makeFrame(page, arrayName(QStringLiteral("Frame2"), 4), QStringLiteral("环类产品重量"),
                               {kWeightFrameLeft, 450, kWeightFrameWidth, 2250});
        new LineSketch(f, ringSketch());

        txtw90 = makeBox(f, QStringLiteral("txtw90"), {2002, 638, 600, kWeightBoxHeight});
        txtw92 = makeBoreBox(f, QStringLiteral("txtw92"), {2010, 1718, 600, kWeightBoxHeight});
        txtw91 = makeBox(f, QStringLiteral("txtw91"), {750, 1177, 540, kWeightBoxHeight});
        Option30 =
            makeUnitOptions(f, QStringLiteral("Option29"), QStringLiteral("MM"), QStringLiteral("Option30"), 120, 300);
        txtw93 = makeDensityBox(f, QStringLiteral("txtw93"), QStringLiteral("输入比重"), 3690, 330);
        makeDensityNote(f, {3690, 930, 2640, 480});
        // The ring's result box uses the same 30-twip "Kg" gap as the rest of this window.
        txtw94 = makeWeightResult(f, QStringLiteral("txtw94"), 3690, 1500, kKgGap);
        QPushButton* calculate =
            makeButton(f, QStringLiteral("Commandw90"), QStringLiteral("计 算"), {5280, 1470, 780, 345});
        connect(calculate, &QPushButton::clicked, this, [this] { Commandw90_Click(); });
        enterCalculates(calculate, f, txtw94);
    }
    {
        QWidget* f = makeFrame(page, arrayName(QStringLiteral("Frame1"), 4), QStringLiteral("旋转体重量"),
                               {kWeightFrameLeft, 2790, kWeightFrameWidth, 4380});
        new LineSketch(f, bodyOfRevolutionSketch());

        // The boxes are named by position on the sketch, not in reading order; the handler pairs
        // them into sections.
        txtw70 = makeBox(f, QStringLiteral("txtw70"), {1290, 638, 600, kWeightBoxHeight});
        txtw72 = makeBox(f, QStringLiteral("txtw72"), {480, 1837, 540, kWeightBoxHeight});
        txtw74 = makeBox(f, QStringLiteral("txtw74"), {1830, 330, 540, kWeightBoxHeight});
        txtw76 = makeBox(f, QStringLiteral("txtw76"), {2520, 1455, 540, kWeightBoxHeight});
        txtw77 = makeBox(f, QStringLiteral("txtw77"), {2490, 3120, 600, kWeightBoxHeight});
        txtw75 = makeBox(f, QStringLiteral("txtw75"), {3210, 900, 540, kWeightBoxHeight});
        txtw81 = makeBox(f, QStringLiteral("txtw81"), {3900, 2918, 540, kWeightBoxHeight});
        txtw80 = makeBox(f, QStringLiteral("txtw80"), {4620, 1837, 540, kWeightBoxHeight});
        txtw79 = makeBox(f, QStringLiteral("txtw79"), {3780, 638, 600, kWeightBoxHeight});  // right of the D4 box
        txtw78 = makeBox(f, QStringLiteral("txtw78"), {2490, 3540, 600, kWeightBoxHeight});
        txtw71 = makeBoreBox(f, QStringLiteral("txtw71"), {480, 2340, 540, kWeightBoxHeight});
        Option32 =
            makeUnitOptions(f, QStringLiteral("Option31"), QStringLiteral("MM"), QStringLiteral("Option32"), 120, 300);
        txtw73 = makeDensityBox(f, QStringLiteral("txtw73"), QStringLiteral("输入比重"), 120, 3720);
        makeDensityNote(f, {900, 4005, 2700, 255});
        // The result sits at the bottom right, across from the density box at the bottom left.
        txtw82 = makeWeightResult(f, QStringLiteral("txtw82"), 4200, 3990, kKgGap);
        QPushButton* calculate =
            makeButton(f, QStringLiteral("Commandw80"), QStringLiteral("计 算"), {5310, 600, 780, 345});
        connect(calculate, &QPushButton::clicked, this, [this] { Commandw80_Click(); });
        enterCalculates(calculate, f, txtw82);
        connect(makeButton(f, QStringLiteral("Commandw81"), QStringLiteral("清 除"), {5310, 1020, 780, 345}),
                &QPushButton::clicked, this, [this] { Commandw81_Click(); });
    }
}

void Form3::Commandw90_Click() {
    Inputs v({txtw94}, Held::Single);
    const Unit u = lengthUnitOf(Option30);
    // The bore is read as zero when its box is left empty.
    const auto D = v.leading(txtw90, u), L = v.leading(txtw91, u), d = v.leadingOrZero(txtw92, u);
    const auto rho = v.leadingPositive(txtw93, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtw94, weight::ringWeight({*D, *L, *d, *rho}, u));
}

void Form3::Commandw80_Click() {
    Inputs v({txtw82}, Held::Single);
    // Four sections are read as diameter/length pairs. D2 is read alone, as the section whose
    // length is the rest of L.
    const Unit u = lengthUnitOf(Option32);
    const auto [D1, l1] = readSection(v, txtw72, txtw70, u);
    const auto D2 = v.leading(txtw74, u);
    const auto [D3, l3] = readSection(v, txtw76, txtw77, u);
    const auto [D4, l4] = readSection(v, txtw75, txtw81, u);
    const auto [D5, l5] = readSection(v, txtw80, txtw79, u);
    // Both L and D2 are required; the bore `d` falls back to zero.
    const auto L = v.leading(txtw78, u), d = v.leadingOrZero(txtw71, u);
    const auto rho = v.leadingPositive(txtw73, Unit::GramPerCubicCentimetre);
    if (!v.ok()) return;
    showWeight(v, txtw82,
               weight::bodyOfRevolutionWeight({*l1, *D1, *D2, *D3, *l3, *D4, *l4, *D5, *l5, *L, *d, *rho}, u));
}

void Form3::Commandw81_Click() {
    // Clears all twelve inputs, the density box `txtw73` among them, and then the result.
    for (QLineEdit* b :
         {txtw70, txtw71, txtw72, txtw73, txtw74, txtw75, txtw76, txtw77, txtw78, txtw79, txtw80, txtw81})
        b->clear();
    txtw82->clear();
}

// ---- Tab 5: the stepped part frames -----------------------------------------

void Form3::Commanda_Click() { steppedThree->calculate(); }
// Each of the four handlers only forwards to its stepped frame's own calculate or clear.
void Form3::Commandb_Click() { steppedThree->clear(); }
void Form3::Commandd_Click() { steppedFour->calculate(); }
void Form3::Commandc_Click() { steppedFour->clear(); }

// ---- Tab 6: the density list ------------------------------------------------

void Form3::buildDensityList(QWidget* page) {
    // The list takes most of the page (5025 by 5940 twips).
    QListWidget* list = makeList(page, QStringLiteral("List3"), {720, 690, 5025, 5940});
    // The font set here is the one `GridDelegate` measures its grid in.
    list->setFont(songFont(10.5));
    list->setSpacing(1);  // a pixel above and below each row: the rows' glyphs fill their lines
    // Items come straight from `kMaterialDensities`, one row per entry, in table order.
    for (std::string_view item : kMaterialDensities) list->addItem(fromView(item));
    // The list is the delegate's QObject parent, so the delegate is deleted along with the list.
    list->setItemDelegate(new GridDelegate(list));
}
