// Quilt patches: printed fabric squares with padding shade and stitching, shared by every quilt we
// draw.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

enum class Print { Plain, Dots, Stripes, Gingham, Flowers, Zigzag };

// Fills shape with fabric of colour base printed with print; motif is the size of one print repeat.
void paintFabric(QPainter &painter, const QPainterPath &shape, const QColor &base, Print print,
                 double motif);

// The soft light and shadow of a padded patch, lighter at its top left.
void paintPadding(QPainter &painter, const QRectF &rect, double strength = 1.0);

// A dashed seam just inside rect.
void paintStitches(QPainter &painter, const QRectF &rect, double inset, const QColor &thread,
                   double width);

// A complete patch: fabric, padding and seam, in one call.
void paintPatch(QPainter &painter, const QRectF &rect, const QColor &base, Print print,
                double motif);
