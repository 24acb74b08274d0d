// Names of alternatives and criteria, and the worksheet taken as a problem and
// put back, through the real method screens.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "report/report_dialog.h"
#include "screens/problem_document.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"
#include "support/wait.h"
#include "worksheet/names_dialog.h"

namespace quorvel {

// So that a failing comparison shows what differs.
void PrintTo(const Problem& p, std::ostream* out) {
  *out << "{names " << p.alternatives.join('|').toStdString() << " / "
       << p.criteria.join('|').toStdString() << "; cells";
  // A row's cells are joined by bars and rows are parted by a space, so an empty cell stays
  // visible: the row 1500, nothing, 14 prints as 1500||14.
  for (const QStringList& row : p.cells) *out << " " << row.join('|').toStdString();
  *out << "; senses";
  // Cost prints as a minus and anything else as a plus, the same signs the direction boxes show,
  // so the directions "--+" print as " - - +".
  for (const Sense sense : p.senses) *out << (sense == Sense::Cost ? " -" : " +");
  *out << "; source " << (p.weight_source == WeightSource::User ? "user" : "entropy")
       << "; weights " << p.weights.join('|').toStdString() << "; adjusted " << p.adjusted << " "
       << p.adjusted_weights.join('|').toStdString() << "; method "
       << (p.method ? MethodName(*p.method).toStdString() : "none") << "}";
}

namespace testing {
namespace {

// Empty texts are kept as entries: Q({"", "weight", ""}) has three, which lets a comparison check
// the number of names as well as the names.
QStringList Q(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list.append(QString::fromUtf8(text));
  return list;
}

// Drives the screens through clicks and keys. Keys go to whatever widget has the focus at that
// moment, so a test has to leave the focus in the right window before it calls CtrlZ or sends a
// shortcut.
class NamesScreenTest : public ScreenTest {
 protected:
  // The clipboard belongs to the whole application, so a block pasted by one test would still be
  // there for the next. The base class's tear-down runs last, after this fixture's own clearing.
  void TearDown() override {
    HideHint();
    QApplication::clipboard()->clear();
    ScreenTest::TearDown();
  }

  // Fresh windows for the next case of a table.
  void Restart() {
    // The framework calls these two once per test, not once per case, so they are called by hand
    // here. A caller has to fetch its ScreenParts again afterwards, and wraps the call in
    // ASSERT_NO_FATAL_FAILURE because a failed ASSERT in SetUp returns from SetUp only.
    TearDown();
    SetUp();
  }
  static void PasteAt(StringGrid& grid, int col, int row, const std::string& text) {
    // The click comes first because it gives the grid the focus; the Ctrl+V below goes to the
    // focused widget, not to the grid that was passed in.
    ClickCell(grid, col, row);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  }
  static void CtrlZ() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  }
  // Reads n columns by m rows and starts at 1 both ways, which leaves out the headers at index 0.
  // Both column bounds handed to Row count, so Cells(grid, 3, 4) gives four rows of three texts.
  static Rows Cells(const StringGrid& grid, int n, int m) {
    Rows rows;
    for (int i = 1; i <= m; ++i) rows.push_back(Row(grid, i, 1, n));
    return rows;
  }

