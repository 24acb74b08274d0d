#include "platform/toolkit/detail/grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/hint.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel::detail {
namespace {

// The face of fixed cells, the colour of a classic button face.
const QColor kFixedColor(240, 240, 240);

}  // namespace

GridModel::GridModel(GridView& view) : QAbstractTableModel(&view), view_(view) {}

QString GridModel::Text(int col, int row) const {
  const auto found = texts_.find({col, row});
  return found == texts_.end() ? QString() : found->second;
}

bool GridModel::SetText(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || Text(col, row) == text) return false;
  if (text.isEmpty()) {
    texts_.erase({col, row});
  } else {
    texts_[{col, row}] = text;
  }
  if (col >= cols_ || row >= rows_) return true;
  if (col >= fixed_cols_ && row >= fixed_rows_) {
    const QModelIndex cell = index(row - fixed_rows_, col - fixed_cols_);
    emit dataChanged(cell, cell);
  } else if (row < fixed_rows_ && col >= fixed_cols_) {
    emit headerDataChanged(Qt::Horizontal, col - fixed_cols_, col - fixed_cols_);
  } else if (col < fixed_cols_ && row >= fixed_rows_) {
    emit headerDataChanged(Qt::Vertical, row - fixed_rows_, row - fixed_rows_);
  }
  return true;
}

void GridModel::SetCounts(int cols, int rows) {
  cols = std::max(0, cols);
  rows = std::max(0, rows);
  // Rows and columns come and go at the end, so that everything about the
  // cells that stay (the current one, the selection, an open editor) stays.
  const int old_cols = columnCount();
  const int new_cols = std::max(0, cols - fixed_cols_);
  if (new_cols > old_cols) beginInsertColumns({}, old_cols, new_cols - 1);
  if (new_cols < old_cols) beginRemoveColumns({}, new_cols, old_cols - 1);
  cols_ = cols;
  if (new_cols > old_cols) endInsertColumns();
  if (new_cols < old_cols) endRemoveColumns();
  const int old_rows = rowCount();
  const int new_rows = std::max(0, rows - fixed_rows_);
  if (new_rows > old_rows) beginInsertRows({}, old_rows, new_rows - 1);
  if (new_rows < old_rows) beginRemoveRows({}, new_rows, old_rows - 1);
  rows_ = rows;
  if (new_rows > old_rows) endInsertRows();
  if (new_rows < old_rows) endRemoveRows();
}

void GridModel::SetFixed(int rows, int cols) {
  beginResetModel();
  fixed_rows_ = std::clamp(rows, 0, 1);
  fixed_cols_ = std::clamp(cols, 0, 1);
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, rows_ - fixed_rows_);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, cols_ - fixed_cols_);
}

QVariant GridModel::Shown(const QString& text, int role) const {
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text.isEmpty() ? QVariant() : QVariant(text);
    case Qt::ToolTipRole:
      return view_.TooWide(text) ? QVariant(text) : QVariant();
    default:
      return {};
  }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return Shown(Text(index.column() + fixed_cols_, index.row() + fixed_rows_), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    return fixed_rows_ > 0 ? Shown(Text(section + fixed_cols_, 0), role) : QVariant();
  }
  return fixed_cols_ > 0 ? Shown(Text(0, section + fixed_rows_), role) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return editable_ ? flags | Qt::ItemIsEditable : flags;
}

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
    : QTableView(parent),
      grid_(grid),
      model_(new GridModel(*this)),
      delegate_(new CellDelegate(*this)),
      corner_(findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
  setModel(model_);
  setItemDelegate(delegate_);
  // The fixed row and column are the headers. They are drawn here, as the
  // view draws its own cells, and are never clicked, resized or selected.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->viewport()->setBackgroundRole(QPalette::Base);
    header->viewport()->installEventFilter(this);
  }
  corner_->installEventFilter(this);
  setCornerButtonEnabled(false);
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

GridView& GridView::Of(const StringGrid& grid) {
  return *static_cast<GridView*>(grid.widget());
}

void GridView::SetText(int col, int row, const QString& text) {
  if (!model_->SetText(col, row, text)) return;
  if (col == 0 && row == 0) corner_->update();
  if (grid_.OnCellChange) grid_.OnCellChange(col, row);
}

