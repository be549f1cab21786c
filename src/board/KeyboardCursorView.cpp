// The keyboard cursor on the screen.
#include "board/KeyboardCursorView.h"

#include "toolkit/Twips.h"

#include <QPainter>

namespace quilterama {
namespace {

// Pixels of each of the two lines of a frame: thin on the tile, which the picture should still
// show, bolder on the arrows, which the cursor stands for.
constexpr int kTileLine = 2;
constexpr int kArrowLine = 3;

void DrawFrame(QPainter &painter, const QRect &outer, int line)
{
    // A dark line just inside the edge and a light one inside that: one of them always stands
    // out, on a dark picture as on a light one.
    const QRect light = outer.adjusted(line, line, -line, -line);
    painter.setClipRegion(QRegion(outer).subtracted(light));
    painter.fillRect(outer, QColor(0, 0, 0));
    painter.setClipRegion(QRegion(light).subtracted(light.adjusted(line, line, -line, -line)));
    painter.fillRect(outer, QColor(255, 255, 255));
}

} // namespace

KeyboardCursorView::KeyboardCursorView(QWidget *client)
    : QWidget(client)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(client->rect());
    hide();
}

void KeyboardCursorView::showAt(const BoardLayout &board, int column, int row)
{
    const std::array<TwipRect, 5> marks
        = {board.slotRect(column, row), board.upArrowAt(column), board.downArrowAt(column),
           board.leftArrowAt(row), board.rightArrowAt(row)};
    if (isVisible() && marks == m_marks)
        return;
    m_marks = marks;
    setGeometry(parentWidget()->rect());
    show();
    update();
}

void KeyboardCursorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (std::size_t k = 0; k < m_marks.size(); ++k) {
        const TwipRect &mark = m_marks[k];
        DrawFrame(painter, PixelRect(mark.left, mark.top, mark.width, mark.height),
                  k == 0 ? kTileLine : kArrowLine);
    }
}

} // namespace quilterama
