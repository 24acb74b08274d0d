// The content of the Steps tab as data: headed tables with their formula,
// notes and charts, in reading order. The page turns it into text; tests
// read it to find a value by table, row and column.
#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "insight/calculation.h"

namespace quorvel {

struct StepsNote {
  QString text;
};

struct StepsTable {
  QString title;    // in plain words
  QString formula;  // one line
  // The column headings, the corner first; each row starts with its heading.
  QStringList header;
  std::vector<QStringList> rows;

  // The cell in the row headed row_heading and the column headed
  // column_heading; empty when there is none.
  QString Cell(const QString& row_heading, const QString& column_heading) const;
};

struct StepsBarChart {
  QString title;
  QString category_axis;  // "Criterion", "Alternative"
  QString value_axis;     // "Weight", "Score"
  QStringList labels;
  std::vector<double> values;
  int best = -1;  // index into values of the bar marked best, or -1
  // Indexes of the bars whose shown values tie with the best one: marked
  // best as well, since the reader cannot tell them apart.
  std::vector<int> tied_best = {};
};

struct StepsOutrankingGraph {
  QString title;
  int m = 0;
  std::vector<AlternativePair> pairs;
};

// Each alternative's place under each of several methods: one line per
// alternative from method to method, place 1 at the top.
struct StepsRankChart {
  QString title;
  QStringList methods;
  int marked = -1;     // the column of the method the screen calculated
  QStringList labels;  // the alternatives
  // [alternative][method]: the place, 0 where the method has no ranking.
  std::vector<std::vector<int>> places;
};

// Several series of values over the same categories, as groups of bars.
struct StepsGroupedBarChart {
  QString title;
  QString category_axis;
  QString value_axis;
  QStringList categories;
  QStringList series;
  // [series][category]; a series without values (it could not be formed) is
  // named in the legend but draws no bars.
  std::vector<std::vector<double>> values;
};

using StepsItem = std::variant<StepsNote, StepsTable, StepsBarChart, StepsOutrankingGraph,
                               StepsRankChart, StepsGroupedBarChart>;

struct StepsDocument {
  QString title;
  std::vector<StepsItem> items;

  const StepsTable* FindTable(const QString& title) const;
  bool HasNote(const QString& text) const;
};

// Every intermediate value of calculation, each number at full precision by
// FloatToStr of the value the method stored.
StepsDocument DescribeSteps(const Calculation& calculation);

}  // namespace quorvel
