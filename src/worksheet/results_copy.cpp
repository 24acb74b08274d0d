/*
 * Turns a method screen into one report held as plain text, as HTML and as a list of parts.
 * InstallCopyResults wraps GatherResults in a closure and gives it to the grids' menus, to the
 * form's command and to a component that GatherShownResults looks up later. The screen is read
 * anew on each call, so a copy shows the state of that moment. The closures hold plain pointers to
 * the form and the worksheet, which must both outlive them.
 */
#include "worksheet/results_copy.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "methods/labels.h"
#include "platform/numbers/format.h"
#include "worksheet/cells.h"

namespace quorvel {
namespace {

// A header as the screen shows it, with the name of the alternative ("A 2")
// or criterion ("C 3", its weight "W 3") it heads.
std::string LabelledHeader(const std::string& header, const MatrixWorksheet& worksheet) {
  // Index of the first trailing digit. "A 12" gives 2; a header of digits alone gives 0, since
  // npos + 1 wraps round; one without trailing digits gives its own size. The last two have no
  // letter or no number and are returned as they are.
  const std::size_t digits = header.find_last_not_of("0123456789") + 1;
  if (header.size() < 2 || digits == 0 || digits == header.size()) return header;
  // Between the letter and the number only the blanks and marks that place it.
  if (header.find_first_not_of(" `", 1) != digits) return header;
  const int number = std::stoi(header.substr(digits));
  // The range is checked before the worksheet is asked for a name, so "A 0" or a number past the
  // limit stays a plain header.
  if (header[0] == 'A' && number >= 1 && number <= kMaxAlternatives) {
    return Labelled(header, worksheet.AlternativeName(number));
  }
  if ((header[0] == 'C' || header[0] == 'W') && number >= 1 && number <= kMaxCriteria) {
    return Labelled(header, worksheet.CriterionName(number));
  }
  return header;
}

// Headers as the screen shows them, without the blanks that place them in
// the cell.
TextBlock ShownBlock(const StringGrid& grid, int last_col, int last_row,
                     const MatrixWorksheet& worksheet) {
  // The last column and row are inclusive indexes, not counts, which is why callers pass
  // ColCount() - 1 or, where column 0 holds headers, n itself.
  TextBlock block = CellBlock(grid, 0, 0, last_col, last_row);
  for (int r = 0; r < block.RowCount(); ++r) {
    for (int c = 0; c < block.ColCount(); ++c) {
      // A cell in a fixed row or column is a header; the others keep their text untouched, blanks
      // included.
      if (r < grid.FixedRows() || c < grid.FixedCols())
        block.rows[r][c] = LabelledHeader(Trimmed(block.rows[r][c]), worksheet);
    }
  }
  return block;
}

// Builds the three forms in step, so that they agree in order and wording. The title and the blank
// lines have no entry in the list of parts.
class Report {
 public:
  void Title(const std::string& title) {
    text_ += title + "\n";
    html_ += "<h2>" + EscapeHtml(title) + "</h2>\n";
  }
  void Line(const std::string& line, bool result = false) {
    text_ += line + "\n";
    html_ += "<p>" + EscapeHtml(line) + "</p>\n";
    parts_.push_back({ResultsPart::Kind::Line, result, line, {}, 0, 0});
  }
  // The cells come from block; grid only tells how many leading rows and columns are headers.
  void Table(const std::string& caption, const StringGrid& grid, const TextBlock& block,
             bool result = false) {
    text_ += "\n" + caption + "\n" + BlockToTsv(block);
    html_ += "<h3>" + EscapeHtml(caption) + "</h3>\n" +
             BlockToHtml(block, grid.FixedRows(), grid.FixedCols());
    parts_.push_back(
        {ResultsPart::Kind::Table, result, caption, block, grid.FixedRows(), grid.FixedCols()});
  }
  // Only the text needs this, as HTML paragraphs stand apart by themselves.
  void Blank() { text_ += "\n"; }
  ResultsText Done(bool from_previous) const {
    return {text_, "<div>\n" + html_ + "</div>\n", parts_, from_previous};
  }

 private:
  std::string text_;
  std::string html_;
  std::vector<ResultsPart> parts_;
};

// Keeps a screen's gathering with the screen, for GatherShownResults.
class ResultsGatherer : public Component {
 public:
  ResultsGatherer(Form* form, std::function<ResultsText()> gather)
      : Component(form, "ResultsGatherer"), gather_(std::move(gather)) {}
  ResultsText Gather() const { return gather_(); }

