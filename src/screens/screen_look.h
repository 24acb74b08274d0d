// The look the four method screens share: how their selectors, grids,
// buttons and labels are made.
#pragma once

#include <string>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

inline const QColor kPurple(96, 32, 144);
inline const QColor kSilver(192, 192, 192);

// A label in front of a control ("Number Of Criteria").
Label* CaptionLabel(Form* form, const char* name, const char* caption, int left, int top);
// The same, ending a few pixels before the control at control_left.
Label* LabelBefore(Form* form, const char* name, const char* caption, int control_left, int top);
// A result caption: purple, bold, 13 pixels, hidden until a result shows it.
Label* ResultLabel(Form* form, const char* name, const char* caption, int left, int top);
// A result line on a silver band: bold, 13 pixels, hidden at first.
Label* LineLabel(Form* form, const char* name, const char* caption, int left, int top,
                 const QColor& colour);
// "Number Of Criteria" and "Number Of Alternatives" in front of the count
// selectors at selector_left (Tops 24 and 48): left-aligned with each other,
// the longer one ending 8 pixels before the selectors, alike on every screen.
void CountLabels(Form* form, Label*& criteria, Label*& alternatives, int selector_left);
// Items first..last; nothing chosen at first. Named by its label, which
// names it to a screen reader as well.
ComboBox* CountSelector(Form* form, const char* name, int left, int top, int first, int last,
                        Label* label);
// The decision-matrix grid before any count is chosen: disabled, 3 x 10 cells.
StringGrid* MatrixGrid(Form* form, const char* name, int left, int top);
// One header row and one data row, no fixed column, hidden at first.
StringGrid* WeightGrid(Form* form, const char* name, int left, int top, bool editable);
// A criterion's "+" / "-" selector above its matrix column (the first one at
// first_left, then every 41 pixels); "+" until the user says otherwise,
// hidden until the criterion exists. A reader hears "Criterion 3 direction",
// "benefit (+)" or "cost (-)".
ComboBox* DirectionSelector(Form* form, const char* name, int criterion, int first_left);
// One of the two weight-source choices.
RadioButton* SourceButton(Form* form, const char* name, const char* caption, int left, int top);
// Narrows the grid's font so that "0.0000" fits in a column.
void FitFourDecimals(StringGrid& grid);
Button* PlainButton(Form* form, const char* name, const char* caption, int left, int top,
                    int width);

}  // namespace quorvel
