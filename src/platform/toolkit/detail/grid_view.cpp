#include "platform/toolkit/detail/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/hint.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel::detail {
namespace {

// The face of fixed cells, the colour of a classic button face.
const QColor kFixedColor(240, 240, 240);

}  // namespace

CellDelegate::CellDelegate(GridView& view) : QStyledItemDelegate(&view), view_(&view) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  auto* editor = new CellEditor(*view_, index, parent);
  GridView* view = view_;
  // The cell follows the editor on every change, so that the cell's text is
  // what the user sees even while the editor is open.
  connect(editor, &QLineEdit::textChanged, editor,
          [view, editor](const QString& text) { view->EditorTextChanged(editor->Index(), text); });
  view_->EditorCreated(editor);
  return editor;
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (view_ != nullptr) view_->EditorReleased(editor);
  QStyledItemDelegate::destroyEditor(editor, index);
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Every change of the model reaches here, also the one the editor itself
  // just caused; setting the same text again would move the cursor.
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (line->text() != text) line->setText(text);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (editor == nullptr) return QStyledItemDelegate::eventFilter(object, event);
  if (event->type() == QEvent::KeyPress && view_ != nullptr) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      // These are characters for the grid's filter, not commands that end
      // editing.
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        return false;
      // Tab moves to the next cell as in the grid itself; the new current
      // cell opens its own editor.
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        view_->TabKey(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        key->accept();
        return true;
      default:
        break;
    }
  }
  if (event->type() == QEvent::FocusOut && !editor->isActiveWindow()) {
    // Focus went to another window (a message box): the editor stays open
    // and gets the focus back when the window is active again.
    return false;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

GridView::GridView(StringGrid& grid, QWidget* parent)
    : QTableWidget(parent), grid_(grid), delegate_(new CellDelegate(*this)) {
  setItemDelegate(delegate_);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Cells are selected for copying on every grid, editable or not.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  KeepTextReadable(*this);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(true);
  SetCellSize(col_width_, row_height_);
  SetCounts(5, 5);
}

GridView::~GridView() {
  delegate_->Detach();
  if (editor_) {
    // Deleting a focused editor moves the focus away from it; the delegate
    // must not commit a half-destroyed editor into a half-destroyed view.
    editor_->removeEventFilter(delegate_);
    delete editor_.data();
  }
}

GridView* GridView::Containing(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* view = dynamic_cast<GridView*>(w)) return view;
    if (w->isWindow()) break;
  }
  return nullptr;
}

QString GridView::Text(int col, int row) const {
  const auto found = cells_.find({col, row});
  return found == cells_.end() ? QString() : found->second;
}

void GridView::SetText(int col, int row, const QString& text) {
  if (col < 0 || row < 0) return;
  const bool changed = Text(col, row) != text;
  if (text.isEmpty()) {
    cells_.erase({col, row});
  } else {
    cells_[{col, row}] = text;
  }
  if (col < columnCount() && row < rowCount()) RefreshCell(col, row);
  if (changed && grid_.OnCellChange) grid_.OnCellChange(col, row);
}

void GridView::SetFixed(int rows, int cols) {
  fixed_rows_ = std::clamp(rows, 0, 1);
  fixed_cols_ = std::clamp(cols, 0, 1);
  RefreshAll();
  // The first cell after the headers, as a new grid of this shape would have.
  setCurrentIndex(QModelIndex());
  NormalizeCurrent();
}

void GridView::SetEditable(bool editable) {
  editable_ = editable;
  if (!editable && editor_) {
    commitData(editor_);
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
  }
  RefreshAll();
  if (editable) OpenEditor();
}

void GridView::SetCounts(int cols, int rows) {
  setColumnCount(std::max(0, cols));
  setRowCount(std::max(0, rows));
  RefreshAll();
  NormalizeCurrent();
}

void GridView::SetCellSize(int width, int height) {
  col_width_ = std::max(0, width);
  row_height_ = std::max(0, height);
  // Each section holds the cell and the grid line after it.
  horizontalHeader()->setDefaultSectionSize(col_width_ + 1);
  verticalHeader()->setDefaultSectionSize(row_height_ + 1);
  RefreshAll();
}

bool GridView::MoveTo(int col, int row) {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount() || IsFixed(col, row)) {
    return false;
  }
  setCurrentCell(row, col);
  return true;
}

