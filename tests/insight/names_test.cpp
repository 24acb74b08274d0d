// Names of alternatives and criteria where Quorvel explains and copies a
// calculation: the Steps and Compare tabs of the Steps window and "Copy
// results", on every method screen, driven as a user drives them.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <utility>
#include <vector>

#include "insight/compare_page.h"
#include "insight/steps_page.h"
#include "insight/steps_window.h"
#include "insight/what_if_page.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/background.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// m = 4, n = 3.
const Rows kExample = {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}};

// Alternatives 1 and 3 and criteria 2 and 3 named; two names hold what HTML
// must escape.
const std::vector<std::pair<int, std::string>> kAlternativeNames = {{1, "Laptop A"},
                                                                    {3, "Tom & \"Jerry\" <3>"}};
const std::vector<std::pair<int, std::string>> kCriterionNames = {{2, "price"},
                                                                  {3, "<size> & weight"}};

StepsLink& StepsOf(ScreenId id) {
  switch (id) {
    case ScreenId::Entropy:
      return entropy->Steps();
    case ScreenId::Saw:
      return SAW->Steps();
    case ScreenId::Topsis:
      return TOPSIS->Steps();
    case ScreenId::Electre:
      break;
  }
  return ELECTRE->Steps();
}

// What a user takes away from one calculation, as text and as HTML.
struct Copied {
  std::string text;
  std::string html;
};
struct Taken {
  Copied results;  // "Copy results" on the screen
  Copied steps;    // Ctrl+A, Ctrl+C in the Steps tab
  Copied compare;  // the same in the Compare tab
  Copied what_if;  // the What if tab's tables and lines, as shown (SAW, TOPSIS, ELECTRE)
};

Copied Clipboard() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr) return {};
  return {data->text().toStdString(), data->html().toStdString()};
}

Copied SelectAllAndCopy(QWidget* view) {
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  return Clipboard();
}

// Text with every " (name)" the names add taken out again.
std::string WithoutNames(std::string text) {
  std::vector<std::string> names;
  for (const auto& [i, name] : kAlternativeNames) names.push_back(name);
  for (const auto& [j, name] : kCriterionNames) names.push_back(name);
  for (const std::string& name : names) {
    const std::string added = " (" + name + ")";
    for (std::size_t at = text.find(added); at != std::string::npos; at = text.find(added, at)) {
      text.erase(at, added.size());
    }
  }
  return text;
}

// Every cell of the What if tab's tables and its lines under the sliders.
Copied WhatIfShown(const WhatIfPage& page) {
  std::string text;
  for (const QTableWidget* table :
       {page.BestTable(), page.RankingTable(), page.PairsTable(), page.ResultTable()}) {
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int col = 0; col < table->columnCount(); ++col) {
        const QTableWidgetItem* item = table->item(row, col);
        text += (item != nullptr ? item->text().toStdString() : std::string()) + "\t";
      }
      text += "\n";
    }
  }
  for (const QLabel* line : {page.BestLine(), page.RankingLine(), page.PairsLine()}) {
    text += line->text().toStdString() + "\n";
  }
  // Each slider's name as a screen reader reads it: the label beside it,
  // whose "&" would otherwise mark a shortcut.
  for (int j = 1; j <= 3; ++j) {
    for (QLabel* label : page.findChildren<QLabel*>()) {
      if (label->buddy() != page.Slider(j)) continue;
      text += "slider: " +
              QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString() +
              "\n";
    }
  }
  return {text, {}};
}

class NamesTest : public ScreenTest {
 protected:
  void TearDown() override {
    QApplication::clipboard()->clear();
    ScreenTest::TearDown();
  }

  static void Name(MatrixWorksheet& worksheet, bool named) {
    for (int k = 1; k <= 10; ++k) {
      worksheet.SetAlternativeName(k, "");
      worksheet.SetCriterionName(k, "");
    }
    if (!named) return;
    for (const auto& [i, name] : kAlternativeNames) worksheet.SetAlternativeName(i, name);
    for (const auto& [j, name] : kCriterionNames) worksheet.SetCriterionName(j, name);
  }

