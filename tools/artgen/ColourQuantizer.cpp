// Reduces a true-colour picture to at most 256 colours for GIF: median cut, then error diffusion.
#include "ColourQuantizer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// An index into a palette of this size fits the single byte an Indexed8 pixel has, so the uchar
// casts below lose nothing. Both palette builders stop at this limit.
constexpr int paletteSize = 256;

// One cell of the 5-bit-per-channel histogram, with the true colours that fell into it.
struct Cell
{
    // Holds channel sums while medianCutPalette counts pixels; it becomes a mean only once that
    // method has divided by count.
    std::array<double, 3> mean{};
    double count = 0;
};

struct Box
{
    std::vector<Cell> cells;

    double population() const
    {
        double total = 0;
        for (const Cell &cell : cells)
            total += cell.count;
        return total;
    }

    // Weights each cell by its pixels, so the result is the mean of the pixels, not of the cells:
    // 3 pixels at 10 and 1 at 20 give 12.5. The box needs at least one counted cell, or the
    // division is by zero.
    std::array<double, 3> centre() const
    {
        std::array<double, 3> sum{};
        for (const Cell &cell : cells)
            for (int c = 0; c < 3; ++c)
                sum[c] += cell.mean[c] * cell.count;
        const double total = population();
        for (double &value : sum)
            value /= total;
        return sum;
    }

    // Squared error weighted by pixels: the box that wastes most colour precision is split first.
    double error() const
    {
        const std::array<double, 3> middle = centre();
        double total = 0;
        for (const Cell &cell : cells)
            for (int c = 0; c < 3; ++c)
                total += cell.count * (cell.mean[c] - middle[c]) * (cell.mean[c] - middle[c]);
        return total;
    }

    // Compares the spread of cell means. Starting from -1 lets channel 0 win even with no spread,
    // and a tie keeps the earlier channel.
    int widestChannel() const
    {
        int widest = 0;
        double widestRange = -1;
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] = std::minmax_element(
                cells.begin(), cells.end(),
                [c](const Cell &a, const Cell &b) { return a.mean[c] < b.mean[c]; });
            if (high->mean[c] - low->mean[c] > widestRange) {
                widestRange = high->mean[c] - low->mean[c];
                widest = c;
            }
        }
        return widest;
    }

    // Keeps the lower part in this box and returns the upper. Call it only with two or more cells;
    // cut then stays between 1 and size - 1, so neither part is empty. Counts 1, 2, 3, 4 have half
    // = 5: running reaches 3, cut stops at 3, and the parts hold 6 and 4 pixels.
    Box splitOff()
    {
        const int channel = widestChannel();
        // A stable sort leaves cells with equal means in their old order, so the same picture
        // gives the same palette with any standard library.
        std::stable_sort(cells.begin(), cells.end(), [channel](const Cell &a, const Cell &b) {
            return a.mean[channel] < b.mean[channel];
        });
        const double half = population() / 2;
        double running = 0;
        std::size_t cut = 1;
        while (cut < cells.size() - 1 && running + cells[cut - 1].count < half) {
            running += cells[cut - 1].count;
            ++cut;
        }
        Box upper;
        upper.cells.assign(cells.begin() + static_cast<std::ptrdiff_t>(cut), cells.end());
        cells.resize(cut);
        return upper;
    }
};

// Lists the colours in order of first appearance. An empty list tells quantizeColours that a 257th
// colour turned up.
QList<QRgb> exactPalette(const QImage &image)
{
    QList<QRgb> palette;
    QHash<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Fixing the top byte makes equal colours compare equal whatever it held. The lookup
            // in quantizeColours must do the same to find its keys.
            const QRgb colour = line[x] | 0xFF000000u;
            if (!seen.contains(colour)) {
                if (palette.size() == paletteSize)
                    return {};
                seen.insert(colour, static_cast<int>(palette.size()));
                palette.append(colour);
            }
        }
    }
    return palette;
}