void GridView::MoveRowBy(int step) {
  NormalizeCurrent();
  if (!currentIndex().isValid()) return;
  MoveTo(currentColumn(), std::clamp(currentRow() + step, fixed_rows_, rowCount() - 1));
}

CellEditor* GridView::OpenEditor(bool force) {
  if (editor_ && state() == QAbstractItemView::EditingState) return editor_;
  if (!editable_ || !isEnabled() || (!force && !HasFocusWithin())) return nullptr;
  const QModelIndex current = currentIndex();
  if (!current.isValid() || IsFixed(current.column(), current.row())) return nullptr;
  edit(current, QAbstractItemView::AllEditTriggers, nullptr);
  return editor_;
}

char32_t GridView::Filter(char32_t key) {
  bool completed = false;
  App().Guard([&] {
    if (grid_.OnKeyPress) grid_.OnKeyPress(key);
    completed = true;
  });
  // A filter that ended in a fault let nothing through.
  return completed ? key : 0;
}

std::optional<QString> GridView::Judge(const QString& text) {
  QString accepted;
  for (uint c : text.toUcs4()) {
    const char32_t key = Filter(c);
    if (key == 0) return std::nullopt;
    // The filter lets the Backspace key through, but a pasted Backspace code
    // is a character typing can never put into a cell.
    if (!QChar::isPrint(key)) {
      App().Beep();
      ShowHint(this, "\"" + VisibleText(text.toStdString()) +
                         "\": a pasted text cannot hold control characters");
      return std::nullopt;
    }
    accepted.append(QString::fromUcs4(&key, 1));
  }
  return accepted;
}

void GridView::PasteClipboard() {
  const QModelIndex current = currentIndex();
  if (!editable_ || !isEnabled() || !current.isValid() ||
      IsFixed(current.column(), current.row())) {
    return;
  }
  const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
  if (text.isEmpty()) return;
  if (static_cast<std::size_t>(text.size()) > kPasteTextLimit) {
    App().Beep();
    ShowHint(this, "The clipboard holds " + std::to_string(text.size()) +
                       " characters, more than the cells can take");
    return;
  }
  // A copied cell comes with a line break after it.
  const std::string plain = text.toStdString();
  if (grid_.OnPasteBlock && IsBlockText(plain)) {
    Fire([&] { grid_.OnPasteBlock(plain); });
    return;
  }
  if (CellEditor* editor = OpenEditor(true)) {
    const bool spreadsheet_cell = grid_.OnPasteBlock != nullptr;
    editor->PasteText(spreadsheet_cell ? QString::fromStdString(WithoutTrailingLineBreak(plain))
                                       : text);
  }
}

void GridView::CopyCells() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (editor_ && selected.size() <= 1 && editor_->hasSelectedText()) {
    editor_->copy();
    return;
  }
  CopySelection(grid_);
}

bool GridView::SelectionKey(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyCells();
    return true;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    // All data cells for copying, and the whole text of the cell being
    // edited, so that typing replaces it as in any line editor.
    SelectAllCells(grid_);
    if (editor_) editor_->selectAll();
    return true;
  }
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right: {
        // As in a spreadsheet: Shift+arrows extend the selection of cells
        // from where it started; Shift+Home and Shift+End still select text
        // inside the cell.
        const CursorAction action = event->key() == Qt::Key_Up     ? MoveUp
                                    : event->key() == Qt::Key_Down ? MoveDown
                                    : event->key() == Qt::Key_Left ? MoveLeft
                                                                   : MoveRight;
        const QModelIndex next = moveCursor(action, Qt::NoModifier);
        if (!next.isValid()) return true;
        const QModelIndex anchor = anchor_.isValid() ? QModelIndex(anchor_) : next;
        extending_ = true;
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        extending_ = false;
        SelectCells(grid_, std::min(anchor.column(), next.column()),
                    std::min(anchor.row(), next.row()), std::max(anchor.column(), next.column()),
                    std::max(anchor.row(), next.row()));
        return true;
      }
      default:
        break;
    }
  }
  return false;
}

void GridView::AddGridMenuItems(QMenu& menu) {
  if (grid_.MenuItems.empty()) return;
  menu.addSeparator();
  StringGrid* grid = &grid_;
  for (std::size_t i = 0; i < grid_.MenuItems.size(); ++i) {
    QAction* action = menu.addAction(QString::fromStdString(grid_.MenuItems[i].caption));
    action->setObjectName(QString::fromStdString("grid-item-" + grid_.MenuItems[i].caption));
    connect(action, &QAction::triggered, this, [grid, i] {
      if (i < grid->MenuItems.size()) Fire(grid->MenuItems[i].action);
    });
  }
}

