/*
 * Ties a screen's problem to a file on disk by comparing what the screen holds now with a copy
 * taken at the last open or save. Opening goes from a dialog, a drop or a given path through
 * OpenPath, which reads the file, to Accept, which loads it and takes the copy. Saving ends in
 * SaveTo, which writes first and changes the document's state only after success. Both ways finish
 * in ShowFile, which refreshes the title and the marker. Each document also enters itself in one
 * shared list, through which it can be found by method.
 */
#include "screens/problem_document.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/toolkit/toolkit.h"
#include "screens/recent_files.h"

namespace quorvel {
namespace {

// A static inside a function is built on first use, so a document can register however early it is
// created. The list does not own its entries: the constructor adds a pointer and the destructor
// takes it out.
std::vector<ProblemDocument*>& Documents() {
  static std::vector<ProblemDocument*> documents;
  return documents;
}

QString NameOf(const QString& path) {
  return QFileInfo(path).fileName();
}

std::vector<std::string> SaveFilters(ProblemFormat selected) {
  // The format of the file behind the screen is the one selected at first.
  if (selected == ProblemFormat::Xmcda3) return {kXmcdaFilter, kCsvFilter};
  return {kCsvFilter, kXmcdaFilter};
}

}  // namespace

std::string RefusedFileText(const QString& path, const QString& error) {
  return (NameOf(path) + QStringLiteral(" was not opened: ") + error).toStdString();
}

ProblemDocument::ProblemDocument(Form& form, Method method, std::function<Problem()> current,
                                 std::function<void(const Problem&)> load, CellJudge judge)
    : form_(form),
      method_(method),
      current_(std::move(current)),
      load_(std::move(load)),
      judge_(std::move(judge)) {
  Documents().push_back(this);
  form_.OnDropFile = [this](const std::string& path) { OpenPath(QString::fromStdString(path)); };
}

ProblemDocument::~ProblemDocument() {
  // The hook holds a pointer to this document, so it must not stay on the form, which has to be
  // still alive here.
  form_.OnDropFile = nullptr;
  std::erase(Documents(), this);
}

const std::vector<ProblemDocument*>& ProblemDocument::All() {
  return Documents();
}

ProblemDocument* ProblemDocument::ForMethod(Method method) {
  for (ProblemDocument* document : Documents()) {
    if (document->method_ == method) return document;
  }
  return nullptr;
}

QString ProblemDocument::FileName() const {
  return NameOf(path_);
}

// The nearest clue wins: the screen's own file, then the file it was imported from, then the
// newest recent file, then the home folder.
QString ProblemDocument::StartFolder() const {
  if (!path_.isEmpty()) return QFileInfo(path_).absolutePath();
  if (!suggested_.isEmpty()) return QFileInfo(suggested_).absolutePath();
  const QStringList recent = RecentFiles::Instance().Paths();
  if (!recent.isEmpty()) return QFileInfo(recent.front()).absolutePath();
  return QDir::homePath();
}

void ProblemDocument::Open() {
  const std::optional<std::string> chosen =
      App().GetDialogs().OpenFileName(kOpenCaption, StartFolder().toStdString(),
                                      {kOpenFilter, kCsvFilter, kXmcdaFilter, kAllFilesFilter});
  if (chosen) OpenPath(QString::fromStdString(*chosen));
}

bool ProblemDocument::OpenPath(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    // Gone since it was listed: forgotten at once, so that choosing it again
    // cannot say the same thing twice.
    QString note = NameOf(path) + QStringLiteral(" is no longer in ") +
                   QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (RecentFiles::Instance().Remove(path))
      note += QStringLiteral("; it was removed from Open Recent");
    App().MessageBox((note + QStringLiteral(".")).toStdString(), kOpenCaption);
    return false;
  }
  return Accept(path, ReadProblemFile(path, judge_));
}

bool ProblemDocument::Accept(const QString& path, const ProblemRead& read) {
  // A refused read ends here, before load_ or any member is touched, so the screen keeps its
  // problem and its file.
  if (!read.problem) {
    App().MessageBox(RefusedFileText(path, read.error), kOpenCaption);
    return false;
  }
  // Loading may call Changed while baseline_ is still the old one; ShowFile below works the marker
  // out again against the new one.
  load_(*read.problem);
  // What the screen holds now, which may say more than the file did (the
  // screen it is on): only a change after this counts.
  baseline_ = current_ ? current_() : *read.problem;
  const QFileInfo info(path);
  if (read.format == ProblemFormat::QuorvelCsv || read.format == ProblemFormat::Xmcda3) {
    path_ = info.absoluteFilePath();
    format_ = read.format;
    suggested_.clear();
  } else {
    path_.clear();
    format_ = ProblemFormat::QuorvelCsv;
    // Only the last suffix is replaced: "/data/cars.v2.xml" is offered as "/data/cars.v2.csv".
    suggested_ = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".csv"));
  }
  ShowFile();
  RecentFiles::Instance().Add(info.absoluteFilePath());
  if (!read.description.isEmpty()) {
    ShowHint(HintNear != nullptr ? HintNear->widget() : form_.widget(),
             read.description.toStdString());
  }
  return true;
}

bool ProblemDocument::Save() {
  if (path_.isEmpty()) return SaveAs();
  return SaveTo(path_, format_);
}

bool ProblemDocument::SaveAs() {
  QString suggested =
      !path_.isEmpty() ? path_
      : !suggested_.isEmpty()
          ? suggested_
          : QDir(StartFolder()).filePath(MethodName(method_) + QStringLiteral(".csv"));
  const std::optional<SaveChoice> choice = App().GetDialogs().SaveFileName(
      "Save As", suggested.toStdString(),
      SaveFilters(path_.isEmpty() ? ProblemFormat::QuorvelCsv : format_));
  if (!choice) return false;
  const bool xmcda = choice->filter == kXmcdaFilter;
  QString path = QString::fromStdString(choice->path);
  if (QFileInfo(path).suffix().isEmpty())
    path += xmcda ? QStringLiteral(".xml") : QStringLiteral(".csv");
  if (!SaveTo(path, xmcda ? ProblemFormat::Xmcda3 : ProblemFormat::QuorvelCsv)) return false;
  // SaveTo has just set path_ to the new file's absolute path, so this lists the name really
  // written.
  RecentFiles::Instance().Add(path_);
  return true;
}

bool ProblemDocument::SaveTo(const QString& path, ProblemFormat format) {
  // One snapshot serves both the file and baseline_, so the marker is measured against exactly
  // what was written.
  const Problem problem = current_();
  if (const std::optional<QString> error = SaveProblemFile(problem, path, format, Writer)) {
    App().MessageBox((QStringLiteral("The problem was not saved: ") + *error).toStdString(),
                     kSaveCaption);
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  format_ = format;
  suggested_.clear();
  baseline_ = problem;
  ShowFile();
  return true;
}

void ProblemDocument::Changed() {
  form_.SetModified(Modified());
}

// Compares whole problems instead of keeping a flag, so a cell changed from 5 to 6 and back to 5
// leaves the screen unmodified. Before the first open or save there is no baseline and the answer
// is false.
bool ProblemDocument::Modified() const {
  return baseline_ && current_ && current_() != *baseline_;
}

void ProblemDocument::ShowFile() {
  form_.SetDocumentName(FileName().toStdString());
  form_.SetModified(Modified());
}

}  // namespace quorvel