void GridView::SetFixed(int rows, int cols) {
  model_->SetFixed(rows, cols);
  SetCounts(ColCount(), RowCount());
}

void GridView::SetEditable(bool editable) {
  model_->SetEditable(editable);
  if (!editable && editor_) {
    commitData(editor_);
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
  }
  if (editable) OpenEditor();
}

void GridView::SetCounts(int cols, int rows) {
  model_->SetCounts(cols, rows);
  horizontalHeader()->setVisible(FixedRows() > 0 && RowCount() > 0);
  verticalHeader()->setVisible(FixedCols() > 0 && ColCount() > 0);
  // The first cell after the headers, as a new grid of this shape has. Only
  // the user selects cells: a grid that merely gets a current cell shows no
  // highlight.
  if (!currentIndex().isValid() && model_->hasIndex(0, 0)) {
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
  }
}

void GridView::SetCellSize(int width, int height) {
  col_width_ = std::max(0, width);
  row_height_ = std::max(0, height);
  // Each section holds the cell and the grid line after it.
  horizontalHeader()->setDefaultSectionSize(col_width_ + 1);
  verticalHeader()->setDefaultSectionSize(row_height_ + 1);
  horizontalHeader()->setFixedHeight(row_height_ + 1);
  verticalHeader()->setFixedWidth(col_width_ + 1);
}

bool GridView::TooWide(const QString& text) const {
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  return fontMetrics().horizontalAdvance(text) + margin > col_width_;
}

QModelIndex GridView::IndexOf(int col, int row) const {
  return model_->index(row - FixedRows(), col - FixedCols());
}

int GridView::CurrentCol() const {
  return currentIndex().isValid() ? ColOf(currentIndex()) : -1;
}

int GridView::CurrentRow() const {
  return currentIndex().isValid() ? RowOf(currentIndex()) : -1;
}

bool GridView::MoveTo(int col, int row) {
  const QModelIndex index = IndexOf(col, row);
  if (!index.isValid()) return false;
  setCurrentIndex(index);
  return true;
}

void GridView::MoveRowBy(int step) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  setCurrentIndex(
      model_->index(std::clamp(current.row() + step, 0, model_->rowCount() - 1), current.column()));
}

CellSpot GridView::SpotOf(int col, int row) const {
  const bool fixed_col = col < FixedCols();
  const bool fixed_row = row < FixedRows();
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
  if (!fixed_col && !fixed_row) return {viewport(), visualRect(IndexOf(col, row))};
  const QSize cell(col_width_, row_height_);
  if (fixed_col && fixed_row) return {corner_, QRect(QPoint(0, 0), cell)};
  if (fixed_row) {
    const int x = horizontalHeader()->sectionViewportPosition(col - FixedCols());
    return {horizontalHeader()->viewport(), QRect(QPoint(x, 0), cell)};
  }
  const int y = verticalHeader()->sectionViewportPosition(row - FixedRows());
  return {verticalHeader()->viewport(), QRect(QPoint(0, y), cell)};
}

CellEditor* GridView::OpenEditor(bool force) {
  if (editor_ && state() == QAbstractItemView::EditingState) return editor_;
  if (!Editable() || !isEnabled() || (!force && !HasFocusWithin())) return nullptr;
  if (!currentIndex().isValid()) return nullptr;
  edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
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
  if (!Editable() || !isEnabled() || !currentIndex().isValid()) return;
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

void GridView::Navigate(QKeyEvent* event) {
  QTableView::keyPressEvent(event);
}

bool GridView::TabKey(bool forward) {
  const QModelIndex current = currentIndex();
  const QModelIndex last = model_->index(model_->rowCount() - 1, model_->columnCount() - 1);
  // Past the last cell (or before the first) Tab leaves the grid, so that
  // the keyboard can always reach the other controls.
  if (!current.isValid() || current == (forward ? last : model_->index(0, 0))) {
    return QWidget::focusNextPrevChild(forward);
  }
  setCurrentIndex(moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier));
  return true;
}

bool GridView::focusNextPrevChild(bool next) {
  if (!tabKeyNavigation() || !isEnabled()) return QTableView::focusNextPrevChild(next);
  return TabKey(next);
}

