// Block paste into the matrix and a user-weights grid, on a form with only the
// controls a worksheet needs for it.
#include <memory>
#include <string>
#include <vector>

#include "platform/numbers/format.h"
#include "toolkit/toolkit_fixture.h"
#include "worksheet/key_filter.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;
using Rows = std::vector<std::vector<std::string>>;

const DialogEvent kBeep = DialogEvent::Beep();

DialogEvent PasteBox(const std::string& text) {
  return DialogEvent::Box("Paste", text);
}
DialogEvent GrowQuestion(int m, int n) {
  return DialogEvent::Question("Paste", "Grow the matrix to " + IntToStr(m) + " alternatives × " +
                                            IntToStr(n) + " criteria?");
}

// The count selectors, the matrix and Calculate, and a grid of the user's own
// weights that follows the criterion count, as on the Entropy screen.
class PasteForm : public Form {
 public:
  PasteForm() : Form("PasteForm") {
    SetClientSize(640, 480);
    Criteria = new ComboBox(this, "ComboBox1");
    Criteria->SetItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Criteria->SetBounds(200, 10, 65, 22);
    Alternatives = new ComboBox(this, "ComboBox2");
    Alternatives->SetItems({"2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Alternatives->SetBounds(200, 40, 65, 22);
    Calculate = new Button(this, "Button2");
    Calculate->SetCaption("Calculate");
    Calculate->SetBounds(400, 40, 75, 25);
    Matrix = new StringGrid(this, "StringGrid1");
    Matrix->SetColCount(3);
    Matrix->SetRowCount(10);
    Matrix->SetBounds(10, 80, 128, 85);
    Matrix->SetEditable(true);
    Weights = new StringGrid(this, "StringGrid3");
    Weights->SetFixedCols(0);
    Weights->SetRowCount(2);
    Weights->SetColCount(2);
    Weights->SetBounds(10, 400, 90, 57);
    Weights->SetEditable(true);

    WorksheetDescription d;
    d.criteria = Criteria;
    d.alternatives = Alternatives;
    d.matrix = Matrix;
    d.calculate = Calculate;
    d.user_weights = Weights;
    d.emptied_by_count_change = {Weights};
    d.minus_in_weights = {"Error 6", "Input Weights must be positive"};
    worksheet = std::make_unique<MatrixWorksheet>(*this, std::move(d));

    Criteria->OnChange = [this] {
      worksheet->CriterionCountChosen();
      const int n = worksheet->CriterionCount();
      Weights->SetColCount(n);
      for (int j = 1; j <= n; ++j) Weights->SetCell(j - 1, 0, "  W " + IntToStr(j));
    };
    Alternatives->OnChange = [this] { worksheet->AlternativeCountChosen(); };
    Matrix->OnKeyPress = [this](char32_t& key) {
      FilterKey(key, worksheet->Description().minus_in_matrix, Matrix);
    };
    Weights->OnKeyPress = [this](char32_t& key) {
      FilterKey(key, worksheet->Description().minus_in_weights, Weights);
    };
  }

  // As the user chooses them: the selector moves, then its handler runs.
  void Size(int n, int m) {
    Criteria->SetItemIndex(n - 1);
    Fire(Criteria->OnChange);
    Alternatives->SetItemIndex(m - 2);
    Fire(Alternatives->OnChange);
  }
  void PasteAt(StringGrid& grid, int col, int row, const std::string& text) {
    grid.SetCurrentCell(col, row);
    ASSERT_EQ(grid.CurrentCol(), col);
    ASSERT_EQ(grid.CurrentRow(), row);
    worksheet->PasteBlock(grid, text);
  }
  // Every cell a paste could reach, headers included.
  Rows Everything() const {
    Rows all = CellBlock(*Matrix, 0, 0, 10, 10).rows;
    all.push_back(CellBlock(*Weights, 0, 0, 10, 1).rows[0]);
    all.push_back(CellBlock(*Weights, 0, 0, 10, 1).rows[1]);
    return all;
  }

  ComboBox* Criteria;
  ComboBox* Alternatives;
  Button* Calculate;
  StringGrid* Matrix;
  StringGrid* Weights;
  std::unique_ptr<MatrixWorksheet> worksheet;
};

class BlockPasteTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    HideHint();
  }
  void TearDown() override {
    HideHint();
    ToolkitTest::TearDown();
  }

  StringGrid& Matrix() { return *form_.Matrix; }
  StringGrid& Weights() { return *form_.Weights; }
  int N() const { return form_.worksheet->CriterionCount(); }
  int M() const { return form_.worksheet->AlternativeCount(); }

  PasteForm form_;
};

