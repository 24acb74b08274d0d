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

void OfferInMenus(Form& form) {
  const detail::FormUndo& step = form.UndoStep();
  for (Component* component : form.Components()) {
    auto* grid = dynamic_cast<StringGrid*>(component);
    if (grid == nullptr) continue;
    std::erase_if(grid->MenuItems, IsUndoItem);
    if (step.has)
      grid->MenuItems.insert(grid->MenuItems.begin(), {step.label, UndoMenuAction{&form}});
  }
}

void Changed(Form& form) {
  const detail::FormUndo& step = form.UndoStep();
  if (step.has || step.command != nullptr) {
    MenuItem* command = UndoCommand(form);
    command->SetCaption(step.has ? step.label : "Undo");
    command->SetEnabled(step.has);
  }
  // After the handler, which may be the menu item's own action.
  App().AtHandlerEnd([window = QPointer<QWidget>(form.widget()), &form] {
    if (window) OfferInMenus(form);
  });
}

}  // namespace

void RecordUndo(Form& form, const std::string& label, std::function<void()> restore) {
  detail::FormUndo& step = form.UndoStep();
  step.has = true;
  step.label = label;
  step.restore = std::move(restore);
  Changed(form);
}

bool CanUndo(const Form& form) {
  return form.UndoStep().has;
}

std::string UndoLabel(const Form& form) {
  return form.UndoStep().label;
}

bool Undo(Form& form) {
  if (!CanUndo(form)) return false;
  // Taken off the form before it runs: a restore may record a new step.
  const std::function<void()> restore = std::move(form.UndoStep().restore);
  DropUndo(form);
  Fire(restore);
  return true;
}

void DropUndo(Form& form) {
  detail::FormUndo& step = form.UndoStep();
  if (!step.has) return;
  step.has = false;
  step.label.clear();
  step.restore = nullptr;
  Changed(form);
}

MenuItem* UndoCommand(Form& form) {
  detail::FormUndo& step = form.UndoStep();
  if (step.command == nullptr) {
    step.command = new MenuItem(&form, "Undo", "Undo");
    step.command->SetKeys(QKeySequence::Undo);
    step.command->OnClick = [&form] { Undo(form); };
    // Without a step Ctrl+Z is left to the focused control: in a cell
    // editor, the editor's own undo of its typing.
    step.command->SetEnabled(step.has);
  }
  return step.command;
}

}  // namespace quorvel
