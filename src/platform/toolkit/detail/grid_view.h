// The Qt widgets behind a StringGrid: the model that holds its texts, the
// table view, its delegate and the cell editor through which every character
// passes the grid's key filter.
#pragma once

#include <QAbstractTableModel>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace quorvel {
class StringGrid;
}

namespace quorvel::detail {

class GridView;

// Every text of a grid by column and row, the fixed cells included, also
// outside its current size. A fixed cell is an item with no flags at all, so
// that the view's own navigation, selection and editing pass it by; what
// heads a column or a row is also the model's header data.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(GridView& view);

  QString Text(int col, int row) const;
  // Whether the text changed.
  bool SetText(int col, int row, const QString& text);
  QString Note(int col, int row) const;
  void SetNote(int col, int row, const QString& note);
  void SetCounts(int cols, int rows);
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }
  void SetFixed(int rows, int cols);
  bool IsFixed(int col, int row) const { return row < fixed_rows_ || col < fixed_cols_; }
  bool Editable() const { return editable_; }
  void SetEditable(bool editable) { editable_ = editable; }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : cols_;
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  GridView& view_;
  std::map<std::pair<int, int>, QString> texts_;  // (col, row) -> text
  std::map<std::pair<int, int>, QString> notes_;  // (col, row) -> note
  int cols_ = 0;
  int rows_ = 0;
  int fixed_rows_ = 1;
  int fixed_cols_ = 1;
  bool editable_ = false;
};

class CellEditor : public QLineEdit {
 public:
  CellEditor(GridView& view, const QModelIndex& index, QWidget* parent);

  const QPersistentModelIndex& Index() const { return index_; }

  // The effect of a character that already passed the filter: Enter confirms
  // the cell, Backspace deletes, Escape does nothing, anything else is typed.
  void Apply(char32_t key);
  // Inserts text at the cursor if the filter lets all of it through. A text
  // longer than the room left in the editor is refused at once, unjudged.
  void PasteText(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  GridView& view_;
  QPersistentModelIndex index_;
};

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(GridView& view);
  // The view is going away: nothing may call back into it any more.
  void Detach() { view_ = nullptr; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // A cell's text as the style lays it out: its glyphs, placed from the top
  // left of its line, and the size of its layout.
  struct CellText {
    QList<QGlyphRun> runs;
    QSize size;
    QRectF ink;  // where the glyphs may put a pixel, with room to spare
  };
  // A cell's text laid out for its font and width, or nullptr when it takes
  // more than one line or more than the width (and so the style's own path,
  // which elides it).
  const CellText* LaidOut(const QString& text, const QFont& font, int width,
                          const QTextOption& option) const;

  // Where a cell's text goes, relative to the cell, without its margins.
  QRect TextRect(const QStyleOptionViewItem& item, const QStyle& style) const;

  GridView* view_;
  // The text room of the last cell size and direction asked for.
  mutable std::optional<std::pair<std::tuple<int, int, int>, QRect>> text_rect_;
  // Laid-out texts by text, all in one font, width and option. The style
  // lays a cell's text out three times on every paint (to measure it, to
  // decide on an ellipsis, to draw it); a grid shows few distinct texts and
  // paints them often.
  mutable std::unordered_map<QString, std::unique_ptr<CellText>> layouts_;
  // What every layout in layouts_ was laid out with.
  mutable QFont layout_font_;
  mutable int layout_width_ = -1;
  mutable int layout_alignment_ = 0;
  mutable int layout_direction_ = 0;
};

class GridView : public QTableView {
 public:
  GridView(StringGrid& grid, QWidget* parent);
  ~GridView() override;

  // The grid view that widget belongs to (the view, its viewport or its
  // editor), or nullptr.
  static GridView* Containing(QWidget* widget);
  static GridView& Of(const StringGrid& grid);

  StringGrid& grid() const { return grid_; }

