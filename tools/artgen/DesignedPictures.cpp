// Pictures stored with the screens: arrow strips, paging buttons, splash, win-dialog buttons and
// the icon, which is also installed at every size the desktops use.
#include "DesignedPictures.h"

#include "OutputTree.h"
#include "Painting.h"
#include "Patchwork.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

const QColor magenta(255, 0, 255);

const std::array<QColor, 9> quiltColours{
    QColor(220, 60, 60),  QColor(245, 180, 40),  QColor(60, 130, 210),
    QColor(80, 170, 90),  QColor(240, 120, 40),  QColor(150, 80, 170),
    QColor(40, 160, 160), QColor(235, 110, 150), QColor(130, 190, 60)};
const std::array<Print, 6> quiltPrints{Print::Dots,    Print::Plain,   Print::Stripes,
                                       Print::Flowers, Print::Gingham, Print::Zigzag};

QImage painted(QSize size, const QColor &fill, const std::function<void(QPainter &)> &paint)
{
    QImage image = blankImage(size, fill);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return image;
}

QImage opaque24(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}

// One arrow pointing up, centred on the origin, length tall and width wide.
QPainterPath upArrow(double width, double length)
{
    const double head = length * 0.52;
    const double shaft = width * 0.42;
    QPainterPath path;
    path.moveTo(0, -length / 2);
    path.lineTo(width / 2, -length / 2 + head);
    path.lineTo(shaft / 2, -length / 2 + head);
    path.lineTo(shaft / 2, length / 2);
    path.lineTo(-shaft / 2, length / 2);
    path.lineTo(-shaft / 2, -length / 2 + head);
    path.lineTo(-width / 2, -length / 2 + head);
    path.closeSubpath();
    return path;
}

