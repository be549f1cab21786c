// A still life of fruit: a blue bowl of apples, oranges and grapes on a wooden table, lit from the
// left.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Builds the still life from back to front, so the order of calls in bodegonDeFrutas decides what
// hides what. The shape helpers rely on being entered without a pen, and those that set one switch
// it off again; brushes are simply left behind, so each shape sets its own. One generator with a
// fixed seed runs through the room, the oranges and the final grain, which means that an added or
// moved draw changes the random detail after it.
constexpr double tableTop = 520;

// A round fruit shaded as a sphere lit from the upper left.
void paintRoundFruit(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    // The gradient is centred up and left of the fruit and its focal point lies further out still,
    // which puts the highlight off centre. For a radius of 60 the centre moves by (-21, -24), the
    // focus by (-27, -30), and the colours reach out to 90. The lower right rim is about that far
    // away, so it gets the darkest stop.
    QRadialGradient body(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5,
                         centre - QPointF(radius * 0.45, radius * 0.5));
    body.setColorAt(0, mixColours(colour, Qt::white, 0.55));
    body.setColorAt(0.25, colour);
    body.setColorAt(0.8, colour.darker(170));
    body.setColorAt(1, colour.darker(260));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius * 0.96);
}

void paintApple(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    // The fruit comes first so that the stalk and leaf lie on top of it. The stalk starts inside
    // the outline, at 0.75 of the radius, and therefore appears to grow out of the skin.
    paintRoundFruit(painter, centre, radius, colour);
    painter.setPen(QPen(QColor(90, 60, 30), radius * 0.08, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(0, -radius * 0.75),
                     centre + QPointF(radius * 0.12, -radius * 1.15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 140, 50));
    painter.drawEllipse(
        QRectF(centre.x() + radius * 0.1, centre.y() - radius * 1.15, radius * 0.45, radius * 0.2));
}

void paintOrange(QPainter &painter, Rng &rng, QPointF centre, double radius)
{
    paintRoundFruit(painter, centre, radius, QColor(240, 140, 20));
    // Dimpled peel.
    for (int i = 0; i < 60; ++i) {
        const double angle = rng.range(0, 6.283);
        // The square root spreads the dimples evenly over the disc; a plain uniform distance would
        // crowd them in the middle. A draw of 0.25 lands at half the largest distance, inside
        // which lies a quarter of the area. The factor 0.9 keeps the dots off the rim.
        const double distance = std::sqrt(rng.uniform()) * radius * 0.9;
        painter.setBrush(QColor(255, 190, 90, 60));
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * distance,
                            radius * 0.03, radius * 0.03);
    }
    painter.setBrush(QColor(90, 110, 40));
    painter.drawEllipse(centre + QPointF(radius * 0.1, -radius * 0.8), radius * 0.08,
                        radius * 0.06);
}

