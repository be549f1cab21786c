// Drawing helpers shared by the pictures: colour mixing, gradients, soft glows, clouds and film
// grain.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <QPainterPath>

#include <functional>
#include <initializer_list>
#include <utility>

class Rng;

QColor mixColours(const QColor &from, const QColor &to, double amount);
QColor withAlpha(QColor colour, int alpha);

// A top-to-bottom gradient across rect with stops at fractions of its height.
QLinearGradient verticalGradient(const QRectF &rect,
                                 std::initializer_list<std::pair<double, QColor>> stops);

// A round light that fades to nothing at radius.
void paintGlow(QPainter &painter, QPointF centre, double radius, const QColor &colour);

// A puffy cloud of soft discs, width across, lit from above.
void paintCloud(QPainter &painter, Rng &rng, QPointF centre, double width, const QColor &colour);

// Fine per-pixel noise so that flat areas look like a photograph.
void addGrain(QImage &image, Rng &rng, int amplitude);

// An image of the given size filled with colour, ready for an antialiased painter.
QImage blankImage(QSize size, const QColor &fill);

// Paints a picture designed on a canvas canvasWidth units wide, scaled to fill size; paint is given
// the canvas size in those units.
QImage paintScaled(QSize size, double canvasWidth,
                   const std::function<void(QPainter &, QSizeF)> &paint);

// A wavy skyline of hills from left to right around baseY, closed straight to the line y = closeY
// (below it for land, above it for a region over the line).
// Roughness near 0.5 gives rolling hills, near 0.7 jagged mountains.
QPainterPath ridgePath(Rng &rng, double left, double right, double baseY, double amplitude,
                       double closeY, double roughness = 0.5);

// A bird seen from afar: two wings curving down from the body at `at`, their tips at `tip` to
// either side (below the body for a positive y) and their bend set by `bend`.
QPainterPath birdWings(QPointF at, QPointF tip, QPointF bend);
