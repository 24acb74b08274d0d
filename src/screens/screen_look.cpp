/*
 * Builds the labels, selectors, grids and buttons of the method screens, each from a form, a name
 * and a position, and returns them with no event handlers attached. The label makers are layered:
 * CaptionLabel sets the font and colour, and the others call it and then move, hide or recolour
 * the result, so a change there reaches all of them. Controls that must wait for a choice or a
 * result start hidden or disabled, and the caller has to show or enable them.
 */
#include "screens/screen_look.h"

#include <algorithm>

namespace quorvel {

// A cell shows its text between margins of three pixels; a weight or ratio of
// four decimals should fit in a 40-pixel column.
void FitFourDecimals(StringGrid& grid) {
  // The width is read once, at this call: a default column width of 40 leaves 34 pixels for the
  // text.
  grid.NarrowFontToFit("0.0000", grid.DefaultColWidth() - 6);
}

Label* CaptionLabel(Form* form, const char* name, const char* caption, int left, int top) {
  auto* label = new Label(form, name);
  label->SetCaption(caption);
  label->SetFontPixelSize(13);
  label->SetFontBold(true);
  label->SetFontColor(kPurple);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

Label* LabelBefore(Form* form, const char* name, const char* caption, int control_left, int top) {
  Label* label = CaptionLabel(form, name, caption, 0, top);
  // The width is known only once caption and font are set, so the label is made at 0 and then
  // moved. A label 120 pixels wide before a control at 200 lands at 72.
  label->SetLeft(control_left - 8 - label->Width());
  return label;
}

Label* ResultLabel(Form* form, const char* name, const char* caption, int left, int top) {
  Label* label = CaptionLabel(form, name, caption, left, top);
  label->Hide();
  return label;
}

Label* LineLabel(Form* form, const char* name, const char* caption, int left, int top,
                 const QColor& colour) {
  Label* label = ResultLabel(form, name, caption, left, top);
  // Replaces the purple that CaptionLabel set, so it has to come after ResultLabel.
  label->SetFontColor(colour);
  label->SetColor(kSilver);
  return label;
}

void CountLabels(Form* form, Label*& criteria, Label*& alternatives, int selector_left) {
  criteria = CaptionLabel(form, "Label1", "Number Of Criteria", 0, 27);
  alternatives = CaptionLabel(form, "Label2", "Number Of Alternatives", 0, 51);
  // The wider label decides the shared left edge: with widths 130 and 150 and selectors at 300,
  // both start at 142.
  const int left = selector_left - 8 - std::max(criteria->Width(), alternatives->Width());
  criteria->SetLeft(left);
  alternatives->SetLeft(left);
}

ComboBox* CountSelector(Form* form, const char* name, int left, int top, int first, int last,
                        Label* label) {
  auto* combo = new ComboBox(form, name);
  std::vector<std::string> items;
  // Both ends are included, so item index i stands for first + i; a first above last leaves the
  // list empty.
  for (int value = first; value <= last; ++value) items.push_back(std::to_string(value));
  combo->SetItems(items);
  combo->SetBounds(left, top, 65, 22);
  combo->SetAccessibleName(label->Caption());
  label->SetFocusControl(combo);
  const std::string range = " (" + std::to_string(first) + " to " + std::to_string(last) + ")";
  // The starting value alone tells the two selectors apart: a list from 1 is described as
  // criteria, any other as alternatives.
  combo->SetToolTip(first == 1 ? "Number of criteria: the columns of the matrix" + range
                               : "Number of alternatives: the rows of the matrix" + range);
  return combo;
}

StringGrid* MatrixGrid(Form* form, const char* name, int left, int top) {
  auto* grid = new StringGrid(form, name);
  grid->SetColCount(3);
  grid->SetRowCount(10);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetBounds(left, top, 128, 85);
  grid->SetEditable(true);
  grid->SetEnabled(false);
  grid->SetAccessibleName("Decision matrix");
  FitFourDecimals(*grid);
  return grid;
}

StringGrid* WeightGrid(Form* form, const char* name, int left, int top, bool editable) {
  auto* grid = new StringGrid(form, name);
  grid->SetColCount(2);
  grid->SetRowCount(2);
  grid->SetFixedRows(1);
  grid->SetFixedCols(0);
  grid->SetBounds(left, top, 90, 57);
  grid->SetEditable(editable);
  FitFourDecimals(*grid);
  grid->Hide();
  return grid;
}

ComboBox* DirectionSelector(Form* form, const char* name, int criterion, int first_left) {
  auto* combo = new ComboBox(form, name);
  // Ten on each of three screens, alike: one list for all of them.
  combo->ShareItems({"+", "-"}, {"benefit (+)", "cost (-)"});
  combo->SetItemIndex(0);
  // criterion counts from 1. Steps of 41 leave one pixel between selectors 40 wide: with
  // first_left 100, criterion 3 sits at 182.
  combo->SetBounds(first_left + 41 * (criterion - 1), 133, 40, 24);
  combo->SetAccessibleName("Criterion " + std::to_string(criterion) + " direction");
  combo->SetToolTip("+ benefit: larger is better\n- cost: smaller is better");
  combo->Hide();
  return combo;
}

RadioButton* SourceButton(Form* form, const char* name, const char* caption, int left, int top) {
  auto* radio = new RadioButton(form, name);
  radio->SetCaption(caption);
  radio->SetBounds(left, top, 320, 20);
  radio->SetFontPixelSize(13);
  radio->SetFontColor(kPurple);
  return radio;
}

Button* PlainButton(Form* form, const char* name, const char* caption, int left, int top,
                    int width) {
  auto* button = new Button(form, name);
  button->SetCaption(caption);
  button->SetBounds(left, top, width, 25);
  return button;
}

}  // namespace quorvel
