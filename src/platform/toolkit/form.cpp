#include "platform/toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/control.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/detail/form_window.h"
#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/string_grid.h"
#include "platform/toolkit/undo.h"

namespace quorvel {
namespace {

constexpr int kWheelNotch = 120;

}  // namespace

namespace detail {

FormContent::FormContent(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  setMouseTracking(true);
}

void FormContent::mouseMoveEvent(QMouseEvent* event) {
  // Moves over a control reach us too when the control ignores them; only
  // the bare background (or a picture that lets the pointer through) counts.
  if (childAt(event->position().toPoint()) == nullptr) Fire(form_.OnMouseMove);
  QWidget::mouseMoveEvent(event);
}

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window only hides; ending the process is the application's decision.
  event->ignore();
  form_.UserClosed();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A narrow window may wrap the menu bar onto a second line.
  form_.WindowResized();
}

FormArea::FormArea(Form& form, QWidget* parent) : QScrollArea(parent), form_(form) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // A grid of ten columns can reach past a narrow window: it scrolls
  // sideways rather than being cut.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
}

void FormArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  form_.ControlsChanged();
}

void FormArea::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  form_.ControlsChanged();
}

void FormArea::keyPressEvent(QKeyEvent* event) {
  // The scroll area's own page and arrow keys would scroll behind the
  // screen's back.
  QWidget::keyPressEvent(event);
}

bool FormArea::focusNextPrevChild(bool next) {
  // QScrollArea would scroll the newly focused child into view.
  return QWidget::focusNextPrevChild(next);
}

}  // namespace detail

int ScrollBar::Range() const {
  return auto_range_ ? form_.ContentBottom() : range_;
}

void ScrollBar::SetRange(int range) {
  range_ = std::max(0, range);
  auto_range_ = false;
  form_.ControlsChanged();
}

int ScrollBar::Position() const {
  return pending_ ? position_ : form_.Bar()->value();
}

void ScrollBar::SetPosition(int position) {
  form_.ControlsChanged();
  position_ = std::clamp(position, 0, std::max(0, Range() - VisibleHeight()));
  // Inside a handler the view moves once, when the handler ends: a handler
  // that scrolls to the top and back to the results then repaints only what
  // changed, instead of the whole window twice.
  const bool scheduled = pending_;
  pending_ = true;
  if (!scheduled)
    App().AtHandlerEnd([window = QPointer<QWidget>(form_.window_), this] {
      if (!window) return;
      pending_ = false;
      form_.Bar()->setValue(position_);
    });
}

int ScrollBar::VisibleHeight() const {
  return form_.ClientHeight();
}

