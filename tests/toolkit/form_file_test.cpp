// What a form offers a document: a file name in its title with the marker of
// unsaved changes, files dropped from a file manager, and a close that can be
// refused.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <optional>
#include <vector>

#include "support/grid_widgets.h"
#include "support/wait.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

// The tests connect the form's callbacks to locals and then play the window system: they read the
// native title, send drag and drop events, or close the widget. What arrives in the locals shows
// which requests the form passed on and which it held back. The window must be shown before its
// native title is read or a cell editor is opened, so ShowActive comes first in those tests. The
// last test needs no window: it asks for files through the application's dialogs and checks the
// answers and the log kept by the fixture's recorder.
class FormFileTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetCaption("TOPSIS");
    form_.SetClientSize(300, 200);
  }

  // The title as the window system is given it.
  std::string ShownTitle() const { return form_.widget()->windowHandle()->title().toStdString(); }

  Form form_{"TestForm"};
};

TEST_F(FormFileTest, TitleNamesTheFileBeforeTheCaptionAndMarksUnsavedChanges) {
  struct Case {
    const char* document;
    bool modified;
    const char* title;
  };
  // Qt replaces [*] in a window title with the star or with nothing. The last two rows have it
  // inside the file name, where it must stay as text while the real star goes after the name.
  const Case cases[] = {
      {"", false, "TOPSIS"},
      {"", true, "TOPSIS"},  // nothing to save into: no marker
      {"laptops.csv", false, "laptops.csv \u2013 TOPSIS"},
      {"laptops.csv", true, "laptops.csv* \u2013 TOPSIS"},
      {"odd [*] name.xml", false, "odd [*] name.xml \u2013 TOPSIS"},
      {"odd [*] name.xml", true, "odd [*] name.xml* \u2013 TOPSIS"},
  };
  ASSERT_TRUE(ShowActive(form_));
  // All rows use the same form, so each also checks that the name and star of the row before are
  // gone.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "\"" << c.document << "\", modified " << c.modified);
    form_.SetDocumentName(c.document);
    form_.SetModified(c.modified);
    EXPECT_EQ(ShownTitle(), c.title);
    EXPECT_EQ(form_.Title(), c.title);
    // Whoever asks for the caption (the help window's title) gets the form's own.
    EXPECT_EQ(form_.Caption(), "TOPSIS");
  }
  // A new caption keeps the file name in front of it.
  form_.SetCaption("SAW");
  // The last row left its name and its modified flag set, so the star stays too.
  EXPECT_EQ(ShownTitle(), "odd [*] name.xml* \u2013 SAW");
}

// Sends a drag carrying data to target and drops it there, as the window
// system delivers a drag from a file manager; whether the drag was accepted.
bool DragAndDrop(QWidget* target, const QMimeData& data) {
  const QPointF at = QRectF(target->rect()).center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                        Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // As in a real drag, no drop follows a refused entry. False therefore means that either step was
  // refused.
  if (!enter.isAccepted()) return false;
  // The events hold only a pointer to the data, which the caller owns and must keep alive during
  // the call.
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

TEST_F(FormFileTest, OneLocalFileDroppedAnywhereOnTheFormReachesItAndNothingElseDoes) {
  auto* grid = new StringGrid(&form_, "Grid");
  grid->SetBounds(10, 10, 4 * 42, 4 * 27);
  grid->SetColCount(4);
  grid->SetRowCount(4);
  grid->SetEditable(true);
  std::vector<std::string> dropped;
  form_.OnDropFile = [&](const std::string& path) { dropped.push_back(path); };
  ASSERT_TRUE(ShowActive(form_));
  grid->SetFocus();
  // The editor need not exist as soon as the grid has the focus, so the test waits for it before
  // taking the pointer.
  ASSERT_TRUE(WaitUntil([&] { return GridWidgetsForTest(*grid).editor != nullptr; }));
  // Taken once and used to the end, so the drops below must leave this editor in place.
  QLineEdit* editor = GridWidgetsForTest(*grid).editor;

  // An empty urls or a null text is left out of the drag. An empty reaches means that the form's
  // handler must not run.
  struct Case {
    const char* what;
    QList<QUrl> urls;
    const char* text;
    std::optional<std::string> reaches;
  };
  const Case cases[] = {
      {"one local file",
       {QUrl::fromLocalFile("/home/ann/laptops.csv")},
       nullptr,
       "/home/ann/laptops.csv"},
      {"two files",
       {QUrl::fromLocalFile("/home/ann/a.csv"), QUrl::fromLocalFile("/home/ann/b.csv")},
       nullptr,
       std::nullopt},
      {"a web address", {QUrl("https://example.org/laptops.csv")}, nullptr, std::nullopt},
      {"plain text", {}, "12.5", std::nullopt},
  };
  // The editor is the hard target: a line edit takes text drops itself, and Qt offers URLs as text
  // too, so a file's path could end up in the cell.
  for (QWidget* target : std::vector<QWidget*>{form_.content(), editor}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << c.what << " onto " << target->objectName().toStdString());
      dropped.clear();
      QMimeData data;
      if (!c.urls.isEmpty()) data.setUrls(c.urls);
      if (c.text != nullptr) data.setText(c.text);
      const bool accepted = DragAndDrop(target, data);
      // Acceptance is checked only for the file that should arrive. In the other cases the editor
      // may accept plain text for itself.
      if (c.reaches) {
        EXPECT_TRUE(accepted);
        EXPECT_EQ(dropped, std::vector<std::string>{*c.reaches});
      } else {
        EXPECT_TRUE(dropped.empty());
      }
    }
  }
  // A file's name never became a cell's text (the plain text may well have).
  EXPECT_FALSE(editor->text().contains(QStringLiteral("csv"))) << editor->text().toStdString();

  // A form that takes no files refuses them.
  form_.OnDropFile = nullptr;
  QMimeData file;
  file.setUrls({QUrl::fromLocalFile("/home/ann/laptops.csv")});
  EXPECT_FALSE(DragAndDrop(form_.content(), file));
}

