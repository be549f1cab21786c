// Slot-by-slot reading of the board by the mean difference to each tile.
#include "TileReader.h"

#include "Pixels.h"
#include "ScreenPlaces.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace e2e {
namespace {

// Neighbouring tiles overlap by a pixel where twips fall between pixels, and which one is drawn
// there depends on their stacking; only the inside of each slot is compared.
constexpr int kInset = 4;
// A tile compared with itself differs by next to nothing; with a shifted or other tile, by far
// more.
constexpr double kSameTile = 3.0;

QRect inside(int slot)
{
    return slotRect(slot % kColumns, slot / kColumns).adjusted(kInset, kInset, -kInset, -kInset);
}

} // namespace

QString BoardReading::describe() const
{
    QStringList numbers;
    for (int tile : tiles)
        numbers.append(QString::number(tile));
    return QStringLiteral("tiles %1, worst difference %2%3")
        .arg(numbers.join(u' '))
        .arg(worstDifference, 0, 'f', 2)
        .arg(atRest ? QString() : QStringLiteral(", not at rest"));
}

TileReader::TileReader(const QImage &boardInOrder)
{
    for (int k = 0; k < kColumns * kRows; ++k)
        m_tiles.push_back(boardInOrder.copy(inside(k)));
}

BoardReading TileReader::read(const QImage &board) const
{
    BoardReading reading;
    const QRect tileArea(QPoint(0, 0), inside(0).size());
    for (int slot = 0; slot < kColumns * kRows; ++slot) {
        int nearest = 0;
        double smallest = std::numeric_limits<double>::max();
        for (int k = 0; k < int(m_tiles.size()); ++k) {
            const double difference
                = meanDifference(board, inside(slot), m_tiles[std::size_t(k)], tileArea);
            if (difference < smallest) {
                smallest = difference;
                nearest = k;
            }
        }
        reading.tiles.push_back(nearest);
        reading.worstDifference = std::max(reading.worstDifference, smallest);
    }
    Arrangement sorted = reading.tiles;
    std::sort(sorted.begin(), sorted.end());
    reading.atRest
        = reading.worstDifference <= kSameTile && sorted == solvedArrangement(kColumns, kRows);
    return reading;
}

} // namespace e2e