  // Calculate, "Copy results" by Ctrl+Shift+C, then the Steps window by F2
  // and its Steps and Compare tabs copied whole.
  void CalculateAndCopy(const ScreenParts& s, Taken& taken) {
    ASSERT_TRUE(ShowActive(*s.form));
    Click(*s.calculate);
    ASSERT_TRUE(Take().empty());
    QTest::keyClick(s.form->widget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    taken.results = Clipboard();

    StepsLink& link = StepsOf(s.id);
    Click(*link.button());
    StepsWindow* window = link.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->Tabs()->setCurrentIndex(0);
    taken.steps = SelectAllAndCopy(window->Steps()->View());

    QTabBar* bar = window->Tabs()->tabBar();
    ComparePage* compare = nullptr;
    for (int t = 0; t < bar->count(); ++t) {
      if (bar->tabText(t) != "Compare") continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
      compare = dynamic_cast<ComparePage*>(window->Tabs()->widget(t));
    }
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(WaitForResults(compare));
    taken.compare = SelectAllAndCopy(compare->Shown()->View());
    for (int t = 0; t < bar->count(); ++t) {
      if (bar->tabText(t) != "What if") continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
      ASSERT_TRUE(WaitForResults(window->Tabs()->widget(t)));
      taken.what_if = WhatIfShown(*dynamic_cast<WhatIfPage*>(window->Tabs()->widget(t)));
    }
    window->close();
  }
};

TEST_F(NamesTest, NamedAlternativesAndCriteriaAreLabelledInStepsCompareAndCopyResults) {
  // What each copy must hold for the named problem, beyond "the same text
  // with the names added". Text first, then HTML.
  struct Expected {
    std::vector<std::string> text;
    std::vector<std::string> html;
  };
  const Expected results{{"Decision matrix\n\tC 1\tC 2 (price)\tC 3 (<size> & weight)\n"
                          "A 1 (Laptop A)\t7\t9\t9\nA 2\t8\t7\t8\n"
                          "A 3 (Tom & \"Jerry\" <3>)\t9\t6\t8\n"},
                         {"<th>C 3 (&lt;size&gt; &amp; weight)</th>", "<th>A 1 (Laptop A)</th>",
                          "<th>A 3 (Tom &amp; &quot;Jerry&quot; &lt;3&gt;)</th>"}};
  const Expected steps{{"\tC1\tC2 (price)\tC3 (<size> & weight)\n", "\nA1 (Laptop A)\t",
                        "\nA3 (Tom & \"Jerry\" <3>)\t"},
                       {"C3 (&lt;size&gt; &amp; weight)", "A1 (Laptop A)"}};
  const Expected weighted_steps{{"\tA1 (Laptop A)\tA2\tA3 (Tom & \"Jerry\" <3>)\tA4\n"}, {}};
  const Expected compare{{"\nC2 (price)\t", "\nC3 (<size> & weight)\t"},
                         {"C3 (&lt;size&gt; &amp; weight)"}};
  const Expected weighted_compare{{"\nA1 (Laptop A)\t", "\nA3 (Tom & \"Jerry\" <3>)\t"}, {}};
  // Each criterion heads a row of the stability tables; an alternative
  // heads a row of the tried results, or names a pair.
  const Expected what_if{
      {"\nC2 (price)\t", "\nC3 (<size> & weight)\t", "A1 (Laptop A)", "A3 (Tom & \"Jerry\" <3>)",
       "slider: C2 (price)\nslider: C3 (<size> & weight)\n"},
      {}};

  const auto expect = [](const Copied& copied, const Expected& expected, const char* where) {
    SCOPED_TRACE(where);
    for (const std::string& part : expected.text) {
      EXPECT_NE(copied.text.find(part), std::string::npos) << part << "\nin\n" << copied.text;
    }
    for (const std::string& part : expected.html) {
      // The HTML carries the charts as pictures: too long to print.
      EXPECT_NE(copied.html.find(part), std::string::npos) << part;
    }
    // A name reaches the HTML escaped, never as markup.
    EXPECT_EQ(copied.html.find("<size>"), std::string::npos);
    EXPECT_EQ(copied.html.find("<3>"), std::string::npos);
  };

  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 3, 4));
    TypeCells(*s.matrix, 1, 1, kExample);
    if (s.Weighted()) {
      ASSERT_TRUE(Senses(s, "+-+"));
    }

    Taken unnamed;
    Name(*s.worksheet, false);
    ASSERT_NO_FATAL_FAILURE(CalculateAndCopy(s, unnamed));
    Taken named;
    Name(*s.worksheet, true);
    ASSERT_NO_FATAL_FAILURE(CalculateAndCopy(s, named));

    expect(named.results, results, "Copy results");
    expect(named.steps, steps, "Steps");
    expect(named.compare, compare, "Compare");
    if (s.Weighted()) {
      expect(named.steps, weighted_steps, "Steps");
      expect(named.compare, weighted_compare, "Compare");
      expect(named.what_if, what_if, "What if");
    }
    // The names only add to the labels: all else is the unnamed text, to
    // the character, and an unnamed problem's text has no label added.
    for (const auto& [copied, without] :
         {std::pair{&named.results, &unnamed.results}, std::pair{&named.steps, &unnamed.steps},
          std::pair{&named.compare, &unnamed.compare},
          std::pair{&named.what_if, &unnamed.what_if}}) {
      if (!s.Weighted() && copied == &named.what_if) continue;
      EXPECT_NE(copied->text, without->text);
      EXPECT_EQ(WithoutNames(copied->text), without->text);
    }
    EXPECT_EQ(unnamed.steps.text.find("A1 ("), std::string::npos);
    EXPECT_EQ(unnamed.compare.text.find("C2 ("), std::string::npos);
    EXPECT_EQ(unnamed.results.text.find("A 1 ("), std::string::npos);
    s.form->Hide();
  }
}

