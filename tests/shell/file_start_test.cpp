// Files and the program as a whole: the file named on the command line, and
// the question before quitting with unsaved files. Each method screen gets a
// document over a problem variable, as the worksheet would give it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "screens/problem_document.h"
#include "screens/recent_files.h"
#include "shell/forms.h"
#include "shell/start_file.h"
#include "support/ui_driver.h"

namespace quorvel {
namespace {

using testing::Click;

// The marker cannot pass for file content, so an example file that cannot be opened fails the
// check in SetUp instead of looking empty.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives each method a ProblemDocument over an entry of problems_ in place of the screen's cells. A
// test plays the user by editing that entry and calling Changed, and reads from loads_ how often a
// document put a problem on its screen.
class FilesAndProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps the paths Qt hands out away from the user's real settings and data.
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(dir_.isValid());
    RecentFiles::Instance().SetSettingsFile(Path("Quorvel.conf"));
    dialogs_ = &RecordingDialogs::Install();
    App().SetTitle("Quorvel");
    App().ResetTerminated();
    CreateForms();
    const std::pair<Method, MethodForm*> screens[] = {{Method::Entropy, entropy},
                                                      {Method::Saw, SAW},
                                                      {Method::Topsis, TOPSIS},
                                                      {Method::Electre, ELECTRE}};
    for (const auto& [method, screen] : screens) {
      // Documents over plain problems stand in for the screens' own.
      screen->ForgetFiles();
      problems_[method] = Problem::Empty(3, 2);
      // The document outlives this loop, so the callbacks copy method and reach the maps through
      // this.
      documents_.push_back(std::make_unique<ProblemDocument>(
          *screen, method, [this, method] { return problems_[method]; },
          [this, method](const Problem& problem) {
            problems_[method] = problem;
            ++loads_[method];
          },
          TypedCellText));
    }
    laptops_ = FileBytes(QUORVEL_EXAMPLES "/laptops.csv");
    // Laptops replaces this text; were it absent, the replacement would silently do nothing and
    // the tests would open files for no method.
    ASSERT_TRUE(laptops_.contains("screen,none"));
  }
  void TearDown() override {
    SetStartFile(QString());
    HideHint();
    // The documents refer to the forms and so go before them.
    documents_.clear();
    DestroyForms();
    App().SetDialogs(nullptr);
    App().ResetTerminated();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The example, saved from the screen of screen ("SAW"), or from none.
  QString Laptops(const QString& name, const char* screen = "none") {
    QByteArray bytes = laptops_;
    // Works on a copy, so laptops_ keeps its text for the next call. With "SAW" the file reads
    // screen,SAW; the default writes the example as it is.
    bytes.replace("screen,none", QByteArray("screen,") + screen);
    WriteBytes(Path(name), bytes);
    return Path(name);
  }
  ProblemDocument& Document(Method method) { return *ProblemDocument::ForMethod(method); }

  // Reads the globals on each call because a test may destroy and recreate the forms; a stored
  // list would then dangle.
  std::vector<Form*> AllForms() const {
    return {Form7, form2, entropy, SAW, TOPSIS, ELECTRE, Form1};
  }
  // Null when no form is visible and also when several are, so a comparison with one form proves
  // the others hidden.
  Form* OnlyVisible() const {
    Form* shown = nullptr;
    for (Form* form : AllForms()) {
      if (!form->Visible()) continue;
      if (shown != nullptr) return nullptr;
      shown = form;
    }
    return shown;
  }

  QTemporaryDir dir_;
  RecordingDialogs* dialogs_ = nullptr;
  QByteArray laptops_;
  std::map<Method, Problem> problems_;
  std::map<Method, int> loads_;
  std::vector<std::unique_ptr<ProblemDocument>> documents_;
};

TEST_F(FilesAndProgram, AStartFileOpensOnItsScreenInsteadOfTheWelcomeWindow) {
  SetStartFile(Laptops("laptops.csv", "SAW"));
  Form7->Timer1Timer();
  EXPECT_EQ(OnlyVisible(), SAW);
  EXPECT_EQ(loads_[Method::Saw], 1);
  EXPECT_EQ(problems_[Method::Saw].alternatives.size(), 4);
  EXPECT_EQ(SAW->Title(), "laptops.csv \u2013 SAW");
  EXPECT_TRUE(dialogs_->Events().empty());
  // Back leads to the menu as always.
  Click(*SAW->Button1);
  EXPECT_EQ(OnlyVisible(), form2);
}

TEST_F(FilesAndProgram, AnUnreadableStartFileIsReportedOverTheWelcomeWindow) {
  ASSERT_NO_FATAL_FAILURE(WriteBytes(Path("bad.csv"), "1,2\n3,abc\n"));
  SetStartFile(Path("bad.csv"));
  Form* shown_under_box = nullptr;
  // Timer1Timer returns after the box is gone, so the form beneath it is noted while the box is
  // being reported.
  dialogs_->OnEvent = [&](const DialogEvent&) { shown_under_box = OnlyVisible(); };
  Form7->Timer1Timer();
  EXPECT_EQ(OnlyVisible(), Form1);
  EXPECT_EQ(shown_under_box, Form1);
  EXPECT_EQ(
      dialogs_->Events(),
      (std::vector<DialogEvent>{DialogEvent::Box(
          "Open", RefusedFileText(Path("bad.csv"), ReadProblemFile(Path("bad.csv")).error))}));
  // loads_ gains an entry at the first load or lookup, so this also passes when it is empty.
  for (const auto& [method, loads] : loads_) EXPECT_EQ(loads, 0);
  // A file that is not there at all is said the same way.
  dialogs_->Clear();
  documents_.clear();  // they belong to the windows about to go
  DestroyForms();
  CreateForms();
  SetStartFile(Path("missing.csv"));
  Form7->Timer1Timer();
  EXPECT_EQ(OnlyVisible(), Form1);
  // Stops here on a wrong count, since the next line reads the first event.
  ASSERT_EQ(dialogs_->Events().size(), 1u);
  // rfind at position 0 tests for a prefix. The reason after the colon is left open.
  EXPECT_EQ(dialogs_->Events()[0].text.rfind("missing.csv was not opened: ", 0), 0u)
      << dialogs_->Events()[0].text;
}

TEST_F(FilesAndProgram, ATableForNoMethodWaitsOnTheMenuForTheNextMethodChosen) {
  SetStartFile(Laptops("laptops.csv"));
  Form7->Timer1Timer();
  EXPECT_EQ(OnlyVisible(), form2);
  EXPECT_EQ(CurrentHintText(), "laptops.csv opens on the method you choose next");
  EXPECT_TRUE(dialogs_->Events().empty());

  // The welcome window takes nothing; the next method does, once.
  Click(*form2->Button2);
  Click(*Form1->SpeedButton1);
  // Back on the menu with the file still waiting: no document has loaded it yet.
  for (const auto& [method, loads] : loads_) EXPECT_EQ(loads, 0);
  Click(*form2->Button4);
  EXPECT_EQ(OnlyVisible(), TOPSIS);
  EXPECT_EQ(loads_[Method::Topsis], 1);
  EXPECT_EQ(TOPSIS->Title(), "laptops.csv \u2013 TOPSIS");
  Click(*TOPSIS->Button1);
  Click(*form2->Button3);
  EXPECT_EQ(OnlyVisible(), SAW);
  // The file was handed over once, to TOPSIS, so SAW opens without it.
  EXPECT_EQ(loads_[Method::Saw], 0);
  EXPECT_EQ(SAW->Title(), "SAW");
}

// Runs each answer through each way of quitting. Two named files are unsaved, and the question
// must list both in one box.
TEST_F(FilesAndProgram, QuittingWithUnsavedFilesAsksOnceForAllOfThem) {
  struct Case {
    const char* what;
    SaveAllAnswer answer;
    bool fail_a_save;
    bool quits;
    bool saved;
  };
  const Case cases[] = {
      {"Cancel", SaveAllAnswer::Cancel, false, false, false},
      {"Discard", SaveAllAnswer::Discard, false, true, false},
      {"Save All", SaveAllAnswer::SaveAll, false, true, true},
      {"Save All with a full disk", SaveAllAnswer::SaveAll, true, false, false},
  };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Exit", [] { Click(*Form1->SpeedButton2); }},
      {"closing the welcome window", [] { Form1->widget()->close(); }},
      {"closing the menu", [] { form2->widget()->close(); }},
  };
  for (const auto& [way, quit] : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << ", by " << way);
      // Both files are written afresh, as an earlier round may have saved the changed cells into
      // them.
      const QString saw_file = Laptops("saw.csv", "SAW");
      const QString topsis_file = Laptops("topsis.xml.csv", "TOPSIS");
      ASSERT_TRUE(Document(Method::Saw).OpenPath(saw_file));
      ASSERT_TRUE(Document(Method::Topsis).OpenPath(topsis_file));
      problems_[Method::Saw].cells[0][0] = "1";
      problems_[Method::Topsis].cells[0][0] = "2";
      // An untitled screen with changes is never asked about.
      problems_[Method::Electre].cells[0][0] = "3";
      for (auto& document : documents_) document->Changed();
      // Returns an error text, or an empty optional on success. Failing TOPSIS alone shows that a
      // full disk for one file does not keep SAW from being saved, yet does keep the program open.
      Document(Method::Topsis).Writer = [&](const QString& path, const QByteArray& bytes) {
        if (c.fail_a_save) return std::optional<QString>(QStringLiteral("No space left on device"));
        return WriteWholeFile(path, bytes);
      };
      dialogs_->Clear();
      dialogs_->SaveAllAnswers = {c.answer};
      // A round that quit leaves this set, which would spoil the next check.
      App().ResetTerminated();
      // Compares pointers, not text, which works because way refers to an element of the same
      // array.
      Form* window = way == ways[2].first ? static_cast<Form*>(form2) : Form1;
      window->Show();

