// Screenshot region comparisons over 32-bit pixels.
#include "Pixels.h"

#include <cstdlib>
#include <cstring>

namespace e2e {
namespace {

// Compares screenshot regions pixel by pixel, reading scan lines through row as 32-bit values. The
// mean and share functions sum over the region and divide by its area, so it must hold at least
// one pixel, and the comparisons need rectangles that lie inside their images. reduced brings
// regions of different sizes to one size and to the RGB32 format that meanDifference asserts.
int channelDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

const QRgb *row(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

} // namespace

double meanDifference(const QImage &a, const QRect &inA, const QImage &b, const QRect &inB)
{
    Q_ASSERT(inA.size() == inB.size());
    Q_ASSERT(a.format() == QImage::Format_RGB32 && b.format() == QImage::Format_RGB32);
    qint64 total = 0;
    for (int y = 0; y < inA.height(); ++y) {
        const QRgb *lineA = row(a, inA.top() + y) + inA.left();
        const QRgb *lineB = row(b, inB.top() + y) + inB.left();
        for (int x = 0; x < inA.width(); ++x)
            total += channelDistance(lineA[x], lineB[x]);
    }
    // The 3 averages over the channels: a one-pixel region whose red differs by 30 and nothing
    // else gives 10.
    return double(total) / (3.0 * inA.width() * inA.height());
}

double meanDifference(const QImage &a, const QImage &b, const QRect &region)
{
    return meanDifference(a, region, b, region);
}

bool sameRegion(const QImage &a, const QImage &b, const QRect &region)
{
    const auto bytes = static_cast<std::size_t>(region.width()) * sizeof(QRgb);
    for (int y = region.top(); y <= region.bottom(); ++y) {
        // The whole 32 bits are compared, the byte above the colours included, and the first
        // differing row ends the search.
        if (std::memcmp(row(a, y) + region.left(), row(b, y) + region.left(), bytes) != 0)
            return false;
    }
    return true;
}

double shareOfColour(const QImage &image, const QRect &region, QRgb colour, int tolerance)
{
    int near = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const QRgb *line = row(image, y);
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb pixel = line[x];
            // The channels are tested separately and the limit itself counts: with tolerance 8, a
            // red of 192 matches 200, but 191 does not.
            near += std::abs(qRed(pixel) - qRed(colour)) <= tolerance
                && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
        }
    }
    return double(near) / (region.width() * region.height());
}

QImage reduced(const QImage &image, const QRect &region, QSize size)
{
    return image.copy(region)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace e2e
