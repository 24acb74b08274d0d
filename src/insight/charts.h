// The Steps window's charts, drawn with QPainter into images: bars with
// labelled axes, and the ELECTRE outranking graph. Each is drawn at the
// window's device pixel ratio, so it stays sharp on a scaled screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>

#include "insight/steps_document.h"

namespace quorvel {

// The size the chart takes in the window, in device-independent pixels.
QSize ChartSize(const StepsBarChart& chart);
QSize ChartSize(const StepsOutrankingGraph& graph);

QImage DrawChart(const StepsBarChart& chart, const QFont& font, qreal device_pixel_ratio);
QImage DrawChart(const StepsOutrankingGraph& graph, const QFont& font, qreal device_pixel_ratio);

}  // namespace quorvel
