#include "platform/toolkit/detail/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextOption>
#include <algorithm>
#include <cstring>

#include "platform/toolkit/application.h"
#include "platform/toolkit/cell_text.h"
#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/hint.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel::detail {
namespace {

// The face of fixed cells, the colour of a classic button face.
const QColor kFixedColor(240, 240, 240);
const QColor kFixedTextColor(0, 0, 0);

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
  const QModelIndex cell = index(row, col);
  if (cell.isValid()) emit dataChanged(cell, cell);
  return true;
}

QString GridModel::Note(int col, int row) const {
  const auto found = notes_.find({col, row});
  return found == notes_.end() ? QString() : found->second;
}

void GridModel::SetNote(int col, int row, const QString& note) {
  if (col < 0 || row < 0) return;
  if (note.isEmpty()) {
    notes_.erase({col, row});
  } else {
    notes_[{col, row}] = note;
  }
}

void GridModel::SetCounts(int cols, int rows) {
  cols = std::max(0, cols);
  rows = std::max(0, rows);
  // Columns and rows come and go at the end, so that what belongs to the
  // cells that stay (the current one, the selection, an open editor) stays.
  if (cols > cols_) beginInsertColumns({}, cols_, cols - 1);
  if (cols < cols_) beginRemoveColumns({}, cols, cols_ - 1);
  const int old_cols = std::exchange(cols_, cols);
  if (cols > old_cols) endInsertColumns();
  if (cols < old_cols) endRemoveColumns();
  if (rows > rows_) beginInsertRows({}, rows_, rows - 1);
  if (rows < rows_) beginRemoveRows({}, rows, rows_ - 1);
  const int old_rows = std::exchange(rows_, rows);
  if (rows > old_rows) endInsertRows();
  if (rows < old_rows) endRemoveRows();
}

void GridModel::SetFixed(int rows, int cols) {
  fixed_rows_ = std::clamp(rows, 0, 1);
  fixed_cols_ = std::clamp(cols, 0, 1);
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const QString text = Text(index.column(), index.row());
      return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::ToolTipRole: {
      // A note says more than the text; a text cut short is told whole.
      const QString text = Text(index.column(), index.row());
      const QString note = Note(index.column(), index.row());
      if (!note.isEmpty()) return view_.TooWide(text) ? text + u'\n' + note : note;
      return view_.TooWide(text) ? QVariant(text) : QVariant();
    }
    case Qt::BackgroundRole:
      return IsFixed(index.column(), index.row()) ? QVariant(QBrush(kFixedColor)) : QVariant();
    case Qt::ForegroundRole:
      // The grey face is the same in every theme, so its text is too: a dark
      // theme's light text would vanish on it.
      return IsFixed(index.column(), index.row()) ? QVariant(QBrush(kFixedTextColor)) : QVariant();
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A data column is headed by its cell in the fixed row, a data row by its
  // cell in the fixed column.
  const bool across = orientation == Qt::Horizontal;
  const bool headed = (across ? fixed_rows_ : fixed_cols_) > 0;
  const bool data = section >= (across ? fixed_cols_ : fixed_rows_);
  if (role != Qt::DisplayRole || !headed || !data || section >= (across ? cols_ : rows_)) return {};
  return across ? Text(section, 0) : Text(0, section);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || IsFixed(index.column(), index.row())) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return editable_ ? flags | Qt::ItemIsEditable : flags;
}

CellDelegate::CellDelegate(GridView& view) : QStyledItemDelegate(&view), view_(&view) {}

const CellDelegate::CellText* CellDelegate::LaidOut(const QString& text, const QFont& font,
                                                    int width, const QTextOption& option) const {
  // Cells share the view's font, width and alignment; any other lays every
  // text out afresh.
  const int alignment = static_cast<int>(option.alignment().toInt());
  const int direction = static_cast<int>(option.textDirection());
  if (!(font == layout_font_) || font.resolveMask() != layout_font_.resolveMask() ||
      width != layout_width_ || alignment != layout_alignment_ || direction != layout_direction_) {
    layouts_.clear();
    layout_font_ = font;
    layout_width_ = width;
    layout_alignment_ = alignment;
    layout_direction_ = direction;
  }
  auto found = layouts_.find(text);
  if (found == layouts_.end()) {
    // Laid out as the style lays out an item's text: one line after another,
    // each as wide as the text's room, the first at the top left.
    auto layout = std::make_unique<QTextLayout>(text, font);
    // Kept shaped after the layout ends, for its glyphs to be taken.
    layout->setCacheEnabled(true);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal height = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout->endLayout();
    std::unique_ptr<CellText> laid_out;
    if (layout->lineCount() == 1 && layout->lineAt(0).naturalTextWidth() <= width) {
      laid_out = std::make_unique<CellText>(
          CellText{layout->glyphRuns(), layout->boundingRect().size().toSize(), QRectF()});
      // The outlines' bounds, and two pixels more for their antialiased
      // edges and hinting.
      for (const QGlyphRun& run : laid_out->runs) laid_out->ink |= run.boundingRect();
      laid_out->ink.adjust(-2, -2, 2, 2);
    }
    constexpr std::size_t kMostLayouts = 2048;
    if (layouts_.size() >= kMostLayouts) layouts_.clear();
    found = layouts_.emplace(text, std::move(laid_out)).first;
  }
  return found->second.get();
}