  // Types a 4 x 3 problem with names, directions, typed weights (SAW, TOPSIS,
  // ELECTRE) or the check box and its weights (Entropy), as a user does.
  void TypeProblem(const ScreenParts& s) {
    // Size takes the criteria first and the alternatives second: 3 columns by 4 rows. The counts
    // must stand before the cells below can be filled.
    ASSERT_TRUE(Size(s, 3, 4));
    // The trailing zero of 1.80 and the empty cell in column 2, row 3 matter: later comparisons
    // are made on text, so a problem that passed through numbers on its way would not match.
    Fill(*s.matrix, 1, 1,
         {{"1200", "1.3", "10"}, {"900", "1.80", "8"}, {"1500", "", "14"}, {"700", "2.2", "6"}});
    // Only alternatives 1 and 4 and criterion 2 get names. The gaps between them must come back as
    // empty names in their own places, not close up.
    s.worksheet->SetAlternativeName(1, "Laptop A");
    s.worksheet->SetAlternativeName(4, "Laptop D");
    s.worksheet->SetCriterionName(2, "weight");
    if (s.Weighted()) {
      // One sign per criterion: the first two are costs, the third a benefit. The source is then
      // switched to the user's before the weights are typed, since under the entropy source the
      // problem holds no weights.
      ASSERT_TRUE(Senses(s, "--+"));
      Click(*s.user_source);
      Fill(*s.weights, 0, 1, {{"0.5", "0.25", "0.25"}});
    } else {
      // The check box shows only after a calculation, and the empty cell stands in its way. So 1.1
      // is put there for the moment and taken out again at the end, which leaves the same matrix
      // as on the weighted screens.
      Retype(*s.matrix, 2, 3, "1.1");
      Click(*s.calculate);
      ASSERT_TRUE(s.adjusted_box->Visible());
      Click(*s.adjusted_box);
      Fill(*s.weights, 0, 1, {{"0.4", "0.4", "0.2"}});
      Retype(*s.matrix, 2, 3, "");
    }
  }
};

// Runs its tests once per screen id. The Weighted() branches in them cover what differs between
// the Entropy screen and the other three.
class NamesOnEveryScreen : public NamesScreenTest,
                           public ::testing::WithParamInterface<ScreenId> {};

// Takes the problem out, changes the screen as far as it can, and loads the problem again. The
// widgets are checked besides the problem itself, so a value that was stored but not shown would
// fail too.
TEST_P(NamesOnEveryScreen, WhatTheScreenHoldsComesBackAfterClearAndOpen) {
  const ScreenParts s = PartsOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_NO_FATAL_FAILURE(TypeProblem(s));

  // This copy is taken before Clear, so it stays as the yardstick for both the load and the
  // comparison after it.
  const Problem typed = s.worksheet->CurrentProblem();
  EXPECT_EQ(typed.alternatives, Q({"Laptop A", "", "", "Laptop D"}));
  EXPECT_EQ(typed.criteria, Q({"", "weight", ""}));
  EXPECT_EQ(typed.cells, (QList<QStringList>{Q({"1200", "1.3", "10"}), Q({"900", "1.80", "8"}),
                                             Q({"1500", "", "14"}), Q({"700", "2.2", "6"})}));
  if (s.Weighted()) {
    EXPECT_EQ(typed.senses, (QList<Sense>{Sense::Cost, Sense::Cost, Sense::Benefit}));
    EXPECT_EQ(typed.weight_source, WeightSource::User);
    EXPECT_EQ(typed.weights, Q({"0.5", "0.25", "0.25"}));
  } else {
    EXPECT_TRUE(typed.adjusted);
    EXPECT_EQ(typed.adjusted_weights, Q({"0.4", "0.4", "0.2"}));
  }
  // Nobody typed the method: the problem takes it from the screen it is read from.
  EXPECT_EQ(typed.method, s.worksheet->Description().method);

  // Another size and nothing typed, then the problem back.
  Click(*s.clear);
  // Both counts are now smaller than the problem's, 2 by 2 against 3 by 4, and the source is the
  // other one. LoadProblem therefore has to grow the grid and switch the source back, not just
  // fill cells.
  ASSERT_TRUE(Size(s, 2, 2));
  if (s.Weighted()) Click(*s.entropy_source);
  s.worksheet->LoadProblem(typed);

  EXPECT_EQ(s.worksheet->CurrentProblem(), typed);
  EXPECT_EQ(s.criteria->Text(), "3");
  EXPECT_EQ(s.alternatives->Text(), "4");
  EXPECT_EQ(
      Cells(*s.matrix, 3, 4),
      (Rows{{"1200", "1.3", "10"}, {"900", "1.80", "8"}, {"1500", "", "14"}, {"700", "2.2", "6"}}));
  // Column 0 holds the row headers. Alternative 4 is named Laptop D, yet its header still shows
  // the plain label.
  EXPECT_EQ(s.matrix->Cell(0, 4), "  A 4");
  if (s.Weighted()) {
    EXPECT_TRUE(s.user_source->Checked());
    EXPECT_TRUE(s.weights->Visible());
    EXPECT_EQ(Row(*s.weights, 1, 0, 2), (Texts{"0.5", "0.25", "0.25"}));
    // The direction boxes are indexed from 0 while the matrix columns start at 1, so box 0 belongs
    // to criterion 1.
    EXPECT_EQ(s.directions[0]->Text(), "-");
    EXPECT_EQ(s.directions[2]->Text(), "+");
  } else {
    // The box and its weights show with the next calculation, checked.
    Retype(*s.matrix, 2, 3, "1.1");
    Click(*s.calculate);
    EXPECT_TRUE(s.adjusted_box->Checked());
    EXPECT_TRUE(s.weights->Visible());
    EXPECT_EQ(Row(*s.weights, 1, 0, 2), (Texts{"0.4", "0.4", "0.2"}));
  }
}

// Save, Clear and Open through the File menu's keys, as a user works: the
// file holds everything the screen did, the title names it and marks a
// change, and opening it puts every cell, name, direction, weight, source and
// check box back.
TEST_P(NamesOnEveryScreen, SaveClearAndOpenThroughTheFileMenuBringEverythingBack) {
  const ScreenParts s = PartsOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_NO_FATAL_FAILURE(TypeProblem(s));
  const Problem typed = s.worksheet->CurrentProblem();
  QWidget* window = s.form->widget();
  const QString caption = QString::fromStdString(s.form->Caption());
  EXPECT_EQ(window->windowTitle(), caption);

  // The folder and what was saved in it are removed when this object goes out of scope, so it has
  // to live until the file has been opened again.
  const QTemporaryDir folder;
  const QString path = folder.filePath("problem.csv");
  // The answer must be waiting before the key is sent: the save runs to its end inside keyClick,
  // and the next line already looks for the file.
  dialogs().SaveAnswers = {{path.toStdString(), kCsvFilter}};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(path));
  // The [*] is Qt's placeholder for the change mark. windowTitle() returns it as it stands; the
  // window shows an asterisk there only while isWindowModified() is true.
  EXPECT_EQ(window->windowTitle(), "problem.csv[*] – " + caption);
  EXPECT_FALSE(window->isWindowModified());

