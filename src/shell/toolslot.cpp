#include "shell/toolslot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include "common/ui/refusal.h"

#ifdef QUORVIL_SLOT_RESOURCES
static void initSlotResources() { Q_INIT_RESOURCE(slots); }
#else
static void initSlotResources() {}
#endif

namespace quorvil {

namespace {

// One private folder (mode 0700) per run for the extracted programs; removed
// when the program ends. A started program keeps running from its open file.
// A folder that could not be made is tried again at the next start.
QTemporaryDir& extractionDir() {
    static std::optional<QTemporaryDir> dir;
    if (!dir || !dir->isValid()) dir.emplace(QDir::tempPath() + QStringLiteral("/quorvil-tools-XXXXXX"));
    return *dir;
}

// What a screen reader sees of a slot: a button that starts its program.
class SlotAccessible : public QAccessibleWidget {
public:
    explicit SlotAccessible(ToolSlot* slot) : QAccessibleWidget(slot, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<ToolSlot*>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* slotAccessible(const QString& className, QObject* object) {
    if (auto* slot = qobject_cast<ToolSlot*>(object);
        slot && className == QLatin1String(slot->metaObject()->className()))
        return new SlotAccessible(slot);
    return nullptr;
}

QString findResource(const QString& name) {
    static const bool once = (initSlotResources(), true);
    (void)once;
    const QDir dir(QStringLiteral(":/slots/") + name);
    const QStringList files = dir.entryList(QDir::Files);
    return files.isEmpty() ? QString() : dir.filePath(files.first());
}

}  // namespace

ToolSlot::ToolSlot(QWidget* parent, const QString& name, const QString& caption)
    : QFrame(parent), resource_(findResource(name)) {
    static const bool accessible = (QAccessible::installFactory(slotAccessible), true);
    (void)accessible;
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFocusPolicy(Qt::StrongFocus);
    // The captions tell the slots apart; "空" alone would name all fourteen
    // of the reference build alike.
    setAccessibleName(caption + QStringLiteral("：") + (isFilled() ? programName() : QStringLiteral("空")));
    if (isFilled()) setToolTip(programName());
}

QString ToolSlot::programName() const { return isFilled() ? QFileInfo(resource_).fileName() : QString(); }

bool ToolSlot::start() {
    if (!isFilled() || !extractionDir().isValid()) return false;
    const QString target = extractionDir().filePath(objectName() + QLatin1Char('/') + programName());
    if (!QFileInfo::exists(target)) {
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(resource_, target)) return false;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return QProcess::startDetached(target, {}, QFileInfo(target).path());
}

void ToolSlot::activate() {
    // A start is a press: the window's note goes (a screen reader's press
    // makes no key or click), and what starts nothing says so beside the
    // slot.
    dismissNote(this);
    if (!isFilled())
        refuse(this, notes::noProgram());
    else if (!start())
        refuse(this, notes::noStart());
}

void ToolSlot::mouseDoubleClickEvent(QMouseEvent*) { activate(); }

void ToolSlot::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((enter || event->key() == Qt::Key_Space) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !event->isAutoRepeat()) {
        activate();
        return;
    }
    QFrame::keyPressEvent(event);
}

ToolSlot::Face ToolSlot::face() const {
    // Room left clear inside the frame, between icon and name, and around
    // the name's text (its glyphs reach a pixel past its line).
    constexpr int kMargin = 3, kGap = 2, kLargest = 32, kSmallest = 16;
    const QFontMetrics fm = fontMetrics();
    const QRect inner = contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QString name = programName();
    const int line = fm.height();
    const bool wide = fm.horizontalAdvance(name) > inner.width();
    // Two lines for a long name where the icon keeps its smallest size.
    const int lines = wide && inner.height() - kSmallest - kGap >= 2 * line ? 2 : 1;
    const int side = std::clamp(inner.height() - kGap - lines * line, kSmallest, kLargest);
    // Icon and name as one block, in the middle of the slot.
    const int top = inner.top() + std::max(0, (inner.height() - side - kGap - lines * line) / 2);
    Face f;
    f.icon = QRect(inner.left() + (inner.width() - side) / 2, top, side, side);
    f.name = QRect(inner.left(), f.icon.bottom() + 1 + kGap, inner.width(), lines * line);
    f.nameFlags = Qt::AlignHCenter | Qt::AlignTop;
    f.shownName = fm.elidedText(name, Qt::ElideMiddle, inner.width());
    if (lines == 2) {
        // As much as fits on the first line, the rest (shortened) under it.
        qsizetype first = name.size();
        while (first > 1 && fm.horizontalAdvance(name.left(first)) > inner.width()) --first;
        f.shownName = name.left(first) + u'\n' + fm.elidedText(name.mid(first), Qt::ElideMiddle, inner.width());
    }
    return f;
}

void ToolSlot::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (!isFilled()) return;
    // The packaged program: an icon with its file name under it.
    const Face f = face();
    style()->standardIcon(QStyle::SP_FileIcon).paint(&painter, f.icon);
    // Not clipped to its lines: a glyph may reach a pixel past them.
    painter.drawText(f.name, f.nameFlags | Qt::TextDontClip, f.shownName);
}

}  // namespace quorvil
