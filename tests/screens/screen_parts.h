// The parts of the four method screens that shared behaviour is tested
// through, so that one test can run on every screen it applies to. Read it
// only after the windows exist (inside a test, after SetUp).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "shell/forms.h"
#include "support/grid_driver.h"

namespace quorvel::testing {

enum class ScreenId { Entropy, Saw, Topsis, Electre };

struct ScreenParts {
  ScreenId id;
  const char* name;  // also the window's caption
  MethodForm* form;
  MatrixWorksheet* worksheet;
  ComboBox* criteria;                    // ComboBox1
  ComboBox* alternatives;                // ComboBox2
  StringGrid* matrix;                    // StringGrid1
  Button* calculate;                     // Button2
  Button* clear;                         // Button3
  RadioButton* entropy_source;           // RadioButton1; nullptr on the Entropy screen
  RadioButton* user_source;              // RadioButton2; nullptr on the Entropy screen
  StringGrid* weights;                   // the grid the user types weights into
  Label* criteria_label;                 // Label1
  Label* alternatives_label;             // Label2
  Label* source_label;                   // "using Entropy" beside the entropy weights
  std::array<ComboBox*, 10> directions;  // all nullptr on the Entropy screen

  // Listed after the parts above so that their order stays as it was.
  Label* source_label_below = nullptr;  // "method" under source_label
  Button* opens = nullptr;              // the menu's button for this screen
  StringGrid* result_grid = nullptr;    // what Calculate fills in
  // Everything a calculation shows below the worksheet and Clear hides, in
  // the order a user reads it.
  std::vector<const Control*> results = {};
  Label* best = nullptr;                // "Best Alternative Is …"; SAW and TOPSIS only
  Label* ranking = nullptr;             // the (first) ranking line; nullptr on Entropy
  CheckBox* adjusted_box = nullptr;     // Entropy only: the user weights' check box
  Button* adjusted = nullptr;           // Entropy only: "Adjusted Matrix"
  StringGrid* adjusted_grid = nullptr;  // Entropy only: the adjusted weights

  bool Weighted() const { return user_source != nullptr; }
};

template <typename S>
ScreenParts WeightedParts(ScreenId id, const char* name, S* s) {
  ScreenParts parts = {id,
                       name,
                       s,
                       &s->Worksheet(),
                       s->ComboBox1,
                       s->ComboBox2,
                       s->StringGrid1,
                       s->Button2,
                       s->Button3,
                       s->RadioButton1,
                       s->RadioButton2,
                       s->StringGrid2,
                       s->Label1,
                       s->Label2,
                       s->Label5,
                       {s->comboC1, s->comboC2, s->comboC3, s->ComboC4, s->ComboC5, s->ComboC6,
                        s->ComboC7, s->ComboC8, s->ComboC9, s->ComboC10}};
  parts.source_label_below = s->Label6;
  parts.result_grid = s->StringGrid3;
  parts.ranking = s->Label7;
  return parts;
}

inline ScreenParts PartsOf(ScreenId id) {
  switch (id) {
    case ScreenId::Entropy: {
      ScreenParts parts = {id,
                           "Entropy",
                           entropy,
                           &entropy->Worksheet(),
                           entropy->ComboBox1,
                           entropy->ComboBox2,
                           entropy->StringGrid1,
                           entropy->Button2,
                           entropy->Button3,
                           nullptr,
                           nullptr,
                           entropy->StringGrid3,
                           entropy->Label1,
                           entropy->Label2,
                           entropy->Label4,
                           {}};
      parts.source_label_below = entropy->Label5;
      parts.opens = form2->Button1;
      parts.result_grid = entropy->StringGrid2;
      parts.results = {entropy->StringGrid2, entropy->StringGrid3, entropy->StringGrid4,
                       entropy->Label4,      entropy->Label5,      entropy->Label6,
                       entropy->Label7,      entropy->Label8,      entropy->Label9,
                       entropy->Label10,     entropy->CheckBox1};
      parts.adjusted_box = entropy->CheckBox1;
      parts.adjusted = entropy->Button4;
      parts.adjusted_grid = entropy->StringGrid4;
      return parts;
    }
    case ScreenId::Saw: {
      ScreenParts parts = WeightedParts(id, "SAW", SAW);
      parts.opens = form2->Button3;
      parts.best = SAW->Label4;
      parts.results = {SAW->StringGrid3, SAW->Label3, SAW->Label4, SAW->Label8, SAW->Label7};
      return parts;
    }
    case ScreenId::Topsis: {
      ScreenParts parts = WeightedParts(id, "TOPSIS", TOPSIS);
      parts.opens = form2->Button4;
      parts.best = TOPSIS->Label4;
      parts.results = {TOPSIS->StringGrid3, TOPSIS->Label3, TOPSIS->Label8,
                       TOPSIS->Label4,      TOPSIS->Label9, TOPSIS->Label7};
      return parts;
    }
    case ScreenId::Electre: {
      ScreenParts parts = WeightedParts(id, "ELECTRE", ELECTRE);
      parts.opens = form2->Button5;
      parts.results = {ELECTRE->StringGrid3, ELECTRE->Label3,  ELECTRE->Label8,  ELECTRE->Label10,
                       ELECTRE->Label11,     ELECTRE->Label9,  ELECTRE->Label7,  ELECTRE->Label12,
                       ELECTRE->Label13,     ELECTRE->Label14, ELECTRE->Label15, ELECTRE->Label16,
                       ELECTRE->Label17,     ELECTRE->Label18, ELECTRE->Label19, ELECTRE->Label20};
      return parts;
    }
  }
  return {};
}

inline std::vector<ScreenParts> AllScreens() {
  return {PartsOf(ScreenId::Entropy), PartsOf(ScreenId::Saw), PartsOf(ScreenId::Topsis),
          PartsOf(ScreenId::Electre)};
}

inline const char* NameOf(ScreenId id) {
  static const char* const names[] = {"Entropy", "SAW", "TOPSIS", "ELECTRE"};
  return names[static_cast<int>(id)];
}

// For the names of parameterised tests: "Entropy", "SAW", …
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenId>& info) {
  return NameOf(info.param);
}

// So that a failing parameterised test names its screen.
inline void PrintTo(ScreenId id, std::ostream* os) {
  *os << NameOf(id);
}

// Picks n criteria and m alternatives through the selectors.
[[nodiscard]] inline ::testing::AssertionResult Size(const ScreenParts& s, int n, int m) {
  if (::testing::AssertionResult picked = Choose(*s.criteria, n - 1); !picked) return picked;
  return Choose(*s.alternatives, m - 2);
}

// One "+" or "-" per criterion, picked from the selectors above the matrix.
[[nodiscard]] inline ::testing::AssertionResult Senses(const ScreenParts& s,
                                                       const std::string& senses) {
  for (std::size_t j = 0; j < senses.size(); ++j) {
    if (s.directions[j] == nullptr) {
      return ::testing::AssertionFailure() << s.name << " has no direction selector " << j + 1;
    }
    if (::testing::AssertionResult picked = Choose(*s.directions[j], senses[j] == '-' ? 1 : 0);
        !picked) {
      return picked;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvel::testing