QRect CellDelegate::TextRect(const QStyleOptionViewItem& item, const QStyle& style) const {
  const auto key =
      std::make_tuple(item.rect.width(), item.rect.height(), static_cast<int>(item.direction));
  if (!text_rect_ || text_rect_->first != key) {
    QStyleOptionViewItem bare = item;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    bare.rect.moveTopLeft(QPoint(0, 0));
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    text_rect_.emplace(key, style.subElementRect(QStyle::SE_ItemViewItemText, &bare, item.widget)
                                .adjusted(margin, 0, -margin, 0));
  }
  return text_rect_->second;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // Only a plain cell's one line of text is drawn here; a selected, current
  // or edited cell, and one whose text is cut short, are the style's.
  constexpr QStyle::State kMarked =
      QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
  constexpr QStyleOptionViewItem::ViewItemFeatures kExtras =
      QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
      QStyleOptionViewItem::HasDecoration;
  // The text is put where Qt's common style puts an item's text, which the
  // Fusion style keeps; another style may draw it its own way.
  const bool common = std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
  if (!common || item.text.isEmpty() || (item.state & kMarked) || (item.features & kExtras)) {
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    return;
  }
  // Where the text goes depends on the cell's size and direction only, not
  // on the text; asked of the style once for each.
  const QRect text_rect = TextRect(item, *style).translated(item.rect.topLeft());
  QTextOption text_option;
  text_option.setWrapMode(QTextOption::ManualWrap);
  text_option.setTextDirection(item.direction);
  text_option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
  const CellText* laid_out = LaidOut(item.text, item.font, text_rect.width(), text_option);
  if (laid_out == nullptr) {
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    return;
  }
  // A plain cell's face under the Fusion style is its background brush
  // alone (a fixed cell's grey); then its text where the style puts it:
  // level with the middle (or as aligned) of the text's room.
  if (item.backgroundBrush.style() != Qt::NoBrush) {
    const QPointF brush_origin = painter->brushOrigin();
    painter->setBrushOrigin(item.rect.topLeft());
    painter->fillRect(item.rect, item.backgroundBrush);
    painter->setBrushOrigin(brush_origin);
  }
  QPalette::ColorGroup group =
      (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
  const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                           laid_out->size, text_rect);
  const QPointF origin(text_rect.x(), placed.top());
  // Clipped to the cell as the style clips it, unless no glyph comes near
  // its edges; then putting the pen back is all a restore would do.
  const bool clip = !QRectF(item.rect).contains(laid_out->ink.translated(origin));
  const QPen pen = painter->pen();
  if (clip) {
    painter->save();
    painter->setClipRect(item.rect);
  }
  painter->setPen(item.palette.color(group, QPalette::Text));
  for (const QGlyphRun& run : laid_out->runs) painter->drawGlyphRun(origin, run);
  if (clip) {
    painter->restore();
  } else {
    painter->setPen(pen);
  }
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  auto* editor = new CellEditor(*view_, index, parent);
  GridView* view = view_;
  // The cell follows the editor on every change, so that the cell's text is
  // what the user sees even while the editor is open.
  connect(editor, &QLineEdit::textChanged, editor, [view, editor](const QString& text) {
    const QPersistentModelIndex& cell = editor->Index();
    if (cell.isValid()) view->SetText(cell.column(), cell.row(), text);
  });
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
      delegate_(new CellDelegate(*this)) {
  setModel(model_);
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
  // Text stays readable: a grid the user cannot edit (disabled) still draws
  // its numbers at full contrast, and a text too long for its cell ends in an
  // ellipsis (its whole text is the cell's tooltip and value).
  setTextElideMode(Qt::ElideRight);
  QPalette readable = palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
    readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
  }
  setPalette(readable);
  // The view draws the lines itself (paintEvent); Qt's pen would stroke
  // them pixel by pixel.
  setGridStyle(Qt::NoPen);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(true);
  // Each section holds the cell and the grid line after it.
  horizontalHeader()->setDefaultSectionSize(col_width_ + 1);
  verticalHeader()->setDefaultSectionSize(row_height_ + 1);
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
  if (model_->SetText(col, row, text) && grid_.OnCellChange) grid_.OnCellChange(col, row);
}

