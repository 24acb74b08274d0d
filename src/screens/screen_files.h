// What ties a method screen to files and reports: its ProblemDocument (Open…,
// Open Recent, Save, Save As…, a dropped file, the title), "Edit Names…" and
// "Export Report…" (also the Steps window's "Report…" and Ctrl+P). Each
// screen calls it once, when its worksheet and Steps link exist:
//
//   InstallScreenFiles(*this, *worksheet_, *steps_, Method::Topsis);
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "methods/method.h"

namespace quorvel {

class MatrixWorksheet;
class MethodForm;
class ProblemDocument;
class StepsLink;

// What a screen keeps for its files: the document, and its place in the
// list of those who hear of a new recent file.
class ScreenFiles {
 public:
  ScreenFiles(MethodForm& form, MatrixWorksheet& worksheet, StepsLink& steps, Method method);
  ~ScreenFiles();
  ScreenFiles(const ScreenFiles&) = delete;
  ScreenFiles& operator=(const ScreenFiles&) = delete;

  ProblemDocument& Document() const { return *document_; }
  // Opens the Export Report dialog over the screen (not waiting for it);
  // to_print: with Print… chosen.
  void ExportReport(bool to_print = false);
  // Takes back every hook it gave the screen, its worksheet and its Steps
  // link, so that it can go while they stay.
  void Detach();

 private:
  void ShowRecentFiles();

  MethodForm& form_;
  MatrixWorksheet& worksheet_;
  StepsLink& steps_;
  Method method_;
  std::unique_ptr<ProblemDocument> document_;
  int recent_subscription_ = 0;
};

// What a file may put in a cell: what typing could, by the key filter's own
// rule; why not, when it cannot (a judge for the problem-file readers).
std::optional<QString> FileCellJudge(const QString& value);

void InstallScreenFiles(MethodForm& form, MatrixWorksheet& worksheet, StepsLink& steps,
                        Method method);

}  // namespace quorvel
