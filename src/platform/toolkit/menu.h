// The form's menu bar and its commands. A command (MenuItem) is one action
// that its menu item and its keys share: the keys work anywhere in the form's
// window, also while its menu is closed or before it is put in any menu, and
// a disabled command leaves its keys to the focused control.
//
//   auto* file = new Menu(this, "FileMenu", "&File");
//   MenuItem* back = file->AddItem("BackItem", "Back to menu", "Alt+Left");
//   back->OnClick = [this] { Button1Click(); };
//
// A command that several parts of a form feed (the one step of undo, the
// copy of the results) is reached by name with FormCommand, whoever comes
// first making it, so that the menu and the keys always share one action.
//
// The bar appears above the form's client area with its first menu; the
// window grows by the bar's height and the client area keeps its size. Menus
// and items are components of the form; a menu's items may be replaced while
// the program runs (Clear, then AddItem).
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/component.h"

class QAction;
class QMenu;

namespace quorvel {

class Menu;

class MenuItem : public Component {
 public:
  // A command with its caption (an & marks its mnemonic), in no menu yet.
  // New commands are enabled and have no keys.
  MenuItem(Form* form, const std::string& name, const std::string& caption);
  ~MenuItem() override;

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  void SetEnabled(bool enabled);
  bool Enabled() const;

  // keys as Qt's QKeySequence reads them in its portable form ("F2",
  // "Ctrl+Shift+C"), or one of its standard keys (every binding the platform
  // has for it).
  void SetKeys(const std::string& keys);
  void SetKeys(QKeySequence::StandardKey keys);
  // The first binding, in portable form; empty without keys.
  std::string Keys() const;

  // Chosen in the menu or by its keys. Runs inside the application's guard.
  std::function<void()> OnClick;

  // As if the user chose it: nothing when disabled.
  void Click();

  // Toolkit internal.
  QAction* action() const;

 private:
  QPointer<QAction> action_;
};

// The form's command called name; made, with caption and enabled, the first
// time it is asked for.
MenuItem* FormCommand(Form& form, const std::string& name, const std::string& caption);

class Menu : public Component {
 public:
  // A menu at the end of the form's menu bar.
  Menu(Form* form, const std::string& name, const std::string& caption);
  // A submenu at the end of parent.
  Menu(Menu* parent, const std::string& name, const std::string& caption);
  ~Menu() override;

  std::string Caption() const;

  // A disabled menu cannot be opened; its items' keys still work.
  void SetEnabled(bool enabled);
  bool Enabled() const;

  // Puts item (a command of the same form) at the end of the menu.
  void Add(MenuItem* item);
  // A new command at the end of the menu.
  MenuItem* AddItem(const std::string& name, const std::string& caption);
  void AddSeparator();
  // Removes and deletes the commands that AddItem made in this menu.
  void Clear();
  // The commands in the menu, in order (separators and submenus aside).
  std::vector<MenuItem*> Items() const;

  // Just before the menu opens: the moment to bring its items up to date.
  // Runs inside the application's guard.
  std::function<void()> OnPopup;

  // Toolkit internal.
  QMenu* menu() const;

 private:
  void Connect();

  QPointer<QMenu> menu_;
  std::vector<MenuItem*> owned_;  // made by AddItem, deleted by Clear
};

}  // namespace quorvel
