// What assistive technology sees of the toolkit's windows and controls.
//
// Windows are frames named by their caption. Their children are made up
// afresh on every question (the viewport, then each scroll bar while it is
// shown), and a question about a child that no longer exists gets no child:
// a screen reader may ask with a child count it read a moment earlier, while
// a count change made a scroll bar come or go.
//
// Grids are tables of their data cells. The fixed row and column are the
// tables' column and row headers, named by their visible text without the
// leading blanks and then their note, if any, so that a reader says "A 2,
// C 3, 0.5", or "A 2, Laptop B, C 3, price, 0.5". Every cell's value is
// its whole text, also where the cell shows it cut short.
//
// Selectors are named by their label, never by the chosen item; their value
// is the chosen item, or the spoken form the selector gives for it.
#pragma once

#include <Qt>

class QString;
class QWidget;

namespace quorvel::detail {

class GridView;

// The item data role under which a selector keeps an item's spoken form
// ("benefit (+)" for "+").
inline constexpr int kSpokenValueRole = Qt::UserRole + 40;

// Puts the toolkit's accessible interfaces in place; once a QApplication
// exists, before the first window. Calling it again changes nothing.
void InstallAccessibility();

// For a window or control that has just been built: makes sure that the
// interface a reader gets for it is the toolkit's.
void ClaimAccessible(QWidget* widget);

// Where a data cell is, as a reader says it: "A 2, C 3" (its row header,
// then its column header, each where the grid has one). Names the cell's
// editor, so that typing into a cell is announced with its place.
QString SpokenCellPlace(const GridView& view, int col, int row);

}  // namespace quorvel::detail
