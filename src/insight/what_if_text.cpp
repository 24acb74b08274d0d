/*
 * Turns the outcomes of the stability search and of the sliders into sentences, table cells and
 * headings. Each outcome is put beside the calculated one: TakeOverText and TakeOverTies describe
 * what lies past one end of an interval, and the Tried functions describe the result at the tried
 * weights. Faults are looked at before the best alternative or the ranking is read. The functions
 * keep no state, so the order of calls does not matter.
 */
#include "insight/what_if_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "methods/ties.h"
#include "platform/numbers/format.h"

namespace quorvel {
namespace {

bool Contains(const std::vector<AlternativePair>& pairs, const AlternativePair& pair) {
  return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

// ", as calculated" when the tried result is the calculated one, else the
// calculated one in brackets.
std::string AgainstCalculated(bool changed, const std::string& calculated) {
  return changed ? " (calculated: " + calculated + ")" : ", as calculated";
}

// The first and last place at which the two rankings differ.
std::pair<int, int> ChangedPlaces(const WeightOutcome& outcome, const WeightOutcome& calculated,
                                  int m) {
  // The loops close in from both ends and stop where they meet. A1, A2, A3, A4 against A1, A3, A2,
  // A4 gives places 2 and 3. Places in between count even if they agree: A1, A2, A3 against A3,
  // A2, A1 gives 1 to 3. Equal rankings would give m twice, so callers pass outcomes that differ.
  int first = 1;
  while (first < m && outcome.ranking[first] == calculated.ranking[first]) ++first;
  int last = m;
  while (last > first && outcome.ranking[last] == calculated.ranking[last]) --last;
  return {first, last};
}

}  // namespace

std::string AlternativeName(int i) {
  return "A" + std::to_string(i);
}

std::string CriterionName(int j) {
  return "C" + std::to_string(j);
}

std::string AlternativeList(const Ranking& ranking, int m, const Names& names) {
  std::string text;
  // Rankings are indexed by place from 1 and hold the number of the alternative on that place, so
  // ranking[1] is the first.
  for (int p = 1; p <= m; ++p) {
    if (p > 1) text += ", ";
    text += names.Alternative(ranking[p]);
  }
  return text;
}

std::string PairText(const AlternativePair& pair, const Names& names) {
  return names.Alternative(pair.k) + " > " + names.Alternative(pair.l);
}

std::string PairList(const std::vector<AlternativePair>& pairs, const Names& names) {
  if (pairs.empty()) return "none";
  std::string text;
  for (const AlternativePair& pair : pairs) {
    if (!text.empty()) text += ", ";
    text += PairText(pair, names);
  }
  return text;
}

std::string WeightText(double weight) {
  // A grid point reached by stepping is a few units in the last place off
  // its decimal; a weight typed with more decimals is farther off than that.
  constexpr double kUnits = 10000.0;
  const double units = weight * kUnits;
  const double nearest = std::nearbyint(units);
  // The tolerance is relative for weights above one grid unit and a fixed 1e-9 units below that,
  // so that it still works at 0. For 0.000400000000000023 the units are 4.00000000000023, within
  // 4e-9 of 4, and the text is 0.0004. For 0.33333 they are 3333.3, too far from 3333, and the
  // weight is written as it is.
  if (std::abs(units - nearest) <= 1e-9 * std::max(1.0, std::abs(nearest))) {
    return FloatToStr(nearest / kUnits);
  }
  return FloatToStr(weight);
}

std::string TakeOverText(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m, const Names& names) {
  if (!end.changes) return "none";
  const std::string at = " at " + WeightText(end.changed);
  const WeightOutcome& outcome = end.outcome;
  // The fault goes first because a faulted outcome has no best alternative, ranking or pairs to
  // describe.
  if (!outcome.fault.empty()) return outcome.fault + at;
  switch (kind) {
    case OutcomeKind::Best:
      return names.Alternative(outcome.best) + at;
    case OutcomeKind::Ranking: {
      // Only the places that differ, so that ten alternatives stay readable.
      const auto [first, last] = ChangedPlaces(outcome, calculated, m);
      std::string text = "places " + std::to_string(first) + "–" + std::to_string(last) + ": ";
      for (int p = first; p <= last; ++p) {
        text += (p > first ? ", " : "") + names.Alternative(outcome.ranking[p]);
      }
      return text + at;
    }
    case OutcomeKind::Pairs: {
      // Two passes give the difference in each direction. With A1 > A2 and A3 > A1 calculated, and
      // A1 > A2 and A2 > A3 past the end, the text is "gains A2 > A3; loses A3 > A1" and then the
      // weight.
      std::vector<AlternativePair> gained;
      std::vector<AlternativePair> lost;
      for (const AlternativePair& pair : outcome.pairs) {
        if (!Contains(calculated.pairs, pair)) gained.push_back(pair);
      }
      for (const AlternativePair& pair : calculated.pairs) {
        if (!Contains(outcome.pairs, pair)) lost.push_back(pair);
      }
      std::string text;
      if (!gained.empty()) text = "gains " + PairList(gained);
      // The semicolon is needed only when gained pairs already stand in the text.
      if (!lost.empty()) text += (text.empty() ? "loses " : "; loses ") + PairList(lost);
      return text + at;
    }
  }
  return at;
}

std::string TakeOverTies(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m) {
  const WeightOutcome& outcome = end.outcome;
  if (!end.changes || !outcome.fault.empty()) return "";
  const Ties ties = FindTies(outcome.score, outcome.ranking, m);
  // The pointers lead into ties, which therefore has to outlive this list. Outranking pairs add
  // nothing to it, so their text stays empty.
  std::vector<const TieGroup*> named;
  if (kind == OutcomeKind::Best) {
    if (const TieGroup* group = ties.GroupOf(outcome.best)) named.push_back(group);
  } else if (kind == OutcomeKind::Ranking) {
    const auto [first, last] = ChangedPlaces(outcome, calculated, m);
    for (int p = first; p <= last; ++p) {
      const TieGroup* group = ties.GroupOf(outcome.ranking[p]);
      // Comparing with the last group named is enough to name a group once, as tied alternatives
      // stand on neighbouring places. A group that starts or ends outside the changed places is
      // still named whole.
      if (group != nullptr && (named.empty() || named.back() != group)) named.push_back(group);
    }
  }
  std::string text;
  for (const TieGroup* group : named) text += "; " + TiedNames(*group) + " tie";
  return text;
}

std::string TiedBestNote(const WeightOutcome& calculated, int m) {
  const Ties ties = FindTies(calculated.score, calculated.ranking, m);
  const TieGroup* group = ties.GroupOf(calculated.best);
  // No group means that the best alternative shares its score with no other, and the note stays
  // empty so that the page can hide it.
  if (group == nullptr) return "";
  return TiedNames(*group) + " tie for best: the interval keeps " +
         AlternativeName(calculated.best) + " first by the screen's rule";
}

std::string WhatIfIntro() {
  return "How far can one weight move before the result changes? Each weight is tried from "
         "its current value in steps of 0.0001, down to 0 and up to the total of the weights, "
         "with the other weights rescaled in proportion, and the method's own calculation "
         "is run at every step. The tables give the lowest and highest weight that keep the "
         "calculated result and what replaces it just beyond (\"none\": the result holds to "
         "the end).";
}

std::string WhatIfTotalLine(double total) {
  return "Here the weights add up to " + WeightText(total) +
         "; each is tried from 0 to that total.";
}

StabilityTableText StabilityTableTextOf(OutcomeKind kind) {
  // The three tables share four headings and differ just in the two that say what happens beyond
  // the interval. The order here has to match the order in which the cells are filled.
  const auto columns = [](const std::string& below, const std::string& above) {
    return std::vector<std::string>{"Criterion", "Current weight", "Lowest weight",
                                    below,       "Highest weight", above};
  };
  switch (kind) {
    case OutcomeKind::Best:
      return {"Best alternative", "Weights that keep the best alternative",
              columns("Takes over below", "Takes over above")};
    case OutcomeKind::Ranking:
      return {"Full ranking", "Weights that keep the full ranking",
              columns("Ranking below", "Ranking above")};
    case OutcomeKind::Pairs:
      return {"Outranking pairs", "Weights that keep the outranking pairs",
              columns("Pairs change below", "Pairs change above")};
  }
  return {};
}

std::string TriedWeightText(double tried, double calculated) {
  // The comparison is exact, so a slider back at its calculated weight must yield the very same
  // double for the brackets to go.
  return WeightText(tried) +
         (tried != calculated ? "  (calculated " + WeightText(calculated) + ")" : "");
}

std::string TriedFaultLine(const WeightOutcome& tried) {
  return "At these weights: " + tried.fault;
}

std::string TriedBestLine(const WeightOutcome& tried, const WeightOutcome& calculated,
                          const Names& names) {
  const std::string text = "Best alternative now: ";
  if (!tried.fault.empty()) {
    // A fault counts as a change without asking SameOutcome. The calculated outcome is expected to
    // be free of faults, since its best alternative is named here.
    return text + "none" + AgainstCalculated(true, names.Alternative(calculated.best));
  }
  // The number of alternatives is passed as 0, so the comparison for Best must not come to depend
  // on it.
  const bool changed = !SameOutcome(OutcomeKind::Best, tried, calculated, 0);
  return text + names.Alternative(tried.best) +
         AgainstCalculated(changed, names.Alternative(calculated.best));
}

std::string TriedRankingLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m,
                             const Names& names) {
  const std::string text = "Ranking now: ";
  if (!tried.fault.empty()) {
    return text + "none" + AgainstCalculated(true, AlternativeList(calculated.ranking, m, names));
  }
  const bool changed = !SameOutcome(OutcomeKind::Ranking, tried, calculated, m);
  return text + AlternativeList(tried.ranking, m, names) +
         AgainstCalculated(changed, AlternativeList(calculated.ranking, m, names));
}

std::string TriedPairsLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m,
                           const Names& names) {
  // Unlike the two lines above, this one asks SameOutcome even after a fault. A fault and an empty
  // list of pairs both read "none" here; TriedFaultLine is what tells them apart.
  const bool changed = !SameOutcome(OutcomeKind::Pairs, tried, calculated, m);
  return "Outranking pairs now: " + (tried.fault.empty() ? PairList(tried.pairs, names) : "none") +
         AgainstCalculated(changed, PairList(calculated.pairs, names));
}

std::vector<std::string> TriedResultColumns(Method method) {
  const auto scores = [](const std::string& value, const std::string& capitalised) {
    return std::vector<std::string>{"Alternative", "Calculated " + value, capitalised + " now",
                                    "Calculated place", "Place now"};
  };
  switch (method) {
    // Entropy yields weights and no result per alternative, so there is nothing to put in columns.
    case Method::Entropy:
      return {};
    case Method::Saw:
      return scores("score", "Score");
    case Method::Topsis:
      return scores("ratio", "Ratio");
    case Method::Electre:
      // ELECTRE is compared pair by pair, so its table has no columns for places.
      return {"Pair", "Calculated", "Now"};
  }
  return {};
}

}  // namespace quorvel
