// The keyboard cursor on the screen.
#include "board/KeyboardCursorView.h"

#include "toolkit/Twips.h"

#include <QPainter>

namespace quilterama {
namespace {

// Pixels of each of the two lines of a frame.
constexpr int kLine = 2;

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
    for (const TwipRect &mark : m_marks) {
        const QRect outer = PixelRect(mark.left, mark.top, mark.width, mark.height);
        // A dark line just inside the edge and a light one inside that: one of them always
        // stands out, on a dark picture as on a light one.
        painter.setPen(Qt::NoPen);
        const QRect light = outer.adjusted(kLine, kLine, -kLine, -kLine);
        const QRegion darkRing = QRegion(outer).subtracted(light);
        const QRegion lightRing
            = QRegion(light).subtracted(light.adjusted(kLine, kLine, -kLine, -kLine));
        painter.setClipRegion(darkRing);
        painter.fillRect(outer, QColor(0, 0, 0));
        painter.setClipRegion(lightRing);
        painter.fillRect(outer, QColor(255, 255, 255));
    }
}

} // namespace quilterama
