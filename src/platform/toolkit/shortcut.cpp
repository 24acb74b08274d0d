#include "platform/toolkit/shortcut.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {

Shortcut::Shortcut(Form* form, const std::string& name, const std::string& keys)
    : Component(form, name),
      shortcut_(new QShortcut(
          QKeySequence(QString::fromStdString(keys), QKeySequence::PortableText), form->widget())) {
  shortcut_->setObjectName(QString::fromStdString(name));
  // A key held down repeats; one Calculate or one Back per press is enough.
  shortcut_->setAutoRepeat(false);
  QObject::connect(shortcut_, &QShortcut::activated, [this] { Fire(OnActivate); });
}

Shortcut::~Shortcut() {
  // Either side may go first: if the form's widget has already destroyed its child, the QPointer
  // is null and this delete does nothing.
  delete shortcut_.data();
}

}  // namespace quorvel