  Click(*s.clear);
  EXPECT_TRUE(window->isWindowModified());
  // Makes sure Clear really changed the problem; otherwise the comparison after opening would hold
  // even if opening did nothing.
  EXPECT_NE(s.worksheet->CurrentProblem(), typed);

  dialogs().OpenAnswers = {path.toStdString()};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(s.worksheet->CurrentProblem(), typed);
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(
      Cells(*s.matrix, 3, 4),
      (Rows{{"1200", "1.3", "10"}, {"900", "1.80", "8"}, {"1500", "", "14"}, {"700", "2.2", "6"}}));
  EXPECT_EQ(s.matrix->CellNote(0, 1), "Laptop A");
  // Saving, clearing and opening went through without a message.
  EXPECT_EQ(Take(), Events{});
}

// ScreenName makes the last part of the test's name from the parameter, so a failure tells which
// screen it came from.
INSTANTIATE_TEST_SUITE_P(Names, NamesOnEveryScreen,
                         ::testing::Values(ScreenId::Entropy, ScreenId::Saw, ScreenId::Topsis,
                                           ScreenId::Electre),
                         ScreenName);

// Saving straight after typing, the caret still in the cell.
// A file that typing could not have made changes nothing and says where.
TEST_F(NamesScreenTest, ARefusedFileLeavesTheScreenAsItWas) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_NO_FATAL_FAILURE(TypeProblem(s));
  // Compared after each refused file, so a file that was taken in part, with its good first line
  // kept, would show.
  const Problem before = s.worksheet->CurrentProblem();
  const QTemporaryDir folder;
  for (const char* content : {"1,2\n3,-3\n", "1;2\n3;1.5E3\n", "1\t2\n3\tx\n"}) {
    SCOPED_TRACE(content);
    const QString path = folder.filePath("table.csv");
    QFile file(path);
    // The same path is used on every pass, so the text of the pass before is cut off first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing writes out what is still buffered; the program reads the file by its path just
    // below.
    file.close();
    dialogs().OpenAnswers = {path.toStdString()};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    const Events events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].text.find("line 2, column 2"), std::string::npos) << events[0].text;
    EXPECT_EQ(s.worksheet->CurrentProblem(), before);
    // The title still has no file name: a refused file does not become the one the screen works
    // on.
    EXPECT_EQ(s.form->widget()->windowTitle(), "TOPSIS");
  }
}

// A screen whose counts are not chosen holds nothing a file could give
// back: Save says so and writes nothing.
TEST_F(NamesScreenTest, SavingBeforeTheCountsAreChosenWritesNothing) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  (void)Take();
  const QTemporaryDir folder;
  const QString path = folder.filePath("problem.csv");
  // A path is offered even though the save is refused. That way a missing file shows that nothing
  // was written, not merely that no path was given.
  dialogs().SaveAnswers = {{path.toStdString(), kCsvFilter}};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  const Events events = Take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, "The problem was not saved: 0 alternatives: Quorvel needs at least 2");
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(s.form->widget()->windowTitle(), "TOPSIS");
}

