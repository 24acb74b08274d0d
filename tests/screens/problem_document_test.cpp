// The file behind a method screen, on a bare form: the screen's problem is a
// variable that the document reads and loads through its two functions.
#include "screens/problem_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>

#include "platform/toolkit/toolkit.h"
#include "screens/recent_files.h"

namespace quorvel {
namespace {

// Gives a marker text instead of an empty array when the file cannot be opened, so a missing file
// is not mistaken for an empty one in a comparison.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT macros return from this function only, which is why callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop the test as well. The file is closed when the function returns,
// so the bytes can be read back through another QFile straight away.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class ProblemDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt's test mode sends the standard writable locations to separate test folders, away from the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(dir_.isValid());
    // RecentFiles::Instance() is shared by the whole process. Pointing it at a file in this test's
    // own temporary folder lets the tests compare the complete list, not just part of it.
    RecentFiles::Instance().SetSettingsFile(Path("Quorvel.conf"));
    dialogs_ = &RecordingDialogs::Install();
    App().SetTitle("Quorvel");
    form_.SetCaption("TOPSIS");
    form_.Show();
    screen_ = Problem::Empty(3, 2);
    screen_.method = Method::Topsis;
    // The tests work on a copy because some of them save over laptops.csv or delete it.
    ASSERT_NO_FATAL_FAILURE(
        WriteBytes(Path("laptops.csv"), FileBytes(QUORVEL_EXAMPLES "/laptops.csv")));
  }
  void TearDown() override {
    HideHint();
    App().SetDialogs(nullptr);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Reads the title from the native window, not from the widget. windowHandle() is null until that
  // window exists, so form_.Show() in SetUp must come first.
  std::string Shown() const { return form_.widget()->windowHandle()->title().toStdString(); }
  // The screen as the user types into it: the worksheet's hook follows.
  void Type(const QString& text) {
    // The cell is set before Changed() is called, because the document sees the screen only
    // through the function that returns screen_.
    screen_.cells[0][0] = text;
    document_.Changed();
  }

  // Declaration order matters: document_ comes last because it is built on form_ and its functions
  // use screen_ and loads_. It is therefore destroyed first, while those still exist, and the
  // folder goes last.
  QTemporaryDir dir_;
  RecordingDialogs* dialogs_ = nullptr;
  Form form_{"TOPSIS"};
  Problem screen_;
  // Counts calls of the load function, so a test can tell that a refused or cancelled open never
  // reached the screen.
  int loads_ = 0;
  // The first function returns a copy of screen_, the second replaces it.
  ProblemDocument document_{form_, Method::Topsis, [this] { return screen_; },
                            [this](const Problem& problem) {
                              screen_ = problem;
                              // The screen it is on, whatever screen it was saved from.
                              screen_.method = Method::Topsis;
                              ++loads_;
                            },
                            TypedCellText};
};

TEST_F(ProblemDocumentTest, OpenSaveAndTheTitleFollowTheFileBehindTheScreen) {
  EXPECT_EQ(Shown(), "TOPSIS");
  // Queues one answer for the file dialog. The second Open further down has none left and ends
  // like a cancelled dialog, so loads_ stays at 1.
  dialogs_->OpenAnswers = {Path("laptops.csv").toStdString()};
  document_.Open();
  ASSERT_EQ(loads_, 1);
  EXPECT_EQ(dialogs_->TakeFileEvents(), (std::vector<FileDialogEvent>{FileDialogEvent::Open(
                                            "Open", QDir::homePath().toStdString(),
                                            "Problem files (*.csv *.xml);;Quorvel CSV (*.csv);;"
                                            "XMCDA 3 (*.xml);;All files (*)")}));
  EXPECT_EQ(screen_.alternatives, (QStringList{"Laptop A", "Laptop B", "Laptop C", "Laptop D"}));
  EXPECT_EQ(Shown(), "laptops.csv \u2013 TOPSIS");
  EXPECT_EQ(CurrentHintText(), ReadProblemFile(Path("laptops.csv")).description.toStdString());
  EXPECT_EQ(RecentFiles::Instance().Paths(), QStringList{Path("laptops.csv")});

  // A change marks the title; undoing it by hand takes the mark away again.
  Type("1300");
  EXPECT_EQ(Shown(), "laptops.csv* \u2013 TOPSIS");
  EXPECT_TRUE(document_.Modified());
  // The file's first cell is 1200, so the screen equals the file again. A flag that Changed()
  // merely switched on would fail here.
  Type("1200");
  EXPECT_EQ(Shown(), "laptops.csv \u2013 TOPSIS");
  Type("1300");

  // Save writes the file behind the screen without asking.
  ASSERT_TRUE(document_.Save());
  EXPECT_TRUE(dialogs_->Events().empty());
  EXPECT_TRUE(dialogs_->FileEvents().empty());
  EXPECT_EQ(Shown(), "laptops.csv \u2013 TOPSIS");
  // Reads the file back from disk, so the check does not rest on what the document holds in
  // memory.
  const ProblemRead saved = ReadProblemFile(Path("laptops.csv"));
  ASSERT_TRUE(saved.problem) << saved.error.toStdString();
  EXPECT_EQ(saved.format, ProblemFormat::QuorvelCsv);
  EXPECT_EQ(saved.problem->cells[0][0], "1300");

  // The next Open starts where this file is.
  document_.Open();
  // The first Open started in the home folder; with a file behind the screen it starts in that
  // file's folder.
  EXPECT_EQ(dialogs_->TakeFileEvents().at(0).text, dir_.path().toStdString());
  EXPECT_EQ(loads_, 1);
}

TEST_F(ProblemDocumentTest, ARefusedFileChangesNothingAndSaysWhereAndWhy) {
  // Starts from an open file with an unsaved edit, so that a refused file which disturbed the
  // cells, path, title mark or recent list would show.
  ASSERT_TRUE(document_.OpenPath(Path("laptops.csv")));
  Type("1300");
  const Problem before = screen_;
  const QStringList recent_before = RecentFiles::Instance().Paths();
  dialogs_->Clear();
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* why;
  };
  const Case cases[] = {
      {"decimal comma.csv",
       "Quorvel 1,price,weight\nA,1200,1.3\nB,900,1.8\nC,\"7,5x\",2\ndirection,+,+\n",
       "line 4, column 2: \"7,5x\" is not a number"},
      {"letters.csv", "1,2\n3,abc\n", "\"abc\""},
      {"one alternative.csv", "Quorvel 1,price\nA,1\ndirection,+\n", "alternative"},
      {"eleven criteria.csv", "1,2,3,4,5,6,7,8,9,10,11\n1,2,3,4,5,6,7,8,9,10,11\n", "11 criteria"},
      {"picture.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a CSV or XMCDA file"},
      {"huge.csv", QByteArray(kMaxProblemFileBytes + 1, '1'), "larger than 1 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(WriteBytes(Path(c.name), c.bytes));
    // The reader's own error is fetched first and then used to build the exact box text expected
    // from OpenPath.
    const QString error = ReadProblemFile(Path(c.name)).error;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.why))) << error.toStdString();
    EXPECT_FALSE(document_.OpenPath(Path(c.name)));
    EXPECT_EQ(dialogs_->Take(),
              (std::vector<DialogEvent>{DialogEvent::Box(
                  "Open", std::string(c.name) + " was not opened: " + error.toStdString())}));
    // Still 1 from the opening before the loop; no case adds to it.
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(screen_, before);
    EXPECT_EQ(Shown(), "laptops.csv* \u2013 TOPSIS");
    EXPECT_EQ(document_.Path(), Path("laptops.csv"));
    EXPECT_EQ(RecentFiles::Instance().Paths(), recent_before);
  }
}

