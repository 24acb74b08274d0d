#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "platform/numbers/format.h"

namespace quorvel {
namespace {

// Puts the process's locale back however the test ends, so that no later
// test runs under the decimal comma.
class RestoredLocale {
 public:
  RestoredLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {}
  ~RestoredLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  RestoredLocale(const RestoredLocale&) = delete;
  RestoredLocale& operator=(const RestoredLocale&) = delete;

 private:
  std::string saved_;
};

// Qt adopts the user's locale at start-up; a decimal comma there must not
// change a single number text.
TEST(NumberTexts, DoNotDependOnTheLocale) {
  const RestoredLocale restore;
  const std::string before = FloatToStr(0.5347) + " " + FloatToStr(3.4e-6);
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if ((chosen = std::setlocale(LC_ALL, name)) != nullptr) break;
  }
  if (chosen == nullptr) {
    GTEST_SKIP() << "no decimal-comma locale (de_DE.UTF-8) is installed; scripts/setup --test "
                    "generates it";
  }
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  ASSERT_EQ(std::string(probe), "0,5") << "the locale does not use a decimal comma";

  EXPECT_EQ(FloatToStr(0.5347) + " " + FloatToStr(3.4e-6), before);
  EXPECT_EQ(FloatToStr(0.5347), "0.5347");
  EXPECT_EQ(StrToFloat("0.5347"), 0.5347);
  EXPECT_EQ(StrToFloat("12.25"), 12.25);
  EXPECT_THROW(StrToFloat("0,5"), std::exception);
}

}  // namespace
}  // namespace quorvel
