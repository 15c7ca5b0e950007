#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace quorvil {

namespace {

// A caption without its mnemonic marks: "&&" is a plain "&".
QString withoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

// An option: named by its caption, checkable, checked or not, pressed while
// it is down. Its toggle is a click, so that the option already checked
// answers as a click on it does.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        QString s;
        if (t == QAccessible::Name) {
            s = widget()->accessibleName();
            if (s.isEmpty()) s = withoutMnemonic(option()->text());
        } else if (t == QAccessible::Accelerator) {
            s = QKeySequence::mnemonic(option()->text()).toString(QKeySequence::NativeText);
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        s.pressed = option()->isDown();
        return s;
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        // A toggle of an exclusive option that is checked changes nothing
        // and says nothing; a click on it emits pressed, released and
        // clicked, as the mouse does.
        if (action == toggleAction())
            option()->click();
        else if (action == pressAction())
            option()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

// One row of a list: its text, selected or not, focused while it is the
// list's current row with the keyboard in the list. Every list of the
// program picks one row (SingleSelection), and none picks several. The
// row's toggle is a click on it: the picked row's too, which runs the
// list's pick again.
class ListRowAccessible : public QAccessibleInterface,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
public:
    ListRowAccessible(QListWidget* list, const QModelIndex& index) : list_(list), index_(index) {}

    const QPersistentModelIndex& index() const { return index_; }

    bool isValid() const override { return list_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) {
            const QString name = index_.data(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
        }
        if (t == QAccessible::Description) return index_.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = list_->visualRect(index_);
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const Qt::ItemFlags flags = index_.flags();
        s.focusable = true;
        s.focused = list_->hasFocus() && list_->currentIndex() == index_;
        s.disabled = !(flags & Qt::ItemIsEnabled) || !list_->isEnabled();
        s.offscreen = !list_->visualRect(index_).intersects(list_->viewport()->rect());
        if ((flags & Qt::ItemIsSelectable) && list_->selectionMode() != QAbstractItemView::NoSelection) {
            s.selectable = true;
            s.selected = isSelected();
        }
        if (flags & Qt::ItemIsUserCheckable) {
            s.checkable = true;
            s.checked = index_.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && list_->selectionModel() && list_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override { return {toggleAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& action) override {
        if (action != toggleAction() || !isValid() || !list_->isEnabled()) return;
        if (list_->selectionMode() == QAbstractItemView::NoSelection || !list_->selectionModel()) return;
        if (!(index_.flags() & Qt::ItemIsSelectable) || !(index_.flags() & Qt::ItemIsEnabled)) return;
        // What a click does: pressed, the row picked (already picked,
        // nothing changes), clicked. A handler may delete the list, or
        // change its rows, and this row's interface goes with it: from the
        // first signal on, only what is held here is used.
        const QPointer<QListWidget> list = list_;
        const QPersistentModelIndex index = index_;
        emit list->pressed(index);
        if (!list || !index.isValid()) return;
        if (QItemSelectionModel* selection = list->selectionModel())
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (list && index.isValid()) emit list->clicked(index);
    }

private:
    QPointer<QListWidget> list_;
    QPersistentModelIndex index_;
};

// A list: its rows as its children and as the one column of a table.
class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override { dropRows(); }

    int childCount() const override { return rowCount(); }
    QAccessibleInterface* child(int index) const override { return cellAt(index, 0); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row = dynamic_cast<const ListRowAccessible*>(child);
        if (!row || !row->isValid() || row->parent() != this) return -1;
        return row->rowIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), 0) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = list()->currentIndex();
        return list()->hasFocus() && current.isValid() ? cellAt(current.row(), 0) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (column != 0 || row < 0 || row >= rowCount()) return nullptr;
        const QModelIndex index = list()->model()->index(row, 0, list()->rootIndex());
        if (const auto it = rows_.constFind(row); it != rows_.constEnd()) {
            auto* known = dynamic_cast<ListRowAccessible*>(QAccessible::accessibleInterface(it.value()));
            if (known && known->index() == index) return known;
            if (known) QAccessible::deleteAccessibleInterface(it.value());
            rows_.remove(row);
        }
        auto* made = new ListRowAccessible(list(), index);
        rows_.insert(row, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    int selectedCellCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) cells << cellAt(row, 0);
        return cells;
    }
    QString columnDescription(int column) const override {
        return list()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override { return list()->model()->headerData(row, Qt::Vertical).toString(); }
    int selectedColumnCount() const override { return isColumnSelected(0) ? 1 : 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return list()->model()->rowCount(list()->rootIndex()); }
    QList<int> selectedColumns() const override { return isColumnSelected(0) ? QList<int>{0} : QList<int>{}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (const QItemSelectionModel* selection = list()->selectionModel())
            for (const QModelIndex& i : selection->selectedRows()) rows << i.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isColumnSelected(int column) const override {
        return column == 0 && rowCount() > 0 && list()->selectionModel() &&
               list()->selectionModel()->isColumnSelected(0, list()->rootIndex());
    }
    bool isRowSelected(int row) const override {
        return list()->selectionModel() && list()->selectionModel()->isRowSelected(row, list()->rootIndex());
    }

    // Picks a row as a list picks: that row in place of the one before, in
    // one change.
    bool selectRow(int row) override {
        QItemSelectionModel* selection = list()->selectionModel();
        const QModelIndex index = list()->model()->index(row, 0, list()->rootIndex());
        if (!selection || !index.isValid() || list()->selectionMode() == QAbstractItemView::NoSelection) return false;
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    // A list that picks one row keeps it: the user picks another instead.
    bool unselectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows came, went or moved: each row is made anew when asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropRows(); }

private:
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }

    void dropRows() {
        for (const QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
        rows_.clear();
    }

    // The rows asked for so far, by row, as the accessibility cache knows
    // them.
    mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    // Asked once for each class of the object, the most derived first.
    if (!object || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* option = qobject_cast<QRadioButton*>(object)) return new OptionAccessible(option);
    if (auto* list = qobject_cast<QListWidget*>(object)) return new ListAccessible(list);
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    (void)installed;
}

}  // namespace quorvil
