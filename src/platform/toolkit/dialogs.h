// Message boxes, beeps and error reports, behind one small interface so that
// tests can record them instead of blocking on a modal box.
//
//   App().GetDialogs().MessageBox("Please fill in all of cells", "Error 1");
//
//   // in a test:
//   RecordingDialogs& dialogs = RecordingDialogs::Install();
//   ... drive the widgets ...
//   EXPECT_EQ(dialogs.Events(), (std::vector<DialogEvent>{
//       DialogEvent::Beep(), DialogEvent::Box("Error 5", "Input must be positive")}));
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {

// A file chosen in a save dialog, and the filter the user left selected
// (one of those offered, as given: "Quorvel CSV (*.csv)").
struct SaveChoice {
  std::string path;
  std::string filter;
  friend bool operator==(const SaveChoice&, const SaveChoice&) = default;
};

// The answer to "save the changes before quitting?".
enum class SaveAllAnswer { SaveAll, Discard, Cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The system's default sound.
  virtual void Beep() = 0;
  // Modal, a single OK button, no icon.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // Modal, a stop icon, a single OK button: how a run-time fault is shown.
  virtual void ErrorReport(const std::string& text, const std::string& caption) = 0;
  // Modal, Yes and No buttons, a question icon; true for Yes. Closing the box
  // counts as No.
  virtual bool Question(const std::string& text, const std::string& caption) = 0;

  // A file to open, starting in folder; filters as Qt writes them
  // ("Problem files (*.csv *.xml)"). nullopt when cancelled.
  virtual std::optional<std::string> OpenFileName(const std::string& caption,
                                                  const std::string& folder,
                                                  const std::vector<std::string>& filters) = 0;
  // Where to save, starting at suggested (a path whose name is offered);
  // filters as for OpenFileName, the first one selected at first. Asks before
  // replacing a file. nullopt when cancelled.
  virtual std::optional<SaveChoice> SaveFileName(const std::string& caption,
                                                 const std::string& suggested,
                                                 const std::vector<std::string>& filters) = 0;
  // Modal, a warning icon, the buttons Save All, Discard and Cancel; closing
  // the box counts as Cancel.
  virtual SaveAllAnswer AskSaveAll(const std::string& text, const std::string& caption) = 0;
};

// Real QMessageBoxes and QApplication::beep().
class QtDialogs : public Dialogs {
 public:
  void Beep() override;
  void MessageBox(const std::string& text, const std::string& caption) override;
  void ErrorReport(const std::string& text, const std::string& caption) override;
  bool Question(const std::string& text, const std::string& caption) override;
  std::optional<std::string> OpenFileName(const std::string& caption, const std::string& folder,
                                          const std::vector<std::string>& filters) override;
  std::optional<SaveChoice> SaveFileName(const std::string& caption, const std::string& suggested,
                                         const std::vector<std::string>& filters) override;
  SaveAllAnswer AskSaveAll(const std::string& text, const std::string& caption) override;
};

struct DialogEvent {
  enum class Kind { Beep, Box, Report, Question };
  Kind kind = Kind::Beep;
  std::string caption;
  std::string text;

  static DialogEvent Beep() { return {Kind::Beep, {}, {}}; }
  static DialogEvent Box(std::string caption, std::string text) {
    return {Kind::Box, std::move(caption), std::move(text)};
  }
  static DialogEvent Report(std::string caption, std::string text) {
    return {Kind::Report, std::move(caption), std::move(text)};
  }
  static DialogEvent Question(std::string caption, std::string text) {
    return {Kind::Question, std::move(caption), std::move(text)};
  }
  friend bool operator==(const DialogEvent&, const DialogEvent&) = default;
};

// Readable failure output in tests.
std::ostream& operator<<(std::ostream& out, const DialogEvent& event);

// A file dialog or the Save All box, as RecordingDialogs records them (apart
// from the boxes, whose kinds every recorded-box check already knows).
struct FileDialogEvent {
  enum class Kind { Open, Save, SaveAll };
  Kind kind = Kind::Open;
  std::string caption;
  // The starting folder (Open), the suggested path (Save), the text (SaveAll).
  std::string text;
  // The filters, joined by ";;" as Qt joins them.
  std::string filters;

  static FileDialogEvent Open(std::string caption, std::string folder, std::string filters) {
    return {Kind::Open, std::move(caption), std::move(folder), std::move(filters)};
  }
  static FileDialogEvent Save(std::string caption, std::string suggested, std::string filters) {
    return {Kind::Save, std::move(caption), std::move(suggested), std::move(filters)};
  }
  static FileDialogEvent SaveAll(std::string caption, std::string text) {
    return {Kind::SaveAll, std::move(caption), std::move(text), {}};
  }
  friend bool operator==(const FileDialogEvent&, const FileDialogEvent&) = default;
};

std::ostream& operator<<(std::ostream& out, const FileDialogEvent& event);

// Remembers every beep, box, report and question in order and returns at once,
// as if the user had pressed OK (or given the queued answer) immediately.
class RecordingDialogs : public Dialogs {
 public:
  // Replaces the application's dialogs with a fresh recorder and returns it;
  // the application owns it until the next SetDialogs.
  static RecordingDialogs& Install();

  void Beep() override;
  void MessageBox(const std::string& text, const std::string& caption) override;
  void ErrorReport(const std::string& text, const std::string& caption) override;
  // Recorded like a box, answered with Answers.front() (then dropped), or
  // with DefaultAnswer when no answer is queued.
  bool Question(const std::string& text, const std::string& caption) override;

  std::deque<bool> Answers;
  bool DefaultAnswer = true;

  // File dialogs and the Save All box, recorded and answered from these
  // queues, front first; an empty queue answers as Cancel would.
  std::optional<std::string> OpenFileName(const std::string& caption, const std::string& folder,
                                          const std::vector<std::string>& filters) override;
  std::optional<SaveChoice> SaveFileName(const std::string& caption, const std::string& suggested,
                                         const std::vector<std::string>& filters) override;
  SaveAllAnswer AskSaveAll(const std::string& text, const std::string& caption) override;
  std::deque<std::string> OpenAnswers;
  std::deque<SaveChoice> SaveAnswers;
  std::deque<SaveAllAnswer> SaveAllAnswers;

  const std::vector<DialogEvent>& Events() const { return events_; }
  std::size_t Count(DialogEvent::Kind kind) const;
  // Returns what was recorded so far and forgets it.
  std::vector<DialogEvent> Take();
  // Forgets the boxes and the file dialogs recorded so far.
  void Clear() {
    events_.clear();
    file_events_.clear();
  }

  // The file dialogs and Save All boxes, in order.
  const std::vector<FileDialogEvent>& FileEvents() const { return file_events_; }
  std::vector<FileDialogEvent> TakeFileEvents();

  // Runs after each event is recorded, while the "box" would be open: lets a
  // test look at the screen at that moment.
  std::function<void(const DialogEvent&)> OnEvent;

 private:
  void Record(DialogEvent event);
  std::vector<DialogEvent> events_;
  std::vector<FileDialogEvent> file_events_;
};

}  // namespace quorvel
