/*
 * Runs the ELECTRE code through tables of worked cases, first one stage at a time and then as a
 * whole. Small helpers turn the literals of a case into the matrices and vectors the library
 * takes, and turn 0/1 matrices back into lists of pairs for comparison. The stages follow one
 * another: norms, concordance and discordance, then the two thresholds and dominance matrices,
 * then the listed pairs. A zero gap or a floating point fault cuts that path short, and the later
 * tables pin down where it stops and what is left filled in. Library arrays are read from index 1,
 * while the vectors in a case start at 0.
 */
#include "methods/electre.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"

namespace quorvel {

// Declared in quorvel itself and not in the unnamed namespace below, because GoogleTest finds
// PrintTo by argument-dependent lookup, which does not look inside an unnamed namespace. With it,
// a failed list comparison prints pairs such as "A1 > A3".
void PrintTo(const AlternativePair& pair, std::ostream* os) {
  *os << "A" << pair.k << " > A" << pair.l;
}

namespace {

using inputs::FaultMessage;
using inputs::Numbered;
using inputs::Problem;
using inputs::Rows;
using inputs::Senses;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Pairs = std::vector<AlternativePair>;

// The cells (k, l), row by row, that hold 1.
Pairs Ones(const IntMatrix& matrix, int m) {
  // The result comes out sorted by k and then by l. ElementsAreArray compares in order, so the
  // expected lists in the tables must be written in row order too.
  Pairs ones;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (matrix[k][l] == 1) ones.push_back({k, l});
    }
  }
  return ones;
}

// The reverse of Ones, but without a bound m: a case may set cells on the diagonal or past m. The
// order of the cells and any repeats make no difference.
IntMatrix WithOnes(const Pairs& ones) {
  // The braces zero the whole matrix, so cells not named in the list hold 0 and not leftover
  // values.
  IntMatrix matrix{};
  for (const AlternativePair& cell : ones) matrix[cell.k][cell.l] = 1;
  return matrix;
}

// Borrows Problem to move a list of rows that starts at 0 into a matrix that starts at 1; the rest
// of the problem it builds is dropped.
Matrix Square(const Rows& rows) {
  return Problem(rows).x;
}

// For values that go through roots and divisions, such as 2/3, where the last bits depend on
// rounding. Results that are exact in binary, or plain sums of the given weights, are compared
// with EXPECT_EQ instead.
constexpr double kTolerance = 1e-12;

// --- First stage: concordance and discordance ---------------------------

struct ConcordanceCase {
  // The table fills these fields by position, so reordering them changes what each literal means.
  std::string name;
  Rows rows;
  std::string senses;
  std::vector<double> weights;
  Rows concordance;  // exact: sums of the weights as given
  Rows discordance;  // ratios of gaps, to kTolerance
  friend void PrintTo(const ConcordanceCase& row, std::ostream* os) { *os << row.name; }
};

class ConcordanceTable : public ::testing::TestWithParam<ConcordanceCase> {};

TEST_P(ConcordanceTable, GivesConcordanceAndDiscordance) {
  const ConcordanceCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const int m = problem.m;
  const int n = problem.n;
  const ConcordanceDiscordance result =
      ComputeConcordanceDiscordance(problem, Senses(row.senses), Numbered(row.weights));

  // Must hold before the matrices are read: after a zero gap the discordance is only partly
  // filled, and the comparisons below would report misleading differences.
  ASSERT_EQ(result.outcome, DiscordanceOutcome::Computed);
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      SCOPED_TRACE("pair (" + std::to_string(k) + "," + std::to_string(l) + ")");
      // The shift by one joins the two index bases: the value expected for pair (1,2) is
      // row.concordance[0][1]. The diagonal is checked as well and must be 0.
      EXPECT_EQ(result.concordance[k][l], row.concordance[k - 1][l - 1]);
      EXPECT_NEAR(result.discordance[k][l], row.discordance[k - 1][l - 1], kTolerance);
      for (int j = 1; j <= kMaxCriteria; ++j) {
        // The set entries are 0 or 1, so adding them tests two things at once: a sum of 0 means
        // the criterion was missed, and 2 means it was put in both sets.
        const int in_sets = result.concordance_set[k][l][j] + result.discordance_set[k][l][j];
        // Each criterion of a pair lies in exactly one set; nothing is
        // written on the diagonal or beyond n.
        EXPECT_EQ(in_sets, k != l && j <= n ? 1 : 0) << "criterion " << j;
      }
    }
  }
}