// Ctrl+P opens Export Report over the screen, set to print; a PDF chosen
// there lands where the file dialog says.
TEST_F(NamesScreenTest, CtrlPExportsTheScreensReport) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_NO_FATAL_FAILURE(TypeProblem(s));
  // Fills the one cell TypeProblem leaves empty, so that the calculation has a full matrix to work
  // on.
  Retype(*s.matrix, 2, 3, "1.1");
  Click(*s.calculate);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
  auto* dialog = FindWidget<ReportDialog>(s.form->widget());
  ASSERT_NE(dialog, nullptr);
  // The dialog's own state is read only once it is on the screen, since the click further down
  // needs a visible button with its final height.
  ASSERT_TRUE(WaitUntil([dialog] { return dialog->isVisible(); }));
  EXPECT_TRUE(dialog->FormButton(ReportForm::Print)->isChecked());
  QRadioButton* pdf_button = dialog->FormButton(ReportForm::Pdf);
  // On its round mark: a radio button takes clicks on its mark and text only.
  QTest::mouseClick(pdf_button, Qt::LeftButton, Qt::NoModifier,
                    QPoint(8, pdf_button->height() / 2));
  ASSERT_TRUE(pdf_button->isChecked());
  const QTemporaryDir folder;
  const QString path = folder.filePath("report.pdf");
  // Set before Return is pressed, because the export asks for its path while that key is being
  // handled and the file is read straight after.
  dialogs().SaveAnswers = {{path.toStdString(), "PDF (*.pdf)"}};
  QTest::keyClick(dialog, Qt::Key_Return);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file begins with these five characters, so this tells a real PDF from an empty file or
  // from a report in another format.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_EQ(Take(), Events{});
}

TEST_F(NamesScreenTest, TheProblemHoldsWhatIsBeingTypedInACell) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 2, 2));
  TypeCell(*s.matrix, 2, 2, "4.5");
  // Without this the test could pass on a cell already committed; the point is that the text is
  // read while the editor is still open.
  ASSERT_TRUE(s.matrix->Editing());
  // The problem's lists count from 0 and hold no headers, so column 2, row 2 of the grid is
  // cells[1][1].
  EXPECT_EQ(s.worksheet->CurrentProblem().cells[1][1], "4.5");
  TypeCell(*s.weights, 1, 1, "7");  // the entropy source: typed weights are none
  EXPECT_TRUE(s.worksheet->CurrentProblem().weights.isEmpty());
}

TEST_F(NamesScreenTest, OpeningIsOneStepOfUndoThatPutsTheWholeScreenBack) {
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_NO_FATAL_FAILURE(TypeProblem(s));
  const Problem before = s.worksheet->CurrentProblem();

  // Empty takes the alternatives first, the other way round from Size: 2 rows by 5 columns here.
  // The table is wider but shorter than the 3 by 4 problem on the screen, so one count grows and
  // the other shrinks.
  Problem table = Problem::Empty(2, 5);  // as read from a plain table
  table.alternatives = Q({"North", "South"});
  table.cells[0] = Q({"1", "2", "3", "4", "5"});
  table.senses[4] = Sense::Cost;
  s.worksheet->LoadProblem(table);
  EXPECT_EQ(UndoLabel(*s.form), "Undo Open");
  // TypeProblem had chosen the user's weights; the opened table replaces the source along with the
  // cells.
  EXPECT_TRUE(s.entropy_source->Checked());
  EXPECT_EQ(s.worksheet->AlternativeName(4), "");  // beyond the problem
  EXPECT_EQ(s.worksheet->CriterionName(2), "");
  // The members are given by position: alternatives, criteria, cells, senses, source, weights,
  // adjusted, adjusted weights, method. Moving or adding one in Problem means changing this list
  // too. The method expected is that of the screen the table was opened on.
  EXPECT_EQ(s.worksheet->CurrentProblem(), (Problem{table.alternatives,
                                                    table.criteria,
                                                    table.cells,
                                                    table.senses,
                                                    WeightSource::Entropy,
                                                    {},
                                                    false,
                                                    {},
                                                    Method::Saw}));

  // Puts the focus in the grid, so that the Ctrl+Z that follows reaches this window.
  ClickCell(*s.matrix, 1, 1);
  CtrlZ();
  EXPECT_EQ(s.worksheet->CurrentProblem(), before);
  EXPECT_EQ(s.worksheet->AlternativeName(4), "Laptop D");
  // One undo used up all there was: the typing done before the opening cannot be taken back after
  // it.
  EXPECT_FALSE(CanUndo(*s.form));
}

