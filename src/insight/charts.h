// The Steps window's charts, drawn with QPainter: bars with labelled axes,
// and the ELECTRE outranking graph. Each paints onto any painter (a page of
// a report keeps it as vector graphics), and into an image at the window's
// device pixel ratio, so it stays sharp on a scaled screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSize>

#include "insight/steps_document.h"

namespace quorvel {

// The size the chart takes in the window, in device-independent pixels.
QSize ChartSize(const StepsBarChart& chart);
QSize ChartSize(const StepsOutrankingGraph& graph);
QSize ChartSize(const StepsRankChart& chart);
QSize ChartSize(const StepsGroupedBarChart& chart);

// Paints the chart in its own coordinates, from (0, 0) to ChartSize(chart),
// its ground included; the painter's transformation places and scales it.
void PaintChart(QPainter& painter, const StepsBarChart& chart, const QFont& font,
                const QPalette& palette = QPalette());
void PaintChart(QPainter& painter, const StepsOutrankingGraph& graph, const QFont& font,
                const QPalette& palette = QPalette());
void PaintChart(QPainter& painter, const StepsRankChart& chart, const QFont& font,
                const QPalette& palette = QPalette());
void PaintChart(QPainter& painter, const StepsGroupedBarChart& chart, const QFont& font,
                const QPalette& palette = QPalette());

// Drawn on white in a light palette and on the palette's base colour in a
// dark one; the default is the application's palette.
QImage DrawChart(const StepsBarChart& chart, const QFont& font, qreal device_pixel_ratio,
                 const QPalette& palette = QPalette());
QImage DrawChart(const StepsOutrankingGraph& graph, const QFont& font, qreal device_pixel_ratio,
                 const QPalette& palette = QPalette());
QImage DrawChart(const StepsRankChart& chart, const QFont& font, qreal device_pixel_ratio,
                 const QPalette& palette = QPalette());
QImage DrawChart(const StepsGroupedBarChart& chart, const QFont& font, qreal device_pixel_ratio,
                 const QPalette& palette = QPalette());

// The colour of series (or line) k of n: hues spread round the circle, deep
// on a light ground and pale on a dark one.
QColor SeriesColour(int k, int n, const QPalette& palette = QPalette());

// A tick step of 1, 2 or 5 times a power of ten giving about four intervals
// over the span, for every chart's value axis.
double TickStep(double span);

}  // namespace quorvel
