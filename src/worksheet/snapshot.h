// What a set of controls shows, kept so that it can be put back exactly:
// visibility, enabled state, place and size, captions, check marks (also
// which radio button is chosen), the selected item, and every cell text of a
// grid (headers included).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class ControlsSnapshot {
 public:
  static ControlsSnapshot Take(const std::vector<Control*>& controls);
  // Puts every control back as it was taken. No event handler runs.
  void Restore() const;

 private:
  struct Kept {
    Control* control = nullptr;
    bool visible = false;
    bool enabled = false;
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool checked = false;
    int item_index = -1;
    int cols = 0, rows = 0;
    std::map<std::pair<int, int>, std::string> cells;
  };
  std::vector<Kept> kept_;
};

}  // namespace quorvel