// Names stay with their alternative or criterion, as hidden cells would.
TEST_F(NamesScreenTest, NamesFollowClearCountsAndUndo) {
  struct Case {
    const char* what;
    // The actions return nothing because ASSERT_TRUE leaves its function with a plain return. The
    // failure is then caught by ASSERT_NO_FATAL_FAILURE around the call.
    std::function<void(const ScreenParts&)> action;
    QStringList alternatives;  // as the problem has them afterwards
    QStringList criteria;
  };
  // The cases start from 3 alternatives and 2 criteria, named a1 to a3 and c1 to c2. The expected
  // lists are as long as the counts are after the action, so one criterion fewer leaves c1 alone.
  const std::vector<Case> cases = {
      {"Clear", [](const ScreenParts& s) { Click(*s.clear); }, Q({"a1", "a2", "a3"}),
       Q({"c1", "c2"})},
      {"fewer criteria", [](const ScreenParts& s) { ASSERT_TRUE(Choose(*s.criteria, 0)); },
       Q({"a1", "a2", "a3"}), Q({"c1"})},
      {"fewer, then more criteria",
       [](const ScreenParts& s) {
         // Items count from 0 and the criteria from 1, so item 0 means 1 criterion and item 2
         // means 3. c2 is hidden and comes back with its name, while the third criterion, never
         // named, is empty.
         ASSERT_TRUE(Choose(*s.criteria, 0));
         ASSERT_TRUE(Choose(*s.criteria, 2));
       },
       Q({"a1", "a2", "a3"}), Q({"c1", "c2", ""})},
      {"fewer, then more alternatives",
       [](const ScreenParts& s) {
         // The smallest number of alternatives is 2, so item 0 means 2 and item 1 means 3. a3
         // drops out of the problem and returns with its name.
         ASSERT_TRUE(Choose(*s.alternatives, 0));
         ASSERT_TRUE(Choose(*s.alternatives, 1));
       },
       Q({"a1", "a2", "a3"}), Q({"c1", "c2"})},
      {"fewer alternatives, undone",
       [](const ScreenParts& s) {
         ASSERT_TRUE(Choose(*s.alternatives, 0));
         CtrlZ();
       },
       Q({"a1", "a2", "a3"}), Q({"c1", "c2"})},
      {"renamed, undone",
       [](const ScreenParts& s) {
         s.worksheet->RenameAll({"x", "y", "z"}, {"u", "v"});
         CtrlZ();
       },
       Q({"a1", "a2", "a3"}), Q({"c1", "c2"})},
      {"renamed, Clear undone",
       [](const ScreenParts& s) {
         Click(*s.clear);
         // A name given after Clear must not survive the undo: c1 has to come back in place of
         // "later".
         s.worksheet->SetCriterionName(1, "later");
         CtrlZ();
       },
       Q({"a1", "a2", "a3"}), Q({"c1", "c2"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp has already run for the first case, so only the later ones need fresh windows. The
    // comparison is by address, which is why the loop takes its cases by reference.
    if (&c != &cases.front()) {
      ASSERT_NO_FATAL_FAILURE(Restart());
    }
    // Fetched inside the loop because Restart replaces the windows these parts belong to.
    const ScreenParts s = PartsOf(ScreenId::Topsis);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 3));
    Fill(*s.matrix, 1, 1, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    s.worksheet->RenameAll({"a1", "a2", "a3"}, {"c1", "c2"});
    ASSERT_NO_FATAL_FAILURE(c.action(s));
    const Problem now = s.worksheet->CurrentProblem();
    EXPECT_EQ(now.alternatives, c.alternatives);
    EXPECT_EQ(now.criteria, c.criteria);
  }
}

// The header says its name to the mouse and to a screen reader; without a
// name it says what it always did.
TEST_F(NamesScreenTest, AHeaderShowsItsNameAsTooltipAndToAReader) {
  const ScreenParts s = PartsOf(ScreenId::Electre);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 2, 2));
  Click(*s.user_source);
  s.worksheet->SetAlternativeName(1, "Laptop A");
  s.worksheet->SetCriterionName(2, "weight");

  QAccessibleTableInterface* matrix =
      QAccessible::queryAccessibleInterface(s.matrix->widget())->tableInterface();
  QAccessibleTableInterface* weights =
      QAccessible::queryAccessibleInterface(s.weights->widget())->tableInterface();
  ASSERT_NE(matrix, nullptr);
  ASSERT_NE(weights, nullptr);
  // The accessible table counts its cells from 0 without the headers, so cell (0, 0) here is the
  // grid's column 1, row 1, and its row header is A 1.
  auto row_header = [&](int row, int col) {
    return matrix->cellAt(row, col)->tableCellInterface()->rowHeaderCells().value(0)->text(
        QAccessible::Name);
  };
  auto column_header = [](QAccessibleTableInterface* table, int col) {
    return table->cellAt(0, col)->tableCellInterface()->columnHeaderCells().value(0)->text(
        QAccessible::Name);
  };
  EXPECT_EQ(row_header(0, 0), "A 1, Laptop A");
  EXPECT_EQ(row_header(1, 0), "A 2");
  EXPECT_EQ(matrix->rowDescription(0), "A 1, Laptop A");
  EXPECT_EQ(column_header(matrix, 1), "C 2, weight");
  EXPECT_EQ(column_header(matrix, 0), "C 1");
  // The weights grid has no names of its own: the header of W 2 carries the name given to
  // criterion 2.
  EXPECT_EQ(column_header(weights, 1), "W 2, weight");
  EXPECT_EQ(column_header(weights, 0), "W 1");

  EXPECT_EQ(CellItem(*s.matrix, 0, 1).data(Qt::ToolTipRole).toString(), "Laptop A");
  EXPECT_EQ(CellItem(*s.matrix, 2, 0).data(Qt::ToolTipRole).toString(), "weight");
  // The weights grid has no column of row headers, so criterion 2 is its column 1, whereas in the
  // matrix it is column 2.
  EXPECT_EQ(CellItem(*s.weights, 1, 0).data(Qt::ToolTipRole).toString(), "weight");
  // Without a name the role holds no value at all, which is more than an empty text: Qt then has
  // nothing to show as a tooltip.
  EXPECT_FALSE(CellItem(*s.matrix, 0, 2).data(Qt::ToolTipRole).isValid());
  // The header itself is drawn as ever.
  EXPECT_EQ(s.matrix->Cell(0, 1), "  A 1");
}

