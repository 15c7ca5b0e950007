#include "common/ui/note.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/ui/captionframe.h"
#include "common/ui/fonts.h"
#include "common/ui/notetexts.h"
#include "common/ui/slip.h"
#include "common/ui/tabcontainer.h"

namespace quorvil {

namespace {

const char* const kNoteName = "refusalNote";

// Clear pixels the note keeps from its control, from any other control or
// text beside it (closer, the two read as one) and from the window's edge.
constexpr int kClear = 2;
// Room between the control and its note: the clear pixels between them.
constexpr int kGap = kClear;
// How far beyond its place beside the control a note may stand, past a
// text on the control's line (a unit after a box); and how far from the
// control a free place is looked for where no side of it has room.
constexpr int kReach = 64;
// The glyphs of a text reach a pixel above and below its line ("“" the
// first, the Han characters the second).
constexpr int kInkReach = 1;
// Room a note keeps inside the lines of a control that holds it.
constexpr int kInside = 4;
// The most lines a note is wrapped to where its one line finds no room.
constexpr int kMostLines = 4;

// The page of a tab container that holds `control`, below its row of tabs,
// in `window`'s coordinates; the whole window for a control on no page.
QRect pageOf(const QWidget* control, const QWidget* window) {
    for (const QWidget* w = control; w && w != window; w = w->parentWidget())
        if (const auto* tabs = qobject_cast<const TabContainer*>(w->parentWidget())) {
            const QRect page(tabs->mapTo(window, QPoint(0, 0)), tabs->size());
            return page.adjusted(0, tabs->tabBar()->height(), 0, 0).intersected(window->rect());
        }
    return window->rect();
}

// The note of one window. While it shows, it goes at the next key or click
// anywhere in the program, at the next press of one of the window's buttons
// or options however it comes (a screen reader's press makes no key or
// click), at any change of its control's content, and when its control is
// hidden; and its control's accessible description carries it, for a
// screen reader to read at the control.
class RefusalNote : public QLabel {
public:
    explicit RefusalNote(QWidget* window) : QLabel(window) {
        setObjectName(QLatin1String(kNoteName));
        setFont(songFont(9));
        setAutoFillBackground(true);
        setLook(false);
        // No indent beyond the padding: the text keeps the padding's room
        // from the border, as a tool tip's does, and no more, so that the
        // note fits a narrow place.
        setIndent(0);
        setTextFormat(Qt::PlainText);
        hide();
    }

