// A mountain lake on a summer afternoon, photo-sized, with grass and grain fine enough to behave
// like a photograph.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPolygonF>

#include <algorithm>
#include <vector>

namespace {

// Paints the landscape in layers from back to front, at fixed coordinates on the canvas that
// paintScaled hands over, so each layer covers part of the ones before. One Rng runs through the
// random steps in turn, so an added, removed or moved draw changes what is painted after it. The
// mountain paths are built once and painted twice, upright and mirrored in the lake. The steps
// expect to start without a pen, and those that set one clear it again.
constexpr double horizon = 440;

void paintSky(QPainter &painter, Rng &rng, QSizeF canvas)
{
    // Runs 5 units past the horizon so no gap can open at the waterline; the opaque lake is
    // painted over the surplus later.
    const QRectF sky(0, 0, canvas.width(), horizon + 5);
    painter.fillRect(
        sky,
        verticalGradient(
            sky,
            {{0, QColor(35, 85, 170)}, {0.45, QColor(110, 165, 225)}, {1, QColor(245, 220, 180)}}));
    paintGlow(painter, QPointF(770, 140), 260, QColor(255, 225, 160, 170));
    painter.setBrush(QColor(255, 248, 215));
    painter.drawEllipse(QPointF(770, 140), 34, 34);
    const QPointF clouds[] = {{150, 90}, {420, 60}, {600, 190}, {900, 260}, {300, 230}};
    for (const QPointF &at : clouds)
        paintCloud(painter, rng, at, rng.range(170, 300), QColor(255, 255, 255, 215));
}

// The three ranges behind the lake, far to near, and where snow lies on the far one.
struct Ranges
{
    QPainterPath far;
    // Used only through its intersection with far, so snow cannot spill outside the mountains.
    QPainterPath snowLine;
    QPainterPath middle;
    QPainterPath hills;
};

// Called once per picture: a second call would draw new random values, and the reflection would no
// longer match the mountains above it.
Ranges makeRanges(Rng &rng)
{
    // Values in braces are evaluated left to right, so the random draws follow the order of the
    // fields.
    return {ridgePath(rng, 0, 1000, 300, 230, horizon + 2, 0.62),
            ridgePath(rng, 0, 1000, 205, 60, 0, 0.72),
            ridgePath(rng, 0, 1000, 360, 55, horizon + 2, 0.6),
            ridgePath(rng, 0, 1000, 412, 22, horizon + 2, 0.5)};
}

// Alpha is 255 for the real mountains and 70 for the reflection. The shade is scaled along with
// it, from 60 down to 70 * 60 / 255 = 16, so it keeps its share in the fainter copy.
void paintRanges(QPainter &painter, const Ranges &ranges, int alpha)
{
    painter.setBrush(
        verticalGradient(QRectF(0, 170, 1000, 270),
                         {{0, QColor(125, 135, 185, alpha)}, {1, QColor(175, 182, 210, alpha)}}));
    painter.drawPath(ranges.far);
    painter.setBrush(QColor(242, 245, 252, alpha));
    painter.drawPath(ranges.far.intersected(ranges.snowLine));
    // The sun is to the right: faces turned away from it fall into shade.
    painter.setBrush(QColor(60, 60, 110, alpha * 60 / 255));
    painter.drawPath(ranges.far.subtracted(ranges.far.translated(-45, 30)));
    painter.setBrush(
        verticalGradient(QRectF(0, 300, 1000, 140),
                         {{0, QColor(85, 100, 140, alpha)}, {1, QColor(120, 140, 160, alpha)}}));
    painter.drawPath(ranges.middle);
    painter.setBrush(
        verticalGradient(QRectF(0, 385, 1000, 55),
                         {{0, QColor(70, 125, 85, alpha)}, {1, QColor(40, 90, 60, alpha)}}));
    painter.drawPath(ranges.hills);
}

// Builds the water up in order: base colour, mirrored mountains, a fade over them, ripples, then
// glints. The fade has to follow the reflection, and the ripples have to follow the fade or it
// would hide those near the shore.
void paintLake(QPainter &painter, Rng &rng, QSizeF canvas, const Ranges &ranges)
{
    const QRectF lake(0, horizon, canvas.width(), canvas.height() - horizon);
    painter.fillRect(
        lake,
        verticalGradient(
            lake,
            {{0, QColor(175, 192, 215)}, {0.3, QColor(95, 140, 185)}, {1, QColor(30, 70, 125)}}));
    // The mirror image fades with distance from the shore.
    painter.save();
    // Set before the flip, so the rectangle is in upright coordinates. After the flip the same
    // numbers would select the area above the shore.
    painter.setClipRect(QRectF(0, horizon, canvas.width(), 160));
    // Together with the scale below this maps y to 880 - y: the shoreline at 440 stays in place
    // and a ridge at 300 lands at 580.
    painter.translate(0, 2 * horizon);
    painter.scale(1, -1);
    paintRanges(painter, ranges, 70);
    painter.restore();
    // Clear at the shore and opaque 170 units down. Where the clip ends the reflection, at 160,
    // the alpha is already about 240, so the cut hardly shows.
    QLinearGradient fade(0, horizon, 0, horizon + 170);
    fade.setColorAt(0, QColor(95, 140, 185, 0));
    fade.setColorAt(1, QColor(70, 115, 165, 255));
    painter.fillRect(QRectF(0, horizon, canvas.width(), 170), fade);

    for (int i = 0; i < 900; ++i) {
        const double depth = rng.uniform();
        // Squaring crowds the ripples toward the horizon, as perspective does: depth 0.5 lands
        // only a quarter of the way down. Length and pen width grow with depth too.
        const double y = horizon + 2 + depth * depth * (lake.height() - 2);
        const double x = rng.range(-20, canvas.width());
        const double length = 6 + depth * rng.range(10, 60);
        const bool light = rng.chance(0.5);
        painter.setPen(
            QPen(light ? QColor(230, 240, 250, 60) : QColor(10, 30, 70, 50), 0.4 + depth));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
    // The sun's path of glints widens toward the viewer.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        const double depth = rng.uniform();
        const double y = horizon + 3 + depth * 220;
        // 770 is the sun's x in paintSky and must move with it. The glints stray at most 10 units
        // from it at the top and 80 at the bottom.
        const double x = 770 + rng.range(-1, 1) * (10 + depth * 70);
        painter.setBrush(QColor(255, 240, 200, static_cast<int>(200 - depth * 120)));
        painter.drawEllipse(QPointF(x, y), 2 + depth * 6, 0.5 + depth * 1.2);
    }
}

// Foot is the middle of the trunk's lower edge. Tiers go from the bottom up and overlap: for
// height 50 their bases lie 6, 18.5 and 31 above the foot and each is 21 tall, so the tip ends at
// 52, slightly above the nominal height.
void paintConifer(QPainter &painter, QPointF foot, double height, const QColor &colour)
{
    painter.setBrush(QColor(80, 55, 35));
    painter.drawRect(
        QRectF(foot.x() - height * 0.04, foot.y() - height * 0.15, height * 0.08, height * 0.15));
    for (int tier = 0; tier < 3; ++tier) {
        const double base = foot.y() - height * (0.12 + tier * 0.25);
        const double half = height * (0.26 - tier * 0.06);
        painter.setBrush(tier % 2 == 0 ? colour : colour.lighter(112));
        painter.drawPolygon(QPolygonF{QPointF(foot.x() - half, base),
                                      QPointF(foot.x() + half, base),
                                      QPointF(foot.x(), base - height * 0.42)});
    }
}

void paintCabin(QPainter &painter)
{
    painter.setBrush(QColor(165, 45, 35));
    painter.drawRect(QRectF(238, 440, 46, 26));
    painter.setBrush(QColor(70, 40, 30));
    painter.drawPolygon(QPolygonF{QPointF(232, 442), QPointF(261, 420), QPointF(290, 442)});
    painter.setBrush(QColor(250, 235, 180));
    painter.drawRect(QRectF(246, 448, 9, 8));
    painter.drawRect(QRectF(266, 448, 9, 8));
    painter.setBrush(QColor(90, 60, 45));
    painter.drawRect(QRectF(274, 418, 6, 16));
    // Smoke starts just above the chimney; each puff is 5 further right, 11 higher and 2 wider in
    // radius than the last.
    for (int i = 0; i < 6; ++i)
        paintGlow(painter, QPointF(279 + i * 5, 410 - i * 11), 7 + i * 2,
                  QColor(230, 230, 235, 110));
}

void paintForestShore(QPainter &painter, Rng &rng)
{
    QPainterPath shore;
    shore.moveTo(0, 372);
    shore.cubicTo(120, 380, 300, 425, 440, 452);
    shore.cubicTo(400, 462, 330, 466, 250, 470);
    shore.cubicTo(150, 476, 60, 484, 0, 492);
    shore.closeSubpath();
    // Dark reflection of the wooded bank.
    painter.save();
    // With the scale below, y becomes 752 - 0.6 * y. The mirror axis is y = 470, near the
    // waterline, and a point 50 above it lands 30 below.
    painter.translate(0, 470 * 1.6);
    painter.scale(1, -0.6);
    painter.setBrush(QColor(25, 60, 45, 110));
    painter.drawPath(shore);
    painter.restore();
    painter.setBrush(QColor(150, 130, 95));
    // The same outline 3 units lower; the green bank then covers all but a thin strip of bare
    // earth at the water's edge.
    painter.drawPath(shore.translated(0, 3));
    painter.setBrush(verticalGradient(QRectF(0, 370, 430, 210),
                                      {{0, QColor(55, 105, 55)}, {1, QColor(30, 70, 35)}}));
    painter.drawPath(shore);

    struct Tree
    {
        QPointF foot;
        double height;
    };
    std::vector<Tree> trees;
    // Draws feet until 70 are accepted, so the loop ends only if the shore leaves enough room
    // inside the ranges drawn from. Keep that in mind when changing the outline or the cabin's
    // gap.
    while (trees.size() < 70) {
        const QPointF foot{rng.range(0, 430), rng.range(380, 488)};
        // The rectangle keeps feet off the cabin's plot. Height grows down the slope: the factor
        // is 0.7 at y = 380 and 1.2 at y = 480.
        if (shore.contains(foot) && !QRectF(228, 410, 70, 62).contains(foot))
            trees.push_back({foot, rng.range(30, 60) * (0.7 + (foot.y() - 380) / 200)});
    }
    // Trees lower in the picture are nearer, so they must be painted later to overlap those
    // behind.
    std::sort(trees.begin(), trees.end(),
              [](const Tree &a, const Tree &b) { return a.foot.y() < b.foot.y(); });
    paintCabin(painter);
    // The braces of QColor fix the order of the three draws. With parentheses the compiler could
    // choose the order, and the colours might differ between builds.
    for (const Tree &tree : trees)
        paintConifer(painter, tree.foot, tree.height,
                     QColor{20 + rng.below(25), 70 + rng.below(40), 35 + rng.below(20)});
}

void paintBoat(QPainter &painter)
{
    QPainterPath hull;
    hull.moveTo(540, 520);
    hull.lineTo(600, 520);
    hull.quadTo(596, 532, 580, 534);
    hull.lineTo(554, 534);
    hull.quadTo(544, 530, 540, 520);
    painter.setBrush(QColor(200, 60, 40));
    painter.drawPath(hull);
    painter.setBrush(QColor(245, 235, 210));
    painter.drawRect(QRectF(540, 518, 60, 3));
    painter.setBrush(QColor(120, 40, 30, 90));
    painter.drawEllipse(QRectF(542, 535, 58, 6));
    // The oar is the one stroked line here; the pen is cleared straight after so the figure gets
    // no outline.
    painter.setPen(QPen(QColor(110, 75, 45), 1.6));
    painter.drawLine(QPointF(560, 517), QPointF(534, 538));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPointF(572, 510), 5, 7);
    painter.setBrush(QColor(235, 190, 150));
    painter.drawEllipse(QPointF(572, 499), 4, 4);
}