class NamesDialogTest : public NamesScreenTest {
 protected:
  // Opens "Edit names…" on the SAW screen with 3 criteria and 2 alternatives.
  NamesDialog* OpenDialog() {
    const ScreenParts s = PartsOf(ScreenId::Saw);
    // EditNames returns while the dialog is still open, so the test can go on to type into it.
    NamesDialog* dialog = EditNames(*s.form, *s.worksheet);
    // As ShowActive: this platform activates a new window only when told.
    QApplication::setActiveWindow(dialog);
    // An EXPECT, because an ASSERT would need a function that returns nothing. The dialog is
    // handed back even if it did not become active, with the failure recorded.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return dialog;
  }
  // Inside this class the name hides the Retype that works on grids. Selecting the old text first
  // makes the typing replace it instead of adding to it.
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Closing may delete the dialog or only hide it, and both count. The QPointer turns null on
  // deletion, so the check never follows a dead pointer; it is taken by reference so the caller's
  // own pointer is the one watched.
  [[nodiscard]] static bool Closed(const QPointer<NamesDialog>& dialog) {
    return WaitUntil([&] { return dialog.isNull() || !dialog->isVisible(); });
  }
};

TEST_F(NamesDialogTest, OkAppliesTrimmedNamesAsOneStepAndCancelNothing) {
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 3, 2));
  s.worksheet->SetCriterionName(3, "battery");

  QPointer<NamesDialog> dialog = OpenDialog();
  ASSERT_EQ(dialog->AlternativeCount(), 2);
  ASSERT_EQ(dialog->CriterionCount(), 3);
  // Names given earlier are already in their fields when the dialog opens. The fields are numbered
  // from 1, like the labels.
  EXPECT_EQ(dialog->CriterionEdit(3)->text(), "battery");
  EXPECT_EQ(dialog->AlternativeEdit(1)->accessibleName(), "Name of A 1");
  // The keyboard: typing starts in the first name, Tab goes on to the next.
  ASSERT_EQ(QApplication::focusWidget(), dialog->AlternativeEdit(1));
  // The blanks around the name are typed on purpose: the problem is later expected to hold "Laptop
  // A" without them.
  QTest::keyClicks(QApplication::focusWidget(), "  Laptop A ");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dialog->AlternativeEdit(2));
  QTest::keyClicks(QApplication::focusWidget(), "Laptop B");
  Retype(dialog->CriterionEdit(1), "price");
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  ASSERT_TRUE(Closed(dialog));

  EXPECT_EQ(s.worksheet->CurrentProblem().alternatives, Q({"Laptop A", "Laptop B"}));
  EXPECT_EQ(s.worksheet->CurrentProblem().criteria, Q({"price", "", "battery"}));
  EXPECT_EQ(UndoLabel(*s.form), "Undo Names");

  // Cancel, Escape: nothing changes.
  for (const bool escape : {false, true}) {
    // A new dialog for each way out, opened only after the one before has closed.
    dialog = OpenDialog();
    Retype(dialog->AlternativeEdit(1), "other");
    if (escape) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    }
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(s.worksheet->AlternativeName(1), "Laptop A");
  }

  // Return is OK, from any name.
  dialog = OpenDialog();
  Retype(dialog->CriterionEdit(2), "weight");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(Closed(dialog));
  EXPECT_EQ(s.worksheet->CriterionName(2), "weight");

  // The dialog had the activation last. The form has to get it back, or Ctrl+Z would not reach the
  // screen.
  ASSERT_TRUE(ShowActive(*s.form));
  // Takes back only the last OK, the one that named criterion 2. The names from the first OK stay,
  // and the two cancelled dialogs in between left no step of their own.
  CtrlZ();
  EXPECT_EQ(s.worksheet->CurrentProblem().criteria, Q({"price", "", "battery"}));
  EXPECT_EQ(s.worksheet->AlternativeName(2), "Laptop B");
}

