/*
 * Takes a table file given at start-up to a method screen, through one state that the functions
 * here share. StartWithFile uses up the path, reads the file and ends in one of three ways: a
 * refusal text kept for ReportStartFileRefusal, a table opened at once on the method it names, or
 * a table left waiting until HandOverWaitingTable is given a method's screen. The judge has to be
 * set before StartWithFile reads the file, and the opener before a table is opened.
 */
#include "shell/start_file.h"

#include <QFileInfo>
#include <optional>
#include <utility>

#include "platform/toolkit/toolkit.h"
#include "screens/problem_document.h"
#include "shell/forms.h"

namespace quorvel {
namespace {

struct StartState {
  QString path;
  CellJudge judge = TypedCellText;
  OpenOnScreen open;
  // A table read at start-up that no method has received yet.
  std::optional<ProblemRead> waiting;
  QString waiting_path;
  // A refusal not yet reported.
  std::string refusal;
};

StartState& State() {
  // Built on the first call, so it does not depend on the order in which statics of other files
  // are initialised.
  static StartState state;
  return state;
}

bool OpenOnDocument(Method method, const QString& path, const ProblemRead& read) {
  ProblemDocument* document = ProblemDocument::ForMethod(method);
  return document != nullptr && document->Accept(path, read);
}

MethodForm* ScreenOf(Method method) {
  switch (method) {
    case Method::Entropy:
      return entropy;
    case Method::Saw:
      return SAW;
    case Method::Topsis:
      return TOPSIS;
    case Method::Electre:
      return ELECTRE;
  }
  return nullptr;
}

std::optional<Method> MethodOf(const Form* screen) {
  for (Method method : {Method::Entropy, Method::Saw, Method::Topsis, Method::Electre}) {
    if (ScreenOf(method) == screen) return method;
  }
  return std::nullopt;
}

bool Open(Method method, const QString& path, const ProblemRead& read) {
  // An empty function means that no opener is set, and the table goes to the method's document.
  const OpenOnScreen& open = State().open;
  return open ? open(method, path, read) : OpenOnDocument(method, path, read);
}

}  // namespace

void SetStartFile(const QString& path) {
  State().path = path;
  // Drops the outcome of an earlier file. waiting_path can stay, as it is read only while a table
  // waits.
  State().waiting.reset();
  State().refusal.clear();
}

void SetOpenOnScreen(OpenOnScreen open) {
  State().open = std::move(open);
}

void SetStartFileJudge(CellJudge judge) {
  State().judge = judge ? std::move(judge) : CellJudge(TypedCellText);
}

QString WaitingTableNote(const QString& path) {
  return QFileInfo(path).fileName() + QStringLiteral(" opens on the method you choose next");
}

bool StartWithFile() {
  StartState& state = State();
  if (state.path.isEmpty()) return false;
  // Emptied before the read, so a second call finds no path and returns false.
  const QString path = std::exchange(state.path, QString());
  ProblemRead read = ReadProblemFile(path, state.judge);
  if (!read.problem) {
    state.refusal = RefusedFileText(path, read.error);
    return false;
  }
  if (const std::optional<Method> method = read.problem->method) {
    MethodForm* screen = ScreenOf(*method);
    screen->Show();
    Open(*method, path, read);
    return true;
  }
  state.waiting = std::move(read);
  state.waiting_path = path;
  form2->Show();
  // Under the last method button, where it covers none of them.
  ShowHint(*form2->Button5, WaitingTableNote(path).toStdString(), 3 * kHintMilliseconds);
  return true;
}

void ReportStartFileRefusal() {
  if (State().refusal.empty()) return;
  // The exchange clears the text before the box opens, so a call made while it is up finds nothing
  // to report.
  App().MessageBox(std::exchange(State().refusal, std::string()), kOpenCaption);
}

void HandOverWaitingTable(Form* screen) {
  StartState& state = State();
  if (!state.waiting) return;
  const std::optional<Method> method = MethodOf(screen);
  if (!method) return;
  const ProblemRead read = std::move(*state.waiting);
  // A moved-from optional still holds a value; without the reset the next method screen would be
  // handed the emptied table.
  state.waiting.reset();
  HideHint();
  Open(*method, state.waiting_path, read);
}

}  // namespace quorvel
