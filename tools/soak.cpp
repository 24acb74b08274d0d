// A soak: the monkey of the screen tests, run for a given time over every
// window a user reaches (the four method screens, their Steps windows with
// each tab, What if's sliders, Edit Names, Export Report, the help), with
// files opened and saved and reports exported into a folder of the run's own.
// After every action the screens are checked as in the monkey test, and
// more: no dialog or menu is left open, a file saved names the window and
// opens again as it was saved, a report written is a PDF or an HTML page.
// The first inconsistency stops the run, naming the seed and the action.
//
//   soak [--minutes N] [--seed S] [--summary FILE]
//
// tools/soak.sh runs it and tells a sanitizer's report from a clean end.
// Memory is sampled from /proc/self/status every few seconds: the resident
// size after the first minute against the size at the end, beside malloc's
// own count of the heap in use and freed, and what Qt's pixmap cache holds
// of it.

// Qt exports the pixmap cache's count of what it holds for its own tests and
// declares it only under this macro, which must precede every include.
#define Q_TEST_QPIXMAPCACHE
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "insight/help_window.h"
#include "insight/steps_window.h"
#include "insight/what_if_page.h"
#include "report/report_dialog.h"
#include "screens/monkey_fixture.h"
#include "screens/problem_document.h"
#include "screens/screen_files.h"
#include "screens/steps_link.h"
#include "support/monkey.h"
#include "support/sanitized.h"
#include "support/test_environment.h"
#include "worksheet/names_dialog.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace quorvel::testing {
namespace {

struct Options {
  double minutes = 2;
  unsigned seed = 20270105u;
  std::string summary;  // a file for the summary, beside standard output
};

Options& Chosen() {
  static Options options;
  return options;
}

// The action under way, for a crash's last words.
std::atomic<long> g_action{-1};
std::atomic<unsigned> g_seed{0};

// Written with write(2) only: the process may be in any state.
void SayWhere(const char* what) {
  char line[160];
  const int length = std::snprintf(line, sizeof line, "\nsoak: %s during action %ld (seed %u)\n",
                                   what, g_action.load(), g_seed.load());
  if (length > 0) {
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  }
}

extern "C" void OnFatalSignal(int signal_number) {
  SayWhere(signal_number == SIGSEGV   ? "a segmentation fault"
           : signal_number == SIGABRT ? "an abort"
           : signal_number == SIGFPE  ? "a floating-point trap"
           : signal_number == SIGBUS  ? "a bus error"
                                      : "a fatal signal");
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" void OnSanitizerDeath() {
  SayWhere("a sanitizer's report");
}
#endif

void InstallLastWords() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers keep their own handlers; they call this before they end
  // the process.
  __sanitizer_set_death_callback(OnSanitizerDeath);
#else
  for (int signal_number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
    std::signal(signal_number, OnFatalSignal);
  }
#endif
}

// The resident set size in kB, as the kernel counts it.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::string Mib(long kb) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(kb) / 1024.0);
  return text;
}

// What the resident size is made of on the heap: the bytes malloc has handed
// out, and those freed but kept by it, which a peak of short-lived buffers
// leaves behind. The sanitizers have an allocator of their own.
std::string HeapUse() {
#if defined(__SANITIZE_ADDRESS__)
  return "not counted under the sanitizers";
#else
  const struct mallinfo2 heap = mallinfo2();
  return Mib(static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)) + " in use, " +
         Mib(static_cast<long>(heap.fordblks / 1024)) + " freed but kept";
#endif
}

// The style keeps a picture of every control part it drew, by size and
// state (a table's header section for each width its columns took), in
// Qt's pixmap cache, which holds them up to its limit and then drops those
// used least recently. Qt counts what it holds in whole MiB, rounded up, and
// its limit in KiB.
std::string PixmapCacheUse() {
  char text[48];
  std::snprintf(text, sizeof text, "%d MiB of %.1f MiB", QPixmapCache::totalUsed(),
                QPixmapCache::cacheLimit() / 1024.0);
  return text;
}

// The memory figures at one moment of the run.
struct MemorySample {
  long resident_kb = -1;
  std::string heap;
  std::string pixmaps;

  static MemorySample Now() { return {ResidentKb(), HeapUse(), PixmapCacheUse()}; }
};

StepsLink& StepsOf(const MethodForm* form) {
  if (form == entropy) return entropy->Steps();
  if (form == SAW) return SAW->Steps();
  if (form == TOPSIS) return TOPSIS->Steps();
  return ELECTRE->Steps();
}

