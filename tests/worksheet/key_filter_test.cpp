// The key filter every typing grid of the worksheets shares, called directly
// with one character at a time.
#include "worksheet/key_filter.h"

#include <string>
#include <vector>

#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;

// Two messages with different captions and texts, so a test can tell that the box shows the one
// handed to FilterKey and not a fixed wording.
const Message kMinusInMatrix{"Error 5", "Input must be positive"};
const Message kMinusInWeights{"Error 6", "Input Weights must be positive"};

// A form with one typing grid, for the hint to stand beside.
class FilterForm : public Form {
 public:
  FilterForm() : Form("FilterForm") {
    SetClientSize(400, 200);
    Grid = new StringGrid(this, "StringGrid1");
    Grid->SetBounds(10, 10, 3 * 42 + 1, 3 * 27);
    Grid->SetEditable(true);
  }
  StringGrid* Grid;
};

// The hint is reached through free functions, not through a form, so it can outlive a test. It is
// hidden before and after each one, and on the way out while form_ still exists, because members
// are destroyed only after TearDown.
class KeyFilterTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    HideHint();
  }
  void TearDown() override {
    HideHint();
    ToolkitTest::TearDown();
  }

  FilterForm form_;
};

constexpr char32_t kBackspace = 8;
constexpr char32_t kReturn = 13;

// One row drives both the test with a grid and the test without. A key that passes keeps its
// value; a refused one is overwritten with 0.
struct KeyCase {
  char32_t key;
  bool passes;
  // After "Only digits and a point: "; empty for a key that passes or is the
  // minus, which a box explains instead.
  const char* why;
};

// The minus is the only refused key with an empty why. Tab and the no-break space count as spaces
// here, and Return passes like Backspace.
const KeyCase kKeys[] = {
    {U'0', true, ""},
    {U'7', true, ""},
    {U'9', true, ""},
    {U'.', true, ""},
    {kBackspace, true, ""},
    {U'-', false, ""},
    {U',', false, "use a point as the decimal separator"},
    {U'e', false, "numbers cannot be typed in exponent form"},
    {U'E', false, "numbers cannot be typed in exponent form"},
    {U'+', false, "values are positive without a plus sign"},
    {kReturn, true, ""},
    {U' ', false, "spaces are not accepted"},
    {U'\t', false, "spaces are not accepted"},
    {U'\u00a0', false, "spaces are not accepted"},
    {U'a', false, "letters and other signs are not accepted"},
    {U'x', false, "letters and other signs are not accepted"},
    {U'Z', false, "letters and other signs are not accepted"},
    {U'\u00e9', false, "letters and other signs are not accepted"},
    // Digits of other scripts are not the digits a number is read from.
    {U'\u0663', false, "letters and other signs are not accepted"},
    {U'\uff11', false, "letters and other signs are not accepted"},
    {U'\u20ac', false, "letters and other signs are not accepted"},
    {U'/', false, "other characters are not accepted"},
    {U'*', false, "other characters are not accepted"},
    {27, false, "other characters are not accepted"},
    {0x7f, false, "other characters are not accepted"},
};

// An empty why gives an empty string, which is also what CurrentHintText returns when no hint is
// up, so one comparison serves every row.
std::string Hint(const char* why) {
  return *why == '\0' ? std::string() : std::string("Only digits and a point: ") + why;
}

TEST_F(KeyFilterTest, LetsThroughOnlyDigitsThePointAndBackspace) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(static_cast<unsigned>(c.key));
    // The text read at the end of the round must come from this key: Return expects no hint but
    // follows the refused plus, which leaves one.
    HideHint();
    // FilterKey changes its argument in place, so it gets a copy and the table row stays available
    // for the comparison.
    char32_t key = c.key;
    FilterKey(key, kMinusInMatrix, form_.Grid);
    if (c.passes) {
      EXPECT_EQ(key, c.key);
      // The comparison is with this row's events alone, so Take must also empty the record: the
      // comma expects a single beep right after the minus left a beep and a box.
      EXPECT_EQ(dialogs().Take(), Events{});
    } else if (c.key == U'-') {
      EXPECT_EQ(key, U'\0');
      // The order counts too: the beep comes before the box.
      EXPECT_EQ(dialogs().Take(), (Events{DialogEvent::Beep(),
                                          DialogEvent::Box("Error 5", "Input must be positive")}));
    } else {
      EXPECT_EQ(key, U'\0');
      EXPECT_EQ(dialogs().Take(), Events{DialogEvent::Beep()});
    }
    EXPECT_EQ(CurrentHintText(), Hint(c.why));
  }
}