TEST_F(ProblemDocumentTest, ATableIsBroughtInUntitledAndSaveAsksWhereOfferingItsName) {
  // Semicolons separate the columns here and the comma is the decimal sign, so 1,3 must arrive in
  // the cell as 1.3.
  ASSERT_NO_FATAL_FAILURE(WriteBytes(Path("scores.csv"), "price;weight\n1200;1,3\n900;1,8\n"));
  ASSERT_TRUE(document_.OpenPath(Path("scores.csv")));
  EXPECT_EQ(screen_.cells[0][1], "1.3");
  EXPECT_EQ(Shown(), "TOPSIS");
  // With no path behind the screen, Save has to ask, and the imported table is not overwritten
  // unasked. The table still enters the recent list.
  EXPECT_TRUE(document_.Path().isEmpty());
  EXPECT_EQ(RecentFiles::Instance().Paths(), QStringList{Path("scores.csv")});

  // Cancelled: nothing written, nothing changed.
  EXPECT_FALSE(document_.Save());
  // No answer is queued, so the dialog counts as cancelled. It offers the table's name although
  // the title shows no file.
  EXPECT_EQ(
      dialogs_->TakeFileEvents(),
      (std::vector<FileDialogEvent>{FileDialogEvent::Save(
          "Save As", Path("scores.csv").toStdString(), "Quorvel CSV (*.csv);;XMCDA 3 (*.xml)")}));
  EXPECT_EQ(FileBytes(Path("scores.csv")), "price;weight\n1200;1,3\n900;1,8\n");

  // The answer has no suffix; the chosen CSV filter adds it, giving kept.csv.
  dialogs_->SaveAnswers = {{Path("kept").toStdString(), kCsvFilter}};
  ASSERT_TRUE(document_.Save());
  EXPECT_EQ(ReadProblemFile(Path("kept.csv")).format, ProblemFormat::QuorvelCsv);
  EXPECT_EQ(Shown(), "kept.csv \u2013 TOPSIS");
  EXPECT_EQ(RecentFiles::Instance().Paths(), (QStringList{Path("kept.csv"), Path("scores.csv")}));
}