// In the first case both columns have the same norm, so it cancels. For (1,2) the weighted gaps
// are 2*0.6 = 1.2 and 2*0.4 = 0.8; only criterion 2 is discordant, giving 0.8/1.2 = 2/3. With
// criterion 2 a cost, (3,2) is discordant on both: gaps 1.2 and 1.6. Dividing by the largest gap
// would give 1, yet 0.75 is expected, because the lower 4 is the better cost and so only criterion
// 1 counts: 1.2/1.6.
INSTANTIATE_TEST_SUITE_P(
    methods, ConcordanceTable,
    ::testing::ValuesIn(std::vector<ConcordanceCase>{
        {"ThreeAlternativesBenefit",
         {{8, 6}, {6, 8}, {4, 4}},
         "++",
         {0.6, 0.4},
         {{0, 0.6, 1}, {0.4, 0, 1}, {0, 0, 0}},
         {{0, 2.0 / 3.0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"ThreeAlternativesSecondCost",
         {{8, 6}, {6, 8}, {4, 4}},
         "+-",
         {0.6, 0.4},
         {{0, 1, 0.6}, {0, 0, 0.6}, {0.4, 0.4, 0}},
         {{0, 0, 1.0 / 3.0}, {1, 0, 1}, {1, 0.75, 0}}},
        {"OneCriterion",
         {{3}, {5}, {4}},
         "+",
         {1},
         {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}},
         {{0, 1, 1}, {0, 0, 0}, {0, 1, 0}}},
        {"OneCostCriterion",
         {{3}, {5}, {4}},
         "-",
         {1},
         {{0, 1, 1}, {0, 0, 0}, {0, 1, 0}},
         {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}}},
        {"SenseBeyondNIgnored",
         {{3}, {5}, {4}},
         "+-",
         {1},
         {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}},
         {{0, 1, 1}, {0, 0, 0}, {0, 1, 0}}},
        // Criterion 2 ties everywhere: its weight joins every c and it never
        // decides a gap.
        {"CriterionTiedEverywhere",
         {{1, 5}, {2, 5}, {3, 5}},
         "++",
         {0.5, 0.5},
         {{0, 0.5, 0.5}, {1, 0, 0.5}, {1, 1, 0}},
         {{0, 1, 1}, {0, 0, 1}, {0, 0, 0}}},
        // A weight of 0 flattens its criterion: concordant both ways, adds 0.
        {"ZeroWeightCriterion", {{1, 9}, {2, 5}}, "++", {1, 0}, {{0, 0}, {1, 0}}, {{0, 1}, {0, 0}}},
    }));

struct NormCase {
  std::string name;
  Rows rows;
  // One entry per criterion, starting at 0, so norms[j - 1] belongs to norm[j].
  std::vector<double> norms;  // exact: square roots of exact sums
  friend void PrintTo(const NormCase& row, std::ostream* os) { *os << row.name; }
};

class ElectreNormTable : public ::testing::TestWithParam<NormCase> {};

TEST_P(ElectreNormTable, NormsAreRootsOfSumsOfSquares) {
  const NormCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  // Senses and weights are fixed at two criteria, so a new case needs exactly two columns. Neither
  // affects the norms, which come from the raw entries.
  const ConcordanceDiscordance result =
      ComputeConcordanceDiscordance(problem, Senses("++"), Numbered({0.5, 0.5}));
  for (int j = 1; j <= problem.n; ++j) EXPECT_EQ(result.norm[j], row.norms[j - 1]);
}

