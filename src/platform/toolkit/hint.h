// A short note shown next to a control for a few seconds: why a paste was
// refused, what a key filter expects, why Normalise could not rescale, which
// two alternatives ELECTRE cannot tell apart.
//
//   ShowHint(*StringGrid1, "\"7,5\" in A 2, C 3: use a point as the decimal separator");
//
// The hint never takes the focus and never waits for the user: typing goes on
// where it was. Only one hint is shown at a time; the next one replaces it,
// and it hides itself after kHintMilliseconds. Screen readers hear it as an
// alert, and its text is its accessible name.
#pragma once

#include <string>

class QWidget;

namespace quorvel {

class Control;

inline constexpr int kHintMilliseconds = 4000;

// Shows text beside near (to its right where the window has room, else below
// it). milliseconds: how long it stays; tests pass a short time.
void ShowHint(Control& near, const std::string& text, int milliseconds = kHintMilliseconds);
void ShowHint(QWidget* near, const std::string& text, int milliseconds = kHintMilliseconds);

// The text of the hint on screen now; empty when none is shown.
std::string CurrentHintText();
// The hint's widget while one is shown, else nullptr (for pictures and checks
// of where it sits).
QWidget* CurrentHintWidget();

void HideHint();

}  // namespace quorvel
