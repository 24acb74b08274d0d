/*
 * Wraps Qt actions and menus as named components of a form and passes their signals on to OnClick
 * and OnPopup through Fire. The Qt objects are children of the form's widget or of a parent menu,
 * so Qt may delete them before their wrappers; the QPointers then read null, which is what the
 * tests in the methods are for. AddItem makes a command and records it for Clear, while Add shows
 * a command that stays its maker's.
 */
#include "platform/toolkit/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {

MenuItem::MenuItem(Form* form, const std::string& name, const std::string& caption)
    : Component(form, name), action_(new QAction(QString::fromStdString(caption), form->widget())) {
  action_->setObjectName(QString::fromStdString(name));
  // A key held down repeats; one Back or one Copy per press is enough.
  action_->setAutoRepeat(false);
  // On the window itself, so that the keys work before the command is in a
  // menu and whatever menu it is in.
  form->widget()->addAction(action_);
  QObject::connect(action_, &QAction::triggered, [this] { Fire(OnClick); });
}

// Deleting the action also ends the connection whose lambda holds this, and takes the command out
// of the window and its menus. If Qt deleted the action first, the pointer is null and the delete
// does nothing.
MenuItem::~MenuItem() {
  delete action_.data();
}

QAction* MenuItem::action() const {
  return action_;
}

void MenuItem::SetCaption(const std::string& caption) {
  if (action_) action_->setText(QString::fromStdString(caption));
}

std::string MenuItem::Caption() const {
  return action_ ? action_->text().toStdString() : std::string();
}

void MenuItem::SetEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

bool MenuItem::Enabled() const {
  return action_ && action_->isEnabled();
}

void MenuItem::SetKeys(const std::string& keys) {
  if (action_)
    action_->setShortcut(QKeySequence(QString::fromStdString(keys), QKeySequence::PortableText));
}

void MenuItem::SetKeys(QKeySequence::StandardKey keys) {
  if (action_) action_->setShortcuts(keys);
}

std::string MenuItem::Keys() const {
  return action_ ? action_->shortcut().toString(QKeySequence::PortableText).toStdString()
                 : std::string();
}

void MenuItem::Click() {
  if (action_ && action_->isEnabled()) action_->trigger();
}

// The first command with this name wins and its caption stays: after a call with "Undo", one with
// the same name and "Undo step" returns the item still captioned "Undo". The cast passes over
// other components, so a Menu of that name is no match.
MenuItem* FormCommand(Form& form, const std::string& name, const std::string& caption) {
  for (Component* component : form.Components()) {
    if (auto* item = dynamic_cast<MenuItem*>(component); item && item->Name() == name) return item;
  }
  return new MenuItem(&form, name, caption);
}

Menu::Menu(Form* form, const std::string& name, const std::string& caption)
    : Component(form, name), menu_(new QMenu(QString::fromStdString(caption), form->widget())) {
  Connect();
  form->MenuBar()->addMenu(menu_);
  form->MenuBarChanged();
}

// The new QMenu is a child of the parent's, so it is destroyed with it and menu_ turns null. The
// parent's own QMenu must still exist here.
Menu::Menu(Menu* parent, const std::string& name, const std::string& caption)
    : Component(parent->Owner(), name),
      menu_(new QMenu(QString::fromStdString(caption), parent->menu())) {
  Connect();
  parent->menu()->addMenu(menu_);
}

void Menu::Connect() {
  menu_->setObjectName(QString::fromStdString(Name()));
  QObject::connect(menu_, &QMenu::aboutToShow, [this] { Fire(OnPopup); });
}

Menu::~Menu() {
  delete menu_.data();
}

QMenu* Menu::menu() const {
  return menu_;
}

std::string Menu::Caption() const {
  return menu_ ? menu_->title().toStdString() : std::string();
}

void Menu::SetEnabled(bool enabled) {
  if (menu_) menu_->menuAction()->setEnabled(enabled);
}

bool Menu::Enabled() const {
  return menu_ && menu_->menuAction()->isEnabled();
}

void Menu::Add(MenuItem* item) {
  if (menu_ && item != nullptr && item->action() != nullptr) menu_->addAction(item->action());
}

MenuItem* Menu::AddItem(const std::string& name, const std::string& caption) {
  auto* item = new MenuItem(Owner(), name, caption);
  owned_.push_back(item);
  Add(item);
  return item;
}

void Menu::AddSeparator() {
  if (menu_) menu_->addSeparator();
}

void Menu::Clear() {
  std::vector<MenuItem*> owned;
  // Emptied before the deletes, so owned_ holds no pointer to a deleted item while the destructors
  // run. Separators, submenus and commands put in with Add remain.
  owned.swap(owned_);
  for (MenuItem* item : owned) delete item;
}

std::vector<MenuItem*> Menu::Items() const {
  std::vector<MenuItem*> items;
  if (!menu_ || Owner() == nullptr) return items;
  // Walking the actions outside and the components inside gives menu order, not order of creation.
  // Separators and submenus match no MenuItem and drop out: Copy, separator, Paste yields two
  // items.
  for (QAction* action : menu_->actions()) {
    for (Component* component : Owner()->Components()) {
      auto* item = dynamic_cast<MenuItem*>(component);
      if (item != nullptr && item->action() == action) items.push_back(item);
    }
  }
  return items;
}

}  // namespace quorvel
