// Undo rests on ControlsSnapshot putting every kind of control back exactly
// as it was, whatever happened to it in between.
#include "worksheet/snapshot.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/numbers/format.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Texts = std::vector<std::string>;

// The highest column and row a snapshot keeps.
constexpr int kLast = 10;

// Builds a form holding a label, a check box, a combo box, a grid and a button in a known state,
// then runs ControlsSnapshot against it. Three of the five tests read the form into a Look with
// Now(), take a snapshot, change controls, restore and compare a second Look with the first; the
// other two check single controls directly. The form also counts the handlers that run, so two
// tests can require that neither the changes nor Restore() set one off.
class SnapshotForm : public Form {
 public:
  SnapshotForm() : Form("SnapshotForm") {
    SetClientSize(500, 400);
    Caption = new Label(this, "Label1");
    Caption->SetBounds(10, 10, 0, 0);
    Caption->SetCaption("Best Alternative Is A2");
    Box = new CheckBox(this, "CheckBox1");
    Box->SetBounds(10, 40, 200, 20);
    Box->SetCaption("Calculate Adjusted Matrix");
    Box->SetChecked(true);
    Selector = new ComboBox(this, "ComboBox1");
    Selector->SetItems({"1", "2", "3", "4"});
    Selector->SetItemIndex(2);
    Selector->SetBounds(10, 70, 65, 22);
    Grid = new StringGrid(this, "StringGrid1");
    Grid->SetColCount(3);
    Grid->SetRowCount(4);
    Grid->SetBounds(10, 100, 3 * 42 + 1, 4 * 27);
    Grid->SetEditable(true);
    Calculate = new Button(this, "Button2");
    Calculate->SetCaption("Calculate");
    Calculate->SetBounds(300, 10, 75, 25);
    // Starting disabled and hidden means false states have to be restored too, and gives the
    // "shown" and "enabled" cases below something to change.
    Calculate->SetEnabled(false);
    Calculate->Hide();

    // Headers, values inside the grid, and texts left outside its size.
    for (int col = 0; col <= kLast; ++col) {
      for (int row = 0; row <= kLast; ++row) {
        // Cells whose col + row divides by 3 stay empty, so a restore has to bring back blanks as
        // well as texts: (1,1) holds "1,1", but (5,7), with a sum of 12, holds nothing.
        if ((col + row) % 3 != 0) Grid->SetCell(col, row, IntToStr(col) + "," + IntToStr(row));
      }
    }
    // These two replace the "1,0" and "0,1" written by the loop, so they have to come after it.
    Grid->SetCell(1, 0, "  C 1");
    Grid->SetCell(0, 1, "  A 1");

    // Attached last, so none of the setters above can run a handler and the count starts at 0.
    Caption->OnClick = [this] { ++handlers_run; };
    Box->OnClick = [this] { ++handlers_run; };
    Selector->OnChange = [this] { ++handlers_run; };
    Grid->OnKeyPress = [this](char32_t&) { ++handlers_run; };
    Calculate->OnClick = [this] { ++handlers_run; };
  }

  // The order matters: Now() fills its per-control vectors in it, and one test inserts a null at
  // index 2, between Box and Selector.
  std::vector<Control*> All() const { return {Caption, Box, Selector, Grid, Calculate}; }

