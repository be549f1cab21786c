// One line of tiles on its way between slots: where each tile stood when it began, the line shown
// at any travel with what leaves the board entering at the far end, and the landing on the slots.
#pragma once

#include <QRect>

#include <vector>

namespace quilterama {

class Control;
class PictureBox;
class TileShadow;

class LineSlide
{
public:
    // The tiles of one column (moving their tops) or one row (their lefts), in position order,
    // standing on their slots edge to edge. shadow shows the entering part of a wrapping tile.
    LineSlide(std::vector<PictureBox *> tiles, bool column, TileShadow &shadow);
    ~LineSlide();
    LineSlide(const LineSlide &) = delete;
    LineSlide &operator=(const LineSlide &) = delete;

    // The line travel twips from where it stood: toward its last position when positive, its
    // first when negative, as far as a dragged line goes either way; a whole lap shows it as it
    // stood. The part of a tile that leaves the board is not drawn beyond its edge but enters at
    // the far end, so the line looks whole at every travel. Each tile is repainted as soon as it
    // has moved.
    void showTravel(int travel);

    // Every tile exactly onto a slot the line stood on: steps 1 moves each one slot toward the
    // last position and the last tile onto the first slot; -1 the other way; 0 back where each
    // stood.
    void land(int steps);

    int tileSize() const { return m_tileSize; }

private:
    int count() const { return static_cast<int>(m_tiles.size()); }
    void place(int position, int coordinate);
    void clipToBoard(PictureBox *tile);
    void showEntering(int position, int coordinate);
    void endWrap();

    std::vector<PictureBox *> m_tiles;
    // 32-bit, so tiles beyond 32,767 twips on very wide screens slide as well.
    std::vector<int> m_capturedPositions;
    int (Control::*m_coordinate)() const;
    void (Control::*m_setCoordinate)(int);
    bool m_column;
    int m_tileSize;
    // The line's slots in the parent's pixels, where the tiles may be seen.
    QRect m_board;
    TileShadow &m_shadow;
    PictureBox *m_clipped = nullptr;
};

} // namespace quilterama
