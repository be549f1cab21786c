// Draws the board's keyboard cursor: a frame on its slot and on the four arrows at the ends of
// its column and row, in dark and light lines so that it reads on any picture.
#pragma once

#include "board/BoardLayout.h"

#include <QWidget>

#include <array>

namespace quilterama {

class KeyboardCursorView : public QWidget
{
    Q_OBJECT

public:
    // Lies over the whole client area and lets every click through to what is below; the
    // owner stacks it under what should cover it.
    explicit KeyboardCursorView(QWidget *client);

    // Shows the cursor on (column, row) of the board laid out so; hidden until then.
    void showAt(const BoardLayout &board, int column, int row);

    // The five places framed, in twips: the slot, then the up, down, left and right arrows.
    const std::array<TwipRect, 5> &marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<TwipRect, 5> m_marks{};
};

} // namespace quilterama
