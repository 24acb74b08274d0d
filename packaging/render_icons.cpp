// render_icons <folder>: writes the application icon into a hicolor theme
// tree under <folder>: icons/hicolor/<n>x<n>/apps/quorvel.png for every size
// a desktop asks for, and icons/hicolor/scalable/apps/quorvel.svg.
//
// Both are made from the emblem the program draws for itself, so the menu
// entry and the running windows show the same picture. The SVG is written by
// a paint engine that turns each of the emblem's painter calls into the SVG
// element of the same shape, colour and gradient.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "platform/artwork/artwork.h"

namespace {

// Eight significant digits, with a full stop as the decimal sign whatever the locale, as SVG
// needs: 0.1 + 0.2 comes out as 0.3.
QString Number(qreal value) {
  return QString::number(value, 'g', 8);
}

// The #rrggbb form carries no alpha, which is why Opacity is written beside each colour.
QString Colour(const QColor& colour) {
  return colour.name(QColor::HexRgb);
}

QString Opacity(const QColor& colour) {
  return Number(colour.alphaF());
}

// The subset of painting the emblem uses: paths and lines in solid colours or
// linear gradients, with a plain (identity or affine) transform.
class SvgEngine : public QPaintEngine {
 public:
  // With every feature claimed, QPainter hands over paths, gradients and transforms as they are
  // instead of emulating them, which could turn shapes into pixmaps.
  SvgEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // QPainter reports changes only, ahead of the drawing they apply to. A part not flagged still
  // holds, so its copy must stay as it was.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }

  // The transform is worked into the points here, so the SVG elements carry none of their own, and
  // Fill and Stroke have to convert gradient ends and pen width to match.
  void drawPath(const QPainterPath& path) override {
    const QPainterPath shape = transform_.map(path);
    body_ += QStringLiteral("  <path d=\"%1\" fill-rule=\"%2\" %3 %4/>\n")
                 .arg(PathData(shape),
                      shape.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                          : QStringLiteral("evenodd"),
                      Fill(), Stroke());
  }