TEST_F(ProblemDocumentTest, SaveAsTakesItsFormatFromTheChosenFilter) {
  struct Case {
    const char* answer;
    const char* filter;
    const char* file;
    ProblemFormat format;
    const char* next_filters;  // the file's own format comes first next time
  };
  // A name without a suffix gets the filter's, so a becomes a.xml. A name that has one keeps it:
  // c.data stays as it is, but the filter still makes its contents XMCDA.
  const Case cases[] = {
      {"a", kXmcdaFilter, "a.xml", ProblemFormat::Xmcda3, "XMCDA 3 (*.xml);;Quorvel CSV (*.csv)"},
      {"b", kCsvFilter, "b.csv", ProblemFormat::QuorvelCsv, "Quorvel CSV (*.csv);;XMCDA 3 (*.xml)"},
      {"c.data", kXmcdaFilter, "c.data", ProblemFormat::Xmcda3,
       "XMCDA 3 (*.xml);;Quorvel CSV (*.csv)"},
  };
  // Read directly and not through document_, which therefore stays untitled.
  screen_ = ReadProblemFile(Path("laptops.csv")).problem.value();
  // An untitled screen is offered its method's name.
  EXPECT_FALSE(document_.SaveAs());
  EXPECT_EQ(dialogs_->TakeFileEvents().at(0).text,
            QDir::home().filePath("TOPSIS.csv").toStdString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    dialogs_->SaveAnswers = {{Path(c.answer).toStdString(), c.filter}};
    ASSERT_TRUE(document_.SaveAs());
    const ProblemRead read = ReadProblemFile(Path(c.file));
    ASSERT_TRUE(read.problem) << read.error.toStdString();
    // For c.data the suffix says nothing about the format, so the reader has to tell it from the
    // contents.
    EXPECT_EQ(read.format, c.format);
    EXPECT_EQ(read.problem->cells, screen_.cells);
    EXPECT_EQ(document_.Path(), Path(c.file));
    EXPECT_EQ(Shown(), std::string(c.file) + " \u2013 TOPSIS");
    // Drops the events of the successful save, so that only the next, cancelled dialog is
    // compared.
    dialogs_->Clear();
    EXPECT_FALSE(document_.SaveAs());
    EXPECT_EQ(dialogs_->TakeFileEvents(),
              (std::vector<FileDialogEvent>{
                  FileDialogEvent::Save("Save As", Path(c.file).toStdString(), c.next_filters)}));
  }
}

