// Alternatives that tie: the best line and the ranking line keep their
// order, and a line under the ranking names every tied group, typed and
// read as a user does.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// The four laptops: price and weight cost, battery and screen benefit.
const Texts kLaptopA1 = {"1200", "1.3", "10", "13.3"};
const Texts kLaptopA2 = {"900", "1.8", "8", "15.6"};
const Texts kLaptopA3 = {"1500", "1.1", "14", "14"};
const Texts kLaptopA4 = {"700", "2.2", "6", "17.3"};

struct TieCase {
  std::string name;
  ScreenId screen;
  Rows matrix;
  std::string senses;
  std::string best;     // the best line as it stands
  std::string ranking;  // the ranking line as it stands
  std::string ties;     // the tie line; empty: no line
  friend void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }
};

class TieLineTest : public ScreenTest, public ::testing::WithParamInterface<TieCase> {
 protected:
  static std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }
  static void CopyResults() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
  }
};

TEST_P(TieLineTest, NamesEveryTiedGroupUnderTheRankingThatKeepsItsOrder) {
  const TieCase& c = GetParam();
  const ScreenParts s = PartsOf(c.screen);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(
      Size(s, static_cast<int>(c.matrix.front().size()), static_cast<int>(c.matrix.size())));
  ASSERT_TRUE(Senses(s, c.senses));
  TypeCells(*s.matrix, 1, 1, c.matrix);
  Click(*s.calculate);
  ASSERT_EQ(Take(), Events{});

  EXPECT_EQ(s.best->Caption(), c.best);
  EXPECT_EQ(s.ranking->Caption(), c.ranking);
  const Label& tie = *s.worksheet->TieLine();
  ASSERT_EQ(tie.Visible(), !c.ties.empty());
  CopyResults();
  if (c.ties.empty()) {
    EXPECT_EQ(ClipboardText().find(" tie ("), std::string::npos);
    return;
  }
  EXPECT_EQ(tie.Caption(), c.ties);
  // Under the ranking, inside the window, and within the scroll range.
  EXPECT_GE(tie.Top(), s.ranking->Top() + s.ranking->Height());
  EXPECT_LE(tie.Left() + tie.Width(), s.form->ClientWidth());
  EXPECT_GE(s.form->VertScrollBar().Range(), tie.Top() + tie.Height());
  EXPECT_NE(ClipboardText().find("\n" + s.ranking->Caption() + "\n" + c.ties + "\n"),
            std::string::npos)
      << ClipboardText();
  // A narrower window wraps it anew.
  s.form->SetSize(s.form->Width() - 120, s.form->Height());
  EXPECT_LE(tie.Left() + tie.Width(), s.form->ClientWidth());
  EXPECT_GE(s.form->VertScrollBar().Range(), tie.Top() + tie.Height());

  // A failed Calculate marks the results below the tie line too.
  Retype(*s.matrix, 1, 1, "");
  Click(*s.calculate);
  Take();
  const Label& note = *s.worksheet->PreviousResultsNote();
  ASSERT_TRUE(note.Visible());
  EXPECT_GE(note.Top(), tie.Top() + tie.Height());

  // The line goes with the results, and comes back with them.
  Click(*s.clear);
  EXPECT_FALSE(tie.Visible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(tie.Visible());
  EXPECT_EQ(tie.Caption(), c.ties);
  Click(*s.user_source);
  EXPECT_FALSE(tie.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    screens, TieLineTest,
    ::testing::ValuesIn(std::vector<TieCase>{
        {"TopsisLaptopsA1EqualsA3",
         ScreenId::Topsis,
         {kLaptopA3, kLaptopA2, kLaptopA3, kLaptopA4},
         "--++",
         "Best Alternative Is A1",
         "A1 > A3 > A2 > A4",
         "A1 and A3 tie (0.6174)"},
        {"SawLaptopsA1EqualsA2",
         ScreenId::Saw,
         {kLaptopA1, kLaptopA1, kLaptopA3, kLaptopA4},
         "--++",
         "Best Alternative Is A3",
         "A3 > A2 > A1 > A4",
         "A1 and A2 tie (0.723353362340935)"},
        {"SawLaptopsWithoutTie",
         ScreenId::Saw,
         {kLaptopA1, kLaptopA2, kLaptopA3, kLaptopA4},
         "--++",
         "Best Alternative Is A3",
         "A3 > A1 > A2 > A4",
         ""},
        // Five groups, longer than the window is wide: the line wraps.
        {"SawTenInPairs",
         ScreenId::Saw,
         {{"1"}, {"1"}, {"2"}, {"2"}, {"3"}, {"3"}, {"4"}, {"4"}, {"5"}, {"5"}},
         "+",
         "Best Alternative Is A9",
         "A9 > A10 > A7 > A8 > A5 > A6 > A3 > A4 > A1 > A2",
         "A9 and A10 tie (1); A7 and A8 tie (0.8); A5 and A6 tie (0.6); A3 and A4 tie (0.4); "
         "A1 and A2 tie (0.2)"},
    }),
    [](const ::testing::TestParamInfo<TieCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel::testing