QList<QRgb> medianCutPalette(const QImage &image)
{
    std::vector<Cell> histogram(32768);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int rgb[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            // The top five bits of each channel form the cell number: (200, 100, 50) gives 25, 12
            // and 6, so cell 25 * 1024 + 12 * 32 + 6 = 25990.
            Cell &cell = histogram[static_cast<std::size_t>(
                ((rgb[0] >> 3) << 10) | ((rgb[1] >> 3) << 5) | (rgb[2] >> 3))];
            for (int c = 0; c < 3; ++c)
                cell.mean[c] += rgb[c];
            cell.count += 1;
        }
    }
    std::vector<Box> boxes(1);
    for (Cell &cell : histogram) {
        if (cell.count > 0) {
            for (double &value : cell.mean)
                value /= cell.count;
            boxes[0].cells.push_back(cell);
        }
    }
    while (static_cast<int>(boxes.size()) < paletteSize) {
        // The size serves as "none found": it stays when every box has a single cell or no error,
        // and the palette then ends up with fewer than 256 colours.
        std::size_t worst = boxes.size();
        double worstError = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].cells.size() < 2)
                continue;
            const double error = boxes[i].error();
            if (error > worstError) {
                worstError = error;
                worst = i;
            }
        }
        if (worst == boxes.size())
            break;
        boxes.push_back(boxes[worst].splitOff());
    }
    QList<QRgb> palette;
    for (const Box &box : boxes) {
        const std::array<double, 3> middle = box.centre();
        palette.append(qRgb(qRound(middle[0]), qRound(middle[1]), qRound(middle[2])));
    }
    return palette;
}

// Weighted squared distance in which green counts most and blue least. A tie goes to the lower
// index.
int nearest(const QList<QRgb> &palette, int r, int g, int b)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - r;
        const int dg = qGreen(palette[i]) - g;
        const int db = qBlue(palette[i]) - b;
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Floyd-Steinberg diffusion hides the banding that 256 colours would leave in gradients.
QImage diffuse(const QImage &image, const QList<QRgb> &palette)
{
    const int width = image.width();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // One slot for each colour at six bits per channel, -1 until first needed, so the palette
    // search runs once per slot and not once per pixel.
    std::vector<int> lookup(1 << 18, -1);
    // Errors are kept in sixteenths. The spare column at each end takes what spills over the
    // edges, so the pixel loop needs no border tests.
    std::vector<std::array<int, 3>> errorHere(static_cast<std::size_t>(width + 2));
    std::vector<std::array<int, 3>> errorBelow(static_cast<std::size_t>(width + 2));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        // After the swap this row still holds the errors already used up, which must not be added
        // again.
        std::fill(errorBelow.begin(), errorBelow.end(), std::array<int, 3>{});
        for (int x = 0; x < width; ++x) {
            const auto here = static_cast<std::size_t>(x + 1);
            int wanted[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            // The clamp also keeps the key below within the lookup table.
            for (int c = 0; c < 3; ++c)
                wanted[c] = std::clamp(wanted[c] + errorHere[here][c] / 16, 0, 255);
            const int key = ((wanted[0] >> 2) << 12) | ((wanted[1] >> 2) << 6) | (wanted[2] >> 2);
            int &index = lookup[static_cast<std::size_t>(key)];
            // Searches for the middle of the slot's four levels, 102 for a wanted 103, so the
            // stored index does not depend on which pixel reached the slot first.
            if (index < 0)
                index = nearest(palette, (wanted[0] & ~3) | 2, (wanted[1] & ~3) | 2,
                                (wanted[2] & ~3) | 2);
            out[x] = static_cast<uchar>(index);
            const int got[3]
                = {qRed(palette[index]), qGreen(palette[index]), qBlue(palette[index])};
            for (int c = 0; c < 3; ++c) {
                // Measured from the wanted value, not the slot's middle. An error of 8 is passed
                // on as 56, 24, 40 and 8, which add up to 8 * 16.
                const int error = wanted[c] - got[c];
                errorHere[here + 1][c] += error * 7;
                errorBelow[here - 1][c] += error * 3;
                errorBelow[here][c] += error * 5;
                errorBelow[here + 1][c] += error;
            }
        }
        std::swap(errorHere, errorBelow);
    }
    return indexed;
}

} // namespace

// Tries exactPalette first and maps each pixel straight to its index; only when that returns
// nothing does it build a median cut palette and diffuse.
QImage quantizeColours(const QImage &image)
{
    // The scan line casts here and in the helpers rely on this format's four bytes per pixel.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> exact = exactPalette(source);
    if (!exact.isEmpty()) {
        QHash<QRgb, int> indexOf;
        for (int i = 0; i < exact.size(); ++i)
            indexOf.insert(exact[i], i);
        QImage indexed(source.size(), QImage::Format_Indexed8);
        indexed.setColorTable(exact);
        for (int y = 0; y < source.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            uchar *out = indexed.scanLine(y);
            for (int x = 0; x < source.width(); ++x)
                out[x] = static_cast<uchar>(indexOf.value(line[x] | 0xFF000000u));
        }
        return indexed;
    }
    return diffuse(source, medianCutPalette(source));
}