  // Everything a snapshot promises to keep, as one comparable value.
  struct Look {
    // One entry per control in the order of All(), as in bounds, where each entry is left, top,
    // width, height.
    std::vector<bool> visible, enabled;
    std::vector<std::vector<int>> bounds;
    std::string caption;
    bool checked;
    int item_index;
    int cols, rows;
    std::vector<Texts> cells;
    // Compares member by member, so a field added to Look takes part at once, but Now() must fill
    // it as well.
    friend bool operator==(const Look&, const Look&) = default;
    // What differs at a glance when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Look& look) {
      out << "caption \"" << look.caption << "\", checked " << look.checked << ", item "
          << look.item_index << ", grid " << look.cols << " x " << look.rows << ", visible";
      for (bool visible : look.visible) out << ' ' << visible;
      out << ", enabled";
      for (bool enabled : look.enabled) out << ' ' << enabled;
      out << ", bounds";
      for (const auto& b : look.bounds)
        out << " (" << b[0] << ' ' << b[1] << ' ' << b[2] << ' ' << b[3] << ')';
      out << ", cells";
      for (std::size_t col = 0; col < look.cells.size(); ++col) {
        for (std::size_t row = 0; row < look.cells[col].size(); ++row) {
          if (!look.cells[col][row].empty())
            out << " [" << col << ',' << row << "]=" << look.cells[col][row];
        }
      }
      return out;
    }
  };
  Look Now() const {
    // The bool and int members have no initial value here, so each must be assigned before the
    // Look is compared or printed.
    Look look;
    for (const Control* control : All()) {
      look.visible.push_back(control->Visible());
      look.enabled.push_back(control->Enabled());
      look.bounds.push_back({control->Left(), control->Top(), control->Width(), control->Height()});
    }
    look.caption = Caption->Caption();
    look.checked = Box->Checked();
    look.item_index = Selector->ItemIndex();
    look.cols = Grid->ColCount();
    look.rows = Grid->RowCount();
    for (int col = 0; col <= kLast; ++col) {
      Texts column;
      // Reads up to kLast whatever size the grid has, so a text lost outside the 3 x 4 area also
      // makes two Looks differ.
      for (int row = 0; row <= kLast; ++row) column.push_back(Grid->Cell(col, row));
      look.cells.push_back(column);
    }
    return look;
  }

  // Touches everything Now() looks at.
  void ChangeEverything() {
    for (Control* control : All()) {
      // Flips each state instead of setting a fixed one, so Calculate becomes visible and enabled.
      control->SetVisible(!control->Visible());
      control->SetEnabled(!control->Enabled());
    }
    Caption->SetCaption("Best Alternative Is A10");
    Caption->SetLeft(40);
    Box->SetChecked(false);
    Box->SetBounds(20, 50, 120, 30);
    Selector->SetItemIndex(0);
    Selector->SetTop(90);
    // Columns grow from 3 to 6 while rows shrink from 4 to 2, so a restore has to undo a change in
    // each direction.
    Grid->SetColCount(6);
    Grid->SetRowCount(2);
    Grid->SetBounds(30, 130, 6 * 42 + 1, 2 * 27);
    Calculate->SetBounds(310, 20, 90, 30);
    for (int col = 0; col <= kLast; ++col) {
      for (int row = 0; row <= kLast; ++row) Grid->SetCell(col, row, "");
    }
    // Written after the blanking so that they survive it. With two rows left, (2,2) is now outside
    // the grid although it lies inside the original size, and (10,10) is outside both.
    Grid->SetCell(1, 0, "  W 1");
    Grid->SetCell(2, 2, "0.5");
    Grid->SetCell(kLast, kLast, "9");
  }

  Label* Caption;
  CheckBox* Box;
  ComboBox* Selector;
  StringGrid* Grid;
  Button* Calculate;
  int handlers_run = 0;
};

class SnapshotTest : public ToolkitTest {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts from the state the
  // constructor sets. As a member, the form is created after the ToolkitTest base and destroyed
  // before it.
  SnapshotForm form_;
};

TEST_F(SnapshotTest, RestorePutsBackEverythingItTook) {
  const SnapshotForm::Look before = form_.Now();
  const ControlsSnapshot snapshot = ControlsSnapshot::Take(form_.All());
  form_.ChangeEverything();
  // Without this check, a Restore() that did nothing would still pass if the changes had no
  // effect.
  ASSERT_NE(form_.Now(), before);

  snapshot.Restore();
  EXPECT_EQ(form_.Now(), before);
  EXPECT_EQ(form_.handlers_run, 0);
}

