// What every method screen has around its worksheet: the stretched background
// picture, the "Back" button at the top right, the way back to the menu (by
// "Back" or by closing the window), the menu bar, and the keys that work
// anywhere on it: F1 for help, Ctrl+Return for Calculate, Alt+Left for Back,
// and the keys of the menu bar's commands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class HelpWindow;
class ScreenFiles;

class MethodForm : public Form {
 public:
  // back_left: where "Back" sits on this screen; help_page: the screen's page
  // of the help ("entropy", "saw", "topsis", "electre").
  MethodForm(const std::string& name, const std::string& caption, int outer_width, int back_left,
             const std::string& help_page);
  ~MethodForm() override;

  // Shows the menu; set by whoever creates the windows.
  std::function<void()> ShowMenu;

  Image* Image2;    // background
  Button* Button1;  // "Back"

  // The menu bar. Open, Open Recent, Save, Save As, Export Report and Edit
  // Names are
  // disabled until whoever handles them sets OnClick and enables them.
  Menu* FileMenu;
  MenuItem* FileOpen;          // "Open…", Ctrl+O
  Menu* FileOpenRecent;        // "Open Recent": SetRecentFiles fills it
  MenuItem* FileSave;          // "Save", Ctrl+S
  MenuItem* FileSaveAs;        // "Save As…", Ctrl+Shift+S
  MenuItem* FileExportReport;  // "Export Report…"
  MenuItem* FilePrintReport;   // "Print Report…", Ctrl+P: the same dialog, set to print
  MenuItem* FileBack;          // "Back to menu", Alt+Left
  Menu* EditMenu;
  MenuItem* EditUndo;  // the form's one step of undo, Ctrl+Z
  MenuItem* EditCut;   // the clipboard commands act on the focused grid
  MenuItem* EditCopy;
  MenuItem* EditPaste;
  MenuItem* EditSelectAll;
  MenuItem* EditCopyResults;  // Ctrl+Shift+C
  MenuItem* EditNames;        // "Edit Names…"
  MenuItem* EditClear;        // the screen's "Clear"
  Menu* ViewMenu;
  MenuItem* ViewSteps;  // F2
  MenuItem* ViewHelp;   // F1
  Menu* HelpMenu;
  MenuItem* HelpKeys;   // "Keyboard Shortcuts"
  MenuItem* HelpAbout;  // "About Quorvel"

  // Replaces the items of Open Recent: one per path, in order, or a note
  // when there is none. The menu is enabled once OnOpenRecent is set.
  void SetRecentFiles(const std::vector<std::string>& paths);
  std::function<void(const std::string& path)> OnOpenRecent;

  void Button1Click();
  // The window's close box: the menu comes first, then the screen hides, as
  // with "Back", so that the desktop never has a moment without either.
  void FormClose();

  // Keeps what ties the screen to its files (screen_files.h); nullptr
  // until the screen installs it.
  void KeepFiles(std::unique_ptr<ScreenFiles> files);
  ScreenFiles* Files() const { return files_.get(); }
  // Lets go of them while the screen stays (a test of the program's shell
  // puts documents of its own in their place).
  void ForgetFiles();

  // Opens (or raises) the help window at this screen's page.
  void ShowHelp();
  // The same, at the list of the screen's keys.
  void ShowKeys();
  // A box naming the program and its version.
  void ShowAbout();
  // nullptr until the help was first asked for.
  HelpWindow* Help() const { return help_.get(); }

  // The screen's "Calculate", which Ctrl+Return presses.
  void SetCalculateButton(Button* button) { calculate_button_ = button; }
  // The screen's "Clear", which the Edit menu's Clear presses.
  void SetClearButton(Button* button) { clear_button_ = button; }

 private:
  void CreateMenus();
  void EditMenuPopup();

  std::string help_page_;
  Button* calculate_button_ = nullptr;
  Button* clear_button_ = nullptr;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<ScreenFiles> files_;
};

}  // namespace quorvel