void GridView::SetFixed(int rows, int cols) {
  model_->SetFixed(rows, cols);
  // The first cell after the headers, as a new grid of this shape would have.
  setCurrentIndex(QModelIndex());
  NormalizeCurrent();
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
  NormalizeCurrent();
}

bool GridView::TooWide(const QString& text) const {
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  return fontMetrics().horizontalAdvance(text) + margin > col_width_;
}

void GridView::MoveTo(int col, int row) {
  // Outside the grid or on a fixed cell there is no item a user can reach.
  const QModelIndex cell = model_->index(row, col);
  if (model_->flags(cell) & Qt::ItemIsEnabled) setCurrentIndex(cell);
}

void GridView::MoveRowBy(int step) {
  if (!currentIndex().isValid()) return;
  MoveTo(CurrentCol(), std::clamp(CurrentRow() + step, FixedRows(), RowCount() - 1));
}

CellEditor* GridView::OpenEditor(bool force) {
  if (editor_ && state() == QAbstractItemView::EditingState) return editor_;
  if (!Editable() || !isEnabled() || (!force && !grid_.Focused())) return nullptr;
  // The view opens no editor on a cell that cannot be edited, a fixed one.
  if (!edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr)) return nullptr;
  return editor_;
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
  QTableView::keyPressEvent(event);
}

bool GridView::TabKey(bool forward) {
  const QModelIndex current = currentIndex();
  const bool at_end =
      current.isValid() &&
      (forward ? current.row() == RowCount() - 1 && current.column() == ColCount() - 1
               : current.row() == FixedRows() && current.column() == FixedCols());
  // Past the last cell (or before the first) Tab leaves the grid, so that
  // the keyboard can always reach the other controls.
  if (!current.isValid() || at_end) {
    tab_run_col_ = -1;
    return QWidget::focusNextPrevChild(forward);
  }
  const int run_col = tab_run_col_ >= 0 ? tab_run_col_ : current.column();
  setCurrentIndex(moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier));
  tab_run_col_ = run_col;
  return true;
}

void GridView::EnterKey() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  // In the last row (a grid of one row included) there is no row below:
  // on to the next cell, as Tab goes.
  if (current.row() >= RowCount() - 1) {
    TabKey(true);
    return;
  }
  // After a row typed with Tabs, back to the column where the row began, as
  // spreadsheets do.
  const int col = tab_run_col_ >= 0 ? tab_run_col_ : current.column();
  MoveTo(col, current.row() + 1);
}

bool GridView::focusNextPrevChild(bool next) {
  if (!tabKeyNavigation() || !isEnabled()) return QTableView::focusNextPrevChild(next);
  return TabKey(next);
}

void GridView::EditorReleased(QWidget* editor) {
  if (editor_.data() == editor) editor_ = nullptr;
}

bool IsClipboardKey(const QKeyEvent& event) {
  return event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy) ||
         event.matches(QKeySequence::Paste) || event.matches(QKeySequence::SelectAll);
}

