#include "platform/toolkit/cell_text.h"

#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/hint.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel {
namespace {

// A text of no more UTF-16 units than a cell takes characters fits whatever
// it holds: no character the user sees is shorter than one unit.
bool Fits(const QString& text) {
  return text.size() <= kCellTextLimit || VisibleLength(text, kCellTextLimit) <= kCellTextLimit;
}

// The editor's text without its selection, which what enters replaces.
QString Kept(const QLineEdit& editor) {
  QString kept = editor.text();
  if (editor.hasSelectedText()) kept.remove(editor.selectionStart(), editor.selectedText().size());
  return kept;
}

}  // namespace

int VisibleLength(const QString& text, int stop_after) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (count <= stop_after && graphemes.toNextBoundary() != -1) ++count;
  return count;
}

int VisibleLength(const QString& text) {
  return VisibleLength(text, static_cast<int>(text.size()));
}

std::string TooLongForCell(const std::string& what, int characters) {
  return what + " holds " + std::to_string(characters) + " characters; a cell takes at most " +
         std::to_string(kCellTextLimit);
}

CellVerdict JudgeCellText(StringGrid& grid, const QString& kept, const QString& text,
                          CellEntry entry) {
  CellVerdict verdict;
  // Typed Enter, Backspace and Escape add nothing: they are keys.
  const QList<uint> characters = text.toUcs4();
  const bool adds =
      entry == CellEntry::Pasted ||
      std::all_of(characters.begin(), characters.end(), [](uint c) { return QChar::isPrint(c); });
  if (adds && !Fits(kept + text)) {
    App().Beep();
    verdict.outcome = CellVerdict::Outcome::TooLong;
    verdict.characters = VisibleLength(entry == CellEntry::Typed ? kept : text);
    return verdict;
  }
  for (const char32_t offered : characters) {
    char32_t key = offered;
    bool completed = false;
    App().Guard([&] {
      if (grid.OnKeyPress) grid.OnKeyPress(key);
      completed = true;
    });
    // A filter that ended in a fault let nothing through.
    if (!completed || key == 0) {
      verdict.outcome = CellVerdict::Outcome::Refused;
      verdict.key = offered;
      return verdict;
    }
    if (entry == CellEntry::Pasted && !QChar::isPrint(key)) {
      App().Beep();
      verdict.outcome = CellVerdict::Outcome::Control;
      verdict.key = offered;
      return verdict;
    }
    verdict.text.append(QString::fromUcs4(&key, 1));
  }
  return verdict;
}

std::optional<QString> JudgeForEditor(StringGrid& grid, QLineEdit& editor, const QString& text,
                                      CellEntry entry, const char* what) {
  // The filter may show a modal box, during which the editor can be closed.
  QPointer<QLineEdit> alive(&editor);
  const CellVerdict verdict = JudgeCellText(grid, Kept(editor), text, entry);
  switch (verdict.outcome) {
    case CellVerdict::Outcome::Accepted:
      if (alive) return verdict.text;
      return std::nullopt;
    case CellVerdict::Outcome::TooLong:
      ShowHint(&editor, TooLongForCell(what, verdict.characters));
      return std::nullopt;
    case CellVerdict::Outcome::Refused:
      if (entry == CellEntry::Pasted && grid.OnPasteRefused) {
        const std::string pasted = text.toStdString();
        App().Guard([&] { grid.OnPasteRefused(pasted, verdict.key); });
      }
      return std::nullopt;
    case CellVerdict::Outcome::Control:
      ShowHint(grid.widget(), "\"" + VisibleText(text.toStdString()) +
                                  "\": a pasted text cannot hold control characters");
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quorvel
