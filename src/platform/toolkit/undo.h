// One step of undo per form: the last action that replaced what the user had
// typed (a block paste, Clear, a change of a count) leaves a way back, and
// Ctrl+Z anywhere on the form takes it once.
//
//   const std::vector<std::string> before = SnapshotOf(grid);
//   ... change the cells ...
//   RecordUndo(form, "Undo paste", [before, &grid] { Restore(grid, before); });
//
// Ctrl+Z runs the step inside the application's guard, then forgets it; a
// second Ctrl+Z finds nothing and does what it does without a step (inside a
// cell editor, the editor's own undo of its typing).
//
// When a step is dropped:
// - a new step replaces the old one (one level only);
// - running it, or DropUndo, forgets it;
// - a character typed into a grid of the form forgets it too, so that Ctrl+Z
//   after typing undoes the typing first and never throws away what was
//   typed after the step.
// A step restores complete snapshots of what its action changed, so it stays
// valid whatever else happened on the form in between.
#pragma once

#include <functional>
#include <string>

namespace quorvel {

class Form;

void RecordUndo(Form& form, const std::string& label, std::function<void()> restore);
bool CanUndo(const Form& form);
// What the step undoes ("Undo paste"); empty without a step.
std::string UndoLabel(const Form& form);
// Runs the step once; false when there was none.
bool Undo(Form& form);
void DropUndo(Form& form);

}  // namespace quorvel
