// capture_screens <folder> [guides] [ties] [names] [dark]: fills each window as a
// user would and saves a picture of it (<folder>/<window>.png); "dark" draws
// everything in a dark desktop theme.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "insight/help_window.h"
#include "insight/steps_page.h"
#include "insight/steps_window.h"
#include "shell/forms.h"
#include "support/background.h"
#include "support/contrast.h"
#include "support/ui_driver.h"
#include "worksheet/names_dialog.h"

using namespace quorvel;
using quorvel::testing::Click;
using quorvel::testing::TypeCell;

namespace {

QString folder;

// The client area, below the menu bar of a screen that has one.
void Save(Form& form, const char* name, int scroll = -1) {
  if (scroll >= 0) form.VertScrollBar().SetPosition(scroll);
  QApplication::processEvents();
  QTest::qWait(100);
  const QString path = folder + "/" + name + ".png";
  // Opaque, as the window itself grabs: a child's grab carries an alpha
  // channel that changes the file but not one pixel.
  if (!form.client()->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path))
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// The whole window, its menu bar included.
void SaveWindow(Form& form, const char* name) {
  QApplication::processEvents();
  QTest::qWait(100);
  const QString path = folder + "/" + name + ".png";
  if (!form.widget()->grab().save(path))
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// The window with one of its menus open, as the desktop shows both (the
// menu is a window of its own).
void SaveOpenMenu(Form& form, Menu& menu, const char* name) {
  auto* bar = form.widget()->findChild<QMenuBar*>();
  if (bar == nullptr) {
    std::fprintf(stderr, "no menu bar on %s\n", form.Name().c_str());
    return;
  }
  bar->setActiveAction(menu.menu()->menuAction());
  (void)QTest::qWaitForWindowExposed(menu.menu());
  QApplication::processEvents();
  QTest::qWait(200);
  const QRect area = form.widget()->frameGeometry().united(menu.menu()->frameGeometry());
  const QString path = folder + "/" + name + ".png";
  if (!QGuiApplication::primaryScreen()
           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
           .save(path)) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  }
  menu.menu()->close();
  QApplication::processEvents();
}

// The Steps window of a screen, opened by F2 as a user would, at its top and
// scrolled to its end (where the last chart is).
void SaveSteps(Form& screen, StepsLink& link, const std::string& name) {
  QTest::keyClick(screen.widget(), Qt::Key_F2);
  StepsWindow* window = link.window();
  if (!window) {
    std::fprintf(stderr, "no Steps window for %s\n", name.c_str());
    return;
  }
  (void)QTest::qWaitForWindowExposed(window);
  QScrollBar* bar = window->Steps()->View()->verticalScrollBar();
  for (const auto& [suffix, value] : {std::pair{"-steps-top", 0}, std::pair{"-steps-end", -1}}) {
    bar->setValue(value < 0 ? bar->maximum() : value);
    QApplication::processEvents();
    QTest::qWait(100);
    const QString path = folder + "/" + QString::fromStdString(name) + suffix + ".png";
    if (!window->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  }
  window->close();
}

void Open(Form& form) {
  form.Show();
  QApplication::setActiveWindow(form.widget());
  (void)QTest::qWaitForWindowActive(form.widget());
}

// A picture of a screen whose counts were not set would be wrong, not just
// different: the capture stops there.
void Choose(ComboBox& combo, int index) {
  if (const ::testing::AssertionResult picked = quorvel::testing::Choose(combo, index); !picked) {
    std::fprintf(stderr, "capture_screens: %s\n", picked.message());
    std::exit(1);
  }
}

// A 10 x 10 problem whose columns differ enough to give distinct weights.
std::string Value(int i, int j) {
  return std::to_string((i * 7 + j * 3) % 11 + j + 1);
}

void FillTenByTen(StringGrid& grid) {
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) TypeCell(grid, j, i, Value(i, j));
  }
}