TEST_F(ProblemDocumentTest, AFailedSaveLeavesTheOldFileWholeAndTheScreenAsItWas) {
  const QByteArray old = FileBytes(Path("laptops.csv"));
  // Where a Save As cannot write: a folder without write permission (root
  // ignores those; a folder of /proc stands in), and one that has gone.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
  // Without write permission the owner can enter the folder but cannot create a file in it.
  ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
  const QString locked =
      geteuid() == 0 ? QStringLiteral("/proc/self/laptops.csv") : Path("locked/laptops.csv");
  // Made and then removed, so the path is certain not to exist.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("gone"));
  ASSERT_TRUE(QDir(Path("gone")).removeRecursively());

  struct Case {
    const char* what;
    QString save_as;  // empty: Save over the file behind the screen
    FileWriter writer;
    QString why;
  };
  // The full disk is played by a writer that only returns the reason. The other two cases use the
  // real writer, and their expected text stops after the colon because the rest comes from the
  // system.
  const Case cases[] = {
      {"a full disk", QString(),
       [](const QString&, const QByteArray&) -> std::optional<QString> {
         return QStringLiteral("No space left on device");
       },
       QStringLiteral("could not write %1: No space left on device").arg(Path("laptops.csv"))},
      {"a read-only folder", locked, WriteWholeFile,
       QStringLiteral("could not write %1: ").arg(locked)},
      {"a vanished folder", Path("gone/laptops.csv"), WriteWholeFile,
       QStringLiteral("could not write %1: ").arg(Path("gone/laptops.csv"))},
  };
  ASSERT_TRUE(document_.OpenPath(Path("laptops.csv")));
  Type("1300");
  const Problem typed = screen_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_->Clear();
    // Set before the save, since each case needs its own writer.
    document_.Writer = c.writer;
    if (c.save_as.isEmpty()) {
      EXPECT_FALSE(document_.Save());
    } else {
      dialogs_->SaveAnswers = {{c.save_as.toStdString(), kCsvFilter}};
      EXPECT_FALSE(document_.SaveAs());
    }
    // Only the last box is examined, and only its beginning, so the system's wording is left open.
    const std::vector<DialogEvent> boxes = dialogs_->Take();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().kind, DialogEvent::Kind::Box);
    EXPECT_EQ(boxes.back().caption, "Save");
    EXPECT_TRUE(QString::fromStdString(boxes.back().text)
                    .startsWith(QStringLiteral("The problem was not saved: ") + c.why))
        << boxes.back().text;
    EXPECT_EQ(FileBytes(Path("laptops.csv")), old);
    EXPECT_EQ(screen_, typed);
    // A failed Save As must not move the document to the new path: a later Save still goes to
    // laptops.csv.
    EXPECT_EQ(document_.Path(), Path("laptops.csv"));
    EXPECT_EQ(Shown(), "laptops.csv* \u2013 TOPSIS");
    EXPECT_TRUE(document_.Modified());
  }
  // Gives write permission back before dir_ removes itself, as the contents of a folder cannot be
  // deleted without it.
  EXPECT_TRUE(QFile::setPermissions(Path("locked"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

TEST_F(ProblemDocumentTest, AFileThatHasGoneLeavesTheRecentListWithANote) {
  ASSERT_TRUE(document_.OpenPath(Path("laptops.csv")));
  ASSERT_NO_FATAL_FAILURE(WriteBytes(Path("other.csv"), FileBytes(Path("laptops.csv"))));
  // The second load. The recent list now holds other.csv and laptops.csv, and the file about to
  // vanish is not the one behind the screen.
  ASSERT_TRUE(document_.OpenPath(Path("other.csv")));
  ASSERT_TRUE(QFile::remove(Path("laptops.csv")));
  dialogs_->Clear();
  const std::string folder = QDir::toNativeSeparators(dir_.path()).toStdString();

  EXPECT_FALSE(document_.OpenPath(Path("laptops.csv")));
  EXPECT_EQ(RecentFiles::Instance().Paths(), QStringList{Path("other.csv")});
  // Asked again (a stale menu), it is said once more, without the list.
  EXPECT_FALSE(document_.OpenPath(Path("laptops.csv")));
  // The first box mentions the removal from Open Recent; the second does not, because the entry
  // was already gone.
  EXPECT_EQ(dialogs_->Take(),
            (std::vector<DialogEvent>{
                DialogEvent::Box("Open", "laptops.csv is no longer in " + folder +
                                             "; it was removed from Open Recent."),
                DialogEvent::Box("Open", "laptops.csv is no longer in " + folder + ".")}));
  EXPECT_EQ(loads_, 2);
  EXPECT_EQ(Shown(), "other.csv \u2013 TOPSIS");
}

TEST_F(ProblemDocumentTest, AFileDroppedOnTheScreenOpensThere) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path("laptops.csv"))});
  const QPoint at(20, 20);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.content(), &enter);
  // A real drag delivers its drop only if the enter event was accepted. sendEvent does not enforce
  // that, so it is checked here.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.content(), &drop);
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(Shown(), "laptops.csv \u2013 TOPSIS");
  EXPECT_EQ(document_.Path(), Path("laptops.csv"));
}