    void showBeside(QWidget* control, const QString& note) {
        // A note shown before, at this control or another, goes first: its
        // control gets its own description back, and the watching starts
        // afresh. A press whose handler refuses again shows its note inside
        // the `pressed` of its button; connections made during a signal are
        // not called by it, so the new note stays.
        goAway();
        note_ = note;
        setText(note);
        setAccessibleName(note);
        control_ = control;
        ownDescription_ = control->accessibleDescription();
        control->setAccessibleDescription(note);
        place(control);
        show();
        raise();
        qApp->installEventFilter(this);
        // pressed comes before clicked, which runs a press: the note is gone
        // before the press shows what it has to say.
        for (QAbstractButton* b : parentWidget()->findChildren<QAbstractButton*>()) {
            watches_ << connect(b, &QAbstractButton::pressed, this, &RefusalNote::goAway);
            // An option checked without a press (from code, or by Qt's own
            // toggle action where ours is not installed).
            if (b->isCheckable()) watches_ << connect(b, &QAbstractButton::toggled, this, &RefusalNote::goAway);
        }
        watchContent(control);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    // Hides the note and stops watching; its control's description is its
    // own again. Nothing to do where no note shows.
    void goAway() {
        qApp->removeEventFilter(this);
        for (const QMetaObject::Connection& c : std::exchange(watches_, {})) disconnect(c);
        if (control_ && control_->accessibleDescription() == note_) control_->setAccessibleDescription(ownDescription_);
        control_ = nullptr;
        hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: goAway(); break;
        case QEvent::Hide:
            // Its control's page went behind without a key or a click (a
            // screen reader picked another tab), or its window closed: the
            // note would stand over the page in front.
            if (watched == control_) goAway();
            break;
        default: break;
        }
        return false;
    }

private:
    // What the user reads as the content of a control: a box's text, a combo
    // box's item and text, a list's selection; empty for a button, which has
    // none to change.
    static QString contentOf(const QWidget* control) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(control))
            return QString::number(combo->currentIndex()) + u'\n' + combo->currentText();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            QString rows;
            if (const QItemSelectionModel* selection = view->selectionModel())
                for (const QModelIndex& i : selection->selectedIndexes())
                    rows += QString::number(i.row()) + u' ' + QString::number(i.column()) + u'\n';
            return rows;
        }
        return {};
    }

    // Any change of the control's content takes the note away, however it
    // comes without a key or a click: a screen reader sets a text or picks a
    // row, an input method commits text, a paste from the context menu, a
    // drop or an undo changes it, the mouse wheel turns a drop-down list.
    // The content is compared with what it was when the note came, not
    // merely signalled: a press that refuses has written its boxes by then,
    // and a later signal of the change that made the note (a combo box's
    // item after its text) must not take the fresh note away.
    void watchContent(QWidget* control) {
        content_ = contentOf(control);
        const auto changed = [this] {
            if (control_ && contentOf(control_) != content_) goAway();
        };
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            watches_ << connect(edit, &QLineEdit::textChanged, this, changed);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            watches_ << connect(combo, &QComboBox::currentIndexChanged, this, changed);
            watches_ << connect(combo, &QComboBox::editTextChanged, this, changed);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->selectionModel()) {
            watches_ << connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, changed);
        }
    }

    // A form the note may take.
    struct Shape {
        QSize size;
        QString shown;  // the note on its line, or broken into lines
        bool tight;     // without room above and below its text
    };

    // The look of a tool tip: pale yellow, a thin dark border. A tight note
    // leaves no room between its text and its border above and below.
    void setLook(bool tight) {
        setStyleSheet(tight ? QStringLiteral("QLabel { background: #ffffe1; color: black;"
                                             " border: 1px solid #767676; padding: 0px 2px; }")
                            : QStringLiteral("QLabel { background: #ffffe1; color: black;"
                                             " border: 1px solid #767676; padding: 1px 2px; }"));
    }

    // The forms the note may take: its one line, then broken into two lines
    // and more, each narrower than the one before. A line ends only where a
    // word ends (notes::lineBreaks); the lines are ours, not the label's
    // word wrap, which would break between any two Han characters.
    QList<Shape> shapes(bool tight) {
        setLook(tight);
        const auto form = [&](const QString& shown) {
            setText(shown);
            return Shape{sizeHint() + QSize(0, kInkReach), shown, tight};
        };
        QList<Shape> forms{form(note_)};
        const QFontMetrics fm = fontMetrics();
        const QStringList pieces = notes::lineBreaks(note_);
        int last = fm.horizontalAdvance(note_);
        for (int lines = 2; lines <= std::min<int>(kMostLines, int(pieces.size())); ++lines) {
            const Lines narrowest = narrowestLines(pieces, 0, lines, fm);
            if (narrowest.width >= last) break;
            forms.append(form(narrowest.lines.join(u'\n')));
            last = narrowest.width;
        }
        setText(note_);
        return forms;
    }

    struct Lines {
        QStringList lines;
        int width;  // of the widest
    };

    // The narrowest way to set pieces[from…] on `count` lines, each line
    // whole pieces; a line's width leaves out the blank it may end in.
    static Lines narrowestLines(const QStringList& pieces, qsizetype from, int count, const QFontMetrics& fm) {
        const qsizetype left = pieces.size() - from;
        if (count == 1) {
            const QString line = QStringList(pieces.mid(from)).join(QString());
            return {{line}, fm.horizontalAdvance(line.trimmed())};
        }
        Lines best{{}, std::numeric_limits<int>::max()};
        QString first;
        // Room for one piece on each line after the first.
        for (qsizetype n = 1; n <= left - (count - 1); ++n) {
            first += pieces[from + n - 1];
            const int width = fm.horizontalAdvance(first.trimmed());
            if (width >= best.width) break;
            Lines rest = narrowestLines(pieces, from + n, count - 1, fm);
            rest.width = std::max(rest.width, width);
            if (rest.width < best.width) {
                rest.lines.prepend(first);
                best = rest;
            }
        }
        return best;
    }

    struct Place {
        QRect rect;
        Shape shape;
    };

    // Places the note beside `control`, inside its tab page where it can
    // be, else inside the window, where the note covers nothing the user
    // reads or types into (occupied()): the first such place right of the
    // control, left, below or above; then right or left of it a little
    // further out, past a text on its line (a unit after a box), but never
    // past another control. Where its one line finds no such place, it is
    // wrapped to more lines and tried again. Where the control's
    // surroundings leave no room beside it at all, the free place nearest to
    // it where no other control is nearer. Where none is free, the same with
    // a tight note; then in the control itself where it shows no text of its
    // own (a tool slot); then the free place nearest to it, though nearer to
    // another control; and where none is free, the place that covers least.
    void place(const QWidget* control) {
        QWidget* window = parentWidget();
        const QRect c(control->mapTo(window, QPoint(0, 0)), control->size());
        const QRect inWindow = window->rect().adjusted(kGap, kGap, -kGap, -kGap);
        const QRect inPage = pageOf(control, window).adjusted(kGap, kGap, -kGap, -kGap) & inWindow;
        const QList<QRect> rooms = inPage == inWindow ? QList<QRect>{inWindow} : QList<QRect>{inPage, inWindow};
        const QList<Shape> roomy = shapes(false), tight = shapes(true);

        QList<QRect> all, controls;
        for (const Taken& t : occupied(window, control)) {
            all << t.rect;
            if (!t.text) controls << t.rect;
        }
        // What lies within reach of every place tried.
        int largest = 0;
        for (const Shape& shape : roomy) largest = std::max({largest, shape.size.width(), shape.size.height()});
        const int reach = kGap + kReach + largest;
        const QRect around = c.adjusted(-reach, -reach, reach, reach) & inWindow;
        const Coverage covering(around, all), controlled(around, controls);

        std::optional<Place> least, nearest;
        int leastCovered = 0;
        // True when `r` covers nothing; the place that covers least is kept.
        const auto free = [&](const QRect& r, const Shape& shape) {
            const int covered = covering.count(r);
            if (covered > 0 && (!least || covered < leastCovered)) least = Place{r, shape}, leastCovered = covered;
            return covered == 0;
        };
        // A place nearer to another control than to its own would speak of
        // that one.
        const auto nearestIsOwn = [&](const QRect& r) {
            const int own = distance2(r, c);
            return std::none_of(controls.begin(), controls.end(), [&](const QRect& t) {
                return distance2(r, t.adjusted(kClear, kClear, -kClear, -kClear)) < own;
            });
        };
        const auto besideOrNear = [&](const QList<Shape>& forms) -> std::optional<Place> {
            for (const Shape& shape : forms)
                for (const QRect& room : rooms) {
                    for (const QRect& r : placesBeside(c, shape.size))
                        if (room.contains(r) && free(r, shape)) return Place{r, shape};
                    for (const QRect& r : placesFurther(c, shape.size)) {
                        if (!room.contains(r)) continue;
                        // Past a text, not past another control.
                        const QRect between =
                            r.left() > c.right()
                                ? QRect(QPoint(c.right() + 1, r.top()), QPoint(r.left() - 1, r.bottom()))
                                : QRect(QPoint(r.right() + 1, r.top()), QPoint(c.left() - 1, r.bottom()));
                        if (controlled.count(between) == 0 && free(r, shape)) return Place{r, shape};
                    }
                }
            for (const Shape& shape : forms)
                for (const QRect& room : rooms) {
                    std::optional<Place> own;
                    forEachNear(c, shape.size, [&](const QRect& r) {
                        if (!room.contains(r) || covering.count(r) > 0) return false;
                        if (!nearest) nearest = Place{r, shape};
                        if (nearestIsOwn(r)) own = Place{r, shape};
                        return own.has_value();
                    });
                    if (own) return own;
                }
            return std::nullopt;
        };
        if (const std::optional<Place> p = besideOrNear(roomy)) return setPlace(*p);
        if (const std::optional<Place> p = besideOrNear(tight)) return setPlace(*p);
        if (!showsText(control))
            for (const Shape& shape : roomy) {
                const QRect inside = c.adjusted(kInside, kInside, -kInside, -kInside);
                const QRect r(inside.center() - QPoint(shape.size.width() / 2, shape.size.height() / 2), shape.size);
                if (inside.contains(r) && inWindow.contains(r) && free(r, shape)) return setPlace({r, shape});
            }
        if (nearest) return setPlace(*nearest);
        if (least) return setPlace(*least);
        // A window too small for the note beside its control: at its right,
        // as far inside the window as it goes.
        const QSize size = roomy.front().size;
        const int x = std::clamp(c.right() + 1 + kGap, kGap, std::max(kGap, window->width() - size.width() - kGap));
        const int y = std::clamp(c.center().y() - size.height() / 2, kGap,
                                 std::max(kGap, window->height() - size.height() - kGap));
        setPlace({QRect(QPoint(x, y), size), roomy.front()});
    }

    // True for a control the user reads or works as a whole: a box, a combo
    // box, a list or text area, a button or an option.
    static bool isControl(const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
    }

    // True for a control that shows a text the note would hide: a control,
    // or a label.
    static bool showsText(const QWidget* w) { return isControl(w) || qobject_cast<const QLabel*>(w); }

    void setPlace(const Place& p) {
        setLook(p.shape.tight);
        setText(p.shape.shown);
        setGeometry(p.rect);
    }

    // Which pixels of `area` the given rectangles cover, summed so that the
    // covered pixels of any rectangle take four look-ups.
    class Coverage {
    public:
        Coverage(const QRect& area, const QList<QRect>& rects)
            : area_(area),
              stride_(std::max(0, area.width()) + 1),
              sums_(std::size_t(stride_) * std::size_t(std::max(0, area.height()) + 1), 0) {
            if (area.isEmpty()) return;
            // Each row's covered pixels first, in the row below the sums' top
            // row of zeros and right of their left column.
            for (const QRect& r : rects) {
                const QRect in = r.intersected(area).translated(-area.topLeft());
                for (int y = in.top(); y <= in.bottom(); ++y)
                    std::fill_n(sums_.begin() + std::ptrdiff_t(at(in.left() + 1, y + 1)), in.width(), 1);
            }
            for (int y = 1; y <= area.height(); ++y) {
                int* row = sums_.data() + at(0, y);
                const int* above = row - stride_;
                int inRow = 0;
                for (int x = 1; x < stride_; ++x) {
                    inRow += row[x];
                    row[x] = above[x] + inRow;
                }
            }
        }
        // The covered pixels of `r`, of its part inside the area.
        int count(const QRect& r) const {
            const QRect in = r.intersected(area_).translated(-area_.topLeft());
            if (in.isEmpty()) return 0;
            return sums_[at(in.right() + 1, in.bottom() + 1)] - sums_[at(in.left(), in.bottom() + 1)] -
                   sums_[at(in.right() + 1, in.top())] + sums_[at(in.left(), in.top())];
        }

    private:
        std::size_t at(int x, int y) const { return std::size_t(y) * std::size_t(stride_) + std::size_t(x); }
        QRect area_;
        int stride_;
        std::vector<int> sums_;
    };

    // The places of a note of `size` beside the control at `c`, kGap away:
    // right (level with the control's middle first, then sliding up and down
    // while the note's middle stays level with the control), left likewise,
    // below (from the control's left end, then sliding while the two overlap
    // by a quarter of the narrower), above likewise.
    static QList<QRect> placesBeside(const QRect& c, const QSize& size) {
        const int w = size.width(), h = size.height();
        QList<QRect> places;
        for (const int x : {c.right() + 1 + kGap, c.left() - kGap - w}) onItsLine(places, c, x, size);
        const int overlap = std::max(1, std::min(w, c.width()) / 4);
        const int xLow = c.left() - w + overlap, xHigh = c.right() + 1 - overlap;
        for (const int y : {c.bottom() + 1 + kGap, c.top() - kGap - h})
            for (const int x : slid(c.left(), xLow, xHigh)) places.append(QRect(x, y, w, h));
        return places;
    }

    // Right of the control and then left, a pixel further out each time, up
    // to kReach.
    static QList<QRect> placesFurther(const QRect& c, const QSize& size) {
        QList<QRect> places;
        for (int d = 1; d <= kReach; ++d) onItsLine(places, c, c.right() + 1 + kGap + d, size);
        for (int d = 1; d <= kReach; ++d) onItsLine(places, c, c.left() - kGap - size.width() - d, size);
        return places;
    }

    // The places at `x`: level with the control's middle first, then up and
    // down while the note's middle stays level with the control.
    static void onItsLine(QList<QRect>& places, const QRect& c, int x, const QSize& size) {
        const int h = size.height();
        for (const int y : slid(c.center().y() - h / 2, c.top() - h / 2, c.bottom() - h / 2))
            places.append(QRect(QPoint(x, y), size));
    }

    // The square of the distance between two rectangles, 0 where they meet.
    static int distance2(const QRect& a, const QRect& b) {
        const int across = std::max(0, std::max(a.left() - b.right(), b.left() - a.right()) - 1);
        const int down = std::max(0, std::max(a.top() - b.bottom(), b.top() - a.bottom()) - 1);
        return across * across + down * down;
    }

    // Calls `use` with the places of a note of `size` from kGap to kReach
    // from the control at `c`, nearest first, until it returns true; of
    // places equally near, right of it before left, below and above, and
    // along a side the one level with the control's middle (right, left) or
    // its left end (below, above) first.
    template <class Use>
    static void forEachNear(const QRect& c, const QSize& size, const Use& use) {
        // The clear pixels across and down between note and control, -1 for
        // a note level with the control; nearest first.
        struct Way {
            int across, down;
        };
        static const QList<Way> ways = [] {
            QList<Way> all;
            for (int across = -1; across <= kReach; ++across)
                for (int down = -1; down <= kReach; ++down)
                    if (std::max(across, down) >= kGap) all.append({across, down});
            const auto key = [](const Way& w) {
                const int dx = std::max(0, w.across), dy = std::max(0, w.down);
                return std::pair(dx * dx + dy * dy, w.across >= w.down ? 0 : 1);
            };
            std::stable_sort(all.begin(), all.end(), [&](const Way& a, const Way& b) { return key(a) < key(b); });
            return all;
        }();
        const int w = size.width(), h = size.height();
        for (const Way& way : ways) {
            const QList<int> xs = way.across >= 0 ? QList<int>{c.right() + 1 + way.across, c.left() - way.across - w}
                                                  : slid(c.left(), c.left() - w + 1, c.right());
            const QList<int> ys = way.down >= 0 ? QList<int>{c.bottom() + 1 + way.down, c.top() - way.down - h}
                                                : slid(c.center().y() - h / 2, c.top() - h + 1, c.bottom());
            if (way.across >= way.down) {
                for (const int x : xs)
                    for (const int y : ys)
                        if (use(QRect(x, y, w, h))) return;
            } else {
                for (const int y : ys)
                    for (const int x : xs)
                        if (use(QRect(x, y, w, h))) return;
            }
        }
    }

    // `from` (kept within the bounds), then alternately one less and one
    // more, within the bounds.
    static QList<int> slid(int from, int lowest, int highest) {
        from = std::clamp(from, lowest, highest);
        QList<int> values{from};
        for (int d = 1; from - d >= lowest || from + d <= highest; ++d) {
            if (from - d >= lowest) values.append(from - d);
            if (from + d <= highest) values.append(from + d);
        }
        return values;
    }

    QString note_;               // the note, on one line
    QPointer<QWidget> control_;  // the control the note speaks of while it shows
    QString ownDescription_;     // the control's accessible description without the note
    QString content_;            // the control's content when the note came (contentOf)
    QList<QMetaObject::Connection> watches_;

    struct Taken {
        QRect rect;  // grown by kClear
        bool text;   // a label's text or a frame's caption, not a control
    };

    // What the user reads or types into in the window, in its coordinates,
    // each grown by the clear pixels a note keeps from it: every box, combo
    // box, list, text area, button and option, and whatever else takes the
    // keyboard (a tool slot), whole; a label's text; a frame's caption (also
    // of the frame that holds the control); the tabs of a tab row. Not the
    // control itself and what it is made of.
    QList<Taken> occupied(QWidget* window, const QWidget* control) const {
        QList<Taken> taken;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (w == this || !w->isVisible() || w == control || control->isAncestorOf(w)) continue;
            QList<QRect> texts;
            bool text = true;
            if (const auto* f = qobject_cast<const CaptionFrame*>(w)) {
                texts << f->captionRect().adjusted(0, -kInkReach, 0, kInkReach);
            } else if (w->isAncestorOf(control)) {
                continue;  // a page, a panel: only a frame's caption counts
            } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
                if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
                const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
                texts << l->fontMetrics()
                             .boundingRect(l->contentsRect(), flags, l->text())
                             .adjusted(0, -kInkReach, 0, kInkReach);
            } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
                for (int i = 0; i < bar->count(); ++i) texts << bar->tabRect(i);
            } else if (isControl(w) || (w->focusPolicy() & Qt::TabFocus)) {
                texts << w->rect();
                text = false;
            }
            for (const QRect& r : texts)
                if (!r.isEmpty())
                    taken.append(
                        {QRect(w->mapTo(window, r.topLeft()), r.size()).adjusted(-kClear, -kClear, kClear, kClear),
                         text});
        }
        return taken;
    }
};

