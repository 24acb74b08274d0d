// The words of the "What if" tab, apart from its widgets: what the stability
// tables say beyond each end of an interval, and what the sliders' lines
// say about the result at the tried weights.
#pragma once

#include <string>
#include <vector>

#include "methods/method.h"
#include "methods/stability.h"
#include "methods/types.h"

namespace quorvel {

std::string AlternativeName(int i);                               // "A2"
std::string CriterionName(int j);                                 // "C3"
std::string AlternativeList(const Ranking& ranking, int m);       // "A2, A1, A3"
std::string PairText(const AlternativePair& pair);                // "A1 > A2"
std::string PairList(const std::vector<AlternativePair>& pairs);  // "A1 > A2, A3 > A1"; "none"

// What the outcome past one end of an interval is: the alternative that
// takes over, the places of the ranking that change ("places 2–3: A5, A4"),
// the pairs gained and lost, or the fault; "none within 0 … W" when the
// outcome holds to the end.
std::string TakeOverText(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m, double total);

// The page's opening paragraph for weights that add up to total.
std::string WhatIfIntro(double total);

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
std::string TriedBestLine(const WeightOutcome& tried, const WeightOutcome& calculated);
std::string TriedRankingLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m);
std::string TriedPairsLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m);

// The column headings of the table of results at the tried weights: scores
// (SAW), similarity ratios (TOPSIS) or pairs (ELECTRE).
std::vector<std::string> TriedResultColumns(Method method);

}  // namespace quorvel