  QString Text(int col, int row) const { return model_->Text(col, row); }
  void SetText(int col, int row, const QString& text);
  QString Note(int col, int row) const { return model_->Note(col, row); }
  void SetNote(int col, int row, const QString& note) { model_->SetNote(col, row, note); }

  int ColCount() const { return model_->columnCount(); }
  int RowCount() const { return model_->rowCount(); }
  void SetCounts(int cols, int rows);
  int FixedRows() const { return model_->FixedRows(); }
  int FixedCols() const { return model_->FixedCols(); }
  void SetFixed(int rows, int cols);
  bool Editable() const { return model_->Editable(); }
  void SetEditable(bool editable);
  int ColWidth() const { return col_width_; }
  int RowHeight() const { return row_height_; }
  // Whether text is too wide for a cell, which then ends it in an ellipsis.
  bool TooWide(const QString& text) const;

  bool IsFixed(int col, int row) const { return model_->IsFixed(col, row); }
  int CurrentCol() const { return currentIndex().column(); }
  int CurrentRow() const { return currentIndex().row(); }
  void MoveTo(int col, int row);
  // One wheel notch while the grid has the focus moves the current row.
  void MoveRowBy(int step);

  CellEditor* Editor() const { return editor_; }
  // Opens the editor on the current cell when the grid is editable and has
  // the keyboard focus (or force is set).
  CellEditor* OpenEditor(bool force = false);

  // Clipboard and selection (clipboard.h has the rules). A paste of several
  // values goes to the grid's OnPasteBlock when it has one; a single value
  // goes into the current cell's editor.
  void PasteClipboard();
  // Ctrl+C: the selected cells, or the editor's selected text when a single
  // cell is selected and part of its text is.
  void CopyCells();
  // Ctrl+X: the editor's selected text.
  void CutText();
  // Ctrl+A: every data cell, and the whole text of the cell being edited.
  void SelectAll();
  // Copy, Select All and Shift+arrows; true if the key was one of them.
  bool SelectionKey(QKeyEvent* event);
  // The grid's own menu items after the usual ones.
  void AddGridMenuItems(QMenu& menu);

  // The view's own navigation, for keys the editor hands on.
  void Navigate(QKeyEvent* event);
  // Tab or Backtab: the next or previous cell, or out of the grid from its
  // last or first cell.
  bool TabKey(bool forward);
  // Whether Enter that passes the filter moves on (EnterKey) rather than
  // confirming the cell where it is.
  bool EnterMoves() const { return enter_moves_; }
  void SetEnterMoves(bool moves) { enter_moves_ = moves; }
  // Enter as a spreadsheet takes it: one row down, to the column where a
  // run of Tabs began; from the last row on to the next cell, as Tab.
  void EnterKey();

  // Toolkit internal, from the delegate.
  void EditorCreated(CellEditor* editor) { editor_ = editor; }
  void EditorReleased(QWidget* editor);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void keyboardSearch(const QString& search) override;
  bool focusNextPrevChild(bool next) override;
  // The cells as Qt draws them, then the grid lines.
  void paintEvent(QPaintEvent* event) override;

 private:
  void NormalizeCurrent();
  // Types a character key on a cell whose editor is not open.
  void FirstKey(char32_t key);

  StringGrid& grid_;
  GridModel* model_;        // a child of the view
  CellDelegate* delegate_;  // a child of the view
  const int col_width_ = 40;
  const int row_height_ = 25;
  QPointer<CellEditor> editor_;
  bool forwarding_ = false;
  bool enter_moves_ = false;
  int tab_run_col_ = -1;           // where the current run of Tabs began, or -1
  QPersistentModelIndex pressed_;  // where a selection by the mouse started
};

// Cut, Copy, Paste or Select All: keys a grid keeps for itself.
bool IsClipboardKey(const QKeyEvent& event);

// The character a key event types, if it types one that the grid's filter
// must see: printable text, Enter (13), Backspace (8) and Escape (27).
std::optional<char32_t> CharacterOf(const QKeyEvent& event);

}  // namespace quorvel::detail