void paintMeadow(QPainter &painter, Rng &rng, QSizeF canvas)
{
    QPainterPath meadow;
    meadow.moveTo(canvas.width(), 560);
    meadow.cubicTo(900, 565, 820, 590, 700, 610);
    meadow.cubicTo(560, 632, 500, 680, 380, 700);
    meadow.cubicTo(290, 715, 220, 730, 170, canvas.height());
    meadow.lineTo(canvas.width(), canvas.height());
    meadow.closeSubpath();
    painter.setBrush(QColor(170, 150, 110));
    // Shifted up and to the left, this copy shows as an earthy rim along the meadow's edge once
    // the grass covers the rest.
    painter.drawPath(meadow.translated(-4, -4));
    painter.setBrush(verticalGradient(QRectF(0, 545, canvas.width(), canvas.height() - 545),
                                      {{0, QColor(125, 175, 65)}, {1, QColor(55, 115, 35)}}));
    painter.drawPath(meadow);

    for (int i = 0; i < 7; ++i) {
        const QPointF rock(rng.range(620, 960), 0);
        // Follows the meadow's edge as it drops to the left: on a canvas 1000 wide, x = 960 gives
        // about 572 and x = 620 about 619, before the random offset. Only the x of rock is used.
        const double y = 566 + (canvas.width() - rock.x()) * 0.14 + rng.range(-4, 6);
        painter.setBrush(QColor(120 + i * 6, 118 + i * 5, 110 + i * 4));
        const QSizeF stone{rng.range(16, 36), rng.range(10, 18)};
        painter.drawEllipse(
            QRectF(QPointF(rock.x(), y) - QPointF(stone.width(), stone.height()) / 2, stone));
    }

    painter.save();
    // Blades and flowers are scattered over a plain rectangle; the clip cuts off whatever falls
    // outside the meadow. The restore at the end lifts it again for the birds.
    painter.setClipPath(meadow);
    for (int i = 0; i < 9000; ++i) {
        const double x = rng.range(180, canvas.width());
        // Roots may lie up to 10 units below the canvas, so tips still reach into the bottom edge
        // and it does not look bare.
        const double y = rng.range(545, canvas.height() + 10);
        const double nearness = (y - 545) / (canvas.height() - 545);
        const double length = 3 + nearness * rng.range(6, 16);
        const QColor blade{60 + rng.below(90), 120 + rng.below(80), 25 + rng.below(40), 200};
        painter.setPen(QPen(blade, 0.3 + nearness * 0.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, y), QPointF(x + rng.range(-0.4, 0.4) * length, y - length));
    }
    painter.setPen(Qt::NoPen);
    const QColor petals[]
        = {{230, 50, 50}, {250, 220, 60}, {250, 250, 245}, {160, 90, 200}, {250, 140, 40}};
    for (int i = 0; i < 900; ++i) {
        const QPointF at{rng.range(180, canvas.width()), rng.range(555, canvas.height())};
        const double nearness = (at.y() - 545) / (canvas.height() - 545);
        // The bound must match the number of petals.
        painter.setBrush(petals[rng.below(5)]);
        painter.drawEllipse(at, 0.8 + nearness * 2.4, 0.7 + nearness * 2);
    }
    painter.restore();
}

void paintBirds(QPainter &painter)
{
    painter.setPen(QPen(QColor(40, 45, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF birds[] = {{520, 120}, {548, 132}, {500, 140}, {560, 108}};
    for (const QPointF &at : birds) {
        painter.drawPath(birdWings(at, QPointF(8, 2), QPointF(4, 5)));
    }
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage paisajeDelLago(QSize size)
{
    Rng rng(1001);
    QImage image = paintScaled(size, 1000, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintSky(painter, rng, canvas);
        const Ranges ranges = makeRanges(rng);
        paintRanges(painter, ranges, 255);
        // The lake must follow the ranges and the sky, because its opaque fill gives them a
        // straight lower edge at the horizon.
        paintLake(painter, rng, canvas, ranges);
        paintForestShore(painter, rng);
        paintBoat(painter);
        paintMeadow(painter, rng, canvas);
        paintBirds(painter);
    });
    // Grain goes over the finished image and continues the same random sequence.
    addGrain(image, rng, 6);
    return image;
}
