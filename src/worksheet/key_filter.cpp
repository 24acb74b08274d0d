/*
 * Decides which characters may enter a number cell and words the refusal of the others. Typed keys
 * and values read from a file pass through the same acceptance test, so a file can hold only what
 * typing could. A refused key is answered on screen with a beep and a box or hint, while pasted
 * and file values get their reason back as text.
 */
#include "worksheet/key_filter.h"

#include <QString>
#include <algorithm>

#include "platform/toolkit/cell_text.h"

namespace quorvel {
namespace {

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string RefusalHint(char32_t key) {
  std::string why;
  if (key == U',') {
    why = "use a point as the decimal separator";
  } else if (key == U'e' || key == U'E') {
    why = "numbers cannot be typed in exponent form";
  } else if (key == U'+') {
    why = "values are positive without a plus sign";
  } else if (key == U'\r') {
    why = "Tab or the arrow keys move to the next cell";
  } else if (key == U' ' || key == U'\t' || key == U'\u00a0') {
    // The no-break space has to be caught here: it lies above 0x7f, so the next branch would call
    // it a letter.
    why = "spaces are not accepted";
  } else if ((key >= U'a' && key <= U'z') || (key >= U'A' && key <= U'Z') || key > 0x7f) {
    why = "letters and other signs are not accepted";
  } else {
    why = "other characters are not accepted";
  }
  return "Only digits and a point: " + why;
}

bool KeyAccepted(char32_t key) {
  constexpr char32_t kBackspace = 8;
  // Return moves on to the next cell (the grid does the move).
  return (key >= U'0' && key <= U'9') || key == kBackspace || key == U'.' || key == U'\r';
}

void FilterKey(char32_t& key, const Message& on_minus, Control* grid) {
  if (KeyAccepted(key)) return;
  App().Beep();
  if (key == U'-') {
    App().MessageBox(on_minus.text, on_minus.caption);
  } else if (grid != nullptr) {
    ShowHint(*grid, RefusalHint(key));
  }
  // Cleared last, because the branches above still need the refused character.
  key = 0;
}

std::string RefusalReason(char32_t key) {
  if (key == U',') return "use a point as the decimal separator";
  if (key == U'-') return "values must be positive";
  if (key < 0x20 || key == 0x7f) return "a pasted value cannot hold control characters";
  return "only digits and a point can be entered";
}

std::string PastedValueReason(const std::string& value, char32_t key) {
  // Only the first comma splits the value: "1,234,567" leaves "234,567" as its group, which is not
  // three digits, so it gets the plain comma reason.
  const std::size_t comma = value.find(',');
  if (key != U',' || comma == std::string::npos) return RefusalReason(key);
  const std::string whole = value.substr(0, comma);
  const std::string group = value.substr(comma + 1);
  // "0,250" is a decimal comma: no number is grouped with a leading zero.
  if (!AllDigits(whole) || whole.front() == '0' || group.size() != 3 || !AllDigits(group)) {
    return RefusalReason(key);
  }
  // The same digits read with a decimal point, as the value would be written
  // had the comma been one: "1,200" is 1.2, "5,000" is 5.
  std::string decimal = group;
  while (!decimal.empty() && decimal.back() == '0') decimal.pop_back();
  // For "1,200" the group "200" has shrunk to "2", giving 1.2; for "5,000" nothing is left, so the
  // point is dropped too.
  const std::string as_decimal = decimal.empty() ? whole : whole + "." + decimal;
  return "write " + whole + group + " or " + as_decimal + ", without thousands separators";
}

std::optional<std::string> FileValueRefusal(const std::string& value) {
  const QString text = QString::fromStdString(value);
  if (VisibleLength(text, kCellTextLimit) > kCellTextLimit) {
    return TooLongForCell("The value", VisibleLength(text));
  }
  // Whole code points are judged, so a character outside the basic plane counts once and not as
  // two surrogates. An empty value has none and is accepted.
  for (const char32_t key : text.toUcs4()) {
    // Backspace and Return are keys, never part of a value.
    if (key < 0x20 || key == 0x7f || !KeyAccepted(key)) return PastedValueReason(value, key);
  }
  return std::nullopt;
}

}  // namespace quorvel
