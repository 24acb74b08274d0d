#include "platform/toolkit/undo.h"

#include <QPointer>
#include <algorithm>
#include <utility>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/menu.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel {
namespace {

// The action of the step's menu item; its type tells the item from the
// grid's other items.
struct UndoMenuAction {
  Form* form;
  void operator()() const { Undo(*form); }
};

bool IsUndoItem(const StringGrid::MenuItem& item) {
  return item.action.target<UndoMenuAction>() != nullptr;
}

}  // namespace

void RecordUndo(Form& form, const std::string& label, std::function<void()> restore) {
  form.UndoStep().Record(label, std::move(restore));
}

bool CanUndo(const Form& form) {
  return form.UndoStep().Has();
}

std::string UndoLabel(const Form& form) {
  return form.UndoStep().Label();
}

bool Undo(Form& form) {
  return form.UndoStep().Run();
}

void DropUndo(Form& form) {
  form.UndoStep().Drop();
}

MenuItem* UndoCommand(Form& form) {
  return form.UndoStep().Command();
}

namespace detail {

void FormUndo::Record(const std::string& label, std::function<void()> restore) {
  has_ = true;
  label_ = label;
  restore_ = std::move(restore);
  Changed();
}

bool FormUndo::Run() {
  if (!has_) return false;
  // Taken off the form before it runs: a restore may record a new step.
  const std::function<void()> restore = std::move(restore_);
  Drop();
  Fire(restore);
  return true;
}

void FormUndo::Drop() {
  if (!has_) return;
  has_ = false;
  label_.clear();
  restore_ = nullptr;
  Changed();
}

MenuItem* FormUndo::Command() {
  if (command_ == nullptr) {
    command_ = new MenuItem(&form_, "Undo", "Undo");
    command_->SetKeys(QKeySequence::Undo);
    command_->OnClick = [this] { Run(); };
    // Without a step Ctrl+Z is left to the focused control: in a cell
    // editor, the editor's own undo of its typing.
    command_->SetEnabled(has_);
  }
  return command_;
}

void FormUndo::Changed() {
  if (has_ || command_ != nullptr) {
    MenuItem* command = Command();
    command->SetCaption(has_ ? label_ : "Undo");
    command->SetEnabled(has_);
  }
  // After the handler, which may be the menu item's own action.
  App().AtHandlerEnd([window = QPointer<QWidget>(form_.widget()), this] {
    if (window) OfferInMenus();
  });
}

void FormUndo::OfferInMenus() {
  for (Component* component : form_.Components()) {
    auto* grid = dynamic_cast<StringGrid*>(component);
    if (grid == nullptr) continue;
    std::erase_if(grid->MenuItems, IsUndoItem);
    if (has_) grid->MenuItems.insert(grid->MenuItems.begin(), {label_, UndoMenuAction{&form_}});
  }
}

}  // namespace detail
}  // namespace quorvel
