/*
 * Wraps a QShortcut parented to the form's widget: the constructors differ only in how the keys
 * are given, and both end in Connect, which routes each activation through Fire to OnActivate.
 */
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
  Connect(name);
}

Shortcut::Shortcut(Form* form, const std::string& name, QKeySequence::StandardKey keys)
    : Component(form, name), shortcut_(new QShortcut(keys, form->widget())) {
  Connect(name);
}

void Shortcut::Connect(const std::string& name) {
  shortcut_->setObjectName(QString::fromStdString(name));
  shortcut_->setContext(Qt::WindowShortcut);
  // A key held down repeats; one Calculate or one Back per press is enough.
  shortcut_->setAutoRepeat(false);
  QObject::connect(shortcut_, &QShortcut::activated, [this] { Fire(OnActivate); });
}

Shortcut::~Shortcut() {
  // Either side may go first: if the form's widget has already destroyed its child, the QPointer
  // is null and this delete does nothing.
  delete shortcut_.data();
}

std::string Shortcut::Keys() const {
  // After the widget has taken the QShortcut with it, this yields an empty string, SetEnabled does
  // nothing and Enabled is false.
  return shortcut_ ? shortcut_->key().toString(QKeySequence::PortableText).toStdString()
                   : std::string();
}

void Shortcut::SetEnabled(bool enabled) {
  if (shortcut_) shortcut_->setEnabled(enabled);
}

bool Shortcut::Enabled() const {
  return shortcut_ && shortcut_->isEnabled();
}

}  // namespace quorvel
