// Thousands of random user actions across all seven windows, with a fixed
// seed: whatever the user does, nothing crashes, every message is one the
// program knows, every grid keeps the size its counts give it, and no refused
// character ever reaches a cell, pasted blocks included. QUORVEL_MONKEY_ACTIONS
// asks for a longer run and QUORVEL_MONKEY_SEED for another sequence of actions.
#include "support/monkey.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "screens/monkey_fixture.h"
#include "support/sanitized.h"

namespace quorvel::testing {
namespace {

class Monkey : public MonkeyRun<MonkeyDriver> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    const char* seed = std::getenv("QUORVEL_MONKEY_SEED");
    monkey_ = std::make_unique<MonkeyDriver>(
        dialogs(),
        seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261215u);
    ASSERT_TRUE(ShowActive(*Form1));
  }
};

TEST_F(Monkey, ThousandsOfRandomActionsLeaveEveryScreenConsistent) {
  const char* requested = std::getenv("QUORVEL_MONKEY_ACTIONS");
  // Under the sanitizers a quarter of the run; it still reaches every outcome.
  const int standard = kSanitized ? 2500 : 10000;
  const int actions = requested != nullptr ? std::atoi(requested) : standard;
  MonkeyDriver& monkey = *monkey_;
  std::printf("monkey seed %u (QUORVEL_MONKEY_SEED), %d actions\n", monkey.Seed(), actions);
  for (int step = 0; step < actions; ++step) {
    ASSERT_NO_FATAL_FAILURE(monkey.Step(step));
  }
  for (const auto& [what, count] : monkey.Seen()) std::printf("%6d  %s\n", count, what.c_str());
  for (const auto& [what, count] : monkey.Outcomes()) {
    std::printf("%6d  %s\n", count, what.c_str());
  }
  // A run that never got past the checks, or never met a fault, would prove
  // little: the standard run reaches every kind of outcome.
  if (actions < standard) return;
  for (const char* outcome :
       {"a calculation that succeeded", "a failed check's box", "an error report", "a beep",
        "a block refused in a box", "the question before a block grows the counts"}) {
    EXPECT_GT(monkey.Outcomes()[outcome], 0)
        << "seed " << monkey.Seed() << " never reached " << outcome;
  }
}

}  // namespace
}  // namespace quorvel::testing