// For 116 the sums are 64 + 36 + 16 in column 1 and 36 + 64 + 16 in column 2. The second case
// gives 9 + 16 = 25 and 25 + 144 = 169, whose roots 5 and 13 are exact.
INSTANTIATE_TEST_SUITE_P(
    methods, ElectreNormTable,
    ::testing::ValuesIn(std::vector<NormCase>{
        {"SquareRootOf116", {{8, 6}, {6, 8}, {4, 4}}, {std::sqrt(116.0), std::sqrt(116.0)}},
        {"PythagoreanColumns", {{3, 5}, {4, 12}}, {5, 13}},
    }));

// --- Gap functions ------------------------------------------------------

struct GapCase {
  std::string name;
  Rows weighted;  // v of alternatives 1..m on criteria 1..n
  // The pair is ordered: the discordant criteria below are those of (k,l), not of (l,k).
  int k;
  int l;
  std::vector<int> discordant;  // criteria j with D(k,l,j) = 1
  // Largest absolute difference over criteria 1..n, so it can't be smaller than discordant_gap,
  // which looks at a subset of them.
  double criterion_gap;
  double discordant_gap;
  friend void PrintTo(const GapCase& row, std::ostream* os) { *os << row.name; }
};

class GapTable : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapTable, TakesTheLargestGapOverCriteriaOneToN) {
  const GapCase& row = GetParam();
  // Used for its counts m and n and for its matrix numbered from 1; the values are already
  // weighted and are not normalised here.
  const DecisionProblem shape = Problem(row.weighted);
  Matrix v = shape.x;
  PairSets discordance{};
  for (int j : row.discordant) discordance[row.k][row.l][j] = 1;
  // Entries outside criteria 1..n differ wildly and are marked discordant;
  // none of them may take part.
  for (int i = 1; i <= shape.m; ++i) {
    // Two different rows are at least 100 apart in these slots, while no real gap in the table
    // exceeds 1. One step too far at either end of the loop over criteria therefore changes the
    // answer visibly.
    v[i][0] = 100.0 * i;
    for (int j = shape.n + 1; j <= kMaxCriteria; ++j) v[i][j] = 100.0 * i;
  }
  // Without these marks MaxDiscordantGap would skip the slots for lack of a discordant entry, and
  // a wrong bound would go unnoticed.
  for (int j = shape.n + 1; j <= kMaxCriteria; ++j) discordance[row.k][row.l][j] = 1;
  discordance[row.k][row.l][0] = 1;

  EXPECT_EQ(MaxCriterionGap(v, shape.n, row.k, row.l), row.criterion_gap);
  // Swapping the alternatives must not change the result, since the gap is an absolute difference.
  // MaxDiscordantGap gets no such check because the set is marked for (k,l) alone.
  EXPECT_EQ(MaxCriterionGap(v, shape.n, row.l, row.k), row.criterion_gap);
  EXPECT_EQ(MaxDiscordantGap(v, discordance, shape.n, row.k, row.l), row.discordant_gap);
}

// In the first two cases the gaps between the rows are 0.25, 0.375 and 0. Seen as (1,2), criterion
// 2 is discordant and both results are 0.375; seen as (2,1), criterion 1 is, so the discordant gap
// drops to 0.25. With no discordant criterion the result is 0. The values are binary fractions, so
// exact comparison works.
INSTANTIATE_TEST_SUITE_P(
    methods, GapTable,
    ::testing::ValuesIn(std::vector<GapCase>{
        {"LargestOnDiscordantCriterion",
         {{0.5, 0.125, 0.75}, {0.25, 0.5, 0.75}},
         1,
         2,
         {2},
         0.375,
         0.375},
        {"LargestOnConcordantCriterion",
         {{0.5, 0.125, 0.75}, {0.25, 0.5, 0.75}},
         2,
         1,
         {1},
         0.375,
         0.25},
        {"FirstCriterionLargest", {{1, 0.5}, {0, 0.25}}, 2, 1, {1, 2}, 1, 1},
        {"NoDiscordantCriterion", {{0.5, 0.5}, {0.25, 0.25}}, 1, 2, {}, 0.25, 0},
        {"SingleCriterion", {{0.25}, {0.75}}, 1, 2, {1}, 0.5, 0.5},
        {"AllTied", {{0.5, 0.5}, {0.5, 0.5}}, 1, 2, {}, 0, 0},
        {"LaterAlternatives", {{0, 0}, {0.5, 0.25}, {0.25, 0.75}}, 2, 3, {2}, 0.5, 0.5},
    }));

