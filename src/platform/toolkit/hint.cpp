#include "platform/toolkit/hint.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <algorithm>

#include "platform/toolkit/control.h"

namespace quorvel {
namespace {

// A plain child of the window, not a tool tip: a tool tip closes on the next
// key press and is invisible to the window's own pictures.
QPointer<QLabel>& Current() {
  static QPointer<QLabel> current;
  return current;
}

QLabel* MakeHint(QWidget* window, const QString& text) {
  auto* hint = new QLabel(text, window);
  hint->setObjectName(QStringLiteral("Hint"));
  hint->setFocusPolicy(Qt::NoFocus);
  hint->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint->setAttribute(Qt::WA_ShowWithoutActivating);
  hint->setTextFormat(Qt::PlainText);
  hint->setMargin(4);
  hint->setAutoFillBackground(true);
  // Dark text on pale yellow: the classic hint colours, well above the
  // contrast a small text needs.
  hint->setStyleSheet(QStringLiteral(
      "QLabel#Hint { background: #ffffe1; color: #000000; border: 1px solid #767676; }"));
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
  QWidget* window = near->window();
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