RefusalNote* noteOf(QWidget* window) {
    if (auto* n = window->findChild<RefusalNote*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly)) return n;
    return new RefusalNote(window);
}

}  // namespace

void showNote(QWidget* control, const QString& note) {
    // A note written outside the list (notetexts.cpp) goes without its word
    // ends and past the checks every listed note passes; the packaged
    // program reports it and still shows it.
    if (!notes::listed(note))
        slip(QStringLiteral("the note \"%1\" at %2 is not in the list of notes").arg(note, control->objectName()));
    noteOf(control->window())->showBeside(control, note);
}

void refuse(QWidget* control, const QString& note) {
    // A control on a page that is not in front (Enter presses a default
    // button whichever page is shown) brings its page forward, so that it
    // takes the keyboard and its note stands beside it.
    showPagesOf(control);
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) edit = combo->lineEdit();
    control->setFocus(Qt::OtherFocusReason);
    if (edit) edit->selectAll();
    showNote(control, note);
}

void dismissNote(QWidget* within) {
    if (auto* n = within->window()->findChild<RefusalNote*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly))
        n->goAway();
}

QLabel* shownRefusal(const QWidget* window) {
    auto* n = window->findChild<RefusalNote*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly);
    return n && n->isVisible() ? n : nullptr;
}

}  // namespace quorvil
