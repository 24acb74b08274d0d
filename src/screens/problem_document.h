// The file behind a method screen: Open…, Save and Save As…, the title bar's
// file name and its marker of unsaved changes. One per method screen; it
// reaches the screen's worksheet only through two functions:
//
//   ProblemDocument document(*screen, Method::Topsis,
//                            [&] { return worksheet.CurrentProblem(); },
//                            [&](const Problem& p) { worksheet.LoadProblem(p); }, judge);
//   worksheet.OnProblemChanged = [&] { document.Changed(); };
//   open_item.OnClick = [&] { document.Open(); };
//
// What a user can expect:
// - A file in Quorvel's own CSV or in XMCDA 3 becomes the file behind the
//   screen: Save writes it again, in its format, and the title bar reads
//   "laptops.csv – TOPSIS" ("laptops.csv* – TOPSIS" after a change).
// - A spreadsheet's table or an XMCDA 2 file is brought in, not taken over:
//   Quorvel cannot write those formats, so the screen stays untitled (its
//   own caption) and Save asks where, offering the file's name as a Quorvel
//   CSV in its folder; the file dialog asks before replacing anything.
// - A file that cannot be read, or cannot be written, changes nothing on the
//   screen and nothing on the disk; a box says where and why.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "methods/method.h"
#include "problem/problem.h"
#include "problem/problem_file.h"

namespace quorvel {

class Control;
class Form;

// The filters of the file dialogs.
inline constexpr const char* kOpenFilter = "Problem files (*.csv *.xml)";
inline constexpr const char* kAllFilesFilter = "All files (*)";
inline constexpr const char* kCsvFilter = "Quorvel CSV (*.csv)";
inline constexpr const char* kXmcdaFilter = "XMCDA 3 (*.xml)";

// The box's text for a file that was refused: "laptops.csv was not opened:
// line 4, column 3: …".
std::string RefusedFileText(const QString& path, const QString& error);
// The caption of every box about opening a file.
inline constexpr const char* kOpenCaption = "Open";
inline constexpr const char* kSaveCaption = "Save";

class ProblemDocument {
 public:
  // current: what the screen holds now; load: puts a problem on the screen
  // (one step of undo); judge: what may enter a cell, as for typing.
  ProblemDocument(Form& form, Method method, std::function<Problem()> current,
                  std::function<void(const Problem&)> load, CellJudge judge);
  ~ProblemDocument();
  ProblemDocument(const ProblemDocument&) = delete;
  ProblemDocument& operator=(const ProblemDocument&) = delete;

  // Open…: asks for a file (starting in the folder of the screen's file or
  // of the last file opened) and opens it.
  void Open();
  // Opens path on the screen (also from a drop, the command line and Open
  // Recent); false when it was not opened, and the user has been told why.
  bool OpenPath(const QString& path);
  // The same with a file already read (as at start-up).
  bool Accept(const QString& path, const ProblemRead& read);
  // Save: to the file behind the screen in its format, else as Save As.
  // False when nothing was saved (a failure has been reported, or the user
  // cancelled).
  bool Save();
  bool SaveAs();

  // The screen's problem has changed: updates the unsaved-changes marker.
  void Changed();
  // The screen's problem differs from the one last opened or saved.
  bool Modified() const;

  // The file behind the screen; empty while untitled.
  const QString& Path() const { return path_; }
  ProblemFormat Format() const { return format_; }
  // The name a user knows the file by ("laptops.csv").
  QString FileName() const;
  Method GetMethod() const { return method_; }
  Form& GetForm() const { return form_; }

  // Where a read's description is shown as a hint; the window itself until
  // set (the screens pass their matrix).
  Control* HintNear = nullptr;
  // How files are put on the disk; tests inject failures.
  FileWriter Writer = WriteWholeFile;

  // Every document alive, in order of creation: what the quit prompt asks.
  static const std::vector<ProblemDocument*>& All();
  // The first document of a screen of method, or nullptr.
  static ProblemDocument* ForMethod(Method method);

 private:
  bool SaveTo(const QString& path, ProblemFormat format);
  void ShowFile();
  QString StartFolder() const;

  Form& form_;
  Method method_;
  std::function<Problem()> current_;
  std::function<void(const Problem&)> load_;
  CellJudge judge_;
  QString path_;
  ProblemFormat format_ = ProblemFormat::QuorvelCsv;
  // Where Save As starts for an untitled screen that came from a file.
  QString suggested_;
  // The problem as last opened or saved; none before either.
  std::optional<Problem> baseline_;
};

}  // namespace quorvel
