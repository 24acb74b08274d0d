/*
 * Wraps a non-editable QComboBox that holds the items, the selection and the spoken texts, so
 * nothing is mirrored here. A choice by the user reaches OnChange through the application's guard,
 * while changes made by the program stay silent.
 */
#include "platform/toolkit/combo_box.h"

#include <QComboBox>

#include "platform/toolkit/application.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

QComboBox* ComboOf(const Control& control) {
  return static_cast<QComboBox*>(control.widget());
}

}  // namespace

ComboBox::ComboBox(Form* form, const std::string& name)
    : Control(form, name, new QComboBox(form->content())) {
  ComboOf(*this)->setEditable(false);
  // Only a choice the user makes is a change: programmatic selection emits
  // currentIndexChanged but never activated.
  QObject::connect(ComboOf(*this), &QComboBox::activated, [this](int) { Fire(OnChange); });
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list.append(QString::fromStdString(item));
  QComboBox* combo = ComboOf(*this);
  // Clearing also discards the data attached to the old items, spoken texts included, which is why
  // those must be set again after each SetItems.
  combo->clear();
  combo->addItems(list);
  // Qt selects the first item when items are added to an empty combo box, so the selection is
  // taken back.
  combo->setCurrentIndex(-1);
}

std::vector<std::string> ComboBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < ItemCount(); ++i) items.push_back(ComboOf(*this)->itemText(i).toStdString());
  return items;
}

int ComboBox::ItemCount() const {
  return ComboOf(*this)->count();
}

int ComboBox::ItemIndex() const {
  return ComboOf(*this)->currentIndex();
}

// With three items, 0 to 2 select, while 3 or -5 become -1 and clear the selection.
void ComboBox::SetItemIndex(int index) {
  ComboOf(*this)->setCurrentIndex(index >= 0 && index < ItemCount() ? index : -1);
}

std::string ComboBox::Text() const {
  return ComboOf(*this)->currentText().toStdString();
}

void ComboBox::SetSpokenItems(const std::vector<std::string>& spoken) {
  QComboBox* combo = ComboOf(*this);
  // Stops at the shorter of the two lists: surplus texts are ignored, and items without one get no
  // spoken value.
  for (int i = 0; i < combo->count() && i < static_cast<int>(spoken.size()); ++i) {
    combo->setItemData(i, QString::fromStdString(spoken[i]), detail::kSpokenValueRole);
  }
}

}  // namespace quorvel