void GridView::EditorReleased(QWidget* editor) {
  if (editor_.data() == editor) editor_ = nullptr;
}

void GridView::EditorTextChanged(const QPersistentModelIndex& index, const QString& text) {
  if (index.isValid()) SetText(ColOf(index), RowOf(index), text);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  auto* surface = static_cast<QWidget*>(watched);
  if (watched != corner_ && watched != horizontalHeader()->viewport() &&
      watched != verticalHeader()->viewport()) {
    return QTableView::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::Paint:
      PaintFixedCells(surface);
      return true;
    case QEvent::ToolTip:
      // The corner is a button of the view's own, with no text of its own.
      if (watched != corner_ || !TooWide(Text(0, 0))) return false;
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Text(0, 0), surface);
      return true;
    case QEvent::ContextMenu:
      ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      return false;
  }
}

void GridView::PaintFixedCells(QWidget* surface) {
  // A fixed cell is drawn as the view draws a cell of its own (the item on
  // the fixed cells' face), and the grid lines after all of them: after
  // each cell, and before the first row and column.
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.backgroundBrush = kFixedColor;
  QPainter painter(surface);
  std::vector<std::pair<QPoint, QRect>> drawn;
  for (int row = 0; row < RowCount(); ++row) {
    for (int col = 0; col < ColCount(); ++col) {
      const CellSpot spot = SpotOf(col, row);
      if (spot.widget != surface) continue;
      QStyleOptionViewItem cell = option;
      cell.rect = spot.rect;
      cell.text = Text(col, row);
      if (!cell.text.isEmpty()) cell.features |= QStyleOptionViewItem::HasDisplay;
      style()->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, this);
      drawn.emplace_back(QPoint(col, row), spot.rect);
    }
  }
  const int line = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
  painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(line)), 0));
  for (const auto& [place, cell] : drawn) {
    const QPoint end = cell.bottomRight() + QPoint(1, 1);
    painter.drawLine(end.x(), cell.top(), end.x(), end.y());
    painter.drawLine(cell.left(), end.y(), end.x(), end.y());
    if (place.y() == 0) painter.drawLine(cell.left(), cell.top(), end.x(), cell.top());
    if (place.x() == 0) painter.drawLine(cell.left(), cell.top(), cell.left(), end.y());
  }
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
    QTableView::keyPressEvent(event);
    return;
  }
  if (SelectionKey(event)) {
    event->accept();
    return;
  }
  if (Editable() && isEnabled() && currentIndex().isValid()) {
    if (event->matches(QKeySequence::Paste)) {
      PasteClipboard();
      event->accept();
      return;
    }
    if (const std::optional<char32_t> character = CharacterOf(*event)) {
      FirstKey(*character);
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void GridView::FirstKey(char32_t key) {
  key = Filter(key);
  if (key == 0 || key == U'\x1b') return;
  CellEditor* editor = OpenEditor(true);
  // Enter on a cell that is not being edited only opens its editor.
  if (editor != nullptr && key != U'\r') editor->Apply(key);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  OpenEditor();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!extending_) anchor_ = current;
  OpenEditor();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton
                 ? QPersistentModelIndex(indexAt(event->position().toPoint()))
                 : QPersistentModelIndex();
  QTableView::mousePressEvent(event);
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
  ShowMenu(event->globalPos());
  event->accept();
}

void GridView::ShowMenu(const QPoint& at) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(tr("&Copy"), this, [this] { CopyCells(); });
  copy->setObjectName(QStringLiteral("grid-copy"));
  if (Editable() && isEnabled()) {
    QAction* paste = menu->addAction(tr("&Paste"), this, [this] { PasteClipboard(); });
    paste->setObjectName(QStringLiteral("grid-paste"));
  }
  QAction* all = menu->addAction(tr("Select All"), this, [this] { SelectAllCells(grid_); });
  all->setObjectName(QStringLiteral("grid-select-all"));
  AddGridMenuItems(*menu);
  menu->popup(at);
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

void GridView::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty() || !Editable() || !currentIndex().isValid()) {
    QTableView::inputMethodEvent(event);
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

}  // namespace quorvel::detail
