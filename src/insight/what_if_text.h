// The words of the "What if" tab, apart from its widgets: what the stability
// tables say beyond each end of an interval, and what the sliders' lines
// say about the result at the tried weights.
#pragma once

#include <string>
#include <vector>

#include "insight/calculation.h"
#include "methods/method.h"
#include "methods/stability.h"
#include "methods/types.h"

namespace quorvel {

// The charts' short labels.
std::string AlternativeName(int i);  // "A2"
std::string CriterionName(int j);    // "C3"
// The texts' labels: with names, "A2 (Laptop B), A1, A3".
std::string AlternativeList(const Ranking& ranking, int m,
                            const Names& names = {});                        // "A2, A1, A3"
std::string PairText(const AlternativePair& pair, const Names& names = {});  // "A1 > A2"
std::string PairList(const std::vector<AlternativePair>& pairs,
                     const Names& names = {});  // "A1 > A2, A3 > A1"; "none"

// A weight as the tables and sliders show it: a weight on the 0.0001 grid
// the walk steps along is written on it ("0.0004", not the
// "0.000400000000000023" that stepping leaves behind), any other in full.
std::string WeightText(double weight);

// What the outcome past one end of an interval is: the alternative that
// takes over, the places of the ranking that change ("places 2–3: A5, A4"),
// the pairs gained and lost, or the fault; "none" when the outcome holds to
// the end (0, or the total that WhatIfTotalLine names once for all rows).
std::string TakeOverText(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m, const Names& names = {});

// What a tie adds when the outcome past one end begins with one: for the
// best alternative the group the new best ties in, for the ranking the
// groups among the places that change ("; A1 and A3 tie"). Empty without.
std::string TakeOverTies(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m);

// Above the best-alternative table when the calculated best ties: "A1 and
// A3 tie for best: the interval keeps A1 first by the screen's rule".
// Empty without a tie for best.
std::string TiedBestNote(const WeightOutcome& calculated, int m);

// The page's opening paragraph, and the line above the tables that names
// the total the weights add up to.
std::string WhatIfIntro();
std::string WhatIfTotalLine(double total);

// The heading, table name and column headings of the stability table for
// one outcome kind.
struct StabilityTableText {
  std::string heading;          // "Best alternative"
  std::string accessible_name;  // "Weights that keep the best alternative"
  std::vector<std::string> columns;
};
StabilityTableText StabilityTableTextOf(OutcomeKind kind);

// A slider's value: "0.3", or "0.3  (calculated 0.25)" once it has moved.
std::string TriedWeightText(double tried, double calculated);

// The lines under the sliders: the result at the tried weights against the
// calculated one.
std::string TriedFaultLine(const WeightOutcome& tried);
std::string TriedBestLine(const WeightOutcome& tried, const WeightOutcome& calculated,
                          const Names& names = {});
std::string TriedRankingLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m,
                             const Names& names = {});
std::string TriedPairsLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m,
                           const Names& names = {});

// The column headings of the table of results at the tried weights: scores
// (SAW), similarity ratios (TOPSIS) or pairs (ELECTRE).
std::vector<std::string> TriedResultColumns(Method method);

}  // namespace quorvel
