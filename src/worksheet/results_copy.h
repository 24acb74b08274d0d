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

struct ResultsText {
  std::string text;
  std::string html;
};

ResultsText GatherResults(const Form& form, const MatrixWorksheet& worksheet,
                          const ResultsDescription& results);

inline constexpr const char* kCopyResultsCaption = "Copy results";

// The form's Copy Results command, Ctrl+Shift+C, for its Edit menu.
MenuItem* CopyResultsCommand(Form& form);

void InstallCopyResults(Form& form, const MatrixWorksheet& worksheet, ResultsDescription results);

}  // namespace quorvel
