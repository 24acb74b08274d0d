#include "worksheet/key_filter.h"

namespace quorvel {

std::string RefusalHint(char32_t key) {
  std::string why;
  if (key == U',') {
    why = "use a point as the decimal separator";
  } else if (key == U'e' || key == U'E') {
    why = "numbers cannot be typed in exponent form";
  } else if (key == U'+') {
    why = "values are positive without a plus sign";
  } else if (key == U'\r') {
    why = "Tab or the arrow keys move to the next cell";
  } else if (key == U' ' || key == U'\t' || key == U'\u00a0') {
    why = "spaces are not accepted";
  } else if ((key >= U'a' && key <= U'z') || (key >= U'A' && key <= U'Z') || key > 0x7f) {
    why = "letters and other signs are not accepted";
  } else {
    why = "other characters are not accepted";
  }
  return "Only digits and a point: " + why;
}

void FilterKey(char32_t& key, const Message& on_minus, Control* grid) {
  constexpr char32_t kBackspace = 8;
  // Return moves on to the next cell (the grid does the move).
  if ((key >= U'0' && key <= U'9') || key == kBackspace || key == U'.' || key == U'\r') return;
  App().Beep();
  if (key == U'-') {
    App().MessageBox(on_minus.text, on_minus.caption);
  } else if (grid != nullptr) {
    ShowHint(*grid, RefusalHint(key));
  }
  key = 0;
}

std::string RefusalReason(char32_t key) {
  if (key == U',') return "use a point as the decimal separator";
  if (key == U'-') return "values must be positive";
  if (key < 0x20 || key == 0x7f) return "a pasted value cannot hold control characters";
  return "only digits and a point can be entered";
}

}  // namespace quorvel
