#include "platform/toolkit/hint.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <algorithm>

#include "platform/toolkit/control.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

const QString kHintName = QStringLiteral("Hint");

// A plain child of the window, not a tool tip: a tool tip closes on the next
// key press and is invisible to the window's own pictures.
QPointer<QLabel>& Current() {
  static QPointer<QLabel> current;
  return current;
}

// To a screen reader the hint is an alert whose name is its text: readers
// speak an alert as soon as it shows, without moving their focus.
class HintAccessible : public QAccessibleWidget {
 public:
  explicit HintAccessible(QLabel* hint) : QAccessibleWidget(hint, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* HintInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QLabel") || object == nullptr ||
      object->objectName() != kHintName) {
    return nullptr;
  }
  return new HintAccessible(static_cast<QLabel*>(object));
}

// Where the hint lives: the window itself, or for a scrolling window (a
// form's client area) its viewport, which is what the window offers a screen
// reader as its content (children of a scroll area beside its viewport and
// bars are never read).
QWidget* HostFor(QWidget* near) {
  QWidget* window = near->window();
  const Form* form = Form::FromWindow(window);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(form ? form->client() : window)) {
    if (QWidget* viewport = area->viewport(); viewport != nullptr && viewport->isAncestorOf(near)) {
      return viewport;
    }
  }
  return window;
}

QLabel* MakeHint(QWidget* window, const QString& text) {
  static const bool installed = [] {
    QAccessible::installFactory(&HintInterface);
    return true;
  }();
  (void)installed;
  // Named before it has a parent or a text: a reader asks for its interface
  // as soon as either changes, and that interface is kept.
  auto* hint = new QLabel;
  hint->setObjectName(kHintName);
  hint->setParent(window);
  hint->setText(text);
  hint->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint->setAttribute(Qt::WA_ShowWithoutActivating);
  hint->setTextFormat(Qt::PlainText);
  hint->setMargin(4);
  hint->setAutoFillBackground(true);
  // The palette's tool-tip colours, which the theme keeps readable: dark text
  // on pale yellow in a light theme, and whatever a dark theme pairs.
  const QPalette& palette = window->palette();
  hint->setStyleSheet(
      QStringLiteral("QLabel#Hint { background: %1; color: %2; border: 1px solid #767676; }")
          .arg(ColourName(palette.color(QPalette::ToolTipBase)),
               ColourName(palette.color(QPalette::ToolTipText))));
  hint->setAccessibleName(text);
  hint->setAccessibleDescription(QStringLiteral("Hint"));
  // One line where the window has room for it, wrapped lines otherwise.
  const int widest = std::max(160, std::min(420, window->width() - 8));
  const int natural = hint->fontMetrics().horizontalAdvance(text) + 2 * hint->margin() + 4;
  if (natural > widest) {
    hint->setWordWrap(true);
    hint->setFixedWidth(widest);
  } else {
    hint->setFixedWidth(natural);
  }
  hint->adjustSize();
  return hint;
}

// Right of near when it fits in the window, otherwise under it; always
// inside the window.
QPoint PlaceBeside(QWidget* near, QWidget* window, const QSize& size) {
  const QPoint right = near->mapTo(window, QPoint(near->width() + 6, 0));
  QPoint at = right;
  if (right.x() + size.width() > window->width()) {
    at = near->mapTo(window, QPoint(0, near->height() + 4));
  }
  at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - size.width())));
  at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - size.height())));
  return at;
}

}  // namespace

void ShowHint(Control& near, const std::string& text, int milliseconds) {
  ShowHint(near.widget(), text, milliseconds);
}

void ShowHint(QWidget* near, const std::string& text, int milliseconds) {
  HideHint();
  if (near == nullptr) return;
  QWidget* window = HostFor(near);
  QLabel* hint = MakeHint(window, QString::fromStdString(text));
  hint->move(PlaceBeside(near, window, hint->size()));
  hint->raise();
  hint->show();
  Current() = hint;
  QAccessibleEvent alert(hint, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  QPointer<QLabel> shown(hint);
  QTimer::singleShot(milliseconds, hint, [shown] {
    if (shown) shown->deleteLater();
    if (Current() == shown) Current() = nullptr;
  });
}

std::string CurrentHintText() {
  const QLabel* hint = Current();
  return hint != nullptr && !hint->isHidden() ? hint->text().toStdString() : std::string();
}

QWidget* CurrentHintWidget() {
  QLabel* hint = Current();
  return hint != nullptr && !hint->isHidden() ? hint : nullptr;
}

void HideHint() {
  QLabel* hint = Current();
  Current() = nullptr;
  delete hint;
}

}  // namespace quorvel