// The Steps window explains the calculation it was handed: a name changed
// afterwards shows with the next Calculate, not in the steps before it, even
// when a failed Calculate leaves those steps on view.
TEST_F(NamesTest, TheStepsWindowKeepsTheNamesOfItsCalculation) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  StepsLink& link = StepsOf(s.id);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 3, 4));
  TypeCells(*s.matrix, 1, 1, kExample);
  s.worksheet->SetAlternativeName(2, "Laptop B");
  s.worksheet->SetCriterionName(1, "speed");
  Click(*s.calculate);
  QTest::keyClick(s.form->widget(), Qt::Key_F2);
  ASSERT_NE(link.window(), nullptr);
  const auto shown = [&link](const char* table, const char* row, const char* column) {
    const StepsTable* found = link.window()->Steps()->Document().FindTable(table);
    return found != nullptr ? found->Cell(row, column).toStdString() : std::string("no table");
  };
  EXPECT_EQ(shown("Decision matrix and directions", "A2 (Laptop B)", "C1 (speed)"), "8");

  s.worksheet->SetAlternativeName(2, "Laptop Z");
  s.worksheet->SetCriterionName(1, "");
  // Closed and opened again, the window draws its calculation anew.
  link.window()->close();
  ASSERT_TRUE(ShowActive(*s.form));
  Click(*link.button());
  ASSERT_TRUE(link.window()->isVisible());
  EXPECT_EQ(shown("Decision matrix and directions", "A2 (Laptop B)", "C1 (speed)"), "8");

  // A failed Calculate keeps the steps before it, with their names.
  ClickCell(*s.matrix, 1, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  Click(*s.calculate);
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_EQ(shown("Decision matrix and directions", "A2 (Laptop B)", "C1 (speed)"), "8");

  TypeCells(*s.matrix, 1, 2, {{"8"}});
  Click(*s.calculate);
  EXPECT_EQ(shown("Decision matrix and directions", "A2 (Laptop Z)", "C1"), "8");
  EXPECT_NE(shown("Best alternative and ranking", "Ranking", "Result").find("A2 (Laptop Z)"),
            std::string::npos);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace quorvel::testing
