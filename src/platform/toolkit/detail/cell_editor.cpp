#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>

#include "platform/toolkit/application.h"
#include "platform/toolkit/cell_text.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/hint.h"
#include "platform/toolkit/string_grid.h"
#include "platform/toolkit/undo.h"

namespace quorvel::detail {
namespace {

// The line edit's menu names its actions only by their (translated) text,
// followed by a tab and the shortcut.
QAction* MenuAction(QMenu& menu, const char* name, const char* text) {
  const QString caption = QLineEdit::tr(text);
  for (QAction* action : menu.actions()) {
    if (action->objectName() == QLatin1String(name) ||
        action->text().section(QLatin1Char('\t'), 0, 0) == caption) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<char32_t> CharacterOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return U'\r';
    case Qt::Key_Backspace:
      return U'\b';
    case Qt::Key_Escape:
      return U'\x1b';
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::nullopt;
    default:
      break;
  }
  // Control and Meta combinations are commands (copy, select all, ...),
  // never text; a paste among them is handled on its own.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  const QList<uint> text = event.text().toUcs4();
  if (text.size() != 1 || !QChar::isPrint(text.front())) return std::nullopt;
  return static_cast<char32_t>(text.front());
}

CellEditor::CellEditor(GridView& view, const QModelIndex& index, QWidget* parent)
    : QLineEdit(parent), view_(view), index_(index) {
  setFrame(false);
  setAccessibleName(SpokenCellPlace(view, index.column(), index.row()));
  // The cell's own limit, in characters as the user sees them, is judged as
  // text enters (cell_text.h); the line edit's, in UTF-16 units, would cut
  // what the judge let through.
  setMaxLength(std::numeric_limits<int>::max());
}

bool CellEditor::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // While the form has a step, Ctrl+Z is the form's window command: the
    // line edit's own undo would take it first. Left unaccepted, it runs.
    if (key->matches(QKeySequence::Undo)) {
      if (const Form* form = view_.grid().Owner(); form != nullptr && CanUndo(*form)) return true;
    }
    // The clipboard keys the line edit leaves to others go up to the grid.
  }
  return QLineEdit::event(event);
}

void CellEditor::Apply(char32_t key) {
  // Ctrl+Z after typing undoes the typing first, never throwing away what
  // was typed after the form's step.
  if (Form* form = view_.grid().Owner(); form != nullptr && key != U'\r' && key != U'\x1b') {
    DropUndo(*form);
  }
  switch (key) {
    case U'\r':
      // The cell already holds what the editor shows: Enter confirms it and
      // either moves on or selects the text, so that what is typed next
      // replaces it instead of joining it.
      if (view_.EnterMoves()) {
        view_.EnterKey();
      } else {
        selectAll();
      }
      return;
    case U'\b':
      backspace();
      return;
    case U'\x1b':
      return;
    default:
      if (QChar::isPrint(key)) insert(QString::fromUcs4(&key, 1));
      return;
  }
}

void CellEditor::PasteText(const QString& text) {
  if (text.isEmpty() || isReadOnly()) return;
  if (const std::optional<QString> judged = JudgeForEditor(view_.grid(), *this, text))
    insert(*judged);
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
  event->accept();
  QPointer<CellEditor> self(this);
  if (event->matches(QKeySequence::Paste)) {
    view_.PasteClipboard();
    return;
  }
  if (event->matches(QKeySequence::Cut)) {
    view_.CutText();
    return;
  }
  if (view_.SelectionKey(event)) return;
  if (const std::optional<char32_t> character = CharacterOf(*event)) {
    const std::optional<QString> key = JudgeForEditor(
        view_.grid(), *this, QString::fromUcs4(&*character, 1), CellEntry::Typed, "The cell");
    if (self && key) Apply(key->toUcs4().front());
    return;
  }
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // Text that a key types as more than one character at once (a compose
  // sequence, say) is judged like a paste.
  if (event->text().toUcs4().size() > 1 &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    PasteText(event->text());
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      view_.Navigate(event);
      event->accept();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // At either end of the text the arrow leaves the cell, as in a grid.
      if (plain && !hasSelectedText() &&
          cursorPosition() == (event->key() == Qt::Key_Left ? 0 : text().size())) {
        view_.Navigate(event);
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  event->ignore();
  QLineEdit::keyPressEvent(event);
  // A key the line edit has no use for goes to the grid. Accepted in any
  // case: an ignored key would travel up to the grid and back here.
  if (self && !event->isAccepted()) view_.Navigate(event);
  event->accept();
}

void CellEditor::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (QAction* paste = MenuAction(*menu, "edit-paste", "&Paste")) {
    // The line edit's own Paste would insert the clipboard unfiltered.
    paste->disconnect(this);
    paste->setObjectName(QStringLiteral("edit-paste"));
    GridView* view = &view_;
    connect(paste, &QAction::triggered, this, [view] { view->PasteClipboard(); });
  }
  if (QAction* copy = MenuAction(*menu, "edit-copy", "&Copy")) {
    // Copy takes the selected cells, as Ctrl+C does.
    copy->disconnect(this);
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(true);
    GridView* view = &view_;
    connect(copy, &QAction::triggered, this, [view] { view->CopyCells(); });
  }
  view_.AddGridMenuItems(*menu);
  menu->popup(event->globalPos());
  event->accept();
}

void CellEditor::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QPointer<CellEditor> self(this);
  const QString text = event->mimeData()->text();
  const std::optional<QString> judged =
      JudgeForEditor(view_.grid(), *this, text, CellEntry::Pasted, "The dropped text");
  if (!self) return;
  if (!judged) {
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    return;
  }
  if (*judged == text) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData data;
  data.setText(*judged);
  QDropEvent changed(event->position(), event->possibleActions(), &data, event->buttons(),
                     event->modifiers());
  QLineEdit::dropEvent(&changed);
  event->setDropAction(changed.dropAction());
  event->setAccepted(changed.isAccepted());
}

void CellEditor::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    // The line edit would paste the selection unfiltered.
    if (rect().contains(event->position().toPoint())) {
      PasteText(clipboard->text(QClipboard::Selection));
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void CellEditor::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty() || isReadOnly()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QPointer<CellEditor> self(this);
  const std::optional<QString> judged = JudgeForEditor(view_.grid(), *this, event->commitString());
  if (!self) return;
  QInputMethodEvent changed(event->preeditString(), event->attributes());
  if (judged) {
    changed.setCommitString(*judged, event->replacementStart(), event->replacementLength());
  }
  QLineEdit::inputMethodEvent(&changed);
  event->accept();
}

}  // namespace quorvel::detail
