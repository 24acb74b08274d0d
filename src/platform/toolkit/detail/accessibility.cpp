#include "platform/toolkit/detail/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "platform/toolkit/detail/form_window.h"
#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel::detail {
namespace {

// A header as a reader should say it: "  C 3" is "C 3", and with its note
// "C 3, price".
QString SpokenHeader(const QString& text, const QString& note) {
  QStringList parts = {text.trimmed(), note};
  parts.removeAll(QString());
  return parts.join(QStringLiteral(", "));
}

// What heads a data row or column of the grid, as a reader says it.
QString Heading(const GridView& view, int section, Qt::Orientation orientation) {
  const QVariant header = view.model()->headerData(section, orientation);
  if (!header.isValid()) return {};
  const bool across = orientation == Qt::Horizontal;
  return SpokenHeader(header.toString(), across ? view.Note(section, 0) : view.Note(0, section));
}

// Every interface the toolkit gives; unlike Qt's, it may be deleted directly.
class ToolkitAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  ~ToolkitAccessible() override = default;
};

// The children of a toolkit widget, built afresh on every question: Qt's
// own interfaces count a scroll bar or a menu bar only while it is shown but
// answer for any index without looking, so a reader holding an older count
// made them read past their list.
class ListedChildren : public ToolkitAccessible {
 public:
  using ToolkitAccessible::ToolkitAccessible;

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QWidgetList children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 protected:
  virtual QWidgetList Children() const = 0;
};

// A form's window: a frame named by its caption, holding its menu bar (once
// it has one) and its client area.
class WindowAccessible : public ListedChildren {
 public:
  explicit WindowAccessible(FormWindow* window) : ListedChildren(window, QAccessible::Window) {}

 private:
  QWidgetList Children() const override {
    QWidgetList children;
    for (QObject* object : widget()->children()) {
      if (auto* bar = qobject_cast<QMenuBar*>(object); bar != nullptr && bar->isVisible()) {
        children.append(bar);
      }
    }
    for (QObject* object : widget()->children()) {
      if (auto* area = dynamic_cast<FormArea*>(object)) children.append(area);
    }
    return children;
  }
};

// A form's client area: what scrolls, and its bars while they are shown.
class AreaAccessible : public ListedChildren {
 public:
  explicit AreaAccessible(FormArea* area) : ListedChildren(area, QAccessible::Client) {}

 private:
  // In the order Qt's scroll area uses.
  QWidgetList Children() const override {
    auto* area = static_cast<QAbstractScrollArea*>(widget());
    // Each bar sits in a container of Qt's, and that is the child.
    QWidgetList children = {area->viewport()};
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
      if (bar->isVisible()) children.append(bar->parentWidget());
    }
    if (QWidget* corner = area->cornerWidget(); corner != nullptr && corner->isVisible()) {
      children.append(corner);
    }
    return children;
  }
};

class GridAccessible;

// One cell of a grid, by its place. It never holds anything that can go away
// under it: the view is watched, and a place outside the grid's current size
// is simply no longer valid.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(GridView* view, int col, int row) : view_(view), col_(col), row_(row) {}

  bool isValid() const override {
    return view_ && col_ < view_->ColCount() && row_ < view_->RowCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const QString text = view_->Text(col_, row_);
    switch (t) {
      case QAccessible::Name:
        return Fixed() ? SpokenHeader(text, view_->Note(col_, row_)) : text;
      case QAccessible::Value:
        // The whole text, also where the cell can show only part of it.
        return Fixed() ? QString() : text;
      case QAccessible::Description:
        // A header's note is part of its name.
        return Fixed() ? QString() : view_->Note(col_, row_);
      default:
        return {};
    }
  }
  // Text reaches a cell only through typing, where the grid's key filter
  // sees every character.
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect cell = view_->visualRect(view_->model()->index(row_, col_));
    return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }

  QAccessible::Role role() const override {
    if (isValid() && row_ < view_->FixedRows()) return QAccessible::ColumnHeader;
    if (isValid() && col_ < view_->FixedCols()) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.disabled = !view_->isEnabled();
    state.invisible = !view_->isVisible();
    if (!Fixed()) {
      state.selectable = true;
      if (view_->Editable()) {
        state.editable = true;
        state.focusable = true;
        state.selected = Current();
      }
      state.focused = Current() && view_->grid().Focused();
    }
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return HeaderCell(col_, 0); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return HeaderCell(0, row_); }
  int columnIndex() const override { return view_ ? col_ - view_->FixedCols() : -1; }
  int rowIndex() const override { return view_ ? row_ - view_->FixedRows() : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  bool Fixed() const { return view_->IsFixed(col_, row_); }
  bool Current() const { return view_->CurrentCol() == col_ && view_->CurrentRow() == row_; }
  // The fixed cell at (col, row) that heads this data cell, if the grid has it.
  QList<QAccessibleInterface*> HeaderCell(int col, int row) const;

  QPointer<GridView> view_;
  int col_;
  int row_;
};