// The shown dialog of type T over the window, if any.
template <typename T>
T* ShownDialog(const QWidget* window) {
  for (T* dialog : window->findChildren<T*>()) {
    if (dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// Opens the menu with a click on the bar and clicks the item, as a user
// does; false when the item is disabled (the menu is closed again).
bool ChooseInMenu(MethodForm& form, Menu& menu, MenuItem& item) {
  auto* bar = form.widget()->findChild<QMenuBar*>();
  if (bar == nullptr) return false;
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(menu.menu()->menuAction()).center());
  if (!WaitUntil([&] { return QApplication::activePopupWidget() == menu.menu(); })) return false;
  if (!item.Enabled()) {
    menu.menu()->close();
    return false;
  }
  QTest::mouseClick(menu.menu(), Qt::LeftButton, {},
                    menu.menu()->actionGeometry(item.action()).center());
  return WaitUntil([] { return QApplication::activePopupWidget() == nullptr; });
}

// Names as users type them, with what a CSV, an XMCDA file or an HTML
// report must keep apart from their own syntax.
const char* const kNames[] = {"Laptop A",
                              "North, South",
                              "\"quoted\"",
                              "semi;colon",
                              "ünïcødé – ≥",
                              "  spaced  ",
                              "<b>bold</b> & co",
                              "x",
                              "back\\slash/",
                              "",
                              "A1",
                              "12.5"};

// Everything a problem file keeps, for a message that says what differs.
std::string Describe(const Problem& p) {
  const auto list = [](const QStringList& texts) {
    return "[" + texts.join(QStringLiteral("|")).toStdString() + "]";
  };
  std::string text =
      "alternatives " + list(p.alternatives) + ", criteria " + list(p.criteria) + ", cells";
  for (const QStringList& row : p.cells) text += " " + list(row);
  text += ", senses ";
  for (const Sense sense : p.senses) text += sense == Sense::Cost ? "-" : "+";
  text += std::string(", weights from ") +
          (p.weight_source == WeightSource::User ? "the user " : "entropy ") + list(p.weights) +
          ", adjusted " + (p.adjusted ? "yes " : "no ") + list(p.adjusted_weights) + ", method " +
          (p.method ? MethodName(*p.method).toStdString() : "none");
  return text;
}

// Types text into the widget: ASCII as keys, anything else as a keyboard
// layout or an input method delivers it, a key event carrying the text.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &release);
    }
  }
}

class SoakMonkey : public MonkeyDriver {
 public:
  SoakMonkey(RecordingDialogs& dialogs, unsigned seed, const QString& folder)
      : MonkeyDriver(dialogs, seed), folder_(folder) {}

  struct Saved {
    const MethodForm* form;
    Problem problem;
  };

  int files_saved_csv = 0;
  int files_saved_xmcda = 0;
  int files_opened = 0;
  int reports_pdf = 0;
  int reports_html = 0;
  std::set<std::string> windows;

  // Which windows are shown now, for the list of those reached.
  void NoteWindows() {
    if (Form1->Visible()) windows.insert("Welcome");
    if (form2->Visible()) windows.insert("Menu");
    for (ScreenProbe& s : Screens()) {
      if (!s.form->Visible()) continue;
      windows.insert(s.form->Caption());
      if (StepsWindow* steps = StepsOf(s.form).window(); steps != nullptr && steps->isVisible()) {
        windows.insert(s.form->Caption() + " Steps: " +
                       steps->Tabs()->tabText(steps->Tabs()->currentIndex()).toStdString());
      }
      if (s.form->Help() != nullptr && s.form->Help()->isVisible()) windows.insert("Help");
    }
  }