TEST_F(NamesScreenTest, ABlockWithAHeaderRowOrColumnOffersItsNames) {
  struct Case {
    const char* block;
    bool yes;
    Rows cells;  // A 1..3 x C 1..2 afterwards
    QStringList alternatives;
    QStringList criteria;
    const char* question;
  };
  // Serves twice: as what a refused question leaves behind, and as what undoing an accepted paste
  // must restore.
  const Rows untouched = {{"", ""}, {"", ""}, {"", ""}};
  // The blocks are all pasted at column 1, row 1 of a grid of 2 criteria by 3 alternatives. An
  // accepted header is taken off before the values land: with "price, weight" above "1, 2", the 1
  // goes to column 1, row 1. In the first block the empty corner belongs to neither set of names.
  const std::vector<Case> cases = {
      {"\tprice\tweight\nLaptop A\t1\t2\nLaptop B\t3\t4",
       true,
       {{"1", "2"}, {"3", "4"}, {"", ""}},
       Q({"Laptop A", "Laptop B", ""}),
       Q({"price", "weight"}),
       "The first row and the first column look like names. Take them as the names of the "
       "criteria and of the alternatives, and paste the values?"},
      {"price\t weight \n1\t2\n3\t4\n",
       true,
       {{"1", "2"}, {"3", "4"}, {"", ""}},
       Q({"", "", ""}),
       Q({"price", "weight"}),
       "The first row looks like names. Take it as the names of the criteria, and paste the "
       "values below it?"},
      {"Laptop A\t1\t2\nLaptop B\t3\t4\nLaptop C\t5\t6",
       true,
       {{"1", "2"}, {"3", "4"}, {"5", "6"}},
       Q({"Laptop A", "Laptop B", "Laptop C"}),
       Q({"", ""}),
       "The first column looks like names. Take it as the names of the alternatives, and paste "
       "the values beside it?"},
      {"Laptop A\nLaptop B", true, untouched, Q({"Laptop A", "Laptop B", ""}), Q({"", ""}),
       "The first column looks like names. Take it as the names of the alternatives, and paste "
       "the values beside it?"},
      // A control character copied with a name is not kept in it.
      {"price\b\tweight\n1\t2\n3\t4\n",
       true,
       {{"1", "2"}, {"3", "4"}, {"", ""}},
       Q({"", "", ""}),
       Q({"price", "weight"}),
       "The first row looks like names. Take it as the names of the criteria, and paste the "
       "values below it?"},
      {"price\t weight \n1\t2\n3\t4\n", false, untouched, Q({"", "", ""}), Q({"", ""}),
       "The first row looks like names. Take it as the names of the criteria, and paste the "
       "values below it?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block + std::string(c.yes ? " Yes" : " No"));
    if (&c != &cases.front()) {
      ASSERT_NO_FATAL_FAILURE(Restart());
    }
    const ScreenParts s = PartsOf(ScreenId::Saw);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 3));
    (void)Take();
    // The answer to the question has to be ready before the paste, which asks it while the key is
    // being handled.
    dialogs().Answers = {c.yes};
    PasteAt(*s.matrix, 1, 1, c.block);
    const Events events = Take();
    // Stops here if nothing was asked, since front() of an empty list is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), DialogEvent::Question("Paste", c.question));
    // After a No the grid stays empty: the values are not pasted without their header either.
    EXPECT_EQ(Cells(*s.matrix, 2, 3), c.cells);
    const Problem now = s.worksheet->CurrentProblem();
    EXPECT_EQ(now.alternatives, c.alternatives);
    EXPECT_EQ(now.criteria, c.criteria);
    if (c.yes) {
      // One step takes back names and values together.
      EXPECT_EQ(UndoLabel(*s.form), "Undo paste");
      CtrlZ();
      EXPECT_EQ(Cells(*s.matrix, 2, 3), untouched);
      EXPECT_EQ(s.worksheet->CurrentProblem().alternatives, Q({"", "", ""}));
      EXPECT_EQ(s.worksheet->CurrentProblem().criteria, Q({"", ""}));
    }
  }
}