TEST_F(FormFileTest, CloseTheUserCanCallOff) {
  int closes = 0;
  int queries = 0;
  bool allow = false;
  form_.OnCloseQuery = [&] { ++queries; };
  form_.OnClose = [&] { ++closes; };
  // Captures allow by reference, so changing the variable later changes the form's answer.
  form_.CanClose = [&] { return allow; };
  ASSERT_TRUE(ShowActive(form_));

  form_.widget()->close();
  EXPECT_TRUE(form_.Visible());
  // CanClose is asked before the other two: when it says no, neither of them runs and the window
  // stays.
  EXPECT_EQ(queries, 0);
  EXPECT_EQ(closes, 0);

  allow = true;
  form_.widget()->close();
  EXPECT_FALSE(form_.Visible());
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(FormFileTest, RecordedFileDialogsAnswerFromTheirQueuesThenCancel) {
  RecordingDialogs& recorded = dialogs();
  // Each queue gets one answer and each question is asked twice. The first call uses the answer
  // up; the second finds the queue empty and counts as cancelled.
  recorded.OpenAnswers = {"/tmp/a.csv"};
  recorded.SaveAnswers = {{"/tmp/b", "XMCDA 3 (*.xml)"}};
  recorded.SaveAllAnswers = {SaveAllAnswer::Discard};
  Dialogs& shown = App().GetDialogs();
  const std::vector<std::string> filters = {"Quorvel CSV (*.csv)", "XMCDA 3 (*.xml)"};

  EXPECT_EQ(shown.OpenFileName("Open", "/tmp", filters), "/tmp/a.csv");
  EXPECT_EQ(shown.OpenFileName("Open", "/tmp", filters), std::nullopt);
  // The answer comes back as queued, with the chosen filter beside the path and no extension added
  // to "/tmp/b".
  EXPECT_EQ(shown.SaveFileName("Save As", "/tmp/SAW.csv", filters),
            (SaveChoice{"/tmp/b", "XMCDA 3 (*.xml)"}));
  EXPECT_EQ(shown.SaveFileName("Save As", "/tmp/SAW.csv", filters), std::nullopt);
  EXPECT_EQ(shown.AskSaveAll("a.csv", "Quorvel"), SaveAllAnswer::Discard);
  EXPECT_EQ(shown.AskSaveAll("a.csv", "Quorvel"), SaveAllAnswer::Cancel);

  // Two semicolons are Qt's separator between file dialog filters, so the log holds the list in
  // the form Qt takes.
  const std::string joined = "Quorvel CSV (*.csv);;XMCDA 3 (*.xml)";
  EXPECT_TRUE(recorded.Events().empty());
  // Cancelled calls are logged as well, in call order. For SaveAll the event names the second
  // argument of AskSaveAll first.
  EXPECT_EQ(recorded.FileEvents(), (std::vector<FileDialogEvent>{
                                       FileDialogEvent::Open("Open", "/tmp", joined),
                                       FileDialogEvent::Open("Open", "/tmp", joined),
                                       FileDialogEvent::Save("Save As", "/tmp/SAW.csv", joined),
                                       FileDialogEvent::Save("Save As", "/tmp/SAW.csv", joined),
                                       FileDialogEvent::SaveAll("Quorvel", "a.csv"),
                                       FileDialogEvent::SaveAll("Quorvel", "a.csv"),
                                   }));
}

}  // namespace
}  // namespace quorvel::testing