// --- Zero gap -----------------------------------------------------------

struct ZeroGapCase {
  // Fields a case leaves out keep their empty defaults, and an empty pair list makes its loop
  // below check nothing.
  std::string name;
  Rows rows{};
  std::string senses{};
  std::vector<double> weights{};
  AlternativePair first{};
  // Only pairs with a positive d are useful here: a computed d can also be 0, which looks the same
  // as one that was not reached.
  Pairs discordance_computed{};  // pairs before the stop, whose d is positive
  Pairs discordance_skipped{};   // pairs after the stop, whose d would be positive
  friend void PrintTo(const ZeroGapCase& row, std::ostream* os) { *os << row.name; }
};

class ZeroGapTable : public ::testing::TestWithParam<ZeroGapCase> {};

TEST_P(ZeroGapTable, StopsAtTheFirstPairInRowOrder) {
  const ZeroGapCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const ElectreResult result = EvaluateElectre(problem, Senses(row.senses), Numbered(row.weights));

  // first_stage.zero_gap_pair means something only for this outcome, so the test ends here if it
  // differs.
  ASSERT_EQ(result.outcome(), DiscordanceOutcome::ZeroGap);
  EXPECT_EQ(result.first_stage.zero_gap_pair, row.first);
  for (const AlternativePair& pair : row.discordance_computed) {
    EXPECT_GT(result.first_stage.discordance[pair.k][pair.l], 0.0)
        << "d(" << pair.k << "," << pair.l << ")";
  }
  // These pairs have a discordant criterion and a nonzero gap, so a 0 shows that the sweep did not
  // go on past the stop.
  for (const AlternativePair& pair : row.discordance_skipped) {
    EXPECT_EQ(result.first_stage.discordance[pair.k][pair.l], 0.0)
        << "d(" << pair.k << "," << pair.l << ")";
  }
  // Dominance must not run on a half-filled discordance matrix; its result keeps the initial zeros
  // and no pair is listed.
  EXPECT_THAT(Ones(result.dominance.aggregate, problem.m), IsEmpty());
  EXPECT_EQ(result.dominance.concordance_threshold, 0.0);
  EXPECT_THAT(result.pairs, IsEmpty());
}

