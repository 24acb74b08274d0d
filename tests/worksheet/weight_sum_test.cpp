// The live sum under a user-weights grid and "Normalise", on a weights grid of
// their own.
#include "worksheet/weight_sum.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/numbers/format.h"
#include "toolkit/toolkit_fixture.h"
#include "worksheet/cells.h"

namespace quorvel::testing {
namespace {

using Texts = std::vector<std::string>;

constexpr int kColumns = 10;

// A weights grid as the screens have it: a header row of "W j" and one row of
// values, column j-1 for criterion j.
class WeightsForm : public Form {
 public:
  WeightsForm() : Form("WeightsForm") {
    SetClientSize(500, 120);
    Weights = new StringGrid(this, "StringGrid2");
    Weights->SetFixedRows(1);
    Weights->SetFixedCols(0);
    Weights->SetRowCount(2);
    Weights->SetEditable(true);
  }

  // n columns holding typed; every column after them holds a text that is
  // not a number, which must never be read.
  void Type(const Texts& typed) {
    const int n = static_cast<int>(typed.size());
    Weights->SetColCount(std::max(n, 1));
    for (int col = 0; col < kColumns; ++col) {
      Weights->SetCell(col, 0, "  W " + IntToStr(col + 1));
      Weights->SetCell(col, 1, col < n ? typed[col] : "x");
    }
  }
  Texts Row(int row) const {
    Texts texts;
    for (int col = 0; col < kColumns; ++col) texts.push_back(Weights->Cell(col, row));
    return texts;
  }

