// A drop-down list without free text.
//
//   ComboBox1 = new ComboBox(this, "ComboBox1");
//   ComboBox1->SetItems({"1", "2", "3"});
//   ComboBox1->SetAccessibleName("Number Of Criteria");
//   ComboBox1->OnChange = [this] { ComboBox1Change(); };
//   int n = ComboBox1->ItemIndex() + 1;
//
// OnChange runs on every selection by the user, also when the same item is
// chosen again; SetItemIndex never runs it. The mouse wheel never changes the
// selection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/control.h"

namespace quorvel {

class ComboBox : public Control {
 public:
  ComboBox(Form* form, const std::string& name);

  // Replaces the items; no item is selected afterwards.
  void SetItems(const std::vector<std::string>& items);
  std::vector<std::string> Items() const;
  int ItemCount() const;

  // -1 when nothing is selected. An index outside the items selects nothing.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The selected item's text, empty when nothing is selected.
  std::string Text() const;

  // What a screen reader says for each item where the visible text alone is
  // too terse ("+" said as "benefit (+)"); the items keep their text. Set
  // after SetItems, one per item.
  void SetSpokenItems(const std::vector<std::string>& spoken);

  // Items that many selectors show alike (the "+" and "-" above every
  // criterion of every screen): all selectors given the same items and spoken
  // texts read one list instead of keeping a copy each. Otherwise as SetItems
  // followed by SetSpokenItems; a later SetItems or SetSpokenItems gives the
  // selector a list of its own again.
  void ShareItems(const std::vector<std::string>& items,
                  const std::vector<std::string>& spoken = {});

  std::function<void()> OnChange;
};

}  // namespace quorvel