TEST_F(BlockPasteTest, ABlockThatFitsLandsFromTheCurrentCellAndUndoesInOneStep) {
  struct Case {
    const char* text;
    Rows block;  // what lands at (2, 2) onwards
  };
  const Case cases[] = {
      {"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
      {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
      {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
      {"1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}}},
      {"1.5\n.25\n", {{"1.5"}, {".25"}}},
      // A spreadsheet's short row is empty to the block's full width.
      {"1\n3\t4", {{"1", ""}, {"3", "4"}}},
      // So is a blank line inside the block.
      {"1\t2\n\n3\t4", {{"1", "2"}, {"", ""}, {"3", "4"}}},
  };
  form_.Size(3, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 4; ++row) Matrix().SetCell(col, row, IntToStr(col * 10 + row));
    }
    const Rows before = form_.Everything();
    Rows expected = CellBlock(Matrix(), 1, 1, 3, 4).rows;
    for (std::size_t r = 0; r < c.block.size(); ++r) {
      for (std::size_t k = 0; k < c.block[r].size(); ++k) expected[r + 1][k + 1] = c.block[r][k];
    }

    ASSERT_NO_FATAL_FAILURE(form_.PasteAt(Matrix(), 2, 2, c.text));
    EXPECT_EQ(CellBlock(Matrix(), 1, 1, 3, 4).rows, expected);
    EXPECT_EQ(dialogs().Take(), Events{});
    EXPECT_EQ(CurrentHintText(), "");
    EXPECT_EQ(N(), 3);
    EXPECT_EQ(M(), 4);
    // The pasted cells are selected, the first of them current.
    EXPECT_EQ(SelectedBlock(Matrix()).rows, c.block);
    EXPECT_EQ(Matrix().CurrentCol(), 2);
    EXPECT_EQ(Matrix().CurrentRow(), 2);

    EXPECT_EQ(UndoLabel(form_), "Undo paste");
    ASSERT_TRUE(Undo(form_));
    EXPECT_EQ(form_.Everything(), before);
  }
}

TEST_F(BlockPasteTest, ABlockBeyondTheCountsGrowsThemOnlyAfterYes) {
  struct Case {
    int n, m;      // before
    int col, row;  // where the block is pasted
    const char* text;
    int grown_n, grown_m;
  };
  const Case cases[] = {
      {2, 2, 2, 2, "1\t2\t3\n4\t5\t6\n", 4, 3},
      // Only the count the block passes grows.
      {3, 2, 1, 2, "1\t2\n3\t4\n", 3, 3},
      {2, 5, 2, 1, "1\t2\t3\n", 4, 5},
      // Up to the last row and column exactly.
      {3, 3, 3, 1, "1\t2\t3\t4\t5\t6\t7\t8\n", 10, 3},
      {3, 9, 1, 9, "1\n2\n", 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    form_.Size(c.n, c.m);
    DropUndo(form_);
    Matrix().SetCell(1, 1, "9");
    const Rows before = form_.Everything();
    const TextBlock block = ParseBlock(c.text);

    dialogs().Answers = {false};
    ASSERT_NO_FATAL_FAILURE(form_.PasteAt(Matrix(), c.col, c.row, c.text));
    EXPECT_EQ(dialogs().Take(), Events{GrowQuestion(c.grown_m, c.grown_n)});
    EXPECT_EQ(N(), c.n);
    EXPECT_EQ(M(), c.m);
    EXPECT_EQ(form_.Everything(), before);
    EXPECT_FALSE(CanUndo(form_));

    dialogs().Answers = {true};
    ASSERT_NO_FATAL_FAILURE(form_.PasteAt(Matrix(), c.col, c.row, c.text));
    EXPECT_EQ(dialogs().Take(), Events{GrowQuestion(c.grown_m, c.grown_n)});
    // The ordinary count change: selectors, sizes and headers.
    EXPECT_EQ(N(), c.grown_n);
    EXPECT_EQ(M(), c.grown_m);
    EXPECT_EQ(form_.Criteria->Text(), IntToStr(c.grown_n));
    EXPECT_EQ(form_.Alternatives->Text(), IntToStr(c.grown_m));
    EXPECT_EQ(Matrix().ColCount(), c.grown_n + 1);
    EXPECT_EQ(Matrix().RowCount(), c.grown_m + 1);
    EXPECT_EQ(Matrix().Cell(c.grown_n, 0), "  C " + IntToStr(c.grown_n));
    EXPECT_EQ(Matrix().Cell(0, c.grown_m), "  A " + IntToStr(c.grown_m));
    EXPECT_EQ(CellBlock(Matrix(), c.col, c.row, c.col + block.ColCount() - 1,
                        c.row + block.RowCount() - 1)
                  .rows,
              block.rows);
    EXPECT_EQ(Matrix().Cell(1, 1), "9");

    ASSERT_TRUE(Undo(form_));
    EXPECT_EQ(N(), c.n);
    EXPECT_EQ(M(), c.m);
    EXPECT_EQ(form_.Criteria->ItemIndex(), c.n - 1);
    EXPECT_EQ(form_.Alternatives->ItemIndex(), c.m - 2);
    EXPECT_EQ(Matrix().ColCount(), c.n + 1);
    EXPECT_EQ(Matrix().RowCount(), c.m + 1);
    EXPECT_EQ(form_.Everything(), before);
  }
}

TEST_F(BlockPasteTest, ABlockThatCannotFitTenByTenIsRefusedWithAMessage) {
  std::string ten_rows;
  for (int i = 0; i < 10; ++i) ten_rows += "1\t2\n";
  struct Case {
    bool weights;
    int col, row;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {false, 1, 2, ten_rows,
       "The block of 10 × 2 values does not fit: pasted at A 2, C 1 it needs 11 alternatives "
       "× 2 criteria, and the matrix holds at most 10 × 10."},
      {false, 3, 2, "1\t2\t3\t4\t5\t6\t7\t8\t9\n1\t2\t3\t4\t5\t6\t7\t8\t9\n",
       "The block of 2 × 9 values does not fit: pasted at A 2, C 3 it needs 3 alternatives × "
       "11 criteria, and the matrix holds at most 10 × 10."},
      {true, 1, 1, "1\t2\t3\t4\t5\t6\t7\t8\t9\t0",
       "The block of 1 × 10 values does not fit: pasted at W 2 it needs 3 alternatives × 11 "
       "criteria, and the matrix holds at most 10 × 10."},
  };
  form_.Size(3, 3);
  Matrix().SetCell(1, 1, "5");
  Weights().SetCell(0, 1, "0.5");
  DropUndo(form_);
  const Rows before = form_.Everything();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    StringGrid& grid = c.weights ? Weights() : Matrix();
    ASSERT_NO_FATAL_FAILURE(form_.PasteAt(grid, c.col, c.row, c.text));
    EXPECT_EQ(dialogs().Take(), (Events{kBeep, PasteBox(c.message)}));
    EXPECT_EQ(N(), 3);
    EXPECT_EQ(M(), 3);
    EXPECT_EQ(form_.Everything(), before);
    EXPECT_FALSE(CanUndo(form_));
  }
}

TEST_F(BlockPasteTest, ARefusedValueIsNamedByItsCellAndNothingIsPasted) {
  const DialogEvent minus_in_matrix = DialogEvent::Box("Error 5", "Input must be positive");
  const DialogEvent minus_in_weights =
      DialogEvent::Box("Error 6", "Input Weights must be positive");
  struct Case {
    bool weights;
    int col, row;
    const char* text;
    Events events;
    const char* hint;
  };
  const Case cases[] = {
      {false,
       1,
       1,
       "1\t2\n3\t7,5\n",
       {kBeep},
       "\"7,5\" in A 2, C 2: use a point as the decimal separator"},
      {false,
       2,
       1,
       "1\t-4\n",
       {kBeep, minus_in_matrix},
       "\"-4\" in A 1, C 3: values must be positive"},
      {false,
       1,
       2,
       "1\t2\nabc\t3\n",
       {kBeep},
       "\"abc\" in A 3, C 1: only digits and a point can be entered"},
      {false,
       1,
       1,
       "1\t12\b3\n",
       {kBeep},
       "\"12\u24083\" in A 1, C 2: a pasted value cannot hold control characters"},
      // Refused before the counts are offered to grow: no question comes.
      {false,
       3,
       3,
       "1\t2\n3\tx\n",
       {kBeep},
       "\"x\" in A 4, C 4: only digits and a point can be entered"},
      {true,
       0,
       1,
       "0.5\t-0.5\r\n",
       {kBeep, minus_in_weights},
       "\"-0.5\" in W 2: values must be positive"},
      {true,
       1,
       1,
       "0.5\t1 000",
       {kBeep},
       "\"1 000\" in W 3: only digits and a point can be entered"},
      {true,
       1,
       1,
       "0.2\t0.3\t1e3",
       {kBeep},
       "\"1e3\" in W 4: only digits and a point can be entered"},
      // A comma before exactly three digits is a thousands separator.
      {false,
       1,
       1,
       "1,200\t3\n",
       {kBeep},
       "\"1,200\" in A 1, C 1: write 1200 or 1.2, without thousands separators"},
      {false,
       1,
       1,
       "4\t1,25\n",
       {kBeep},
       "\"1,25\" in A 1, C 2: use a point as the decimal separator"},
  };
  form_.Size(3, 3);
  Matrix().SetCell(1, 1, "5");
  Weights().SetCell(0, 1, "0.5");
  DropUndo(form_);
  const Rows before = form_.Everything();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HideHint();
    StringGrid& grid = c.weights ? Weights() : Matrix();
    ASSERT_NO_FATAL_FAILURE(form_.PasteAt(grid, c.col, c.row, c.text));
    EXPECT_EQ(dialogs().Take(), c.events);
    EXPECT_EQ(CurrentHintText(), c.hint);
    EXPECT_EQ(N(), 3);
    EXPECT_EQ(M(), 3);
    EXPECT_EQ(form_.Everything(), before);
    EXPECT_FALSE(CanUndo(form_));
  }
}

TEST_F(BlockPasteTest, AValueLongerThanACellIsRefusedBeforeAnyValueIsJudged) {
  form_.Size(3, 3);
  DropUndo(form_);
  const Rows before = form_.Everything();
  HideHint();
  // The "x" would be refused too, but no character is judged first.
  ASSERT_NO_FATAL_FAILURE(
      form_.PasteAt(Matrix(), 1, 1, "x\t" + std::string(kCellTextLimit + 1, '5') + "\n"));
  EXPECT_EQ(dialogs().Take(), Events{kBeep});
  EXPECT_EQ(CurrentHintText(),
            "The value for A 1, C 2 holds 32768 characters; a cell takes at most 32767");
  EXPECT_EQ(form_.Everything(), before);
  EXPECT_FALSE(CanUndo(form_));

  // A value that just fits lands.
  ASSERT_NO_FATAL_FAILURE(
      form_.PasteAt(Matrix(), 1, 1, "1\t" + std::string(kCellTextLimit, '5') + "\n"));
  EXPECT_EQ(dialogs().Take(), Events{});
  EXPECT_EQ(Matrix().Cell(2, 1).size(), static_cast<std::size_t>(kCellTextLimit));
}

TEST_F(BlockPasteTest, UserWeightsTakeOneRowAndGrowTheCriteriaForAWiderOne) {
  form_.Size(3, 3);
  DropUndo(form_);

  // A row that fits, as a spreadsheet copies it.
  ASSERT_NO_FATAL_FAILURE(form_.PasteAt(Weights(), 0, 1, "0.2\t0.3\t0.5\r\n"));
  EXPECT_EQ(dialogs().Take(), Events{});
  EXPECT_EQ(CellBlock(Weights(), 0, 1, 2, 1).rows, (Rows{{"0.2", "0.3", "0.5"}}));
  EXPECT_EQ(form_.worksheet->WeightSumLabel()->Caption(), "Sum 1 \u2192 rounds to 1");
  ASSERT_TRUE(Undo(form_));
  EXPECT_EQ(CellBlock(Weights(), 0, 1, 2, 1).rows, (Rows{{"", "", ""}}));

  // Two rows never fit the single row of weights, whatever their width.
  Weights().SetCell(0, 1, "0.5");
  const Rows before = form_.Everything();
  for (const char* two_rows : {"1\n2\n", "0.5\t0.5\n\n"}) {
    SCOPED_TRACE(two_rows);
    const TextBlock block = ParseBlock(two_rows);
    ASSERT_NO_FATAL_FAILURE(form_.PasteAt(Weights(), 0, 1, two_rows));
    EXPECT_EQ(dialogs().Take(),
              (Events{kBeep, PasteBox("The block of 2 × " + IntToStr(block.ColCount()) +
                                      " values does not fit: the weights are one row.")}));
    EXPECT_EQ(form_.Everything(), before);
  }

  // A row wider than the criteria asks to add criteria for the extra weights.
  dialogs().Answers = {true};
  ASSERT_NO_FATAL_FAILURE(form_.PasteAt(Weights(), 1, 1, "0.2\t0.3\t0.4\n"));
  EXPECT_EQ(dialogs().Take(), Events{GrowQuestion(3, 4)});
  EXPECT_EQ(N(), 4);
  EXPECT_EQ(M(), 3);
  EXPECT_EQ(Weights().ColCount(), 4);
  EXPECT_EQ(Matrix().ColCount(), 5);
  // The count change empties the weights row first, as choosing 4 would.
  EXPECT_EQ(CellBlock(Weights(), 0, 1, 3, 1).rows, (Rows{{"", "0.2", "0.3", "0.4"}}));
  ASSERT_TRUE(Undo(form_));
  EXPECT_EQ(N(), 3);
  EXPECT_EQ(Weights().ColCount(), 3);
  EXPECT_EQ(form_.Everything(), before);
}

}  // namespace
}  // namespace quorvel::testing