 private:
  std::function<ResultsText()> gather_;
};

}  // namespace

ResultsText GatherResults(const Form& form, const MatrixWorksheet& worksheet,
                          const ResultsDescription& results) {
  const WorksheetDescription& d = worksheet.Description();
  const int n = worksheet.CriterionCount();
  const int m = worksheet.AlternativeCount();
  Report report;
  report.Title(form.Caption());
  if (worksheet.ShowsPreviousResults()) {
    report.Line("The last Calculate failed: the results below are from the previous calculation.");
  }
  report.Line("Number Of Criteria: " + (n > 0 ? IntToStr(n) : std::string("not chosen")));
  report.Line("Number Of Alternatives: " + (m > 0 ? IntToStr(m) : std::string("not chosen")));
  // The matrix needs both counts, while the directions and weights below need only the criteria.
  if (n > 0 && m > 0) {
    report.Table("Decision matrix", *d.matrix, ShownBlock(*d.matrix, n, m, worksheet));
  }

  const WeightSourceControls& s = d.source;
  // A null weights grid leaves out the directions as well as the weights.
  if (s.weights != nullptr && n > 0) {
    // The directions are read from separate controls, so their table is built by hand: a header
    // row and a value row, each starting with a cell for the row header.
    TextBlock directions;
    directions.rows.resize(2);
    directions.rows[0].push_back("");
    directions.rows[1].push_back("Direction");
    for (int j = 1; j <= n; ++j) {
      directions.rows[0].push_back(Labelled("C " + IntToStr(j), worksheet.CriterionName(j)));
      directions.rows[1].push_back(s.directions[j]->Text());
    }
    // The matrix is passed for its header counts alone.
    report.Table("Directions", *d.matrix, directions);
    if (s.weights->Visible()) {
      const std::string source =
          s.upper_label->Visible()
              ? Trimmed(s.upper_label->Caption()) + " " + Trimmed(s.lower_label->Caption())
              : std::string();
      // This grid has no column of row headers: for n = 3 the weights are in columns 0 to 2 of row
      // 1, below their headers in row 0.
      report.Table(source.empty() ? "Weights" : "Weights (" + source + ")", *s.weights,
                   ShownBlock(*s.weights, n - 1, 1, worksheet));
    }
  }

  for (const auto& [caption, grid] : results.grids) {
    if (!grid->Visible()) continue;
    report.Table(caption, *grid,
                 ShownBlock(*grid, grid->ColCount() - 1, grid->RowCount() - 1, worksheet), true);
  }
  // The blank line is added only before the first line that is really shown, so a screen without
  // any leaves no gap at the end.
  bool first_line = true;
  for (const Label* line : results.lines) {
    const std::string text = Trimmed(line->Caption());
    if (!line->Visible() || text.empty()) continue;
    if (first_line) report.Blank();
    first_line = false;
    report.Line(text, true);
  }
  return report.Done(worksheet.ShowsPreviousResults());
}

// Call this once per form, as each call appends another item to the grids' menus.
void InstallCopyResults(Form& form, const MatrixWorksheet& worksheet, ResultsDescription results) {
  // The closure is copied into every menu item, the command and the gatherer; sharing the
  // description lets all the copies use a single one.
  auto shared = std::make_shared<ResultsDescription>(std::move(results));
  Form* screen = &form;
  const MatrixWorksheet* sheet = &worksheet;
  const auto gather = [screen, sheet, shared] { return GatherResults(*screen, *sheet, *shared); };
  const auto copy = [gather] {
    const ResultsText gathered = gather();
    PutOnClipboard(gathered.text, gathered.html);
  };
  new ResultsGatherer(&form, gather);

  const WorksheetDescription& d = worksheet.Description();
  // Any of these may be null or repeated. Sorting brings equal pointers together, which unique
  // needs to drop the repeats; otherwise a grid would get the menu item twice. A null that remains
  // is skipped in the loop.
  std::vector<StringGrid*> grids = {d.matrix, d.source.weights, d.user_weights};
  for (const auto& grid : shared->grids) grids.push_back(grid.second);
  // The weights grid is often named twice (the source's grid and the user's).
  std::sort(grids.begin(), grids.end());
  grids.erase(std::unique(grids.begin(), grids.end()), grids.end());
  for (StringGrid* grid : grids) {
    if (grid != nullptr) grid->MenuItems.push_back({kCopyResultsCaption, copy});
  }
  MenuItem* command = CopyResultsCommand(form);
  command->OnClick = copy;
  command->SetEnabled(true);
}

// Sets the keys but no action; InstallCopyResults adds the handler and enables the command.
MenuItem* CopyResultsCommand(Form& form) {
  MenuItem* command = FormCommand(form, "CopyResults", "Copy Results");
  command->SetKeys("Ctrl+Shift+C");
  return command;
}

std::optional<ResultsText> GatherShownResults(const Form& form) {
  for (const Component* component : form.Components()) {
    // The form's components are of many kinds, so the cast picks out the gatherer; the first one
    // found answers.
    if (const auto* gatherer = dynamic_cast<const ResultsGatherer*>(component)) {
      return gatherer->Gather();
    }
  }
  return std::nullopt;
}

}  // namespace quorvel
