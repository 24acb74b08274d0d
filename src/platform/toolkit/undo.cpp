#include "platform/toolkit/undo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <optional>
#include <utility>

#include "platform/toolkit/application.h"
#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

// The step lives on the form's window, so it goes with the window.
class UndoStep : public QObject {
 public:
  explicit UndoStep(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("quorvel-undo"));
  }
  std::string label;
  std::function<void()> restore;
};

UndoStep* StepOf(const Form& form) {
  return form.widget()->findChild<UndoStep*>(QStringLiteral("quorvel-undo"),
                                             Qt::FindDirectChildrenOnly);
}

// Sees every key of the application before the focused widget does: Ctrl+Z
// on a form with a step runs the step; a character typed into a grid drops it.
class UndoKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(target);
    Form* form = Form::FromWindow(widget->window());
    if (form == nullptr || StepOf(*form) == nullptr) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo)) {
      Undo(*form);
      return true;
    }
    const std::optional<char32_t> typed = detail::CharacterOf(*key);
    if (typed && *typed != U'\r' && *typed != U'\x1b' &&
        detail::GridView::Containing(widget) != nullptr) {
      DropUndo(*form);
    }
    return false;
  }
};

void InstallKeys() {
  static QPointer<QObject> keys;
  if (keys || qApp == nullptr) return;
  keys = new UndoKeys(qApp);
  qApp->installEventFilter(keys);
}

}  // namespace

void RecordUndo(Form& form, const std::string& label, std::function<void()> restore) {
  InstallKeys();
  UndoStep* step = StepOf(form);
  if (step == nullptr) step = new UndoStep(form.widget());
  step->label = label;
  step->restore = std::move(restore);
}

bool CanUndo(const Form& form) {
  return StepOf(form) != nullptr;
}

std::string UndoLabel(const Form& form) {
  const UndoStep* step = StepOf(form);
  return step != nullptr ? step->label : std::string();
}

bool Undo(Form& form) {
  UndoStep* step = StepOf(form);
  if (step == nullptr) return false;
  // Taken off the form before it runs: a restore may record a new step.
  const std::function<void()> restore = std::move(step->restore);
  delete step;
  Fire(restore);
  return true;
}

void DropUndo(Form& form) {
  delete StepOf(form);
}

}  // namespace quorvel