// In the first case the sweep visits (1,2), (1,3), (1,4), (2,1) and (2,3) before it meets the
// equal rows at (2,4). In the last case the very first pair stops it, so there is nothing to list
// as computed.
const std::vector<ZeroGapCase> kZeroGapCases = {
    // Rows 2 and 4 are equal: (2,4) comes before (4,2) and stops the
    // evaluation although every other pair differs.
    {.name = "EqualRowsAmongOthers",
     .rows = {{1, 2}, {3, 1}, {2, 2}, {3, 1}},
     .senses = "++",
     .weights = {0.5, 0.5},
     .first = {2, 4},
     .discordance_computed = {{1, 2}, {2, 1}, {2, 3}},
     .discordance_skipped = {{3, 4}, {4, 1}}},
    {.name = "OneCriterionEqualValues",
     .rows = {{3}, {5}, {3}},
     .senses = "+",
     .weights = {1},
     .first = {1, 3},
     .discordance_computed = {{1, 2}},
     .discordance_skipped = {{3, 2}}},
    // The only weighted criterion ties; the other weighs 0.
    {.name = "ZeroWeightLeavesATie",
     .rows = {{1, 9}, {1, 5}, {2, 5}},
     .senses = "++",
     .weights = {1, 0},
     .first = {1, 2},
     .discordance_skipped = {{1, 3}}},
    {.name = "AllAlike",
     .rows = {{4, 4}, {4, 4}},
     .senses = "+-",
     .weights = {0.5, 0.5},
     .first = {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(methods, ZeroGapTable, ::testing::ValuesIn(kZeroGapCases));

// --- Dominance and outranking -------------------------------------------

struct ElectreCase {
  std::string name;
  Rows rows{};
  std::string senses{};
  std::vector<double> weights{};
  // Mean of c over the m(m-1) pairs off the diagonal; the discordance threshold is the same mean
  // of d.
  double concordance_threshold = 0;
  double discordance_threshold = 0;
  Pairs concordance_dominance{};  // the ones of F
  Pairs discordance_dominance{};  // the ones of G
  // One list serves two checks, the matrix E and the listing made from it, so the two must agree.
  Pairs pairs{};                  // the ones of E, also the listed pairs
  friend void PrintTo(const ElectreCase& row, std::ostream* os) { *os << row.name; }
};

class ElectreTable : public ::testing::TestWithParam<ElectreCase> {};

TEST_P(ElectreTable, ListsTheOutrankingPairs) {
  const ElectreCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const ElectreResult result = EvaluateElectre(problem, Senses(row.senses), Numbered(row.weights));

  // After a zero gap the thresholds and matrices below would be zeros, so the comparisons are
  // worth making only for a completed evaluation.
  ASSERT_EQ(result.outcome(), DiscordanceOutcome::Computed);
  const Dominance& dominance = result.dominance;
  EXPECT_NEAR(dominance.concordance_threshold, row.concordance_threshold, kTolerance);
  EXPECT_NEAR(dominance.discordance_threshold, row.discordance_threshold, kTolerance);
  EXPECT_THAT(Ones(dominance.concordance_dominance, problem.m),
              ElementsAreArray(row.concordance_dominance));
  EXPECT_THAT(Ones(dominance.discordance_dominance, problem.m),
              ElementsAreArray(row.discordance_dominance));
  // A pair is expected here just when it appears in both lists above: c at or above its threshold
  // and d at or below its own.
  EXPECT_THAT(Ones(dominance.aggregate, problem.m), ElementsAreArray(row.pairs));
  EXPECT_THAT(result.pairs, ElementsAreArray(row.pairs));
}

// In the first case c sums to 0.6 + 1 + 0.4 + 1 = 3, so the threshold is 3/6. The sum of d is 2/3
// + 1 + 1 + 1 = 11/3, which over 6 gives 11/18, about 0.611. Pair (1,2) passes on c with 0.6 but
// fails on d with 0.667, which leaves (1,3) and (2,3).
const std::vector<ElectreCase> kElectreCases = {
    {.name = "ThreeAlternativesBenefit",
     .rows = {{8, 6}, {6, 8}, {4, 4}},
     .senses = "++",
     .weights = {0.6, 0.4},
     .concordance_threshold = 0.5,
     .discordance_threshold = 11.0 / 18.0,
     .concordance_dominance = {{1, 2}, {1, 3}, {2, 3}},
     .discordance_dominance = {{1, 3}, {2, 3}},
     .pairs = {{1, 3}, {2, 3}}},
    // Derived from c and d of the same matrix with criterion 2 a cost:
    // thresholds 3/6 and (0 + 1/3 + 1 + 1 + 1 + 0.75)/6.
    {.name = "ThreeAlternativesSecondCost",
     .rows = {{8, 6}, {6, 8}, {4, 4}},
     .senses = "+-",
     .weights = {0.6, 0.4},
     .concordance_threshold = 0.5,
     .discordance_threshold = (1.0 / 3.0 + 3.75) / 6.0,
     .concordance_dominance = {{1, 2}, {1, 3}, {2, 3}},
     .discordance_dominance = {{1, 2}, {1, 3}},
     .pairs = {{1, 2}, {1, 3}}},
    // c and d both equal their thresholds: each outranks the other.
    {.name = "MutualOutranking",
     .rows = {{1, 2}, {2, 1}},
     .senses = "++",
     .weights = {0.5, 0.5},
     .concordance_threshold = 0.5,
     .discordance_threshold = 1,
     .concordance_dominance = {{1, 2}, {2, 1}},
     .discordance_dominance = {{1, 2}, {2, 1}},
     .pairs = {{1, 2}, {2, 1}}},
};

INSTANTIATE_TEST_SUITE_P(methods, ElectreTable, ::testing::ValuesIn(kElectreCases));

// Input and expected output of ComputeDominance alone, with c and d given directly. The entries
// are binary fractions whose means come out exact, so the thresholds can be compared without a
// tolerance.
struct DominanceCase {
  std::string name;
  Rows concordance;  // m by m, diagonal 0
  Rows discordance;
  double concordance_threshold;  // exact
  double discordance_threshold;  // exact
  Pairs concordance_dominance;
  Pairs discordance_dominance;
  Pairs aggregate;
  friend void PrintTo(const DominanceCase& row, std::ostream* os) { *os << row.name; }
};

class DominanceTable : public ::testing::TestWithParam<DominanceCase> {};

TEST_P(DominanceTable, ComparesWithTheMeans) {
  const DominanceCase& row = GetParam();
  // Taken from the row count, so both matrices of a case must be square and of the same size.
  const int m = static_cast<int>(row.concordance.size());
  Matrix c = Square(row.concordance);
  Matrix d = Square(row.discordance);
  // Entries past m belong to no pair.
  for (int k = 1; k <= kMaxAlternatives; ++k) {
    for (int l = 1; l <= kMaxAlternatives; ++l) {
      // 7 is above any real entry in the table. Read by mistake, it would raise both means, and in
      // c it would also pass the concordance test and show up as an extra pair.
      if (k > m || l > m) c[k][l] = d[k][l] = 7;
    }
  }
  const Dominance result = ComputeDominance(m, c, d);
  EXPECT_EQ(result.concordance_threshold, row.concordance_threshold);
  EXPECT_EQ(result.discordance_threshold, row.discordance_threshold);
  // Scans to full capacity and not to m, so that a 1 written outside the m alternatives is caught.
  EXPECT_THAT(Ones(result.concordance_dominance, kMaxAlternatives),
              ElementsAreArray(row.concordance_dominance));
  EXPECT_THAT(Ones(result.discordance_dominance, kMaxAlternatives),
              ElementsAreArray(row.discordance_dominance));
  EXPECT_THAT(Ones(result.aggregate, kMaxAlternatives), ElementsAreArray(row.aggregate));
}

// In the first case both means are (0.25 + 0.75)/2 = 0.5. Pair (2,1) passes on c with 0.75 and
// (1,2) on d with 0.25, so no pair passes both. In the last case (3,2) has d = 0.5, equal to the
// threshold, and passes that test, but its c of 0 keeps it out of the aggregate.
INSTANTIATE_TEST_SUITE_P(methods, DominanceTable,
                         ::testing::ValuesIn(std::vector<DominanceCase>{
                             // With two alternatives each threshold is the mean of two values, so
                             // one pair passes each test.
                             {"TwoAlternativesUnequal",
                              {{0, 0.25}, {0.75, 0}},
                              {{0, 0.25}, {0.75, 0}},
                              0.5,
                              0.5,
                              {{2, 1}},
                              {{1, 2}},
                              {}},
                             {"TwoAlternativesEqualPass",
                              {{0, 0.5}, {0.5, 0}},
                              {{0, 1}, {1, 0}},
                              0.5,
                              1,
                              {{1, 2}, {2, 1}},
                              {{1, 2}, {2, 1}},
                              {{1, 2}, {2, 1}}},
                             // Thresholds 3/6 and 3/6.
                             {"ThreeAlternatives",
                              {{0, 0.75, 1}, {0.25, 0, 1}, {0, 0, 0}},
                              {{0, 0.5, 0}, {1, 0, 0}, {1, 0.5, 0}},
                              0.5,
                              0.5,
                              {{1, 2}, {1, 3}, {2, 3}},
                              {{1, 2}, {1, 3}, {2, 3}, {3, 2}},
                              {{1, 2}, {1, 3}, {2, 3}}},
                         }));

struct ListingCase {
  std::string name;
  int m;
  // May be written in any order; the expected pairs must be in row order.
  Pairs ones;  // cells of E set to 1, diagonal and past m included
  Pairs pairs;
  friend void PrintTo(const ListingCase& row, std::ostream* os) { *os << row.name; }
};

class OutrankingListTable : public ::testing::TestWithParam<ListingCase> {};

TEST_P(OutrankingListTable, ListsRowByRow) {
  const ListingCase& row = GetParam();
  EXPECT_THAT(ListOutrankingPairs(row.m, WithOnes(row.ones)), ElementsAreArray(row.pairs));
}

// In the first case m is 3, so (2,2) is dropped as diagonal and (4,1) and (1,4) as past m. The
// three cells left come back sorted by row although they were set in another order.
INSTANTIATE_TEST_SUITE_P(methods, OutrankingListTable,
                         ::testing::ValuesIn(std::vector<ListingCase>{
                             {"RowOrderSkippingDiagonalAndPastM",
                              3,
                              {{3, 2}, {1, 3}, {2, 2}, {2, 1}, {4, 1}, {1, 4}},
                              {{1, 3}, {2, 1}, {3, 2}}},
                             {"Nothing", 3, {}, {}},
                             {"EveryPair",
                              3,
                              {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}},
                              {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}},
                         }));

// Expected size and end of the list when nothing filters the pairs.
struct CapacityCase {
  std::string name;
  int m;
  std::size_t count;  // m(m-1)
  AlternativePair last;
  friend void PrintTo(const CapacityCase& row, std::ostream* os) { *os << row.name; }
};

class OutrankingCapacityTable : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(OutrankingCapacityTable, HoldsEveryOrderedPair) {
  const CapacityCase& row = GetParam();
  IntMatrix all{};
  // Fills the whole storage, including index 0, the diagonal and cells past m, so the count is
  // right only if the listing skips all of those.
  for (auto& cells : all) cells.fill(1);
  const Pairs pairs = ListOutrankingPairs(row.m, all);
  // Must stop the test on a mismatch, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(pairs.size(), row.count);
  EXPECT_EQ(pairs.front(), (AlternativePair{1, 2}));
  // The last row is m and its diagonal cell is skipped, so the list ends at (m, m-1).
  EXPECT_EQ(pairs.back(), row.last);
}

INSTANTIATE_TEST_SUITE_P(methods, OutrankingCapacityTable,
                         ::testing::ValuesIn(std::vector<CapacityCase>{
                             {"Two", 2, 2, {2, 1}},
                             {"Nine", 9, 72, {9, 8}},
                             {"Ten", 10, 90, {10, 9}},
                         }));

// --- Faults ---------------------------------------------------------------

struct ElectreFaultCase {
  std::string name;
  Rows rows;
  // An empty text means that no fault is expected.
  std::string message;
  friend void PrintTo(const ElectreFaultCase& row, std::ostream* os) { *os << row.name; }
};

class ElectreFaultTable : public ::testing::TestWithParam<ElectreFaultCase> {};

TEST_P(ElectreFaultTable, ReportsTheNormalisationFault) {
  const ElectreFaultCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  // The fault is compared by its text, so cases with different causes can be told apart. Senses
  // and weights are fixed at two criteria, which each case must match.
  EXPECT_EQ(FaultMessage([&] {
              EvaluateElectre(problem, Senses("++"), Numbered({0.5, 0.5}));
            }),
            row.message);
}

// A column of zeros has norm 0 and leads to 0/0, an invalid operation. 1e200 squared is beyond the
// largest double. 1e-200 squared underflows to 0, so the norm is 0 while the entry is not, and the
// division reports a zero divisor instead. A single zero entry does no harm, as the norm stays
// positive.
INSTANTIATE_TEST_SUITE_P(
    methods, ElectreFaultTable,
    ::testing::ValuesIn(std::vector<ElectreFaultCase>{
        {"ZeroEntryIsFine", {{0, 1}, {2, 2}}, ""},
        {"ColumnOfZeros", {{0, 1}, {0, 2}}, "Invalid floating point operation"},
        {"SquareOverflows", {{1, 1e200}, {1, 2}}, "Floating point overflow"},
        {"SquareUnderflows", {{1e-200, 1}, {0, 2}}, "Floating point division by zero"},
    }));

// Large weights: the faults of the first stage and of the means, each
// reported where the stages meet it although the work is done in one sweep.
struct ElectreWeightedFaultCase {
  std::string name;
  Rows rows;
  std::string senses;
  std::vector<double> weights;
  std::string message;
  friend void PrintTo(const ElectreWeightedFaultCase& row, std::ostream* os) { *os << row.name; }
};

class ElectreWeightedFaultTable : public ::testing::TestWithParam<ElectreWeightedFaultCase> {};

// A case can hold more than one cause of trouble; the expected text belongs to the one that comes
// first in the order of the stages.
TEST_P(ElectreWeightedFaultTable, ReportsTheFirstFaultMet) {
  const ElectreWeightedFaultCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  EXPECT_EQ(
      FaultMessage([&] { EvaluateElectre(problem, Senses(row.senses), Numbered(row.weights)); }),
      row.message);
}

// In the cost case column 2 has norm sqrt(6), so rows 2 and 3 are 3/2.449 * 1.7e308, about
// 2.08e308, apart, past the limit near 1.8e308. In ConcordanceSumOverflows criterion 1 favours
// (2,1), (3,1) and (3,2), and two terms of 1.7e308 are already too much. With 1e307 the three add
// up to about 3e307 and nothing overflows.
INSTANTIATE_TEST_SUITE_P(
    methods, ElectreWeightedFaultTable,
    ::testing::ValuesIn(std::vector<ElectreWeightedFaultCase>{
        // v = +-1.2e308 on criterion 1: their gap is beyond the largest double.
        {"GapOverflows", {{1, 1}, {-1, 2}}, "++", {1.7e308, 1}, "Floating point overflow"},
        {"GapOverflowsOnACostCriterion",
         {{1, 1}, {2, 2}, {3, -1}},
         "+-",
         {1, 1.7e308},
         "Floating point overflow"},
        // Equal rows give a zero gap at (1,2), but every concordance is summed
        // before any gap, and 1e308 + 1e308 overflows first.
        {"ConcordanceOverflowsBeforeAZeroGap",
         {{1, 1}, {1, 1}},
         "++",
         {1e308, 1e308},
         "Floating point overflow"},
        // Each concordance is finite; their sum for the threshold is not.
        {"ConcordanceSumOverflows",
         {{1, 1}, {2, 3}, {3, 2}},
         "++",
         {1.7e308, 1},
         "Floating point overflow"},
        {"LargeWeightsWithoutFault", {{1, 1}, {2, 3}, {3, 2}}, "++", {1e307, 1}, ""},
    }));

// A zero gap ends the discordance, so the later gap that would overflow is
// never taken; the concordance of every pair is still there.
TEST(ElectreZeroGap, StopsBeforeALaterGapOverflowsAndKeepsEveryConcordance) {
  // Rows 1 and 2 are equal and stop the sweep at (1,2). Column 1 has norm sqrt(3), so rows 1 and 3
  // are about 1.96e308 apart there, which would overflow if that gap were taken.
  const DecisionProblem problem = Problem({{1, 1}, {1, 1}, {-1, 2}});
  const ElectreResult result = EvaluateElectre(problem, Senses("++"), Numbered({1.7e308, 1}));

  ASSERT_EQ(result.outcome(), DiscordanceOutcome::ZeroGap);
  EXPECT_EQ(result.first_stage.zero_gap_pair, (AlternativePair{1, 2}));
  const ConcordanceDiscordance& first = result.first_stage;
  // Row 3 is worse on criterion 1 and better on criterion 2, so (3,1) collects just the weight 1
  // and (1,3) just 1.7e308. Both pairs come after the stop.
  EXPECT_EQ(first.concordance[3][1], 1.0);
  EXPECT_EQ(first.concordance[1][3], 1.7e308);
  EXPECT_EQ(first.concordance_set[3][1][1], 0);
  EXPECT_EQ(first.concordance_set[3][1][2], 1);
  // The sets are complete too, even for pairs whose discordance was not worked out.
  EXPECT_EQ(first.discordance_set[3][2][1], 1);
  EXPECT_EQ(first.discordance[1][3], 0.0);
}

}  // namespace
}  // namespace quorvel
