#include "platform/artwork/window_icon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "platform/artwork/artwork.h"

namespace quorvel {
namespace {

// Draws the emblem on demand: nothing is painted until the desktop asks for a
// size, and each size is painted once however many windows show it.
class EmblemIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const int side = qMin(rect.width(), rect.height());
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                       side, side);
    painter->drawPixmap(square, pixmap(QSize(side, side), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    if (side <= 0) return {};
    auto cached = cache_.constFind(side);
    if (cached != cache_.cend()) return *cached;
    const QPixmap picture = QPixmap::fromImage(PaintEmblem(side));
    cache_.insert(side, picture);
    return picture;
  }

  QIconEngine* clone() const override { return new EmblemIconEngine(*this); }
  QString key() const override { return QStringLiteral("quorvel-emblem"); }

 private:
  QHash<int, QPixmap> cache_;
};

}  // namespace

QIcon WindowIcon() {
  return QIcon::fromTheme(QStringLiteral("quorvel"), QIcon(new EmblemIconEngine));
}

}  // namespace quorvel
