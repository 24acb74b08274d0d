/*
 * Shows a help page from the program's resources in a window of its own. Page text passes through
 * loadResource, which recolours the headings for the palette and puts the shared ending in place
 * of its marker before the browser lays the page out. ShowNear chooses a position once; after that
 * the window stays where it was left.
 */
#include "insight/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "platform/toolkit/palette_tints.h"

namespace quorvel {

HelpWindow::HelpWindow(const std::string& page, const std::string& screen) : QTextBrowser(nullptr) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Help: %1").arg(QString::fromStdString(screen)));
  setOpenExternalLinks(false);
  setOpenLinks(true);
  setSearchPaths({QStringLiteral(":/help")});
  setSource(PageUrl(page));
  resize(480, 560);
}

void HelpWindow::ShowPage(const std::string& page) {
  const QUrl url = PageUrl(page);
  if (source() != url) setSource(url);
}

QUrl HelpWindow::PageUrl(const std::string& page) {
  return QUrl(QStringLiteral("qrc:/help/%1.html").arg(QString::fromStdString(page)));
}

void HelpWindow::ShowNear(const QWidget* near) {
  // A null near leaves placed_ false, so a later call with a real window can still choose the
  // position.
  if (!placed_ && near != nullptr) {
    placed_ = true;
    // To the right of the screen where there is room, else to its left, so
    // that both can be seen at once.
    const QRect frame = near->frameGeometry();
    QPoint at(frame.right() + 8, frame.top());
    if (const QScreen* screen = near->screen()) {
      const QRect area = screen->availableGeometry();
      // With a screen ending at 1919, a frame from 800 to 1600 and a width of 480, 1608 + 480 is
      // too far right, so the window goes to 800 - 480 - 8 = 312.
      if (at.x() + width() > area.right())
        at.setX(std::max(area.left(), frame.left() - width() - 8));
      // The inner max keeps the upper bound from falling below the lower one when the window is
      // taller than the screen; std::clamp is undefined for such bounds.
      at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
  }
  show();
  raise();
  activateWindow();
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
  QVariant resource = QTextBrowser::loadResource(type, name);
  if (type != QTextDocument::HtmlResource) return resource;
  QString page = resource.typeId() == QMetaType::QByteArray
                     ? QString::fromUtf8(resource.toByteArray())
                     : resource.toString();
  // The pages' headings are deep purple, which a dark ground would swallow.
  page.replace(
      QStringLiteral("#602090"),
      ColourName(ByLightness(palette(), QColor(0x60, 0x20, 0x90), QColor(0xd0, 0xb0, 0xf8))));
  static const QString kMarker = QStringLiteral("<!-- common -->");
  QFile common(QStringLiteral(":/help/common.html"));
  if (page.contains(kMarker) && common.open(QIODevice::ReadOnly)) {
    page.replace(kMarker, QString::fromUtf8(common.readAll()));
  }
  return page;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

}  // namespace quorvel
