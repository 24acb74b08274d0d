// A seeded monkey: random user actions on whichever of the program's windows
// is shown, and after each one the checks that whatever the user did, the
// screens are still consistent (every message one the program knows, every
// grid the size its counts give it, no refused character in a cell). The
// monkey test runs it for a fixed number of actions; the soak program for a
// given time, with more kinds of action on top.
//
//   MonkeyDriver monkey(dialogs(), seed);      // after the windows exist
//   for (int step = 0; step < actions; ++step) {
//     ASSERT_NO_FATAL_FAILURE(monkey.Step(step));
//   }
//
// Every failure is a GoogleTest assertion naming the step, so the seed and
// the step number replay it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/toolkit/toolkit.h"
#include "shell/forms.h"

namespace quorvel::testing {

// What the monkey reaches on one method screen.
struct ScreenProbe {
  MethodForm* form;
  const MatrixWorksheet* worksheet;
  std::vector<StringGrid*> typing_grids;  // matrix first
  std::vector<ComboBox*> combos;
  std::vector<Button*> buttons;   // "Calculate" first
  std::vector<Control*> toggles;  // radio buttons and check boxes
};

// Whether a box, beep, report or question is one the program may show.
bool KnownEvent(const DialogEvent& event);

// The kind of outcome an event stands for ("a beep", "an error report", …).
std::string OutcomeOf(const DialogEvent& event);

class MonkeyDriver {
 public:
  // The windows must exist; the dialogs are the recorder they were given.
  MonkeyDriver(RecordingDialogs& dialogs, unsigned seed);
  virtual ~MonkeyDriver() = default;
  MonkeyDriver(const MonkeyDriver&) = delete;
  MonkeyDriver& operator=(const MonkeyDriver&) = delete;

  // One action on the window shown (the welcome window again when the
  // program would have ended), then the checks.
  void Step(int step);

  // Checks the screens after an action; fails naming the step.
  virtual void Check(int step);

  unsigned Seed() const { return seed_; }
  std::vector<ScreenProbe>& Screens() { return screens_; }

  // The boxes seen, by caption (and a report's text), and the outcomes.
  const std::map<std::string, int>& Seen() const { return seen_; }
  std::map<std::string, int>& Outcomes() { return outcomes_; }
  const std::map<std::string, int>& Outcomes() const { return outcomes_; }
  // The actions done, by kind.
  const std::map<std::string, int>& Actions() const { return actions_; }

  // The method screen or window of the menu shown, or nullptr.
  static Form* Visible();

 protected:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  void Count(const std::string& kind) { ++actions_[kind]; }
  RecordingDialogs& dialogs() { return dialogs_; }

  virtual bool Known(const DialogEvent& event) const { return KnownEvent(event); }
  virtual void ActOnScreen(ScreenProbe& s);

  std::string RandomText();
  std::string RandomBlock();
  void PasteOrCopy(StringGrid& grid, QWidget* editor);
  void FillGrid(StringGrid& grid);
  void FillWeights(StringGrid& grid);

 private:
  void ActOnWelcome();
  void ActOnMenu();
  void Wheel(Form& form, int delta);
  static void CheckEditorsAreDeleted(int step);

  RecordingDialogs& dialogs_;
  std::map<std::string, int> seen_;
  std::map<std::string, int> outcomes_;
  std::map<std::string, int> actions_;
  unsigned seed_;
  std::mt19937 random_;
  std::vector<ScreenProbe> screens_;
};

}  // namespace quorvel::testing