void CaptureEntropy() {
  Open(*entropy);
  Choose(*entropy->ComboBox1, 9);
  Choose(*entropy->ComboBox2, 8);
  FillTenByTen(*entropy->StringGrid1);
  Click(*entropy->Button2);
  Click(*entropy->CheckBox1);
  const char* weights[] = {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"};
  for (int j = 0; j < 10; ++j) TypeCell(*entropy->StringGrid3, j, 1, weights[j]);
  Click(*entropy->Button4);
  Save(*entropy, "entropy-top", 0);
  Save(*entropy, "entropy-bottom", 100000);
  SaveSteps(*entropy, entropy->Steps(), "entropy");
  entropy->Hide();
}

// Counts, a 10 x 10 matrix, a "-" on every third criterion, then Calculate.
template <typename Screen>
void CaptureMethod(Screen* screen, const char* name, bool user_weights) {
  Open(*screen);
  Choose(*screen->ComboBox1, 9);
  Choose(*screen->ComboBox2, 8);
  FillTenByTen(*screen->StringGrid1);
  ComboBox* directions[] = {screen->comboC1, screen->comboC2, screen->comboC3, screen->ComboC4,
                            screen->ComboC5, screen->ComboC6, screen->ComboC7, screen->ComboC8,
                            screen->ComboC9, screen->ComboC10};
  for (int j = 2; j < 10; j += 3) Choose(*directions[j], 1);
  if (user_weights) {
    Click(*screen->RadioButton2);
    for (int j = 0; j < 10; ++j) TypeCell(*screen->StringGrid2, j, 1, "0.1");
  }
  Click(*screen->Button2);
  Save(*screen, (std::string(name) + "-top").c_str(), 0);
  if (std::string(name) == "saw") SaveWindow(*screen, "saw-menu-bar");
  Save(*screen, (std::string(name) + "-bottom").c_str(), 100000);
  SaveSteps(*screen, screen->Steps(), name);
  if (std::string(name) == "saw") {
    // A Calculate that stops at an empty cell, with its message box recorded
    // rather than shown: the window keeps the steps and says so.
    RecordingDialogs::Install();
    Click(*screen->Button3);
    Click(*screen->Button2);
    App().SetDialogs(nullptr);
    SaveSteps(*screen, screen->Steps(), "saw-previous");
    // After Clear, with the focus in the matrix: Undo names the step and the
    // clipboard commands have a grid to act on.
    screen->VertScrollBar().SetPosition(0);
    QApplication::processEvents();
    quorvel::testing::ClickCell(*screen->StringGrid1, 1, 1);
    SaveOpenMenu(*screen, *screen->EditMenu, "saw-edit-menu");
  }
  screen->Hide();
}

// The desktop as a whole: hints and the help are windows of their own.
void SaveDesktop(const char* name) {
  QApplication::processEvents();
  QTest::qWait(200);
  const QString path = folder + "/" + name + ".png";
  if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path)) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  }
}

// The guides around the worksheet: the live sum, a hint, the help.
void CaptureGuides() {
  Open(*SAW);
  Click(*SAW->RadioButton2);
  Choose(*SAW->ComboBox1, 2);
  Choose(*SAW->ComboBox2, 1);
  for (int j = 0; j < 3; ++j) TypeCell(*SAW->StringGrid2, j, 1, "0.33");
  Save(*SAW, "guide-sum", 0);
  TypeCell(*SAW->StringGrid1, 1, 1, "2,");
  SaveDesktop("guide-hint");
  HideHint();
  SAW->ShowHelp();
  QWidget* help = SAW->Help();
  help->grab().save(folder + "/guide-help.png");
  SaveDesktop("guide-help-desktop");
  help->close();
  SAW->Hide();
}

