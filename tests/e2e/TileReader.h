// Reads which tile stands in each slot of the board on a screenshot, by comparing every slot with
// the tiles as a board shown in order had them.
#pragma once

#include "LineShifts.h"

#include <QImage>
#include <QString>

#include <vector>

namespace e2e {

struct BoardReading
{
    Arrangement tiles;
    // The largest difference between a slot and the tile it was read as.
    double worstDifference = 0;
    // Every slot closely matches one tile and every tile stands in one slot.
    bool atRest = false;

    QString describe() const;
};

class TileReader
{
public:
    // Cuts the tiles from a screenshot of a board with every tile home.
    explicit TileReader(const QImage &boardInOrder);

    BoardReading read(const QImage &board) const;

private:
    std::vector<QImage> m_tiles;
};

} // namespace e2e
