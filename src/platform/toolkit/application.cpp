#include "platform/toolkit/application.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>

#include "platform/numbers/errors.h"
#include "platform/toolkit/detail/accessibility.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

// The one local file a drag carries, or an empty text.
QString SingleLocalFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

// Input that belongs to a form as a whole, whatever widget of it is under the
// pointer.
//
// Wheel input goes to the form (its focused grid or its wheel handlers): a
// combo box under the pointer must not change its selection, and the scroll
// area must not scroll by itself.
//
// A file dropped anywhere on a form goes to the form, also over a grid whose
// cell editor would otherwise take the file's name as text. Other drags
// (text into a cell) go where they always went.
class FormRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::DragEnter && type != QEvent::DragMove &&
         type != QEvent::Drop) ||
        !target->isWidgetType()) {
      return false;
    }
    Form* form = Form::FromWindow(static_cast<QWidget*>(target)->window());
    if (form == nullptr) return false;
    if (type == QEvent::Wheel) {
      form->HandleWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
      return true;
    }
    if (!form->OnDropFile) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = SingleLocalFile(drop->mimeData());
    if (path.isEmpty()) return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
      const std::string dropped = path.toStdString();
      App().Guard([form, &dropped] {
        if (form->OnDropFile) form->OnDropFile(dropped);
      });
    }
    return true;
  }
};

}  // namespace

Application& Application::Instance() {
  static Application application;
  return application;
}

Application::Application() : dialogs_(std::make_unique<QtDialogs>()) {
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

void Application::SetTitle(const std::string& title) {
  title_ = title;
  // The application name, not the display name: Qt appends a display name
  // to every window title, and each window's caption must read as it is set.
  QCoreApplication::setApplicationName(QString::fromStdString(title));
}

void Application::MessageBox(const std::string& text, const std::string& caption) {
  GetDialogs().MessageBox(text, caption);
}

void Application::Beep() {
  GetDialogs().Beep();
}

void Application::SetDialogs(std::unique_ptr<Dialogs> dialogs) {
  dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>();
}

Dialogs& Application::GetDialogs() {
  // A box or beep interrupts the handler: what it has changed so far is
  // shown first.
  RunHandlerEndWork();
  return *dialogs_;
}

int Application::Run() {
  InstallRouting();
  if (terminated_) return 0;
  return QApplication::exec();
}

void Application::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void Application::Guard(const std::function<void()>& handler) {
  struct Depth {
    Application& app;
    explicit Depth(Application& a) : app(a) { ++app.handler_depth_; }
    ~Depth() {
      if (--app.handler_depth_ == 0) app.RunHandlerEndWork();
    }
  } depth(*this);
  // The report text is the fault's own message closed by a full stop.
  try {
    handler();
  } catch (const FloatFault& fault) {
    GetDialogs().ErrorReport(std::string(fault.what()) + ".", title_);
  } catch (const ConvertError& error) {
    GetDialogs().ErrorReport(std::string(error.what()) + ".", title_);
  }
}

void Application::AtHandlerEnd(std::function<void()> work) {
  if (handler_depth_ == 0) {
    work();
    return;
  }
  handler_end_work_.push_back(std::move(work));
}

void Application::RunHandlerEndWork() {
  std::vector<std::function<void()>> work;
  work.swap(handler_end_work_);
  for (const std::function<void()>& item : work) item();
}

void Application::InstallRouting() {
  QGuiApplication::setQuitOnLastWindowClosed(false);
  if (router_ || qApp == nullptr) return;
  detail::InstallAccessibility();
  router_ = new FormRouter(qApp);
  qApp->installEventFilter(router_);
}

}  // namespace quorvel