Form::Form(const std::string& name)
    : name_(name),
      window_(new detail::FormWindow(*this)),
      area_(new detail::FormArea(*this, window_)),
      content_(new detail::FormContent(*this, nullptr)),
      scroll_(*this),
      undo_(std::make_unique<detail::FormUndo>()) {
  App().InstallRouting();
  window_->setObjectName(QString::fromStdString(name));
  area_->setObjectName(QString::fromStdString(name + ".client"));
  content_->setObjectName(QString::fromStdString(name + ".content"));
  area_->setWidget(content_);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The form sets its own sizes; the layout only places the bar and the area.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(area_);
  // Files dropped on the window reach OnDropFile (the application routes
  // them); without it every drop is refused as before.
  window_->setAcceptDrops(true);
  detail::ClaimAccessible(window_);
  detail::ClaimAccessible(area_);
  // The grid that had the focus stays the one the Edit menu acts on while
  // the menu bar itself has it.
  QObject::connect(qApp, &QApplication::focusChanged, window_,
                   [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
  SetBorderStyle(BorderStyle::Sizeable);
  ControlsChanged();
}

Form::~Form() {
  destroying_ = true;
  std::vector<Component*> components;
  components.swap(components_);
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    (*it)->form_ = nullptr;
    delete *it;
  }
  delete window_;
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  UpdateTitle();
}

std::string Form::Caption() const {
  return caption_;
}

void Form::SetDocumentName(const std::string& name) {
  document_name_ = name;
  UpdateTitle();
}

void Form::SetModified(bool modified) {
  modified_ = modified;
  UpdateTitle();
}

std::string Form::Title() const {
  if (document_name_.empty()) return caption_;
  return document_name_ + (modified_ ? "*" : "") + " \u2013 " + caption_;
}

void Form::UpdateTitle() {
  if (document_name_.empty()) {
    window_->setWindowModified(false);
    window_->setWindowTitle(QString::fromStdString(caption_));
    return;
  }
  // "[*]" is Qt's place for the modified marker; a "[*]" in the file's own
  // name is doubled so that it shows as written.
  QString name = QString::fromStdString(document_name_);
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  window_->setWindowTitle(name + QStringLiteral("[*] \u2013 ") + QString::fromStdString(caption_));
  window_->setWindowModified(modified_);
}

void Form::SetBorderStyle(BorderStyle style) {
  const bool was_visible = window_->isVisible();
  const QSize client(ClientWidth(), ClientHeight());
  border_ = style;
  Qt::WindowFlags flags = Qt::Window;
  switch (style) {
    case BorderStyle::Sizeable:
      break;
    case BorderStyle::Single:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
      break;
    case BorderStyle::None:
      flags |= Qt::FramelessWindowHint;
      break;
  }
  window_->setWindowFlags(flags);
  SetClientSize(client.width(), client.height());
  if (was_visible) window_->show();
}

void Form::SetClientSize(int width, int height) {
  // The menu bar sits above the client area: the window grows by its height.
  bar_height_ = MenuBarHeight(width);
  const int outer_height = height + bar_height_;
  if (border_ == BorderStyle::Sizeable) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->resize(width, outer_height);
  } else {
    window_->setFixedSize(width, outer_height);
  }
  ControlsChanged();
}

int Form::ClientWidth() const {
  return window_->width();
}
int Form::ClientHeight() const {
  // Computed rather than read from the area, which a hidden window does not
  // lay out.
  return window_->height() - bar_height_;
}

void Form::SetSize(int width, int height) {
  SetClientSize(width - kFrameWidth, height - kFrameHeight);
}

void Form::SetColor(const QColor& color) {
  QPalette palette = content_->palette();
  palette.setColor(QPalette::Window, color);
  content_->setPalette(palette);
  content_->setAutoFillBackground(true);
}