TEST_F(KeyFilterTest, TheHintStandsBesideTheGridItWasGiven) {
  char32_t key = U',';
  FilterKey(key, kMinusInMatrix, form_.Grid);
  QWidget* hint = CurrentHintWidget();
  // Stops the test here, as the next check would dereference a null hint.
  ASSERT_NE(hint, nullptr);
  // The same top-level window means the hint is a child inside the form, not a window of its own.
  EXPECT_EQ(hint->window(), form_.Grid->widget()->window());
  EXPECT_EQ(CurrentHintText(), RefusalHint(U','));
}

TEST_F(KeyFilterTest, WithoutAGridARefusalOnlyBeeps) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(static_cast<unsigned>(c.key));
    char32_t key = c.key;
    // With the grid argument left out there is nothing to stand a hint beside, but the minus still
    // brings up its box.
    FilterKey(key, kMinusInMatrix);
    EXPECT_EQ(key, c.passes ? c.key : U'\0');
    const std::size_t beeps = c.passes ? 0 : 1;
    const std::size_t boxes = c.key == U'-' ? 1 : 0;
    EXPECT_EQ(dialogs().Count(DialogEvent::Kind::Beep), beeps);
    EXPECT_EQ(dialogs().Count(DialogEvent::Kind::Box), boxes);
    // Count leaves the record as it is, so without this the second refused key would be counted as
    // two beeps.
    dialogs().Clear();
    EXPECT_EQ(CurrentHintText(), "");
  }
}

TEST_F(KeyFilterTest, TheMinusBoxSaysWhatTheGridWasGiven) {
  char32_t key = U'-';
  FilterKey(key, kMinusInWeights, form_.Grid);
  EXPECT_EQ(key, U'\0');
  EXPECT_EQ(
      dialogs().Take(),
      (Events{DialogEvent::Beep(), DialogEvent::Box("Error 6", "Input Weights must be positive")}));
  // The box explains it; no hint repeats it.
  EXPECT_EQ(CurrentHintText(), "");
}

// The words a refused paste is explained with, after the value and its cell.
TEST_F(KeyFilterTest, RefusalReasonNamesWhatIsWrongWithAPastedValue) {
  struct Case {
    char32_t key;
    const char* reason;
  };
  // Pasted text is judged more coarsely than typed keys: space, e, plus and letters share one
  // reason. Tab is a control character here, although the typing filter calls it a space.
  const Case cases[] = {
      {U',', "use a point as the decimal separator"},
      {U'-', "values must be positive"},
      {kBackspace, "a pasted value cannot hold control characters"},
      {kReturn, "a pasted value cannot hold control characters"},
      {U'\t', "a pasted value cannot hold control characters"},
      {0, "a pasted value cannot hold control characters"},
      {0x1f, "a pasted value cannot hold control characters"},
      {0x7f, "a pasted value cannot hold control characters"},
      {U' ', "only digits and a point can be entered"},
      {U'e', "only digits and a point can be entered"},
      {U'+', "only digits and a point can be entered"},
      {U'a', "only digits and a point can be entered"},
      {U'\u00e9', "only digits and a point can be entered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.key));
    EXPECT_EQ(RefusalReason(c.key), c.reason);
  }
}

// A pasted value is whole, so a comma can be told apart: before exactly three
// digits it groups thousands; otherwise it stands for a decimal point.
TEST_F(KeyFilterTest, APastedValueWithAThousandsSeparatorIsToldHowToWriteIt) {
  struct Case {
    const char* value;
    char32_t key;
    const char* reason;
  };
  // The thousands reading needs a single comma, three digits after it and a number before it that
  // is not 0. So "5,000" offers 5000 or 5, with the trailing zeros dropped, while "0,250" and
  // "1,200,000" get the plain decimal advice. In "-1,200" the key passed is the minus, so the
  // comma is not discussed.
  const Case cases[] = {
      {"1,200", U',', "write 1200 or 1.2, without thousands separators"},
      {"12,345", U',', "write 12345 or 12.345, without thousands separators"},
      {"5,000", U',', "write 5000 or 5, without thousands separators"},
      {"7,5", U',', "use a point as the decimal separator"},
      {"1,2000", U',', "use a point as the decimal separator"},
      {"0,250", U',', "use a point as the decimal separator"},
      {"1,200,000", U',', "use a point as the decimal separator"},
      {",200", U',', "use a point as the decimal separator"},
      {"1,2a0", U',', "use a point as the decimal separator"},
      {"-1,200", U'-', "values must be positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PastedValueReason(c.value, c.key), c.reason);
  }
}

}  // namespace
}  // namespace quorvel::testing