      quit();
      EXPECT_EQ(dialogs_->FileEvents(),
                (std::vector<FileDialogEvent>{FileDialogEvent::SaveAll(
                    "Quorvel",
                    "These files have changes that are not saved:\n\nsaw.csv\ntopsis.xml.csv")}));
      EXPECT_EQ(App().Terminated(), c.quits);
      if (!c.quits) {
        EXPECT_TRUE(window->Visible());
      }
      // Read back from disk, since the titles alone would not prove that anything was written.
      const bool saw_saved = ReadProblemFile(saw_file).problem->cells[0][0] == "1";
      const bool topsis_saved = ReadProblemFile(topsis_file).problem->cells[0][0] == "2";
      EXPECT_EQ(saw_saved, c.saved || c.fail_a_save);  // the others are saved still
      EXPECT_EQ(topsis_saved, c.saved);
      EXPECT_EQ(SAW->Title(), saw_saved ? "saw.csv \u2013 SAW" : "saw.csv* \u2013 SAW");
    }
  }
}

TEST_F(FilesAndProgram, NothingIsAskedWithoutUnsavedFilesOrOnClosingAScreen) {
  problems_[Method::Saw].cells[0][0] = "1";  // untitled
  Document(Method::Saw).Changed();
  ASSERT_TRUE(Document(Method::Topsis).OpenPath(Laptops("laptops.csv", "TOPSIS")));
  problems_[Method::Topsis].cells[0][0] = "2";
  Document(Method::Topsis).Changed();
  dialogs_->Clear();
  // A method window keeps everything when closed, as always.
  TOPSIS->Show();
  // Closing a method window brings back the menu and asks nothing, though its file stays unsaved,
  // as the star in the title shows.
  TOPSIS->widget()->close();
  EXPECT_FALSE(TOPSIS->Visible());
  EXPECT_TRUE(form2->Visible());
  EXPECT_TRUE(dialogs_->Events().empty());
  EXPECT_TRUE(dialogs_->FileEvents().empty());
  EXPECT_EQ(TOPSIS->Title(), "laptops.csv* \u2013 TOPSIS");

  // Saved again: quitting is as it always was.
  ASSERT_TRUE(Document(Method::Topsis).Save());
  Form1->Show();
  Click(*Form1->SpeedButton2);
  EXPECT_TRUE(App().Terminated());
  EXPECT_TRUE(dialogs_->Events().empty());
  EXPECT_TRUE(dialogs_->FileEvents().empty());
}

}  // namespace
}  // namespace quorvel