  void Check(int step) override {
    ASSERT_NO_FATAL_FAILURE(MonkeyDriver::Check(step));
    // Every dialog an action opens, it also closes.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr)
        << "step " << step << ": a dialog stayed open: "
        << QApplication::activeModalWidget()->windowTitle().toStdString();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr)
        << "step " << step << ": a menu stayed open";
    dialogs().TakeFileEvents();
    dialogs().OpenAnswers.clear();
    dialogs().SaveAnswers.clear();
    dialogs().SaveAllAnswers.clear();
  }

 protected:
  void ActOnScreen(ScreenProbe& s) override {
    step_events_ = dialogs().Events().size();
    StepsWindow* steps = StepsOf(s.form).window();
    if (steps != nullptr && steps->isVisible() && Chance(35)) {
      ASSERT_NO_FATAL_FAILURE(ActOnSteps(s, *steps));
      QApplication::setActiveWindow(s.form->widget());
      return;
    }
    const int action = Pick(100);
    if (action < 62) {
      ASSERT_NO_FATAL_FAILURE(MonkeyDriver::ActOnScreen(s));
    } else if (action < 70) {
      ASSERT_NO_FATAL_FAILURE(CalculateAll(s));
    } else if (action < 75) {
      OpenSteps(s);
    } else if (action < 79) {
      ASSERT_NO_FATAL_FAILURE(SaveFile(s, Chance(60)));
    } else if (action < 83) {
      ASSERT_NO_FATAL_FAILURE(OpenFile(s));
    } else if (action < 86) {
      ASSERT_NO_FATAL_FAILURE(ExportReport(s, false));
    } else if (action < 89) {
      CopyResults(s);
    } else if (action < 93) {
      Count("undo (Ctrl+Z)");
      QTest::keyClick(KeyTarget(s), Qt::Key_Z, Qt::ControlModifier);
    } else if (action < 95) {
      Count("Clear from the Edit menu");
      ChooseInMenu(*s.form, *s.form->EditMenu, *s.form->EditClear);
    } else if (action < 98) {
      ASSERT_NO_FATAL_FAILURE(EditNames(s));
    } else {
      Count("help (F1)");
      QTest::keyClick(KeyTarget(s), Qt::Key_F1);
      if (s.form->Help() != nullptr) {
        NoteWindows();
        s.form->Help()->close();
      }
    }
  }

 private:
  // Where the screen's keys go: the focused control of its window.
  static QWidget* KeyTarget(const ScreenProbe& s) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != s.form->widget()) return s.form->widget();
    return focus;
  }

  bool NothingSaid() { return dialogs().Events().size() == step_events_; }

  // A whole problem typed in, weights included, then Calculate.
  void CalculateAll(ScreenProbe& s) {
    Count("fill everything and Calculate");
    FillGrid(*s.typing_grids[0]);
    StringGrid* weights = s.typing_grids[1];
    if (s.form != entropy && weights->Visible() && weights->Enabled()) FillWeights(*weights);
    Click(*s.buttons.front());
    if (NothingSaid()) ++Outcomes()["a calculation that succeeded"];
  }

  void OpenSteps(ScreenProbe& s) {
    StepsLink& link = StepsOf(s.form);
    if (!link.button()->Enabled()) return;
    Count("open the Steps window");
    Chance(50) ? Click(*link.button()) : QTest::keyClick(KeyTarget(s), Qt::Key_F2);
    NoteWindows();
  }

  void ActOnSteps(ScreenProbe& s, StepsWindow& window) {
    QApplication::setActiveWindow(&window);
    QTabWidget* tabs = window.Tabs();
    const int action = Pick(100);
    if (action < 30) {
      Count("Steps: click a tab");
      QTabBar* bar = tabs->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                        bar->tabRect(Pick(bar->count())).center());
    } else if (action < 70) {
      auto* what_if = dynamic_cast<WhatIfPage*>(tabs->currentWidget());
      if (what_if == nullptr) {
        Count("Steps: scroll a tab");
        QWheelEvent wheel(QPointF(50, 50), tabs->currentWidget()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, Chance(50) ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs->currentWidget(), &wheel);
      } else {
        const QList<QSlider*> sliders = what_if->findChildren<QSlider*>();
        if (Chance(10)) {
          Count("What if: Reset");
          if (what_if->ResetButton()->isVisible())
            QTest::mouseClick(what_if->ResetButton(), Qt::LeftButton);
        } else if (Chance(10) && what_if->SensitivityCriterion()->isVisible()) {
          Count("What if: the sensitivity criterion");
          QComboBox* chooser = what_if->SensitivityCriterion();
          chooser->setFocus();
          QTest::keyClick(chooser, Chance(50) ? Qt::Key_Down : Qt::Key_Up);
        } else if (!sliders.isEmpty()) {
          Count("What if: move a slider");
          static const Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
                                         Qt::Key_Right,  Qt::Key_Home,     Qt::Key_End};
          QSlider* slider = sliders[Pick(static_cast<int>(sliders.size()))];
          slider->setFocus();
          const Qt::Key key = keys[Pick(6)];
          for (int i = 1 + Pick(8); i > 0; --i) QTest::keyClick(slider, key);
        }
      }
    } else if (action < 80) {
      if (window.ReportButton() != nullptr && window.ReportButton()->isVisible()) {
        Count("Steps: Report…");
        QTest::mouseClick(window.ReportButton(), Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(ExportReport(s, true));
      }
    } else if (action < 85) {
      Count("Steps: help (F1)");
      QTest::keyClick(tabs->currentWidget(), Qt::Key_F1);
      if (window.Help() != nullptr) {
        windows.insert("Help");
        window.Help()->close();
      }
    } else {
      Count("Steps: close the window");
      window.close();
    }
    NoteWindows();
  }

  QString NextPath(const char* stem, int count, const char* suffix) {
    return folder_ + "/" + stem + "-" + QString::number(Pick(count)) + suffix;
  }

  // Save (Ctrl+S, which asks where for an untitled screen) or Save As, by
  // keys or the File menu, in either format.
  void SaveFile(ScreenProbe& s, bool save_as) {
    ProblemDocument& document = s.form->Files()->Document();
    const bool xmcda = Chance(40);
    const QString path = NextPath("problem", 12, xmcda ? ".xml" : ".csv");
    dialogs().SaveAnswers = {{path.toStdString(), xmcda ? kXmcdaFilter : kCsvFilter}};
    const bool asks = save_as || document.Path().isEmpty();
    Count(save_as ? "Save As" : "Save");
    if (Chance(70)) {
      QTest::keyClick(KeyTarget(s), Qt::Key_S,
                      save_as ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    } else {
      ChooseInMenu(*s.form, *s.form->FileMenu, save_as ? *s.form->FileSaveAs : *s.form->FileSave);
    }
    if (!NothingSaid()) return;
    const QString written = asks ? path : document.Path();
    ASSERT_TRUE(QFileInfo(written).isFile()) << written.toStdString() << " was not written";
    ASSERT_EQ(QFileInfo(document.Path()).absoluteFilePath(), QFileInfo(written).absoluteFilePath());
    const QString title =
        QFileInfo(written).fileName() + "[*] – " + QString::fromStdString(s.form->Caption());
    ASSERT_EQ(s.form->widget()->windowTitle().toStdString(), title.toStdString());
    ASSERT_FALSE(s.form->widget()->isWindowModified()) << "just saved as " << written.toStdString();
    const Problem problem = s.worksheet->CurrentProblem();
    saved_[QFileInfo(written).absoluteFilePath()] = {s.form, problem};
    (written.endsWith(".xml") ? files_saved_xmcda : files_saved_csv) += 1;
  }

  // A file saved before, by Open… or Open Recent; one this screen saved
  // comes back as it was.
  void OpenFile(ScreenProbe& s) {
    if (saved_.empty()) return;
    auto it = saved_.begin();
    std::advance(it, Pick(static_cast<int>(saved_.size())));
    const QString path = it->first;
    Count("open a file");
    if (Chance(75)) {
      dialogs().OpenAnswers = {path.toStdString()};
      Chance(50) ? QTest::keyClick(KeyTarget(s), Qt::Key_O, Qt::ControlModifier)
                 : void(ChooseInMenu(*s.form, *s.form->FileMenu, *s.form->FileOpen));
    } else {
      QAction* recent = nullptr;
      for (QAction* action : s.form->FileOpenRecent->menu()->actions()) {
        if (action->isEnabled() && !action->isSeparator()) recent = action;
        if (recent != nullptr && Chance(50)) break;
      }
      if (recent == nullptr) return;
      // Open Recent is a submenu: its item is chosen as the menu does.
      recent->trigger();
    }
    if (!NothingSaid()) return;
    const QString opened = s.form->Files()->Document().Path();
    ASSERT_FALSE(opened.isEmpty()) << "step opened nothing";
    ASSERT_FALSE(s.form->widget()->isWindowModified()) << "just opened " << opened.toStdString();
    ++files_opened;
    const auto saved = saved_.find(opened);
    if (saved != saved_.end() && saved->second.form == s.form) {
      Problem expected = saved->second.problem;
      if (opened.endsWith(".xml")) AsXmcdaKeepsIt(expected);
      ASSERT_TRUE(s.worksheet->CurrentProblem() == expected)
          << opened.toStdString() << " did not open as " << s.form->Caption() << " saved it:\n"
          << "  saved  " << Describe(expected) << "\n"
          << "  opened " << Describe(s.worksheet->CurrentProblem());
    }
  }

  // Export Report… (or Ctrl+P, set to print, or the Steps window's
  // Report…): a PDF or an HTML page, a changed mind, or a file dialog
  // cancelled.
  void ExportReport(ScreenProbe& s, bool already_open) {
    if (!already_open) {
      if (Chance(60)) {
        ChooseInMenu(*s.form, *s.form->FileMenu, *s.form->FileExportReport);
      } else {
        QTest::keyClick(KeyTarget(s), Qt::Key_P, Qt::ControlModifier);
      }
    }
    ReportDialog* dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = ShownDialog<ReportDialog>(s.form->widget())); }))
        << "Export Report did not open";
    windows.insert("Export Report");
    if (Chance(15)) {
      Count("Export Report: cancel");
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    const bool pdf = Chance(50);
    // On its round mark: a radio button takes clicks on its mark and text only.
    QRadioButton* button = dialog->FormButton(pdf ? ReportForm::Pdf : ReportForm::Html);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    ASSERT_TRUE(button->isChecked());
    if (Chance(20))
      QTest::mouseClick(dialog->FullPrecisionBox(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(8, dialog->FullPrecisionBox()->height() / 2));
    const QString path = NextPath("report", 6, pdf ? ".pdf" : ".html");
    QFile::remove(path);
    const bool cancel_file = Chance(10);
    if (!cancel_file) {
      dialogs().SaveAnswers = {{path.toStdString(), pdf ? "PDF (*.pdf)" : "HTML (*.html *.htm)"}};
    }
    Count(cancel_file ? "Export Report: cancel the file dialog"
          : pdf       ? "Export Report: PDF"
                      : "Export Report: HTML");
    QTest::keyClick(dialog, Qt::Key_Return);
    if (cancel_file) {
      // The dialog stays for another choice; the user gives up.
      ASSERT_TRUE(dialog->isVisible()) << "a cancelled file dialog closed Export Report";
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    ASSERT_TRUE(NothingSaid()) << "Export Report said: " << dialogs().Events().back();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString() << " was not written";
    const QByteArray head = file.read(200);
    if (pdf) {
      ASSERT_TRUE(head.startsWith("%PDF-")) << path.toStdString();
      ++reports_pdf;
    } else {
      ASSERT_TRUE(head.contains("<html")) << path.toStdString();
      ++reports_html;
    }
  }

  // Copy Results, now and then pasted back into the matrix as a block.
  void CopyResults(ScreenProbe& s) {
    Count("Copy Results (Ctrl+Shift+C)");
    QTest::keyClick(KeyTarget(s), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    if (Chance(30)) {
      Count("paste the results into the matrix");
      StringGrid& matrix = *s.typing_grids[0];
      ClickCell(matrix, 1 + Pick(matrix.ColCount() - 1), 1 + Pick(matrix.RowCount() - 1));
      QTest::keyClick(KeyTarget(s), Qt::Key_V, Qt::ControlModifier);
    }
  }

  // Edit Names…: some names typed over, then OK, Cancel or Escape.
  void EditNames(ScreenProbe& s) {
    if (!ChooseInMenu(*s.form, *s.form->EditMenu, *s.form->EditNames)) return;
    NamesDialog* dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = ShownDialog<NamesDialog>(s.form->widget())); }))
        << "Edit Names did not open";
    windows.insert("Edit Names");
    Count("Edit Names");
    for (int k = Pick(4); k > 0; --k) {
      const bool alternative = Chance(60) || dialog->CriterionCount() == 0;
      if (alternative && dialog->AlternativeCount() == 0) break;
      QLineEdit* edit = alternative ? dialog->AlternativeEdit(1 + Pick(dialog->AlternativeCount()))
                                    : dialog->CriterionEdit(1 + Pick(dialog->CriterionCount()));
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      TypeText(edit, QString::fromUtf8(kNames[Pick(static_cast<int>(std::size(kNames)))]));
    }
    const int close = Pick(10);
    if (close < 6) {
      QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    } else if (close < 8) {
      QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    } else {
      QTest::keyClick(dialog, Qt::Key_Escape);
    }
  }

  bool Known(const DialogEvent& event) const override {
    if (MonkeyDriver::Known(event)) return true;
    if (event.kind != DialogEvent::Kind::Box) return false;
    // A cell or weight that is not a number yet ("1.2.3", ".") cannot go into
    // an XMCDA file, whose values are numbers; CSV keeps it as typed.
    static const std::regex not_a_number(
        "The problem was not saved: (A [0-9]+, C [0-9]+|W [0-9]+): \"[0-9.]*\" is not a number; "
        "an XMCDA file holds numbers only");
    // A screen whose counts are not chosen yet holds nothing a file could
    // give back.
    static const std::regex no_counts(
        "The problem was not saved: [0-9]+ (alternative|alternatives|criteria): Quorvel needs "
        "at least [12]");
    if (event.caption == kSaveCaption) {
      return std::regex_match(event.text, not_a_number) || std::regex_match(event.text, no_counts);
    }
    return false;
  }

  // What an XMCDA 3 file gives back of the problem saved in it (docs/files.md):
  // names, values, directions and typed weights, not the weight source nor
  // the Entropy screen's own weights; an unnamed alternative or criterion is
  // named by its id, which Quorvel writes as a1 … and g1 ….
  static void AsXmcdaKeepsIt(Problem& expected) {
    for (int i = 0; i < expected.Alternatives(); ++i) {
      if (expected.alternatives[i].isEmpty()) expected.alternatives[i] = QString("a%1").arg(i + 1);
    }
    for (int j = 0; j < expected.Criteria(); ++j) {
      if (expected.criteria[j].isEmpty()) expected.criteria[j] = QString("g%1").arg(j + 1);
    }
    if (expected.weights.join(QString()).isEmpty()) {
      expected.weights.clear();
      expected.weight_source = WeightSource::Entropy;
    }
    expected.adjusted_weights.clear();
    expected.adjusted = false;
  }

 private:
  QString folder_;
  std::map<QString, Saved> saved_;
  std::size_t step_events_ = 0;
};