  // The drawLines, drawRects and drawEllipse that QPaintEngine supplies end up here or in
  // drawPath, so these two cover the simple shapes as well.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    if (count == 0) return;
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i) path.lineTo(points[i]);
    // An open line is never filled, whatever brush is set, so it bypasses Fill and maps its points
    // itself.
    if (mode == PolylineMode) {
      const QPainterPath shape = transform_.map(path);
      body_ +=
          QStringLiteral("  <path d=\"%1\" fill=\"none\" %2/>\n").arg(PathData(shape), Stroke());
      return;
    }
    // Closed shapes go on unmapped, because drawPath applies the transform; mapping here too would
    // apply it twice.
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    drawPath(path);
  }

  // Writes nothing and only raises the flag, on which main gives up.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { unsupported_ = true; }

  bool Unsupported() const { return unsupported_; }

  // Size and viewBox share one side, so a unit of the mapped coordinates is one pixel at the
  // nominal size.
  QString Document(int side) const {
    QString text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\">\n";
    if (!defs_.isEmpty()) out << " <defs>\n" << defs_ << " </defs>\n";
    out << body_ << "</svg>\n";
    return text;
  }

 private:
  static QString PathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      switch (e.type) {
        case QPainterPath::MoveToElement:
          d += QStringLiteral("M%1 %2 ").arg(Number(e.x), Number(e.y));
          break;
        case QPainterPath::LineToElement:
          d += QStringLiteral("L%1 %2 ").arg(Number(e.x), Number(e.y));
          break;
        // A curve takes three elements: this one holds the first control point, the next two the
        // second control point and the end. After a moveTo and one curve, i is 1 here, elements 2
        // and 3 are read, and i becomes 3 so that the loop goes on at 4.
        case QPainterPath::CurveToElement: {
          const QPainterPath::Element c2 = path.elementAt(i + 1);
          const QPainterPath::Element end = path.elementAt(i + 2);
          d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                   .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                        Number(end.y));
          i += 2;
          break;
        }
        case QPainterPath::CurveToDataElement:
          break;
      }
    }
    return d.trimmed();
  }

  // Not a plain getter: each call with a gradient brush adds a definition to defs_ under the next
  // number, so it is called once per shape.
  QString Fill() {
    switch (brush_.style()) {
      case Qt::NoBrush:
        return QStringLiteral("fill=\"none\"");
      case Qt::SolidPattern:
        return QStringLiteral("fill=\"%1\" fill-opacity=\"%2\"")
            .arg(Colour(brush_.color()), Opacity(brush_.color()));
      case Qt::LinearGradientPattern: {
        const auto* gradient = static_cast<const QLinearGradient*>(brush_.gradient());
        const QString id = QStringLiteral("gradient%1").arg(gradients_++);
        // The shape's points are already mapped and userSpaceOnUse reads these ends in the same
        // coordinates, so they need the same transform.
        const QPointF start = transform_.map(gradient->start());
        const QPointF stop = transform_.map(gradient->finalStop());
        defs_ +=
            QStringLiteral(
                "  <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                "y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                .arg(id, Number(start.x()), Number(start.y()), Number(stop.x()), Number(stop.y()));
        for (const QGradientStop& s : gradient->stops()) {
          defs_ +=
              QStringLiteral("   <stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>\n")
                  .arg(Number(s.first), Colour(s.second), Opacity(s.second));
        }
        defs_ += QStringLiteral("  </linearGradient>\n");
        return QStringLiteral("fill=\"url(#%1)\"").arg(id);
      }
      default:
        unsupported_ = true;
        return QStringLiteral("fill=\"none\"");
    }
  }

  QString Stroke() {
    if (pen_.style() == Qt::NoPen) return QStringLiteral("stroke=\"none\"");
    if (pen_.style() != Qt::SolidLine || pen_.brush().style() != Qt::SolidPattern) {
      unsupported_ = true;
    }
    const char* cap = pen_.capStyle() == Qt::FlatCap    ? "butt"
                      : pen_.capStyle() == Qt::RoundCap ? "round"
                                                        : "square";
    const char* join = pen_.joinStyle() == Qt::RoundJoin   ? "round"
                       : pen_.joinStyle() == Qt::BevelJoin ? "bevel"
                                                           : "miter";
    // The determinant is the factor by which areas grow, so its root scales lengths: at a scale of
    // 2 it is 4, and a pen of 1.5 becomes 3. Uneven scaling gives the geometric mean, and abs
    // covers mirroring, where the determinant is negative.
    const qreal width = pen_.widthF() * std::sqrt(std::abs(transform_.determinant()));
    return QStringLiteral(
               "stroke=\"%1\" stroke-opacity=\"%2\" stroke-width=\"%3\" stroke-linecap=\"%4\" "
               "stroke-linejoin=\"%5\"")
        .arg(Colour(pen_.color()), Opacity(pen_.color()), Number(width), QString::fromLatin1(cap),
             QString::fromLatin1(join));
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  QString defs_;
  QString body_;
  int gradients_ = 0;
  bool unsupported_ = false;
};

// The device QPainter is opened on: it answers for size and resolution and owns the engine, whose
// SVG text can still be read after the painter has gone.
class SvgCanvas : public QPaintDevice {
 public:
  explicit SvgCanvas(int side) : side_(side) {}
  // QPaintDevice declares this const although painting changes the engine, hence the mutable
  // member.
  QPaintEngine* paintEngine() const override { return &engine_; }
  SvgEngine& Engine() { return engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return side_;
      case PdmWidthMM:
      case PdmHeightMM:
        // Millimetres at 96 dots per inch, 25.4 / 96 in whole numbers. Multiplying first keeps the
        // precision: 256 * 254 / 960 gives 67.
        return side_ * 254 / 960;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  int side_;
  mutable SvgEngine engine_;
};

// QFile creates no folders, so they are made first. The result of mkpath can be ignored, as a
// missing folder makes open fail; a short write counts as failure too.
bool Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures only, painted without fonts or windows: no application object
  // and no display are needed.
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_icons <folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/icons/hicolor/");

  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // One arg fills both places of %1, so 48 gives 48x48.
    const QString path = root + QStringLiteral("%1x%1/apps/quorvel.png").arg(side);
    QDir().mkpath(QFileInfo(path).path());
    if (!quorvel::PaintEmblem(side).save(path, "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }

  const int side = 256;
  SvgCanvas canvas(side);
  {
    QPainter painter(&canvas);
    quorvel::DrawEmblem(painter, side);
  }
  // Checked before writing, so that no SVG lacking part of the emblem is left behind; the PNG
  // files are already in place by then.
  if (canvas.Engine().Unsupported()) {
    std::fprintf(stderr, "render_icons: the emblem uses painting the SVG writer does not know\n");
    return 1;
  }
  return Write(root + QStringLiteral("scalable/apps/quorvel.svg"),
               canvas.Engine().Document(side).toUtf8())
             ? 0
             : 1;
}