// top is the middle of the first row, not the upper edge of the bunch, and grape is the radius of
// one grape.
void paintGrapes(QPainter &painter, QPointF top, double grape)
{
    const int perRow[] = {5, 6, 5, 4, 4, 3, 2, 1};
    for (int row = 0; row < 8; ++row) {
        for (int i = 0; i < perRow[row]; ++i) {
            // Subtracting (perRow - 1) / 2 centres a row: five grapes sit at -2 to 2 steps, six at
            // -2.5 to 2.5. A step of 1.6 radii is less than a diameter, so neighbours overlap.
            // Rows also drift right by 0.35 radii: with radius 16 the last grape lies 39.2 to the
            // right of top and 151.2 below it.
            const QPointF at(top.x() + (i - (perRow[row] - 1) / 2.0) * grape * 1.6
                                 + row * grape * 0.35,
                             top.y() + row * grape * 1.35);
            paintRoundFruit(painter, at, grape, QColor(110, 40, 120));
        }
    }
    painter.setPen(QPen(QColor(90, 70, 40), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(top + QPointF(-4, -grape), top + QPointF(-14, -grape * 3));
    painter.setPen(Qt::NoPen);
}

void paintBanana(QPainter &painter, QPointF start, double length, double tilt)
{
    // The banana is drawn along the x axis from its tip at the origin and then turned by tilt
    // degrees, where a negative angle lifts the far end. Restoring removes the move and the turn,
    // which would otherwise shift everything painted later.
    painter.save();
    painter.translate(start);
    painter.rotate(tilt);
    QPainterPath banana;
    banana.moveTo(0, 0);
    // Both curves join the same two tips and sag downwards, the outer one with control points at
    // 0.35 and 0.3 of the length, the returning one at 0.18 and 0.2. The difference between them
    // is the thickness of the fruit.
    banana.cubicTo(length * 0.3, length * 0.35, length * 0.75, length * 0.3, length,
                   -length * 0.05);
    banana.cubicTo(length * 0.75, length * 0.18, length * 0.3, length * 0.2, 0, 0);
    QLinearGradient skin(0, length * 0.1, 0, length * 0.32);
    skin.setColorAt(0, QColor(250, 225, 80));
    skin.setColorAt(1, QColor(200, 160, 30));
    painter.setBrush(skin);
    painter.drawPath(banana);
    painter.setBrush(QColor(90, 70, 30));
    painter.drawEllipse(QPointF(length, -length * 0.05), length * 0.025, length * 0.025);
    painter.restore();
}

// Flattens a round gradient into an ellipse, since the fade has to shrink together with the
// outline. width must not be 0 because the scale divides by it.
void paintShadow(QPainter &painter, QPointF centre, double width, double height)
{
    QRadialGradient shadow(centre, width / 2);
    shadow.setColorAt(0, QColor(20, 10, 5, 140));
    shadow.setColorAt(1, QColor(20, 10, 5, 0));
    painter.save();
    // Moving the centre to the origin and back makes the scaling leave it in place. A shadow of
    // 220 by 40 is a circle of radius 110 pressed to a half height of 20.
    painter.translate(centre);
    painter.scale(1, height / width);
    painter.translate(-centre);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, width / 2, width / 2);
    painter.restore();
}

void paintRoom(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF wall(0, 0, canvas.width(), tableTop);
    painter.fillRect(wall,
                     verticalGradient(wall, {{0, QColor(55, 45, 40)}, {1, QColor(125, 95, 70)}}));
    // Faint wallpaper diamonds.
    painter.setPen(QPen(QColor(255, 230, 190, 22), 2));
    // The lines run at 45 degrees, so each covers tableTop units sideways on its way down.
    // Starting that far left of the canvas fills the lower left corner as well.
    for (double x = -tableTop; x < canvas.width(); x += 60) {
        painter.drawLine(QPointF(x, 0), QPointF(x + tableTop, tableTop));
        painter.drawLine(QPointF(x + tableTop, 0), QPointF(x, tableTop));
    }
    painter.setPen(Qt::NoPen);
    paintGlow(painter, QPointF(250, 180), 560, QColor(255, 220, 170, 100));

    const QRectF table(0, tableTop, canvas.width(), canvas.height() - tableTop);
    painter.fillRect(table,
                     verticalGradient(table, {{0, QColor(150, 95, 50)}, {1, QColor(85, 50, 25)}}));
    for (int i = 0; i < 70; ++i) {
        // Grain lines are scattered down the table and may tilt by up to 8 units from one side to
        // the other.
        const double y = tableTop + 6 + rng.uniform() * (canvas.height() - tableTop);
        painter.setPen(QPen(QColor(60, 35, 15, 60), rng.range(0.6, 2)));
        painter.drawLine(QPointF(0, y), QPointF(canvas.width(), y + rng.range(-8, 8)));
    }
    painter.setPen(Qt::NoPen);
    // The bright back edge is painted after the grain to cover lines that slope up into it.
    painter.fillRect(QRectF(0, tableTop, canvas.width(), 6), QColor(175, 120, 70));

    // A blue and white checked cloth hanging over the front edge.
    QPainterPath cloth;
    cloth.moveTo(0, 600);
    cloth.lineTo(520, 585);
    cloth.cubicTo(560, 650, 540, 740, 500, canvas.height());
    cloth.lineTo(0, canvas.height());
    cloth.closeSubpath();
    painter.save();
    // The clip lets the cloth be filled with plain rectangles that reach past its outline; the
    // restore below lifts it again.
    painter.setClipPath(cloth);
    painter.fillRect(QRectF(0, 560, 560, 260), QColor(245, 245, 240));
    // The blue is translucent, so where a vertical and a horizontal stripe cross it adds up to the
    // darker squares of a woven check.
    for (int i = 0; i < 14; ++i) {
        painter.fillRect(QRectF(i * 40, 560, 20, 260), QColor(60, 90, 180, 150));
        painter.fillRect(QRectF(0, 585 + i * 40, 560, 20), QColor(60, 90, 180, 150));
    }
    // The shading begins at x = 420. Left of that the gradient keeps its first, fully transparent
    // colour, so only the right side of the cloth darkens.
    QLinearGradient fold(QPointF(420, 0), QPointF(560, 0));
    fold.setColorAt(0, QColor(0, 0, 0, 0));
    fold.setColorAt(1, QColor(0, 0, 30, 110));
    painter.fillRect(QRectF(0, 560, 560, 260), fold);
    painter.restore();
}

void paintJug(QPainter &painter)
{
    QPainterPath jug;
    // The foot stands 10 units below the back edge of the table, so the jug rests on the wood
    // rather than on the line behind it.
    jug.moveTo(185, tableTop + 10);
    jug.cubicTo(120, 430, 150, 330, 200, 300);
    jug.lineTo(190, 230);
    jug.lineTo(290, 230);
    jug.lineTo(280, 300);
    jug.cubicTo(330, 330, 360, 430, 295, tableTop + 10);
    jug.closeSubpath();
    QLinearGradient clay(130, 0, 350, 0);
    clay.setColorAt(0, QColor(230, 140, 90));
    clay.setColorAt(0.35, QColor(200, 100, 55));
    clay.setColorAt(1, QColor(90, 40, 20));
    painter.setBrush(clay);
    painter.drawPath(jug);
    painter.setPen(QPen(QColor(150, 70, 35), 12));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. From -80 over
    // 170 degrees the arc runs from near the bottom round the right side to the top, which forms
    // the handle.
    painter.drawArc(QRectF(270, 260, 80, 110), -80 * 16, 170 * 16);
    painter.setPen(QPen(QColor(250, 230, 190), 5));
    painter.drawLine(QPointF(150, 400), QPointF(330, 400));
    painter.setPen(Qt::NoPen);
}

// A small landscape in a gilt frame on the wall.
void paintWallPicture(QPainter &painter)
{
    const QRectF frame(820, 70, 260, 190);
    painter.setBrush(QColor(20, 10, 5, 90));
    // The frame's shadow goes down first, offset right and down to agree with light from the upper
    // left.
    painter.drawRect(frame.translated(10, 12));
    painter.setBrush(QColor(190, 150, 70));
    painter.drawRect(frame);
    const QRectF view = frame.adjusted(18, 18, -18, -18);
    painter.fillRect(
        view, verticalGradient(view, {{0, QColor(120, 160, 200)}, {1, QColor(230, 200, 150)}}));
    painter.setBrush(QColor(90, 120, 70));
    painter.drawPolygon(QPolygonF{view.bottomLeft(), QPointF(view.left(), view.bottom() - 40),
                                  QPointF(view.left() + 80, view.bottom() - 85),
                                  QPointF(view.left() + 150, view.bottom() - 45),
                                  QPointF(view.right(), view.bottom() - 70), view.bottomRight()});
    painter.setBrush(QColor(250, 240, 200));
    painter.drawEllipse(QPointF(view.right() - 45, view.top() + 35), 14, 14);
    painter.setPen(QPen(QColor(120, 90, 40), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(6, 6, -6, -6));
    painter.drawLine(QPointF(frame.center().x(), frame.top()),
                     QPointF(frame.center().x() - 60, 20));
    painter.drawLine(QPointF(frame.center().x(), frame.top()),
                     QPointF(frame.center().x() + 60, 20));
    painter.setPen(Qt::NoPen);
}

// The inside of the bowl, drawn before the fruit in it.
void paintBowlBack(QPainter &painter)
{
    painter.setBrush(QColor(230, 235, 245));
    // The smaller ellipse painted over this one leaves a thin pale ring showing, which reads as
    // the rim.
    painter.drawEllipse(QRectF(398, 458, 404, 26));
    painter.setBrush(QColor(170, 180, 205));
    painter.drawEllipse(QRectF(412, 462, 376, 20));
}

// The front of the bowl, drawn over the fruit it holds.
void paintBowlFront(QPainter &painter)
{
    QPainterPath bowl;
    bowl.moveTo(400, 470);
    // The outline starts and ends at y = 470 and is closed by a straight line there, so it hides
    // the fruit below that height. The orange at (520, 430) with radius 62 reaches down to about
    // 490 and loses its lowest 20 units.
    bowl.cubicTo(410, 560, 480, 590, 600, 592);
    bowl.cubicTo(720, 590, 790, 560, 800, 470);
    bowl.closeSubpath();
    QLinearGradient glaze(400, 0, 800, 0);
    glaze.setColorAt(0, QColor(90, 140, 220));
    glaze.setColorAt(0.4, QColor(40, 80, 170));
    glaze.setColorAt(1, QColor(15, 30, 90));
    painter.setBrush(glaze);
    painter.drawPath(bowl);
    painter.setPen(QPen(QColor(250, 250, 240), 4));
    painter.setBrush(Qt::NoBrush);
    // From 200 degrees over 140 the arc follows the lower side of its ellipse, a band curving
    // round the belly of the bowl.
    painter.drawArc(QRectF(420, 480, 360, 80), 200 * 16, 140 * 16);
    painter.setPen(QPen(QColor(230, 235, 245), 5));
    // The lower half of the ellipse is the near side of the rim; it covers the straight upper edge
    // of the bowl.
    painter.drawArc(QRectF(400, 460, 400, 22), 180 * 16, 180 * 16);
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage bodegonDeFrutas(QSize size)
{
    Rng rng(7007);
    // The lambda captures rng by reference, so addGrain below continues the sequence where the
    // painting left it.
    QImage image = paintScaled(size, 1200, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintRoom(painter, rng, canvas);
        paintShadow(painter, QPointF(250, tableTop + 12), 220, 40);
        paintJug(painter);
        paintWallPicture(painter);
        paintShadow(painter, QPointF(640, 595), 480, 60);
        // Back, fruit and front must stay in this order. Fruit painted before the back would
        // vanish behind the inside of the bowl, and fruit painted after the front would float
        // before it.
        paintBowlBack(painter);
        paintOrange(painter, rng, QPointF(520, 430), 62);
        paintApple(painter, QPointF(640, 415), 66, QColor(200, 30, 30));
        paintOrange(painter, rng, QPointF(610, 470), 58);
        paintBanana(painter, QPointF(440, 440), 300, -8);
        paintApple(painter, QPointF(470, 480), 52, QColor(130, 180, 40));
        paintBowlFront(painter);
        // The grapes follow the bowl's front because they hang over its rim, from y = 478 down to
        // about 629.
        paintGrapes(painter, QPointF(760, 478), 16);
        // Fruit that rolled onto the table.
        paintShadow(painter, QPointF(935, 690), 150, 30);
        paintApple(painter, QPointF(930, 640), 56, QColor(210, 45, 35));
        paintShadow(painter, QPointF(1070, 632), 120, 26);
        paintRoundFruit(painter, QPointF(1075, 595), 42, QColor(245, 220, 60));
        paintShadow(painter, QPointF(330, 705), 130, 26);
        paintOrange(painter, rng, QPointF(330, 660), 50);
        for (int i = 0; i < 3; ++i) {
            // The three cherries sit at (780, 700), (814, 714) and (848, 700), with stalks that
            // meet at (820, 630). Each stalk is drawn before its cherry, which covers the lower
            // end.
            const QPointF cherry(780 + i * 34, 700 + (i % 2) * 14);
            painter.setPen(QPen(QColor(80, 110, 40), 2.5));
            painter.drawLine(cherry, QPointF(820, 630));
            painter.setPen(Qt::NoPen);
            paintRoundFruit(painter, cherry, 15, QColor(170, 10, 30));
        }
    });
    addGrain(image, rng, 4);
    return image;
}