class Soak : public MonkeyRun<SoakMonkey> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_TRUE(folder_.isValid());
    monkey_ = std::make_unique<SoakMonkey>(dialogs(), Chosen().seed, folder_.path());
    ASSERT_TRUE(ShowActive(*Form1));
  }
  QTemporaryDir folder_;
};

void Summarise(const SoakMonkey& monkey, double seconds, long actions,
               const MemorySample& first_minute, const MemorySample& final, long peak_kb,
               const std::string& failure) {
  const long first_minute_kb = first_minute.resident_kb;
  const long final_kb = final.resident_kb;
  std::ostringstream out;
  char minutes[64];
  std::snprintf(minutes, sizeof minutes, "%.2f (%.0f s)", seconds / 60.0, seconds);
  out << "seed: " << monkey.Seed() << "\n"
      << "minutes: " << minutes << "\n"
      << "actions: " << actions << "\n";
  for (const auto& [what, count] : monkey.Actions()) out << "  " << count << "  " << what << "\n";
  out << "windows reached: " << monkey.windows.size() << "\n";
  for (const std::string& window : monkey.windows) out << "  " << window << "\n";
  out << "outcomes:\n";
  for (const auto& [what, count] : monkey.Outcomes()) {
    out << "  " << count << "  " << what << "\n";
  }
  out << "files saved: " << monkey.files_saved_csv + monkey.files_saved_xmcda << " ("
      << monkey.files_saved_csv << " Quorvel CSV, " << monkey.files_saved_xmcda << " XMCDA 3)\n"
      << "files opened: " << monkey.files_opened << "\n"
      << "reports exported: " << monkey.reports_pdf + monkey.reports_html << " ("
      << monkey.reports_pdf << " PDF, " << monkey.reports_html << " HTML)\n";
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.3f",
                first_minute_kb > 0 ? static_cast<double>(final_kb) / first_minute_kb : 0.0);
  out << "RSS after the first minute: " << Mib(first_minute_kb)
      << (seconds < 60 ? " (the run was shorter: its last sample)" : "") << "\n"
      << "RSS at the end: " << Mib(final_kb) << " (highest sample " << Mib(peak_kb) << ")\n"
      << "RSS ratio (end / first minute): " << ratio << "\n";
  out << "malloc heap after the first minute: " << first_minute.heap << "\n"
      << "malloc heap at the end: " << final.heap << "\n"
      << "of it Qt's pixmap cache: " << first_minute.pixmaps << " after the first minute, "
      << final.pixmaps << " at the end\n";
  out << "inconsistency: " << (failure.empty() ? "none" : failure) << "\n";
  std::fputs(out.str().c_str(), stdout);
  std::fflush(stdout);
  if (!Chosen().summary.empty()) std::ofstream(Chosen().summary) << out.str();
}