// A grid: a table of its data cells whose headers are the grid's fixed row
// and column, where Qt's own table interface would offer the fixed cells as
// cells. Its children are laid out as Qt's item views number them in the
// events they send (a header row and a header column before the model's
// cells); the fixed cells sit in the model, so Qt's header places are empty.
class GridAccessible : public ToolkitAccessible, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(GridView* view) : ToolkitAccessible(view, QAccessible::Table) {}

  ~GridAccessible() override {
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  GridView* view() const { return static_cast<GridView*>(widget()); }

  QAccessibleInterface* Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= view()->ColCount() || row >= view()->RowCount()) {
      return nullptr;
    }
    auto [cell, added] = cells_.try_emplace({col, row});
    if (added) {
      cell->second = QAccessible::registerAccessibleInterface(new CellAccessible(view(), col, row));
    }
    return QAccessible::accessibleInterface(cell->second);
  }

  // QAccessibleInterface
  int childCount() const override { return (view()->RowCount() + 1) * (view()->ColCount() + 1); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const int stride = view()->ColCount() + 1;
    return Cell(index % stride - 1, index / stride - 1);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    const int col = cell->columnIndex() + view()->FixedCols();
    const int row = cell->rowIndex() + view()->FixedRows();
    return (row + 1) * (view()->ColCount() + 1) + col + 1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(at);
    return index.isValid() ? Cell(index.column(), index.row()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QWidget* focus = view()->window()->focusWidget();
    if (focus == view()) return Cell(view()->CurrentCol(), view()->CurrentRow());
    return QAccessibleWidget::focusChild();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTableInterface: rows and columns of data cells only.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return Cell(column + view()->FixedCols(), row + view()->FixedRows());
  }
  int rowCount() const override { return std::max(0, view()->RowCount() - view()->FixedRows()); }
  int columnCount() const override { return std::max(0, view()->ColCount() - view()->FixedCols()); }
  QString columnDescription(int column) const override {
    return Heading(*view(), column + view()->FixedCols(), Qt::Horizontal);
  }
  QString rowDescription(int row) const override {
    return Heading(*view(), row + view()->FixedRows(), Qt::Vertical);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (!view()->Editable()) return {};
    QAccessibleInterface* current = Cell(view()->CurrentCol(), view()->CurrentRow());
    if (current == nullptr || current->role() != QAccessible::Cell) return {};
    return {current};
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Cells are known by their place and check it on every question, so a
  // change of size needs no bookkeeping here.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> CellAccessible::HeaderCell(int col, int row) const {
  auto* grid = dynamic_cast<GridAccessible*>(parent());
  if (grid == nullptr || !isValid() || Fixed() || !view_->IsFixed(col, row)) return {};
  // Inside the grid: a data cell is, and so is the fixed cell in its column or row.
  return {grid->Cell(col, row)};
}

// A drop-down list named by its label, whatever is chosen. Qt's own
// interface names it by the chosen item on this platform.
class SelectorAccessible : public ToolkitAccessible {
 public:
  explicit SelectorAccessible(QComboBox* combo) : ToolkitAccessible(combo, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == combo()->view() ? 0 : -1;
  }

  QString text(QAccessible::Text t) const override {
    const QVariant spoken = combo()->currentData(kSpokenValueRole);
    if (t == QAccessible::Value)
      return spoken.isValid() ? spoken.toString() : combo()->currentText();
    // Readers on this platform take a list's value from its chosen item,
    // which keeps its visible text; the spoken form goes with it here.
    if (t == QAccessible::Description && spoken.isValid()) return spoken.toString();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = combo()->view()->isVisible();
    return state;
  }

  QStringList actionNames() const override {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* ToolkitInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (auto* window = dynamic_cast<FormWindow*>(widget)) return new WindowAccessible(window);
  if (auto* area = dynamic_cast<FormArea*>(widget)) return new AreaAccessible(area);
  if (auto* view = dynamic_cast<GridView*>(widget)) return new GridAccessible(view);
  // A form's selector; the lists of plain Qt windows keep Qt's interface.
  auto* combo = qobject_cast<QComboBox*>(widget);
  if (combo != nullptr && dynamic_cast<const FormContent*>(combo->parentWidget()) != nullptr) {
    return new SelectorAccessible(combo);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // The most recently installed factory is asked first, so this one comes
  // before the widget factory QApplication installed.
  QAccessible::installFactory(&ToolkitInterface);
}

void ClaimAccessible(QWidget* widget) {
  // With a reader active, Qt may have asked for the widget's interface while
  // the widget was still being built, when it could not yet be told apart
  // from its Qt base class; that interface gives way to the toolkit's.
  if (!QAccessible::isActive()) return;
  std::unique_ptr<ToolkitAccessible> own(
      static_cast<ToolkitAccessible*>(ToolkitInterface({}, widget)));
  if (own == nullptr) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface == nullptr || dynamic_cast<ToolkitAccessible*>(iface) != nullptr) return;
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  QAccessible::registerAccessibleInterface(own.release());
}

QString SpokenCellPlace(const GridView& view, int col, int row) {
  QStringList place = {Heading(view, row, Qt::Vertical), Heading(view, col, Qt::Horizontal)};
  place.removeAll(QString());
  return place.join(QStringLiteral(", "));
}

}  // namespace quorvel::detail
