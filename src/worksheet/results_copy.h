// "Copy results": the whole calculation of a method screen on the clipboard,
// as text and as HTML: the counts, the matrix with its headers, the
// directions, the weights and where they came from, every result grid, the
// best line and the ranking lines, with full values (a cell shows its text
// cut to the column; the copy never is). What is hidden on the screen is left
// out. After a failed Calculate the copy says that what the screen shows is
// from the calculation before.
//
//   InstallCopyResults(*this, *worksheet_, {{{"Similarity Ratio", StringGrid3}},
//                                           {Label4, Label9, Label7}});
//
// Every grid of the screen gets "Copy results" at the end of its context
// menu, and the form's Copy Results command (Ctrl+Shift+C) copies from
// anywhere on the screen.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "worksheet/matrix_worksheet.h"

namespace quorvel {

struct ResultsDescription {
  // Result grids in the order the screen shows them, each with its caption.
  std::vector<std::pair<std::string, StringGrid*>> grids;
  // The best line, the ranking heading and the ranking lines, in order.
  std::vector<Label*> lines;
};

// One piece of the copy, in reading order, so that another form of it (a
// report) shows the same words and digits without reading the screen again.
struct ResultsPart {
  enum class Kind { Line, Table };
  Kind kind = Kind::Line;
  // Made by the calculation, as opposed to the counts, matrix, directions
  // and weights the user typed.
  bool result = false;
  std::string text;  // the line, or the table's caption
  TextBlock block;   // a table's cells, headers included
  int fixed_rows = 0;
  int fixed_cols = 0;
};

struct ResultsText {
  std::string text;
  std::string html;
  std::vector<ResultsPart> parts;
  // What the screen shows is from the calculation before a failed one.
  bool from_previous = false;
};

ResultsText GatherResults(const Form& form, const MatrixWorksheet& worksheet,
                          const ResultsDescription& results);

inline constexpr const char* kCopyResultsCaption = "Copy results";

// The form's Copy Results command, Ctrl+Shift+C, for its Edit menu.
MenuItem* CopyResultsCommand(Form& form);

void InstallCopyResults(Form& form, const MatrixWorksheet& worksheet, ResultsDescription results);

// What "Copy results" would copy from form now; nothing for a form without
// InstallCopyResults.
std::optional<ResultsText> GatherShownResults(const Form& form);

}  // namespace quorvel