// The first failed check, for the summary.
class FirstFailure : public ::testing::EmptyTestEventListener {
 public:
  static std::string& Text() {
    static std::string text;
    return text;
  }
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (result.failed() && Text().empty()) {
      Text() = "at action " + std::to_string(g_action.load()) + " (seed " +
               std::to_string(g_seed.load()) + "): " + result.summary();
      for (char& c : Text()) {
        if (c == '\n') c = ' ';
      }
    }
  }
};

TEST_F(Soak, RandomActionsOnEveryWindowForTheGivenTime) {
  SoakMonkey& monkey = *monkey_;
  const double seconds = Chosen().minutes * 60.0;
  g_seed = monkey.Seed();
  std::printf("soak: seed %u, %.2f minutes, files in %s\n", monkey.Seed(), Chosen().minutes,
              folder_.path().toStdString().c_str());
  std::fflush(stdout);
  // A nested message loop (a modal dialog's) still runs timers: an action
  // that never ends is reported rather than waited for.
  long watched = -1;
  QTimer watchdog;
  watchdog.setInterval(120000);
  QObject::connect(&watchdog, &QTimer::timeout, [&watched] {
    if (g_action.load() == watched) {
      SayWhere("no progress for two minutes");
      std::abort();
    }
    watched = g_action.load();
  });
  watchdog.start();

  QElapsedTimer clock;
  clock.start();
  MemorySample first_minute;
  long last_sample_ms = -100000;
  long last_progress_ms = 0;
  long peak_kb = 0;
  long step = 0;
  for (; clock.elapsed() < static_cast<qint64>(seconds * 1000); ++step) {
    g_action = step;
    monkey.Step(static_cast<int>(step));
    if (HasFailure()) break;
    // Between two inputs of a user the event loop delivers what the last one
    // posted (polish and layout requests, updates, queued calls). The actions
    // here follow one another with no loop between them, so Qt's queue of
    // posted events would grow until some wait happened to empty it, and the
    // memory measured would be that queue's and the heap it fragments.
    QCoreApplication::sendPostedEvents();
    monkey.NoteWindows();
    const qint64 now = clock.elapsed();
    if (now - last_sample_ms >= 5000) {
      last_sample_ms = now;
      const long kb = ResidentKb();
      peak_kb = std::max(peak_kb, kb);
      if (first_minute.resident_kb < 0 && now >= 60000) {
        first_minute = {kb, HeapUse(), PixmapCacheUse()};
      }
    }
    if (now - last_progress_ms >= 60000) {
      last_progress_ms = now;
      std::printf("soak: %lld s, %ld actions, RSS %s (heap: %s; pixmap cache %s)\n",
                  static_cast<long long>(now / 1000), step, Mib(ResidentKb()).c_str(),
                  HeapUse().c_str(), PixmapCacheUse().c_str());
      std::fflush(stdout);
    }
  }
  watchdog.stop();
  if (HasFailure()) {
    // What the run wrote stays for a look at the file or report concerned.
    folder_.setAutoRemove(false);
    std::printf("soak: the run's files are kept in %s\n", folder_.path().toStdString().c_str());
  }
  const MemorySample final = MemorySample::Now();
  // A run shorter than a minute compares its end with its first sample.
  if (first_minute.resident_kb < 0) first_minute = final;
  Summarise(monkey, static_cast<double>(clock.elapsed()) / 1000.0, step, first_minute, final,
            std::max(peak_kb, final.resident_kb), FirstFailure::Text());
}

}  // namespace
}  // namespace quorvel::testing

int main(int argc, char** argv) {
  using quorvel::testing::Chosen;
  const QTemporaryDir settings;
  quorvel::testing::PrepareTestEnvironment(settings);
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--minutes" && has_value) {
      Chosen().minutes = std::strtod(argv[++i], nullptr);
    } else if (arg == "--seed" && has_value) {
      Chosen().seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--summary" && has_value) {
      Chosen().summary = argv[++i];
    } else {
      std::fprintf(stderr, "usage: soak [--minutes N] [--seed S] [--summary FILE]\n");
      return 2;
    }
  }
  quorvel::testing::InstallLastWords();
  ::testing::UnitTest::GetInstance()->listeners().Append(new quorvel::testing::FirstFailure);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
