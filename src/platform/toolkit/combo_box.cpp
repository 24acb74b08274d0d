#include "platform/toolkit/combo_box.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QStandardItemModel>
#include <map>
#include <utility>

#include "platform/toolkit/application.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

QComboBox* ComboOf(const Control& control) {
  return static_cast<QComboBox*>(control.widget());
}

using ItemTexts = std::pair<std::vector<std::string>, std::vector<std::string>>;

// The lists the selectors share, by items and spoken texts. They live as long
// as the application; a list whose application is gone is made anew.
QStandardItemModel* SharedList(const ItemTexts& texts) {
  static std::map<ItemTexts, QPointer<QStandardItemModel>> lists;
  QPointer<QStandardItemModel>& list = lists[texts];
  if (list.isNull()) {
    // Items as QComboBox::addItems makes them, and the spoken text as
    // setItemData puts it.
    list = new QStandardItemModel(0, 1, qApp);
    for (std::size_t i = 0; i < texts.first.size(); ++i) {
      auto* item = new QStandardItem(QString::fromStdString(texts.first[i]));
      if (i < texts.second.size()) {
        item->setData(QString::fromStdString(texts.second[i]), detail::kSpokenValueRole);
      }
      list->appendRow(item);
    }
  }
  return list;
}

// Before the combo's list is changed: a shared one is left to the others,
// and the combo goes on with a copy of its own.
void OwnList(QComboBox* combo) {
  if (combo->model()->parent() == combo) return;
  auto* own = new QStandardItemModel(0, 1, combo);
  if (auto* shared = qobject_cast<QStandardItemModel*>(combo->model())) {
    for (int row = 0; row < shared->rowCount(); ++row) own->appendRow(shared->item(row)->clone());
  }
  const int index = combo->currentIndex();
  combo->setModel(own);
  combo->setCurrentIndex(index);
}

}  // namespace

ComboBox::ComboBox(Form* form, const std::string& name)
    : Control(form, name, new QComboBox(form->content())) {
  // Only a choice the user makes is a change: programmatic selection emits
  // currentIndexChanged but never activated.
  QObject::connect(ComboOf(*this), &QComboBox::activated, [this](int) { Fire(OnChange); });
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list.append(QString::fromStdString(item));
  QComboBox* combo = ComboOf(*this);
  OwnList(combo);
  combo->clear();
  combo->addItems(list);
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
  OwnList(combo);
  for (int i = 0; i < combo->count() && i < static_cast<int>(spoken.size()); ++i) {
    combo->setItemData(i, QString::fromStdString(spoken[i]), detail::kSpokenValueRole);
  }
}

void ComboBox::ShareItems(const std::vector<std::string>& items,
                          const std::vector<std::string>& spoken) {
  QComboBox* combo = ComboOf(*this);
  combo->setModel(SharedList({items, spoken}));
  combo->setCurrentIndex(-1);
}

}  // namespace quorvel