bool GridView::event(QEvent* event) {
  // The clipboard keys are the grid's own, also where a window command
  // (the Edit menu's) has them: both end in the same routine, the key's here.
  if (event->type() == QEvent::ShortcutOverride &&
      IsClipboardKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  // The view's frame, one pixel wide: as filled rectangles where the style
  // would stroke the same pixels (qDrawPlainRect), at a device pixel ratio of 1.
  if (event->type() == QEvent::Paint && frameShape() == QFrame::Box &&
      frameShadow() == QFrame::Plain && lineWidth() == 1 && width() > 2 && height() > 2) {
    QPainter painter(this);
    if (painter.deviceTransform().type() <= QTransform::TxTranslate &&
        painter.device()->devicePixelRatio() == 1) {
      QStyleOptionFrame frame;
      initStyleOption(&frame);
      const QRect r = frame.rect;
      const QColor color = frame.palette.windowText().color();
      painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
      painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
      painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), color);
      painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), color);
      return true;
    }
  }
  return QTableView::event(event);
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
    if (const std::optional<char32_t> key = CharacterOf(*event)) {
      FirstKey(*key);
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void GridView::FirstKey(char32_t key) {
  // The editor opens only for a key the filter lets through; the text it
  // opens with is selected, so what the key types replaces it.
  const CellVerdict verdict =
      JudgeCellText(grid_, QString(), QString::fromUcs4(&key, 1), CellEntry::Typed);
  if (!verdict.Accepted() || verdict.text == QStringLiteral("\x1b")) return;
  if (verdict.text == QStringLiteral("\r") && enter_moves_) {
    EnterKey();
    return;
  }
  CellEditor* editor = OpenEditor(true);
  // Enter on a cell that is not being edited only opens its editor.
  if (editor != nullptr && verdict.text != QStringLiteral("\r")) {
    editor->Apply(verdict.text.toUcs4().front());
  }
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  OpenEditor();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // Any move but Tab's own ends a run of Tabs; Tab sets it again after.
  tab_run_col_ = -1;
  QTableView::currentChanged(current, previous);
  OpenEditor();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Qt's view takes even an item without flags, a fixed cell, as where the
  // next selection by Shift+arrows starts, which then selects nothing. A
  // press there only gives the grid the focus, as Qt already did.
  if (index.isValid() && IsFixed(index.column(), index.row())) return;
  pressed_ =
      event->button() == Qt::LeftButton ? QPersistentModelIndex(index) : QPersistentModelIndex();
  QTableView::mousePressEvent(event);
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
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
  menu->popup(event->globalPos());
  event->accept();
}

void GridView::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty() || !Editable() || !currentIndex().isValid()) {
    QTableView::inputMethodEvent(event);
    return;
  }
  // Committed text is judged where it enters, in the cell's editor.
  if (CellEditor* editor = OpenEditor(true)) QCoreApplication::sendEvent(editor, event);
}

void GridView::keyboardSearch(const QString&) {}

void GridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  // With a pen of its own Qt has drawn the lines. Otherwise they go where
  // Qt puts them, for each rectangle painted: a line one unit wide after
  // every row and column it reaches, as long as that rectangle, the pixels
  // Qt's pen covers, filled rather than stroked.
  if (!showGrid() || gridStyle() != Qt::NoPen || RowCount() == 0 || ColCount() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor color = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const QHeaderView& across = *horizontalHeader();
  const QHeaderView& down = *verticalHeader();
  const bool mirrored = isRightToLeft();
  const int x_end = across.length() - across.offset() - (mirrored ? 0 : 1);
  const int y_end = down.length() - down.offset() - 1;
  QPainter painter(viewport());
  for (QRect area : event->region()) {
    area.setBottom(std::min(area.bottom(), y_end));
    if (mirrored) {
      area.setLeft(std::max(area.left(), viewport()->width() - x_end));
    } else {
      area.setRight(std::min(area.right(), x_end));
    }
    if (!area.isValid()) continue;
    int left = across.visualIndexAt(area.left());
    int right = across.visualIndexAt(area.right());
    if (mirrored) std::swap(left, right);
    if (left == -1) left = 0;
    if (right == -1) right = across.count() - 1;
    const int top = down.visualIndexAt(area.top());
    int bottom = down.visualIndexAt(area.bottom());
    if (bottom == -1) bottom = down.count() - 1;
    if (top == -1 || top > bottom) continue;
    for (int row = top; row <= bottom; ++row) {
      const int y = rowViewportPosition(row) + rowHeight(row) - 1;
      painter.fillRect(QRectF(area.left(), y, area.width(), 1), color);
    }
    for (int col = left; col <= right; ++col) {
      const int x = columnViewportPosition(col) + (mirrored ? 0 : columnWidth(col) - 1);
      painter.fillRect(QRectF(x, area.top(), 1, area.height()), color);
    }
  }
}

void GridView::NormalizeCurrent() {
  // The view itself moves the current cell off rows and columns that go
  // away, to the last ones left.
  if (RowCount() <= FixedRows() || ColCount() <= FixedCols()) {
    setCurrentIndex(QModelIndex());
  } else if (!currentIndex().isValid()) {
    // Only the user selects cells: a grid that merely gets a current cell
    // shows no highlight.
    selectionModel()->setCurrentIndex(model_->index(FixedRows(), FixedCols()),
                                      QItemSelectionModel::NoUpdate);
  }
}

}  // namespace quorvel::detail