void GridView::Navigate(QKeyEvent* event) {
  QTableWidget::keyPressEvent(event);
}

bool GridView::TabKey(bool forward) {
  const QModelIndex current = currentIndex();
  const bool at_end =
      current.isValid() &&
      (forward ? current.row() == rowCount() - 1 && current.column() == columnCount() - 1
               : current.row() == fixed_rows_ && current.column() == fixed_cols_);
  // Past the last cell (or before the first) Tab leaves the grid, so that
  // the keyboard can always reach the other controls.
  if (!current.isValid() || at_end) return QWidget::focusNextPrevChild(forward);
  setCurrentIndex(moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier));
  return true;
}

bool GridView::focusNextPrevChild(bool next) {
  if (!tabKeyNavigation() || !isEnabled()) return QTableWidget::focusNextPrevChild(next);
  return TabKey(next);
}

void GridView::EditorReleased(QWidget* editor) {
  if (editor_.data() == editor) editor_ = nullptr;
}

void GridView::EditorTextChanged(const QPersistentModelIndex& index, const QString& text) {
  if (index.isValid()) SetText(index.column(), index.row(), text);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (editor_ && state() == QAbstractItemView::EditingState && !forwarding_) {
    // Keys sent to the grid while its editor is open are meant for the
    // editor, as if the editor had the focus. One the editor ignores comes
    // back up here and gets the grid's own handling.
    forwarding_ = true;
    QCoreApplication::sendEvent(editor_, event);
    forwarding_ = false;
    return;
  }
  if (forwarding_) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  const QModelIndex current = currentIndex();
  if (SelectionKey(event)) {
    event->accept();
    return;
  }
  if (editable_ && isEnabled() && current.isValid() && !IsFixed(current.column(), current.row())) {
    if (event->matches(QKeySequence::Paste)) {
      PasteClipboard();
      event->accept();
      return;
    }
    if (const std::optional<char32_t> character = CharacterOf(*event)) {
      FirstKey(*character, event);
      event->accept();
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

void GridView::FirstKey(char32_t key, QKeyEvent*) {
  key = Filter(key);
  if (key == 0 || key == U'\x1b') return;
  CellEditor* editor = OpenEditor(true);
  // Enter on a cell that is not being edited only opens its editor.
  if (editor != nullptr && key != U'\r') editor->Apply(key);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  OpenEditor();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  if (!extending_) anchor_ = current;
  OpenEditor();
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const int first_row = fixed_rows_;
  const int first_col = fixed_cols_;
  const int last_row = rowCount() - 1;
  const int last_col = columnCount() - 1;
  if (last_row < first_row || last_col < first_col) return {};
  int row = std::clamp(currentRow(), first_row, last_row);
  int col = std::clamp(currentColumn(), first_col, last_col);
  const int page = std::max(1, viewport()->height() / std::max(1, row_height_ + 1) - 1);
  const bool control = modifiers & Qt::ControlModifier;
  // The view's own moves know nothing of fixed cells; they never become
  // current here.
  switch (action) {
    case MoveUp:
      --row;
      break;
    case MoveDown:
      ++row;
      break;
    case MoveLeft:
      --col;
      break;
    case MoveRight:
      ++col;
      break;
    case MoveHome:
      col = first_col;
      if (control) row = first_row;
      break;
    case MoveEnd:
      col = last_col;
      if (control) row = last_row;
      break;
    case MovePageUp:
      row -= page;
      break;
    case MovePageDown:
      row += page;
      break;
    case MoveNext:
      if (++col > last_col) {
        col = first_col;
        if (++row > last_row) row = first_row;
      }
      break;
    case MovePrevious:
      if (--col < first_col) {
        col = last_col;
        if (--row < first_row) row = last_row;
      }
      break;
  }
  return model()->index(std::clamp(row, first_row, last_row), std::clamp(col, first_col, last_col));
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && IsFixed(index.column(), index.row())) {
    setFocus(Qt::MouseFocusReason);
    event->accept();
    return;
  }
  pressed_ =
      event->button() == Qt::LeftButton ? QPersistentModelIndex(index) : QPersistentModelIndex();
  QTableWidget::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  // The open editor keeps the view from selecting by itself while the button
  // is held; the rectangle from the pressed cell to the one under the
  // pointer is selected here instead.
  if (!(event->buttons() & Qt::LeftButton) || !pressed_.isValid()) {
    QTableWidget::mouseMoveEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  const int row =
      std::clamp(rowAt(at.y()) < 0 ? (at.y() < 0 ? fixed_rows_ : rowCount() - 1) : rowAt(at.y()),
                 fixed_rows_, rowCount() - 1);
  const int col = std::clamp(
      columnAt(at.x()) < 0 ? (at.x() < 0 ? fixed_cols_ : columnCount() - 1) : columnAt(at.x()),
      fixed_cols_, columnCount() - 1);
  SelectCells(grid_, std::min(col, pressed_.column()), std::min(row, pressed_.row()),
              std::max(col, pressed_.column()), std::max(row, pressed_.row()));
  event->accept();
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(tr("&Copy"), this, [this] { CopyCells(); });
  copy->setObjectName(QStringLiteral("grid-copy"));
  if (editable_ && isEnabled()) {
    QAction* paste = menu->addAction(tr("&Paste"), this, [this] { PasteClipboard(); });
    paste->setObjectName(QStringLiteral("grid-paste"));
  }
  QAction* all = menu->addAction(tr("Select All"), this, [this] { SelectAllCells(grid_); });
  all->setObjectName(QStringLiteral("grid-select-all"));
  AddGridMenuItems(*menu);
  menu->popup(event->globalPos());
  event->accept();
}

void GridView::inputMethodEvent(QInputMethodEvent* event) {
  const QModelIndex current = currentIndex();
  if (event->commitString().isEmpty() || !editable_ || !current.isValid() ||
      IsFixed(current.column(), current.row())) {
    QTableWidget::inputMethodEvent(event);
    return;
  }
  event->accept();
  if (const std::optional<QString> judged = Judge(event->commitString())) {
    if (CellEditor* editor = OpenEditor(true)) editor->insert(*judged);
  }
}

void GridView::wheelEvent(QWheelEvent* event) {
  // The form routes the wheel; the grid never scrolls by itself.
  event->ignore();
}

void GridView::keyboardSearch(const QString&) {}

bool GridView::HasFocusWithin() const {
  const QWidget* focus = window()->focusWidget();
  return focus != nullptr && (focus == this || isAncestorOf(focus));
}

void GridView::RefreshCell(int col, int row) {
  QTableWidgetItem* cell = item(row, col);
  if (cell == nullptr) {
    cell = new QTableWidgetItem();
    setItem(row, col, cell);
  }
  const bool fixed = IsFixed(col, row);
  Qt::ItemFlags flags = Qt::ItemIsEnabled;
  if (!fixed) flags |= Qt::ItemIsSelectable;
  if (!fixed && editable_) flags |= Qt::ItemIsEditable;
  if (cell->flags() != flags) cell->setFlags(flags);
  const QBrush background = fixed ? QBrush(kFixedColor) : QBrush();
  if (cell->background() != background) cell->setBackground(background);
  const QString text = Text(col, row);
  if (cell->text() != text) cell->setText(text);
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const bool too_wide = fontMetrics().horizontalAdvance(text) + margin > col_width_;
  const QString tip = too_wide ? text : QString();
  if (cell->toolTip() != tip) cell->setToolTip(tip);
}

void GridView::RefreshAll() {
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) RefreshCell(col, row);
  }
}

void GridView::NormalizeCurrent() {
  if (rowCount() <= fixed_rows_ || columnCount() <= fixed_cols_) {
    setCurrentIndex(QModelIndex());
    return;
  }
  const int row =
      currentRow() < 0 ? fixed_rows_ : std::clamp(currentRow(), fixed_rows_, rowCount() - 1);
  const int col = currentColumn() < 0 ? fixed_cols_
                                      : std::clamp(currentColumn(), fixed_cols_, columnCount() - 1);
  // Only the user selects cells: a grid that merely gets a current cell
  // shows no highlight.
  if (row != currentRow() || col != currentColumn()) {
    selectionModel()->setCurrentIndex(model()->index(row, col), QItemSelectionModel::NoUpdate);
  }
}

}  // namespace quorvel::detail
