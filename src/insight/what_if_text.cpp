#include "insight/what_if_text.h"

#include <algorithm>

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

}  // namespace

std::string AlternativeName(int i) {
  return "A" + std::to_string(i);
}

std::string CriterionName(int j) {
  return "C" + std::to_string(j);
}

std::string AlternativeList(const Ranking& ranking, int m) {
  std::string text;
  for (int p = 1; p <= m; ++p) {
    if (p > 1) text += ", ";
    text += AlternativeName(ranking[p]);
  }
  return text;
}

std::string PairText(const AlternativePair& pair) {
  return AlternativeName(pair.k) + " > " + AlternativeName(pair.l);
}

std::string PairList(const std::vector<AlternativePair>& pairs) {
  if (pairs.empty()) return "none";
  std::string text;
  for (const AlternativePair& pair : pairs) {
    if (!text.empty()) text += ", ";
    text += PairText(pair);
  }
  return text;
}

std::string TakeOverText(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m, double total) {
  if (!end.changes) return "none within 0 … " + FloatToStr(total);
  const std::string at = " at " + FloatToStr(end.changed);
  const WeightOutcome& outcome = end.outcome;
  if (!outcome.fault.empty()) return outcome.fault + at;
  switch (kind) {
    case OutcomeKind::Best:
      return AlternativeName(outcome.best) + at;
    case OutcomeKind::Ranking: {
      // Only the places that differ, so that ten alternatives stay readable.
      int first = 1;
      while (first < m && outcome.ranking[first] == calculated.ranking[first]) ++first;
      int last = m;
      while (last > first && outcome.ranking[last] == calculated.ranking[last]) --last;
      std::string text = "places " + std::to_string(first) + "–" + std::to_string(last) + ": ";
      for (int p = first; p <= last; ++p) {
        text += (p > first ? ", " : "") + AlternativeName(outcome.ranking[p]);
      }
      return text + at;
    }
    case OutcomeKind::Pairs: {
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
      if (!lost.empty()) text += (text.empty() ? "loses " : "; loses ") + PairList(lost);
      return text + at;
    }
  }
  return at;
}

std::string WhatIfIntro(double total) {
  return "How far can one weight move before the result changes? Each weight is tried from "
         "its current value in steps of 0.0001, down to 0 and up to the total of the weights, " +
         FloatToStr(total) +
         ", with the other weights rescaled in proportion, and the method's own calculation "
         "is run at every step. The tables give the lowest and highest weight that keep the "
         "calculated result and what replaces it just beyond.";
}

StabilityTableText StabilityTableTextOf(OutcomeKind kind) {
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
  return FloatToStr(tried) +
         (tried != calculated ? "  (calculated " + FloatToStr(calculated) + ")" : "");
}

std::string TriedFaultLine(const WeightOutcome& tried) {
  return "At these weights: " + tried.fault;
}

std::string TriedBestLine(const WeightOutcome& tried, const WeightOutcome& calculated) {
  const std::string text = "Best alternative now: ";
  if (!tried.fault.empty()) {
    return text + "none" + AgainstCalculated(true, AlternativeName(calculated.best));
  }
  const bool changed = !SameOutcome(OutcomeKind::Best, tried, calculated, 0);
  return text + AlternativeName(tried.best) +
         AgainstCalculated(changed, AlternativeName(calculated.best));
}

std::string TriedRankingLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m) {
  const std::string text = "Ranking now: ";
  if (!tried.fault.empty()) {
    return text + "none" + AgainstCalculated(true, AlternativeList(calculated.ranking, m));
  }
  const bool changed = !SameOutcome(OutcomeKind::Ranking, tried, calculated, m);
  return text + AlternativeList(tried.ranking, m) +
         AgainstCalculated(changed, AlternativeList(calculated.ranking, m));
}

std::string TriedPairsLine(const WeightOutcome& tried, const WeightOutcome& calculated, int m) {
  const bool changed = !SameOutcome(OutcomeKind::Pairs, tried, calculated, m);
  return "Outranking pairs now: " + (tried.fault.empty() ? PairList(tried.pairs) : "none") +
         AgainstCalculated(changed, PairList(calculated.pairs));
}

std::vector<std::string> TriedResultColumns(Method method) {
  const auto scores = [](const std::string& value, const std::string& capitalised) {
    return std::vector<std::string>{"Alternative", "Calculated " + value, capitalised + " now",
                                    "Calculated place", "Place now"};
  };
  switch (method) {
    case Method::Entropy:
      return {};
    case Method::Saw:
      return scores("score", "Score");
    case Method::Topsis:
      return scores("ratio", "Ratio");
    case Method::Electre:
      return {"Pair", "Calculated", "Now"};
  }
  return {};
}

}  // namespace quorvel