// Numbers, also those the judge then refuses, are values: the block is
// judged as ever.
TEST_F(NamesScreenTest, ABlockOfNumbersAsksNothing) {
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 2, 2));
  (void)Take();
  PasteAt(*s.matrix, 1, 1, "1\t2\n3\t4");
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Cells(*s.matrix, 2, 2), (Rows{{"1", "2"}, {"3", "4"}}));
  // Each block has one number the grid does not take: 7,5 with a comma, a negative -5, and 1.5E3
  // with an exponent. The other three are fine, yet the whole block is refused and the cells keep
  // 1 to 4.
  for (const char* block : {"5\t7,5\n6\t8", "-5\t6\n7\t8", "5\t6\n1.5E3\t8"}) {
    SCOPED_TRACE(block);
    PasteAt(*s.matrix, 1, 1, block);
    // Other events may come with the refusal; only a question would mean that the block was
    // mistaken for one with names.
    for (const DialogEvent& event : Take()) EXPECT_NE(event.kind, DialogEvent::Kind::Question);
    EXPECT_EQ(Cells(*s.matrix, 2, 2), (Rows{{"1", "2"}, {"3", "4"}}));
    // Clears the hint a refusal may leave, so that the next block starts without it.
    HideHint();
  }
}

// Whatever changes the problem tells once; what leaves it as it is, nothing.
TEST_F(NamesScreenTest, EveryChangeOfTheProblemIsTold) {
  struct Case {
    const char* what;
    ScreenId screen;
    std::function<void(const ScreenParts&)> action;
    // How many times the callback is expected to run for the whole action, not for each part of
    // it.
    int told;
  };
  const std::vector<Case> cases = {
      {"a key typed", ScreenId::Saw, [](const ScreenParts& s) { TypeCell(*s.matrix, 1, 2, "5"); },
       1},
      {"a block pasted", ScreenId::Saw,
       [](const ScreenParts& s) { PasteAt(*s.matrix, 1, 1, "5\t6\n7\t8"); }, 1},
      {"Clear", ScreenId::Saw, [](const ScreenParts& s) { Click(*s.clear); }, 1},
      {"Clear undone", ScreenId::Saw,
       [](const ScreenParts& s) {
         // Two changes, so two calls: one for Clear and one for its undo.
         Click(*s.clear);
         CtrlZ();
       },
       2},
      {"a count", ScreenId::Saw, [](const ScreenParts& s) { ASSERT_TRUE(Choose(*s.criteria, 2)); },
       1},
      {"a direction", ScreenId::Saw,
       [](const ScreenParts& s) { ASSERT_TRUE(Choose(*s.directions[1], 1)); }, 1},
      {"the same direction again", ScreenId::Saw,
       [](const ScreenParts& s) { ASSERT_TRUE(Choose(*s.directions[1], 0)); }, 0},
      {"the source", ScreenId::Saw, [](const ScreenParts& s) { Click(*s.user_source); }, 1},
      {"names", ScreenId::Saw,
       [](const ScreenParts& s) {
         // Three names change in one call, and that is told once. The list of alternatives is
         // shorter than their count of 2.
         s.worksheet->RenameAll({"a"}, {"b", "c"});
       },
       1},
      {"a problem opened", ScreenId::Saw,
       [](const ScreenParts& s) { s.worksheet->LoadProblem(Problem::Empty(3, 3)); }, 1},
      {"Calculate", ScreenId::Saw, [](const ScreenParts& s) { Click(*s.calculate); }, 0},
      {"the Entropy screen's check box", ScreenId::Entropy,
       [](const ScreenParts& s) {
         // Calculating alone tells nothing, as the case above shows, so the one call comes from
         // the check box. It has to be calculated first for the box to appear.
         Click(*s.calculate);
         Click(*s.adjusted_box);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != &cases.front()) {
      ASSERT_NO_FATAL_FAILURE(Restart());
    }
    const ScreenParts s = PartsOf(c.screen);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 2));
    Fill(*s.matrix, 1, 1, {{"1", "2"}, {"3", "4"}});
    int told = 0;
    // Set only after the counts and cells are in place, so that preparing the screen is not
    // counted and the action starts from 0.
    s.worksheet->OnProblemChanged = [&told] { ++told; };
    ASSERT_NO_FATAL_FAILURE(c.action(s));
    EXPECT_EQ(told, c.told);
  }
}

}  // namespace
}  // namespace testing
}  // namespace quorvel
