#include "worksheet/key_filter.h"

namespace quorvel {

void FilterKey(char32_t& key, const Message& on_minus) {
  constexpr char32_t kBackspace = 8;
  if ((key >= U'0' && key <= U'9') || key == kBackspace || key == U'.') return;
  App().Beep();
  if (key == U'-') App().MessageBox(on_minus.text, on_minus.caption);
  key = 0;
}

}  // namespace quorvel