void Form::Show() {
  if (!placed_) {
    placed_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect desktop = screen->availableGeometry();
      window_->move(desktop.x() + (desktop.width() - Width()) / 2,
                    desktop.y() + (desktop.height() - Height()) / 2);
    }
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::Hide() {
  window_->hide();
}

bool Form::Visible() const {
  return window_->isVisible();
}

void Form::SetActiveControl(Control* control) {
  if (control != nullptr) control->SetFocus();
}

void Form::SetTabOrder(const std::vector<Control*>& order) {
  QWidget* previous = nullptr;
  for (Control* control : order) {
    if (control == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, control->widget());
    previous = control->widget();
  }
}

QWidget* Form::widget() const {
  return window_;
}
QWidget* Form::content() const {
  return content_;
}
QWidget* Form::client() const {
  return area_;
}

QMenuBar* Form::MenuBar() {
  if (menu_bar_ == nullptr) {
    menu_bar_ = new QMenuBar(window_);
    menu_bar_->setObjectName(QString::fromStdString(name_ + ".menuBar"));
    window_->layout()->setMenuBar(menu_bar_);
  }
  return menu_bar_;
}

void Form::MenuBarChanged() {
  if (destroying_ || MenuBarHeight(ClientWidth()) == bar_height_) return;
  SetClientSize(ClientWidth(), ClientHeight());
}

void Form::WindowResized() {
  if (destroying_) return;
  bar_height_ = MenuBarHeight(window_->width());
  ControlsChanged();
}

int Form::MenuBarHeight(int width) const {
  // As the window's layout measures it.
  if (menu_bar_ == nullptr || menu_bar_->isHidden() || menu_bar_->actions().isEmpty()) return 0;
  menu_bar_->ensurePolished();
  int height = menu_bar_->heightForWidth(std::max(width, menu_bar_->minimumWidth()));
  if (height < 0) height = menu_bar_->sizeHint().height();
  return std::clamp(height, menu_bar_->minimumSizeHint().height(),
                    menu_bar_->maximumSize().height());
}

StringGrid* Form::FocusedGrid() const {
  // The window's own focus, which a menu (a window of its own) leaves as it
  // is; the menu bar takes it only while the keyboard works the bar.
  QWidget* focus = window_->focusWidget();
  detail::GridView* view = focus != nullptr && focus == menu_bar_
                               ? focused_grid_.data()
                               : detail::GridView::Containing(focus);
  return view != nullptr ? &view->grid() : nullptr;
}

void Form::FocusMoved(QWidget* old, QWidget* now) {
  if (!destroying_ && now != nullptr && now == menu_bar_) {
    focused_grid_ = detail::GridView::Containing(old);
  }
}

Form* Form::FromWindow(const QWidget* window) {
  // A form that is going away no longer answers for its window.
  const auto* form_window = dynamic_cast<const detail::FormWindow*>(window);
  return form_window != nullptr && !form_window->form().destroying_ ? &form_window->form()
                                                                    : nullptr;
}

void Form::Adopt(Component* component) {
  components_.push_back(component);
}

void Form::Release(Component* component) {
  if (destroying_) return;
  std::erase(components_, component);
  ControlsChanged();
}

void Form::HandleWheel(int angle_delta_y) {
  // High-resolution wheels report fractions of a notch; they add up to whole
  // notches. A turn the other way starts counting afresh.
  if ((angle_delta_y > 0 && wheel_rest_ < 0) || (angle_delta_y < 0 && wheel_rest_ > 0)) {
    wheel_rest_ = 0;
  }
  wheel_rest_ += angle_delta_y;
  while (wheel_rest_ <= -kWheelNotch || wheel_rest_ >= kWheelNotch) {
    const bool down = wheel_rest_ < 0;
    wheel_rest_ += down ? kWheelNotch : -kWheelNotch;
    if (auto* grid = detail::GridView::Containing(window_->focusWidget())) {
      grid->MoveRowBy(down ? 1 : -1);
    } else {
      Fire(down ? OnMouseWheelDown : OnMouseWheelUp);
    }
  }
}

void Form::UserClosed() {
  if (CanClose) {
    bool can_close = false;
    App().Guard([&] { can_close = CanClose(); });
    if (!can_close) return;
  }
  Fire(OnCloseQuery);
  window_->hide();
  Fire(OnClose);
}

void Form::ControlsChanged() {
  if (destroying_) return;
  const int visible = ClientHeight();
  const int range = scroll_.Range();
  const int maximum = std::max(0, range - visible);
  // The viewport is narrower by the scroll bar once there is something to
  // scroll; computed here because a hidden window's viewport is not laid out.
  const int bar = maximum > 0 ? window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  content_->resize(std::max({0, ClientWidth() - bar, ContentExtent().x()}),
                   std::max(range, visible));
  Bar()->setRange(0, maximum);
  // As the scroll bar itself does with its value.
  if (scroll_.pending_) scroll_.position_ = std::clamp(scroll_.position_, 0, maximum);
  for (Component* component : components_) {
    if (Control* control = component->AsControl()) control->FitToContent();
  }
}

QPoint Form::ContentExtent() const {
  QPoint extent;
  for (const Component* component : components_) {
    const Control* control = component->AsControl();
    if (control == nullptr || !control->Visible() || control->FillsContent()) continue;
    extent.rx() = std::max(extent.x(), control->Left() + control->Width());
    extent.ry() = std::max(extent.y(), control->Top() + control->Height());
  }
  return extent;
}

QScrollBar* Form::Bar() const {
  return area_->verticalScrollBar();
}

}  // namespace quorvel