TEST_F(SnapshotTest, EachPartComesBackOnItsOwn) {
  const SnapshotForm::Look before = form_.Now();
  const ControlsSnapshot snapshot = ControlsSnapshot::Take(form_.All());
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // Each entry must alter something Now() reads, or the ASSERT_NE below stops the test. The last
  // kept cell is (10,9), for example, because its sum of 19 means it holds "10,9" and clearing it
  // is a real change.
  const Change changes[] = {
      {"caption", [&] { form_.Caption->SetCaption("Best Alternative Is A3"); }},
      {"check mark", [&] { form_.Box->SetChecked(false); }},
      {"selected item", [&] { form_.Selector->SetItemIndex(3); }},
      {"no item selected", [&] { form_.Selector->SetItemIndex(-1); }},
      {"header", [&] { form_.Grid->SetCell(1, 0, "  C 9"); }},
      {"row heading", [&] { form_.Grid->SetCell(0, 1, ""); }},
      {"cell inside", [&] { form_.Grid->SetCell(2, 2, "7"); }},
      {"cell outside the size", [&] { form_.Grid->SetCell(8, 9, "7"); }},
      {"last kept cell", [&] { form_.Grid->SetCell(kLast, kLast - 1, ""); }},
      {"grid grown", [&] { form_.Grid->SetColCount(11); }},
      {"grid shrunk", [&] { form_.Grid->SetRowCount(2); }},
      {"hidden", [&] { form_.Grid->Hide(); }},
      {"shown", [&] { form_.Calculate->Show(); }},
      {"enabled", [&] { form_.Calculate->SetEnabled(true); }},
      {"disabled", [&] { form_.Grid->SetEnabled(false); }},
      {"moved", [&] { form_.Selector->SetLeft(200); }},
      {"resized", [&] { form_.Calculate->SetWidth(120); }},
  };
  // One snapshot serves all the cases, and each case starts from what the previous Restore() left,
  // so the changes don't pile up.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    ASSERT_NE(form_.Now(), before);
    snapshot.Restore();
    EXPECT_EQ(form_.Now(), before);
  }
  EXPECT_EQ(form_.handlers_run, 0);
}

// A cell written outside the grid's size comes back into view when the grid
// grows, so the snapshot keeps those texts too.
TEST_F(SnapshotTest, TextsOutsideTheSizeReturnWhenTheGridGrowsAgain) {
  // The constructor left (5,7) empty, so "kept" can only come from here.
  form_.Grid->SetCell(5, 7, "kept");
  const ControlsSnapshot snapshot = ControlsSnapshot::Take(form_.All());
  form_.Grid->SetCell(5, 7, "");
  // (6,9) was empty too, with a sum of 15, so Restore() has to blank a text written after the
  // snapshot was taken.
  form_.Grid->SetCell(6, 9, "new");
  snapshot.Restore();
  EXPECT_EQ(form_.Grid->ColCount(), 3);
  EXPECT_EQ(form_.Grid->RowCount(), 4);
  // Has to follow the size checks above. Eleven columns and rows bring indexes 0 to 10 inside the
  // grid, which covers both cells.
  form_.Grid->SetColCount(11);
  form_.Grid->SetRowCount(11);
  EXPECT_EQ(form_.Grid->Cell(5, 7), "kept");
  EXPECT_EQ(form_.Grid->Cell(6, 9), "");
}

TEST_F(SnapshotTest, ASnapshotRestoresAsOftenAsAskedAndPassesOverMissingControls) {
  std::vector<Control*> controls = form_.All();
  // The null sits in the middle, so the controls on both sides of it still have to get their own
  // state back.
  controls.insert(controls.begin() + 2, nullptr);
  const SnapshotForm::Look before = form_.Now();
  const ControlsSnapshot snapshot = ControlsSnapshot::Take(controls);
  // The second round shows that restoring doesn't use the snapshot up.
  for (int round = 0; round < 2; ++round) {
    form_.ChangeEverything();
    snapshot.Restore();
    EXPECT_EQ(form_.Now(), before) << "round " << round;
  }
}

TEST_F(SnapshotTest, OnlyTheControlsTakenAreRestored) {
  const ControlsSnapshot snapshot = ControlsSnapshot::Take({form_.Box, form_.Grid});
  form_.Caption->SetCaption("changed");
  form_.Box->SetChecked(false);
  form_.Grid->SetCell(1, 1, "changed");
  snapshot.Restore();
  // Caption was not in the list given to Take(), so its new text has to survive.
  EXPECT_EQ(form_.Caption->Caption(), "changed");
  EXPECT_TRUE(form_.Box->Checked());
  EXPECT_EQ(form_.Grid->Cell(1, 1), "1,1");
}

}  // namespace
}  // namespace quorvel::testing