// The four laptops with A1 equal to A3 on TOPSIS: the ranking line keeps
// its order and the line under it names the tie; the Steps window and its
// "What if" tab say the same.
void CaptureTies() {
  Open(*TOPSIS);
  Choose(*TOPSIS->ComboBox1, 3);
  Choose(*TOPSIS->ComboBox2, 2);
  const char* rows[4][4] = {{"1500", "1.1", "14", "14"},
                            {"900", "1.8", "8", "15.6"},
                            {"1500", "1.1", "14", "14"},
                            {"700", "2.2", "6", "17.3"}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) TypeCell(*TOPSIS->StringGrid1, j + 1, i + 1, rows[i][j]);
  }
  // Price and weight cost, battery and screen benefit.
  ComboBox* directions[] = {TOPSIS->comboC1, TOPSIS->comboC2, TOPSIS->comboC3, TOPSIS->ComboC4};
  for (int j = 0; j < 4; ++j) Choose(*directions[j], j < 2 ? 1 : 0);
  Click(*TOPSIS->Button2);
  Save(*TOPSIS, "topsis-ties", 100000);
  SaveSteps(*TOPSIS, TOPSIS->Steps(), "topsis-ties");
  TOPSIS->Steps().Open();
  if (StepsWindow* window = TOPSIS->Steps().window()) {
    (void)QTest::qWaitForWindowExposed(window);
    QTabWidget* tabs = window->Tabs();
    for (int t = 0; t < tabs->count(); ++t) {
      if (tabs->tabText(t) == "What if") tabs->setCurrentIndex(t);
    }
    // The picture is of the finished tab, never of its pending state.
    (void)quorvel::testing::WaitForResults(window);
    QApplication::processEvents();
    QTest::qWait(100);
    window->grab().save(folder + "/topsis-ties-what-if.png");
    window->close();
  }
  TOPSIS->Hide();
}

// A block with a decimal comma pasted into the TOPSIS matrix: nothing lands,
// and the hint beside the grid says which value in which cell.
void CapturePasteHint() {
  Open(*TOPSIS);
  Choose(*TOPSIS->ComboBox1, 2);
  Choose(*TOPSIS->ComboBox2, 2);
  Click(*TOPSIS->Button3);
  quorvel::testing::ClickCell(*TOPSIS->StringGrid1, 1, 1);
  QApplication::clipboard()->setText("7\t9\t9\n8\t7,5\t8\n9\t6\t8\n");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  Save(*TOPSIS, "paste-hint", 0);
  HideHint();
  TOPSIS->Hide();
}

}  // namespace

// A desktop with a dark theme, the one the tests judge contrast in, to see
// that every text stays readable.
// "Edit names…" over the SAW screen, with two names given and one typed.
void CaptureNames() {
  Open(*SAW);
  Choose(*SAW->ComboBox1, 3);
  Choose(*SAW->ComboBox2, 2);
  SAW->Worksheet().RenameAll({"Laptop A", "Laptop B"}, {"price", "weight"});
  NamesDialog* dialog = EditNames(*SAW, SAW->Worksheet());
  (void)QTest::qWaitForWindowExposed(dialog);
  QTest::keyClicks(dialog->AlternativeEdit(3), "Laptop C");
  QApplication::processEvents();
  QTest::qWait(100);
  const QString path = folder + "/names-dialog.png";
  if (!dialog->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  dialog->reject();
  SAW->Hide();
}

void UseDarkPalette() {
  QApplication::setStyle("Fusion");
  QApplication::setPalette(quorvel::testing::DarkPalette());
}

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: capture_screens <folder> [guides] [ties] [names] [dark]\n");
    return 2;
  }
  const auto asked = [argc, argv](const char* word) {
    for (int a = 2; a < argc; ++a) {
      if (QString(argv[a]) == word) return true;
    }
    return false;
  };
  if (asked("dark")) UseDarkPalette();
  folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  App().SetTitle("Quorvel");
  CreateForms();
  Form7->Timer1->SetEnabled(false);
  Save(*Form7, "splash");
  Form7->Hide();
  Open(*Form1);
  Save(*Form1, "welcome");
  Form1->Hide();
  Open(*form2);
  Save(*form2, "menu");
  form2->Hide();
  CaptureEntropy();
  CaptureMethod(SAW, "saw", false);
  CaptureMethod(TOPSIS, "topsis", false);
  CaptureMethod(ELECTRE, "electre", true);
  if (asked("guides")) CaptureGuides();
  if (asked("ties")) CaptureTies();
  if (asked("names")) CaptureNames();
  CapturePasteHint();
  DestroyForms();
  return 0;
}
