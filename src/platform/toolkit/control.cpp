/*
 * Forwards placement, visibility, focus, font and colour requests to one Qt widget, which holds
 * all of that state, so getters read it back from Qt. The single-edge setters funnel into
 * SetBounds, and the font setters into ChangeFont. Both then call FitToText, where a subclass may
 * resize the widget. GeometryChanged passes changes of place, size or visibility on to the owning
 * form.
 */
#include "platform/toolkit/control.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/form.h"

namespace quorvel {

Control::Control(Form* form, std::string name, QWidget* widget)
    : Component(form, std::move(name)), widget_(widget) {
  // Name() is read here because the name parameter has already been moved from. Virtual calls made
  // during this constructor reach Control's own versions, not a subclass's.
  widget_->setObjectName(QString::fromStdString(Name()));
  // Shown explicitly so that Visible() is the control's own flag, whether or
  // not its form is on screen yet.
  widget_->show();
  detail::ClaimAccessible(widget_);
  GeometryChanged();
}

Control::~Control() {
  // Deleting the widget also takes it off its Qt parent's child list. The control must go before
  // that parent, which would otherwise delete the widget first.
  delete widget_;
}

int Control::Left() const {
  return widget_->x();
}
int Control::Top() const {
  return widget_->y();
}
int Control::Width() const {
  return widget_->width();
}
int Control::Height() const {
  return widget_->height();
}

void Control::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}
void Control::SetTop(int top) {
  SetBounds(Left(), top, Width(), Height());
}
void Control::SetWidth(int width) {
  SetBounds(Left(), Top(), width, Height());
}
void Control::SetHeight(int height) {
  SetBounds(Left(), Top(), Width(), height);
}

void Control::SetBounds(int left, int top, int width, int height) {
  // The form's content is measured again only when the control moved or
  // changed its size: a screen places many controls where they already are.
  const QRect before = widget_->geometry();
  widget_->setGeometry(left, top, width, height);
  FitToText();
  // Compared after FitToText, so a label asked to be 75 wide that fits itself back to its old 60
  // reports nothing.
  if (widget_->geometry() != before) GeometryChanged();
}

bool Control::Visible() const {
  return !widget_->isHidden();
}

void Control::SetVisible(bool visible) {
  const bool was_hidden = widget_->isHidden();
  widget_->setVisible(visible);
  if (widget_->isHidden() != was_hidden) GeometryChanged();
}

bool Control::Enabled() const {
  return widget_->isEnabled();
}
void Control::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

void Control::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

void Control::SetTabStop(bool tab_stop) {
  // Only the Tab bit changes: StrongFocus loses Tab but still takes focus by click, and NoFocus
  // becomes TabFocus.
  Qt::FocusPolicy policy = widget_->focusPolicy();
  if (tab_stop) {
    policy = static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus);
  } else {
    policy = static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus);
  }
  widget_->setFocusPolicy(policy);
}

bool Control::Focused() const {
  // Counts the widget itself and any child, such as an open cell editor. With no focus widget in
  // the window the result is false.
  return widget_->isAncestorOf(widget_->window()->focusWidget());
}

void Control::ChangeFont(const std::function<void(QFont&)>& change) {
  QFont font = widget_->font();
  change(font);
  widget_->setFont(font);
  FitToText();
}

void Control::SetFontName(const std::string& family) {
  ChangeFont([&](QFont& font) {
    font.setFamily(family.empty() ? QApplication::font().family() : QString::fromStdString(family));
  });
}

void Control::SetFontSize(int points) {
  ChangeFont([&](QFont& font) { font.setPointSize(points); });
}

int Control::FontSize() const {
  // Gives -1 after SetFontPixelSize, since a QFont holds either a point or a pixel size.
  return widget_->font().pointSize();
}

void Control::SetFontPixelSize(int pixels) {
  ChangeFont([&](QFont& font) { font.setPixelSize(pixels); });
}

void Control::SetFontBold(bool bold) {
  ChangeFont([&](QFont& font) { font.setBold(bold); });
}

bool Control::FontBold() const {
  return widget_->font().bold();
}

void Control::SetFontColor(const QColor& color) {
  QPalette palette = widget_->palette();
  // The disabled group is left alone, so a disabled control keeps its greyed text.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
  }
  widget_->setPalette(palette);
}

QColor Control::FontColor() const {
  return widget_->palette().color(QPalette::WindowText);
}

void Control::SetCursor(Qt::CursorShape shape) {
  widget_->setCursor(QCursor(shape));
}

void Control::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

void Control::GeometryChanged() {
  if (Owner() != nullptr) Owner()->ControlsChanged();
}

void Control::NarrowFontToFit(const std::string& sample, int width) {
  ChangeFont([&](QFont& font) {
    const QString text = QString::fromStdString(sample);
    // Each call starts again at 100, so a wider column regains the full face. If widths scale
    // evenly, a 50-pixel sample in 40 pixels stops at 80; if nothing fits, 60 stays. Later font
    // changes don't measure again.
    for (int stretch = 100; stretch >= 60; stretch -= 5) {
      font.setStretch(stretch);
      if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
  });
}

void Control::SetToolTip(const std::string& text) {
  widget_->setToolTip(QString::fromStdString(text));
}

std::string Control::ToolTip() const {
  return widget_->toolTip().toStdString();
}

}  // namespace quorvel
