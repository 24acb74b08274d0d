#include "worksheet/key_filter.h"

namespace quorvel {

void FilterKey(char32_t& key, const Message& on_minus) {
  constexpr char32_t kBackspace = 8;
  if ((key >= U'0' && key <= U'9') || key == kBackspace || key == U'.') return;
  App().Beep();
  if (key == U'-') App().MessageBox(on_minus.text, on_minus.caption);
  key = 0;
}

std::string RefusalReason(char32_t key) {
  if (key == U',') return "use a point as the decimal separator";
  if (key == U'-') return "values must be positive";
  if (key < 0x20 || key == 0x7f) return "a pasted value cannot hold control characters";
  return "only digits and a point can be entered";
}

}  // namespace quorvel
