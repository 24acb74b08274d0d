#include "screens/method_form.h"

#include <QApplication>

#include "insight/help_window.h"
#include "platform/artwork/artwork.h"
#include "screens/screen_files.h"
#include "screens/steps_link.h"
#include "worksheet/results_copy.h"

namespace quorvel {
namespace {

// The heading of the keys in every method screen's help page.
constexpr const char* kKeysAnchor = "keys";

// keys as the platform binds them; usual, where the platform has no binding.
MenuItem* AddCommand(Menu* menu, const std::string& name, const std::string& caption,
                     QKeySequence::StandardKey keys, const std::string& usual = "") {
  MenuItem* item = menu->AddItem(name, caption);
  item->SetKeys(keys);
  if (item->Keys().empty() && !usual.empty()) item->SetKeys(usual);
  return item;
}

}  // namespace

MethodForm::MethodForm(const std::string& name, const std::string& caption, int outer_width,
                       int back_left, const std::string& help_page)
    : Form(name), help_page_(help_page) {
  SetCaption(caption);
  SetBorderStyle(BorderStyle::Sizeable);
  SetSize(outer_width, 490);

  Image2 = new Image(this, "Image2");
  Image2->SetAlignClient(true);
  Image2->SetStretch(true);
  Image2->SetPicture(PaintBackdrop(outer_width / 8, 490 / 8, 250));

  Button1 = new Button(this, "Button1");
  Button1->SetCaption("Back");
  Button1->SetBounds(back_left, 16, 50, 25);
  Button1->SetToolTip("Back to the menu (Alt+Left); this screen keeps what you typed");
  Button1->OnClick = [this] { Button1Click(); };

  OnCloseQuery = [this] { FormClose(); };

  for (const char* keys : {"Ctrl+Return", "Ctrl+Enter"}) {
    auto* calculate = new Shortcut(this, std::string("CalculateShortcut") + keys, keys);
    calculate->OnActivate = [this] {
      if (calculate_button_ != nullptr && calculate_button_->Visible()) calculate_button_->Click();
    };
  }
  CreateMenus();
}

void MethodForm::CreateMenus() {
  // No control of a method screen has a mnemonic, so Alt+F, Alt+E, Alt+V and
  // Alt+H are free for the menus.
  FileMenu = new Menu(this, "FileMenu", "&File");
  FileOpen = AddCommand(FileMenu, "FileOpen", "Open…", QKeySequence::Open);
  FileOpenRecent = new Menu(FileMenu, "FileOpenRecent", "Open Recent");
  FileSave = AddCommand(FileMenu, "FileSave", "Save", QKeySequence::Save);
  FileSaveAs = AddCommand(FileMenu, "FileSaveAs", "Save As…", QKeySequence::SaveAs, "Ctrl+Shift+S");
  FileMenu->AddSeparator();
  FileExportReport = FileMenu->AddItem("FileExportReport", "Export Report…");
  FilePrintReport =
      AddCommand(FileMenu, "FilePrintReport", "Print Report…", QKeySequence::Print, "Ctrl+P");
  for (MenuItem* item : {FileOpen, FileSave, FileSaveAs, FileExportReport, FilePrintReport}) {
    item->SetEnabled(false);
  }
  SetRecentFiles({});
  FileMenu->AddSeparator();
  // Escape stays a character for the grids' key filter, so Back has a key
  // of its own.
  FileBack = FileMenu->AddItem("FileBack", "Back to menu");
  FileBack->SetKeys("Alt+Left");
  FileBack->OnClick = [this] { Button1Click(); };

  EditMenu = new Menu(this, "EditMenu", "&Edit");
  EditUndo = UndoCommand(*this);
  EditMenu->Add(EditUndo);
  EditMenu->AddSeparator();
  // The keys themselves stay with the focused grid (it keeps them), so a
  // menu item and its key end in the same routine of the grid.
  EditCut = AddCommand(EditMenu, "EditCut", "Cut", QKeySequence::Cut);
  EditCut->OnClick = [this] {
    if (StringGrid* grid = FocusedGrid()) grid->CutToClipboard();
  };
  EditCopy = AddCommand(EditMenu, "EditCopy", "Copy", QKeySequence::Copy);
  EditCopy->OnClick = [this] {
    if (StringGrid* grid = FocusedGrid()) grid->CopyToClipboard();
  };
  EditPaste = AddCommand(EditMenu, "EditPaste", "Paste", QKeySequence::Paste);
  EditPaste->OnClick = [this] {
    if (StringGrid* grid = FocusedGrid()) grid->PasteFromClipboard();
  };
  EditSelectAll = AddCommand(EditMenu, "EditSelectAll", "Select All", QKeySequence::SelectAll);
  EditSelectAll->OnClick = [this] {
    if (StringGrid* grid = FocusedGrid()) grid->SelectAll();
  };
  EditMenu->AddSeparator();
  EditCopyResults = CopyResultsCommand(*this);
  // Until the screen says what its results are.
  EditCopyResults->SetEnabled(false);
  EditMenu->Add(EditCopyResults);
  EditNames = EditMenu->AddItem("EditNames", "Edit Names…");
  EditNames->SetEnabled(false);
  EditClear = EditMenu->AddItem("EditClear", "Clear");
  EditClear->OnClick = [this] {
    if (clear_button_ != nullptr && clear_button_->Visible()) clear_button_->Click();
  };
  EditMenu->OnPopup = [this] { EditMenuPopup(); };
  EditMenuPopup();

  ViewMenu = new Menu(this, "ViewMenu", "&View");
  ViewSteps = StepsCommand(*this);
  // Until a calculation has steps to show.
  ViewSteps->SetEnabled(false);
  ViewMenu->Add(ViewSteps);
  ViewHelp = AddCommand(ViewMenu, "ViewHelp", "Help", QKeySequence::HelpContents);
  ViewHelp->OnClick = [this] { ShowHelp(); };

  HelpMenu = new Menu(this, "HelpMenu", "&Help");
  HelpKeys = HelpMenu->AddItem("HelpKeys", "Keyboard Shortcuts");
  HelpKeys->OnClick = [this] { ShowKeys(); };
  HelpAbout = HelpMenu->AddItem("HelpAbout", "About Quorvel");
  HelpAbout->OnClick = [this] { ShowAbout(); };
}

void MethodForm::EditMenuPopup() {
  // The clipboard commands are the focused grid's: without one they have
  // nothing to act on.
  const StringGrid* grid = FocusedGrid();
  const bool editable = grid != nullptr && grid->Editable() && grid->Enabled();
  EditCut->SetEnabled(editable);
  EditCopy->SetEnabled(grid != nullptr);
  EditPaste->SetEnabled(editable);
  EditSelectAll->SetEnabled(grid != nullptr);
}

void MethodForm::SetRecentFiles(const std::vector<std::string>& paths) {
  FileOpenRecent->Clear();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    MenuItem* item = FileOpenRecent->AddItem("FileOpenRecent" + std::to_string(i + 1), paths[i]);
    item->OnClick = [this, path = paths[i]] {
      if (OnOpenRecent) OnOpenRecent(path);
    };
  }
  if (paths.empty()) {
    FileOpenRecent->AddItem("FileOpenRecentNone", "No recent files")->SetEnabled(false);
  }
  FileOpenRecent->SetEnabled(OnOpenRecent != nullptr);
}

MethodForm::~MethodForm() = default;

void MethodForm::KeepFiles(std::unique_ptr<ScreenFiles> files) {
  files_ = std::move(files);
}

void MethodForm::ForgetFiles() {
  if (files_) files_->Detach();
  files_.reset();
}

void MethodForm::Button1Click() {
  if (ShowMenu) ShowMenu();
  Hide();
}

void MethodForm::FormClose() {
  // The window is still on screen; it hides after this returns.
  if (ShowMenu) ShowMenu();
}

void MethodForm::ShowHelp() {
  if (!help_) help_ = std::make_unique<HelpWindow>(help_page_, Caption());
  help_->ShowNear(widget());
}

void MethodForm::ShowKeys() {
  ShowHelp();
  help_->ShowPage(help_page_);
  help_->scrollToAnchor(QString::fromLatin1(kKeysAnchor));
}

void MethodForm::ShowAbout() {
  App().MessageBox("Quorvel " + QApplication::applicationVersion().toStdString() +
                       "\nMultiple-criteria decision analysis: Entropy, SAW, TOPSIS and ELECTRE.",
                   "About Quorvel");
}

}  // namespace quorvel
