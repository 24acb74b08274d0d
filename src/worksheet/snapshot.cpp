/*
 * Copies what each control shows into plain values and writes them back on request. Take and
 * Restore test for the same control types, so a field is written only to a kind of control it was
 * read from. The snapshot holds plain pointers and owns no control: all of them must still exist
 * when Restore runs.
 */
#include "worksheet/snapshot.h"

#include <algorithm>

#include "methods/types.h"

namespace quorvel {
namespace {

// Every grid of the method screens is at most the largest problem and its
// headers; texts written outside its current size come back when it grows,
// so they are kept too.
constexpr int kLastCell = std::max(kMaxAlternatives, kMaxCriteria);

}  // namespace

ControlsSnapshot ControlsSnapshot::Take(const std::vector<Control*>& controls) {
  ControlsSnapshot snapshot;
  for (Control* control : controls) {
    // Null entries are dropped here, so Restore can use each pointer unchecked.
    if (control == nullptr) continue;
    Kept k;
    k.control = control;
    k.visible = control->Visible();
    k.enabled = control->Enabled();
    k.left = control->Left();
    k.top = control->Top();
    k.width = control->Width();
    k.height = control->Height();
    if (const auto* label = dynamic_cast<const Label*>(control)) k.caption = label->Caption();
    if (const auto* box = dynamic_cast<const CheckBox*>(control)) k.checked = box->Checked();
    if (const auto* radio = dynamic_cast<const RadioButton*>(control)) {
      k.checked = radio->Checked();
    }
    if (const auto* combo = dynamic_cast<const ComboBox*>(control))
      k.item_index = combo->ItemIndex();
    if (const auto* grid = dynamic_cast<const StringGrid*>(control)) {
      k.cols = grid->ColCount();
      k.rows = grid->RowCount();
      for (int col = 0; col <= kLastCell; ++col) {
        // Empty cells are kept too, so that Restore clears a text written after the snapshot.
        for (int row = 0; row <= kLastCell; ++row) k.cells[{col, row}] = grid->Cell(col, row);
      }
    }
    snapshot.kept_.push_back(std::move(k));
  }
  return snapshot;
}

void ControlsSnapshot::Restore() const {
  for (const Kept& k : kept_) {
    Control* control = k.control;
    if (auto* grid = dynamic_cast<StringGrid*>(control)) {
      // The size is put back before the texts, which also cover cells beyond it.
      grid->SetColCount(k.cols);
      grid->SetRowCount(k.rows);
      for (const auto& [cell, text] : k.cells) grid->SetCell(cell.first, cell.second, text);
    }
    if (auto* label = dynamic_cast<Label*>(control)) label->SetCaption(k.caption);
    if (auto* box = dynamic_cast<CheckBox*>(control)) box->SetChecked(k.checked);
    // The choice that was checked unchecks its group's other choices.
    if (auto* radio = dynamic_cast<RadioButton*>(control); radio != nullptr && k.checked) {
      radio->SetChecked(true);
    }
    if (auto* combo = dynamic_cast<ComboBox*>(control)) combo->SetItemIndex(k.item_index);
    // Bounds follow the contents, so the kept place and size have the last word over anything the
    // steps above changed.
    control->SetBounds(k.left, k.top, k.width, k.height);
    control->SetEnabled(k.enabled);
    control->SetVisible(k.visible);
  }
}

}  // namespace quorvel