  StringGrid* Weights;
};

class WeightSumTest : public ToolkitTest {
 protected:
  WeightsForm form_;
};

TEST_F(WeightSumTest, DescribesTheSumAsTheCheckWillJudgeIt) {
  struct Case {
    Texts typed;
    const char* text;
    bool passes;
  };
  const Case cases[] = {
      {{"0.2", "0.3", "0.5"}, "Sum 1 \u2192 rounds to 1", true},
      {{"0.33", "0.33", "0.33"}, "Sum 0.99 \u2192 rounds to 0.99: must round to 1", false},
      {{"0.333", "0.333", "0.333"}, "Sum 0.999 \u2192 rounds to 1", true},
      {{"0.996"}, "Sum 0.996 \u2192 rounds to 1", true},
      // Both are stored just below 0.995, so they round down.
      {{"0.995"}, "Sum 0.995 \u2192 rounds to 0.99: must round to 1", false},
      {{"0.5", "0.495"}, "Sum 0.995 \u2192 rounds to 0.99: must round to 1", false},
      {{"0.5", "0.505"}, "Sum 1.005 \u2192 rounds to 1", true},
      {{"0.5", "0.51"}, "Sum 1.01 \u2192 rounds to 1.01: must round to 1", false},
      {{"1.2", "0", "0"}, "Sum 1.2 \u2192 rounds to 1.2: must round to 1", false},
      {{".5", "0.5"}, "Sum 1 \u2192 rounds to 1", true},
      {{"1."}, "Sum 1 \u2192 rounds to 1", true},
      {{"0", "0"}, "Sum 0 \u2192 rounds to 0: must round to 1", false},
      {{"9999999999999", "1"}, "Sum far above 1: must round to 1", false},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.typed.size());
    SCOPED_TRACE(c.text);
    form_.Type(c.typed);
    const WeightSum sum = DescribeWeightSum(*form_.Weights, n);
    EXPECT_EQ(sum.text, c.text);
    EXPECT_EQ(sum.passes, c.passes);
    // The guide and Calculate's check never disagree.
    EXPECT_EQ(sum.passes, WeightSumIsOne(ReadUserWeights(*form_.Weights, n).sum));
  }
}

TEST_F(WeightSumTest, AnIncompleteRowNeverPasses) {
  struct Case {
    Texts typed;
    const char* text;
  };
  const Case cases[] = {
      {{"0.5", ""}, "Sum 0.5 so far: 1 weight still empty"},
      {{"", "", ""}, "Sum 0 so far: 3 weights still empty"},
      // Already 1, but a weight is missing.
      {{"1", "", ""}, "Sum 1 so far: 2 weights still empty"},
      {{"0.5", "1.2.3", "0.5"}, "Weight 2: '1.2.3' is not a number"},
      {{"0.5", ".", "0.5"}, "Weight 2: '.' is not a number"},
      {{"1e0"}, "Weight 1: '1e0' is not a number"},
      {{"0.5", "-0.5"}, "Weight 2: '-0.5' is not a number"},
      {{"0.5", " 0.5"}, "Weight 2: ' 0.5' is not a number"},
      // A text that is not a number is named even after an empty weight.
      {{"", "7,5"}, "Weight 2: '7,5' is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    form_.Type(c.typed);
    const WeightSum sum = DescribeWeightSum(*form_.Weights, static_cast<int>(c.typed.size()));
    EXPECT_EQ(sum.text, c.text);
    EXPECT_FALSE(sum.passes);
  }
}

// The units of 0.0001 a text of at most four decimals stands for.
std::optional<long long> Units(const std::string& text) {
  const double value = StrToFloat(text);
  const double units = value * 10000;
  if (std::abs(units - std::round(units)) > 1e-6) return std::nullopt;
  return std::llround(units);
}

TEST_F(WeightSumTest, NormaliseRescalesToFourDecimalsThatAddUpToExactlyOne) {
  const Texts cases[] = {
      {"1", "1", "1"},
      {"2", "1"},
      {"0.33", "0.33", "0.33"},
      {"5", "0", "15"},
      {"3"},
      {"1", "1", "1", "1", "1", "1", "0"},
      {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
      {"0.0001", "123456", "7.5"},
      {"2", "2", "2", "2", "2", "2", "1", "1", "1", "1"},
      {"1", "31", "0"},
  };
  for (const Texts& typed : cases) {
    const int n = static_cast<int>(typed.size());
    SCOPED_TRACE(n);
    form_.Type(typed);
    ASSERT_EQ(NormaliseWeights(*form_.Weights, n), std::nullopt);

    double typed_sum = 0;
    for (const std::string& text : typed) typed_sum += StrToFloat(text);
    long long total = 0;
    for (int j = 0; j < n; ++j) {
      const std::string text = form_.Weights->Cell(j, 1);
      const std::optional<long long> units = Units(text);
      ASSERT_TRUE(units.has_value()) << text << " has more than four decimals";
      EXPECT_GE(*units, 0) << text;
      total += *units;
      // Each share is its weight's part of the sum; only the last one takes
      // what the rounding of the others left over.
      const double share = StrToFloat(typed[j]) / typed_sum * 10000;
      EXPECT_LE(std::abs(static_cast<double>(*units) - share), j + 1 < n ? 1.0 : n)
          << "weight " << j + 1;
    }
    EXPECT_EQ(total, 10000);
    EXPECT_TRUE(DescribeWeightSum(*form_.Weights, n).passes);
    // Headers and the columns after the weights are left as they were.
    EXPECT_EQ(form_.Weights->Cell(0, 0), "  W 1");
    for (int col = n; col < kColumns; ++col) EXPECT_EQ(form_.Weights->Cell(col, 1), "x");
  }
}

TEST_F(WeightSumTest, NormaliseGivesTheLastWeightWhatTheOthersLeave) {
  struct Case {
    Texts typed;
    Texts rescaled;
  };
  const Case cases[] = {
      {{"1", "1", "1"}, {"0.3333", "0.3333", "0.3334"}},
      {{"2", "1"}, {"0.6667", "0.3333"}},
      // Six shares of 1/6 rounded up would pass 1: all are rounded down instead.
      {{"1", "1", "1", "1", "1", "1", "0"},
       {"0.1666", "0.1666", "0.1666", "0.1666", "0.1666", "0.1666", "0.0004"}},
      // 312.5 and 9687.5 units exactly: rounded half up they pass 1 by a single unit.
      {{"1", "31", "0"}, {"0.0312", "0.9687", "0.0001"}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.typed.size());
    SCOPED_TRACE(n);
    form_.Type(c.typed);
    ASSERT_EQ(NormaliseWeights(*form_.Weights, n), std::nullopt);
    const Texts row = form_.Row(1);
    EXPECT_EQ(Texts(row.begin(), row.begin() + n), c.rescaled);
  }
}

TEST_F(WeightSumTest, NormaliseThatCannotRescaleLeavesEveryCellAlone) {
  struct Case {
    Texts typed;
    int n;
    const char* why;
  };
  const Case cases[] = {
      {{"0.5", ""}, 2, "Fill in every weight first: weight 2 is empty"},
      {{"", "7,5"}, 2, "Fill in every weight first: weight 1 is empty"},
      {{"1", "1.2.3"}, 2, "Weight 2: '1.2.3' is not a number"},
      {{"0", "0", "0"}, 3, "The weights add up to 0: there is nothing to rescale"},
      {{"9999999999999", "1"}, 2, "The weights are too large to rescale"},
      {{"0.5", "0.5"}, 0, "Choose the number of criteria first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    form_.Type(c.typed);
    const Texts headers = form_.Row(0);
    const Texts values = form_.Row(1);
    EXPECT_EQ(NormaliseWeights(*form_.Weights, c.n), std::optional<std::string>(c.why));
    EXPECT_EQ(form_.Row(0), headers);
    EXPECT_EQ(form_.Row(1), values);
  }
}

}  // namespace
}  // namespace quorvel::testing
