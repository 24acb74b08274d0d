// A report of one method screen's analysis, to hand on: the problem as
// typed, the results as the screen shows them, and the Steps window's tabs.
// Building the content needs no window and no printer: the input is a plain
// value, and the content a list of blocks that the page layout (PDF, print)
// and the HTML writer both read.
//
//   ReportInput input{"laptops.qvl", Method::Topsis, problem, *GatherShownResults(screen),
//                     *steps.Last()};
//   ExportPdf(BuildReport(input), "laptops.pdf");
#pragma once

#include <QDateTime>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "insight/calculation.h"
#include "problem/problem.h"
#include "worksheet/results_copy.h"

namespace quorvel {

struct ReportSections {
  bool problem = true;
  bool results = true;
  bool steps = false;
  bool what_if = false;
  bool compare = true;

  bool operator==(const ReportSections&) const = default;
};

struct ReportInput {
  QString title;  // the problem's file name, or empty for the method's name
  Method method = Method::Saw;
  Problem problem;
  // What "Copy results" gathers from the screen; its result parts are the
  // report's Results, word for word.
  ResultsText results;
  // The screen's last successful calculation; none before the first.
  std::optional<Calculation> calculation;
  // The screen says its results are from the calculation before a failed one.
  bool from_previous = false;
  ReportSections sections;
  // Numbers of the Steps, What if and Compare tables in full rather than
  // to kReportDecimals decimals.
  bool full_precision = false;
  QDateTime created = QDateTime::currentDateTime();
};

inline constexpr int kReportDecimals = 6;

struct ReportHeading {
  QString text;
  int level = 1;  // 0 the report's title, 1 a section, 2 a part of one
};

struct ReportParagraph {
  QString text;
  bool emphasis = false;
};

struct ReportTable {
  QString title;
  QString formula;     // one line under the title; may be empty
  QStringList header;  // the column headings, the corner first; may be empty
  std::vector<QStringList> rows;
  // The first cell of each row heads it, and is repeated where the table
  // is split into blocks of columns.
  bool row_headings = true;
};

// A picture painted in its own coordinates, from (0, 0) to size, in pixels
// of the Steps window: a chart, painted straight onto the page.
struct ReportPicture {
  QString title;  // for the HTML's alt text
  QSizeF size;
  std::function<void(QPainter&)> paint;
};

using ReportBlock = std::variant<ReportHeading, ReportParagraph, ReportTable, ReportPicture>;

struct ReportDocument {
  QString title;
  std::vector<ReportBlock> blocks;
};

ReportDocument BuildReport(const ReportInput& input);

// The section headings, as the report and its dialog name them.
inline constexpr const char* kProblemSection = "Problem";
inline constexpr const char* kResultsSection = "Results";
inline constexpr const char* kStepsSection = "Steps";
inline constexpr const char* kWhatIfSection = "What if";
inline constexpr const char* kCompareSection = "Compare";

inline constexpr const char* kNothingCalculated = "Nothing has been calculated yet.";
inline constexpr const char* kFromPrevious = "These results are from the previous calculation";

}  // namespace quorvel