// Three green arrows side by side (up and down) or one above the other (left and right).
QImage arrowStrip(QSize size, double rotation)
{
    return painted(size, magenta, [&](QPainter &painter) {
        const bool across = size.width() > size.height();
        const double cell = (across ? size.width() : size.height()) / 3.0;
        const double depth = across ? size.height() : size.width();
        const QPainterPath arrow = upArrow(cell * 0.86, depth * 0.84);
        for (int i = 0; i < 3; ++i) {
            painter.save();
            painter.translate(across ? QPointF(cell * (i + 0.5), depth / 2)
                                     : QPointF(depth / 2, cell * (i + 0.5)));
            painter.rotate(rotation);
            QLinearGradient body(-cell / 2, 0, cell / 2, 0);
            body.setColorAt(0, QColor(120, 230, 110));
            body.setColorAt(0.5, QColor(40, 185, 50));
            body.setColorAt(1, QColor(10, 125, 30));
            painter.setPen(
                QPen(QColor(0, 85, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(body);
            painter.drawPath(arrow);
            painter.restore();
        }
    });
}

// A white arrow on a shiny blue disc; direction is -1 for back and 1 for forward.
QImage pagingButton(QSize size, int direction)
{
    return painted(size, Qt::white, [&](QPainter &painter) {
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        const double radius = std::min(size.width(), size.height()) / 2.0 - 2.5;
        QRadialGradient disc(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
        disc.setColorAt(0, QColor(110, 175, 255));
        disc.setColorAt(0.55, QColor(30, 95, 215));
        disc.setColorAt(1, QColor(10, 45, 140));
        painter.setPen(QPen(QColor(10, 40, 120), 2));
        painter.setBrush(disc);
        painter.drawEllipse(centre, radius, radius);

        painter.translate(centre);
        painter.rotate(direction * 90);
        painter.setPen(QPen(QColor(20, 60, 150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::white);
        painter.drawPath(upArrow(radius * 1.15, radius * 1.3));
    });
}

void paintPlayTriangle(QPainter &painter, QPointF centre, double radius, const QColor &disc)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(centre + QPointF(radius * 0.06, radius * 0.1), radius, radius);
    QRadialGradient shine(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.4);
    shine.setColorAt(0, mixColours(disc, Qt::white, 0.45));
    shine.setColorAt(0.6, disc);
    shine.setColorAt(1, disc.darker(150));
    painter.setPen(QPen(Qt::white, radius * 0.1));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath triangle;
    triangle.moveTo(centre + QPointF(-radius * 0.32, -radius * 0.5));
    triangle.lineTo(centre + QPointF(radius * 0.55, 0));
    triangle.lineTo(centre + QPointF(-radius * 0.32, radius * 0.5));
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::white, radius * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(triangle);
}

// A quilt of columns x rows patches in rect, where row shiftedRow has slid right by shift patches
// and wraps round as a board line does.
void paintShiftedQuilt(QPainter &painter, const QRectF &rect, int columns, int rows, int shiftedRow,
                       double shift)
{
    const double cell = rect.width() / columns;
    painter.save();
    painter.setClipRect(rect);
    for (int row = 0; row < rows; ++row) {
        const double offset = row == shiftedRow ? shift * cell : 0;
        for (int column = -1; column < columns; ++column) {
            const int patch = (column + columns) % columns + row * columns;
            const QRectF place(rect.left() + column * cell + offset, rect.top() + row * cell, cell,
                               cell);
            paintPatch(painter, place, quiltColours[static_cast<std::size_t>(patch * 4 % 9)],
                       quiltPrints[static_cast<std::size_t>(patch % 6)], cell / 3.2);
        }
    }
    painter.restore();
    painter.setPen(QPen(QColor(90, 50, 30), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

// The splash picture: a quilt with one row caught mid-slide and a play button inviting a click.
QImage splash()
{
    return painted(QSize(315, 320), Qt::white, [](QPainter &painter) {
        const QRectF sky(0, 0, 315, 320);
        QRadialGradient backdrop(QPointF(157, 150), 230);
        backdrop.setColorAt(0, QColor(255, 250, 225));
        backdrop.setColorAt(1, QColor(200, 225, 250));
        painter.fillRect(sky, backdrop);

        const QRectF quilt(45, 22, 225, 225);
        painter.fillRect(quilt.translated(5, 6), QColor(0, 0, 0, 50));
        paintShiftedQuilt(painter, quilt, 4, 4, 1, 0.45);

        // Green arrows on both sides of the moving row.
        const double rowMiddle = quilt.top() + quilt.height() * 1.5 / 4;
        painter.setPen(QPen(QColor(0, 85, 20), 1.5));
        painter.setBrush(QColor(40, 185, 50));
        for (const double x : {14.0, 284.0}) {
            QPainterPath arrow;
            arrow.moveTo(x, rowMiddle - 16);
            arrow.lineTo(x + 17, rowMiddle);
            arrow.lineTo(x, rowMiddle + 16);
            arrow.closeSubpath();
            painter.drawPath(arrow);
        }
        paintPlayTriangle(painter, QPointF(157.5, 270), 40, QColor(30, 160, 60));
    });
}

// Play again: a patchwork with a big play button in its middle.
QImage newGame()
{
    return painted(QSize(256, 256), QColor(192, 192, 255), [](QPainter &painter) {
        paintShiftedQuilt(painter, QRectF(8, 8, 240, 240), 4, 4, 2, 0.3);
        paintPlayTriangle(painter, QPointF(128, 128), 62, QColor(30, 160, 60));
    });
}

// The end button: a red power symbol.
QImage endButton()
{
    return painted(QSize(67, 67), Qt::white, [](QPainter &painter) {
        const QPointF centre(33.5, 35);
        QRadialGradient disc(centre - QPointF(8, 10), 40);
        disc.setColorAt(0, QColor(255, 120, 110));
        disc.setColorAt(0.6, QColor(215, 40, 35));
        disc.setColorAt(1, QColor(150, 15, 15));
        painter.setPen(QPen(QColor(120, 10, 10), 1.5));
        painter.setBrush(disc);
        painter.drawEllipse(centre, 30, 30);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(centre.x() - 16, centre.y() - 15, 32, 32), 125 * 16, 290 * 16);
        painter.drawLine(QPointF(centre.x(), centre.y() - 20), QPointF(centre.x(), centre.y() - 2));
    });
}

// The icon: a tiny quilt of three by three plain patches, each with a light and a dark edge. At 32
// pixels a one-pixel backing shows around patches of ten with edges of one; every other size
// keeps the proportions rounded to whole pixels, so each is drawn crisp for its size.
struct IconLayout
{
    int edge;
    int patch;
    int origin;

    explicit IconLayout(int size)
        : edge(std::max(1, static_cast<int>(std::lround(size / 32.0))))
        , patch((size - 2 * edge) / 3)
        , origin((size - 3 * patch) / 2)
    { }

    // Patch i in reading order: its colour, then its face and its four edges, light first.
    QColor colour(int i) const { return quiltColours[static_cast<std::size_t>(i * 4 % 9)]; }
    std::array<std::pair<QRect, QColor>, 5> pieces(int i) const
    {
        const QRect face(origin + (i % 3) * patch, origin + (i / 3) * patch, patch, patch);
        const QColor light = colour(i).lighter(135);
        const QColor dark = colour(i).darker(140);
        return {{{face, colour(i)},
                 {QRect(face.left(), face.top(), patch, edge), light},
                 {QRect(face.left(), face.top(), edge, patch), light},
                 {QRect(face.left(), face.bottom() + 1 - edge, patch, edge), dark},
                 {QRect(face.right() + 1 - edge, face.top(), edge, patch), dark}}};
    }
};

const QColor iconBacking(70, 40, 30);

QImage icon(int size)
{
    QImage image = blankImage(QSize(size, size), iconBacking);
    QPainter painter(&image);
    const IconLayout layout(size);
    for (int i = 0; i < 9; ++i) {
        for (const auto &[rect, colour] : layout.pieces(i))
            painter.fillRect(rect, colour);
    }
    painter.end();
    return opaque24(image);
}

// The 32-pixel drawing as vectors, for desktops that scale one picture to every size.
QByteArray iconSvg()
{
    const auto rect = [](const QRect &place, const QColor &colour) {
        return QStringLiteral(
                   "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(colour.name());
    };
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                 "height=\"32\" viewBox=\"0 0 32 32\" "
                                 "shape-rendering=\"crispEdges\">\n");
    svg += rect(QRect(0, 0, 32, 32), iconBacking);
    const IconLayout layout(32);
    for (int i = 0; i < 9; ++i) {
        for (const auto &[place, colour] : layout.pieces(i))
            svg += rect(place, colour);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

// Every hicolor size the desktops ask for, and the scalable one, laid out as they are installed.
void writeIcons(const OutputTree &out)
{
    const QString folder = QStringLiteral("packaging/icons/hicolor/");
    const QString name = QStringLiteral("/apps/org.quilterama.Quilterama");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        out.writeImage(folder + QStringLiteral("%1x%1").arg(size) + name + QStringLiteral(".png"),
                       icon(size));
    out.writeBytes(folder + QStringLiteral("scalable") + name + QStringLiteral(".svg"), iconSvg());
}

} // namespace

void writeDesignedPictures(const OutputTree &out)
{
    out.writeImage(QStringLiteral("src/board/resources/arrows-up.png"),
                   opaque24(arrowStrip({82, 49}, 0)));
    out.writeImage(QStringLiteral("src/board/resources/arrows-down.png"),
                   opaque24(arrowStrip({82, 49}, 180)));
    out.writeImage(QStringLiteral("src/board/resources/arrows-left.png"),
                   opaque24(arrowStrip({41, 82}, -90)));
    out.writeImage(QStringLiteral("src/board/resources/arrows-right.png"),
                   opaque24(arrowStrip({41, 82}, 90)));
    out.writeImage(QStringLiteral("src/chooser/resources/page-back.png"),
                   opaque24(pagingButton({67, 68}, -1)));
    out.writeImage(QStringLiteral("src/chooser/resources/page-forward.png"),
                   opaque24(pagingButton({67, 66}, 1)));
    out.writeImage(QStringLiteral("src/shell/resources/splash.bmp"), splash());
    out.writeImage(QStringLiteral("src/shell/resources/new-game.jpg"), newGame(), 92);
    out.writeImage(QStringLiteral("src/shell/resources/end.jpg"), endButton(), 95);
    out.writeImage(QStringLiteral("src/shell/resources/icon.png"), icon(32));
    writeIcons(out);
}
