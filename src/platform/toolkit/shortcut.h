// A key combination that works anywhere in its form's window, also while a
// grid's cell editor has the focus (unless the editor itself uses the keys).
//
//   auto* calculate = new Shortcut(this, "CalculateShortcut", "Ctrl+Return");
//   calculate->OnActivate = [this] { Button2Click(); };
//
// keys is written as Qt's QKeySequence reads it in its portable form.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "platform/toolkit/component.h"

class QShortcut;

namespace quorvel {

class Shortcut : public Component {
 public:
  Shortcut(Form* form, const std::string& name, const std::string& keys);
  ~Shortcut() override;

  // Runs inside the application's guard.
  std::function<void()> OnActivate;

 private:
  QPointer<QShortcut> shortcut_;
};

}  // namespace quorvel