// Uses a list of its own with its own settings file, not the shared instance.
TEST(RecentFilesTest, KeepsTheLastEightMostRecentFirstEachOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RecentFiles recent(dir.filePath("Quorvel.conf"));
  int changes = 0;
  const int id = recent.Subscribe([&] { ++changes; });
  QStringList files;
  for (int i = 1; i <= 10; ++i) {
    files.append(dir.filePath(QStringLiteral("%1.csv").arg(i)));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(files.back(), "1,2\n3,4\n"));
    recent.Add(files.back());
  }
  EXPECT_EQ(changes, 10);
  // files[0] is 1.csv and files[9] is 10.csv. Ten were added and eight are kept, so 10.csv to
  // 3.csv remain and the two oldest have dropped out.
  EXPECT_EQ(recent.Paths(), (QStringList{files[9], files[8], files[7], files[6], files[5], files[4],
                                         files[3], files[2]}));

  // The same file reached another way moves to the front, once.
  ASSERT_TRUE(QFile::link(files[4], dir.filePath("link.csv")));
  // The link leads to files[4], so that entry moves to the front instead of link.csv being added.
  recent.Add(dir.filePath("link.csv"));
  // No folder named sub exists, so the path has to be shortened as text to 3.csv, which is
  // files[2]; looking it up on disk as written would fail.
  recent.Add(dir.filePath("sub/../3.csv"));
  EXPECT_EQ(recent.Paths(), (QStringList{files[2], files[4], files[9], files[8], files[7], files[6],
                                         files[5], files[3]}));

  // Kept in the file: another list on it sees the same.
  EXPECT_EQ(RecentFiles(dir.filePath("Quorvel.conf")).Paths(), recent.Paths());

  EXPECT_TRUE(recent.Remove(files[9]));
  EXPECT_FALSE(recent.Remove(files[9]));
  EXPECT_EQ(recent.Paths().size(), 7);
  // Ten adds, two moves to the front and one successful removal make 13. The second Remove found
  // nothing and reported no change.
  EXPECT_EQ(changes, 13);
  recent.Unsubscribe(id);
  // files[0] had dropped out earlier and now returns at the front, but the count stays at 13
  // because the subscription has ended.
  recent.Add(files[0]);
  EXPECT_EQ(changes, 13);
  EXPECT_EQ(recent.Paths().front(), files[0]);
}

}  // namespace
}  // namespace quorvel
