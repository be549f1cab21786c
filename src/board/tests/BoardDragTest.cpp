// Dragging the board's lines, through the window system's queue: the line follows the pointer,
// lands on whole tiles one shift per tile, a short press stays a click, the win, drags during a
// slide and a shuffle, Escape, undo, and a finger on a touch screen.
#include "BoardFixture.h"

#include "core/Rotations.h"
#include "core/Shift.h"

#include <QAbstractEventDispatcher>
#include <qpa/qwindowsysteminterface.h>

#include <QPointingDevice>
#include <QStyleHints>

using namespace quilterama;
using namespace quilterama::testing;

namespace {

using Direction = Shift::Direction;
using Queue = QWindowSystemInterface;

// The middle of slot (column, row) in the board window's pixels.
QPointF SlotCentre(const BoardLayout &layout, int column, int row)
{
    return QPointF(PixelPosition(layout.slotLeft(column) + layout.tile / 2),
                   PixelPosition(layout.slotTop(row) + layout.tile / 2));
}

// A hand on the mouse: presses, moves and lets go, each queued as the window system queues it.
class Pointer
{
public:
    explicit Pointer(QWidget &window)
        : m_window(window.windowHandle())
    { }

    void press(QPointF at)
    {
        m_at = at;
        send(QEvent::MouseButtonPress, Qt::LeftButton);
    }
    // To the point in a few steps, as a hand moves.
    void moveTo(QPointF to, int steps = 4)
    {
        const QPointF from = m_at;
        for (int step = 1; step <= steps; ++step) {
            m_at = from + (to - from) * step / steps;
            send(QEvent::MouseMove, Qt::LeftButton);
        }
    }
    void release() { send(QEvent::MouseButtonRelease, Qt::NoButton); }

    void drag(QPointF from, QPointF to)
    {
        press(from);
        moveTo(to);
        release();
    }

private:
    void send(QEvent::Type type, Qt::MouseButtons buttons)
    {
        Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
            m_window, m_at, m_window->mapToGlobal(m_at), buttons, Qt::LeftButton, type);
        QAbstractEventDispatcher::instance()->wakeUp();
    }

    QWindow *m_window;
    QPointF m_at;
};

} // namespace

class BoardDragTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        m_gradient
            = SavePicture(m_pictures, QStringLiteral("gradient.png"), GradientPicture({400, 200}));
    }

    void theLineFollowsThePointerAndLandsOnWholeTiles()
    {
        Board fixture(4, 3);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        const BoardLayout layout = ScreenLayout(4, 3);
        const int tilePixels = layout.tile / kTwipsPerPixel;
        Pointer pointer(board);
        pointer.press(SlotCentre(layout, 1, 1));
        pointer.moveTo(SlotCentre(layout, 1, 1) + QPointF(tilePixels * 0.6, 3));
        Settle();
        QVERIFY(board.drag() && board.drag()->axis() == LineDrag::Axis::Row);
        // Row 1 has moved with the pointer, the others not at all; nothing in the grid yet.
        const int travel = board.drag()->travel();
        QVERIFY(std::abs(travel - int(tilePixels * 0.6) * kTwipsPerPixel) <= kTwipsPerPixel);
        QCOMPARE(board.tiles()(5).Left(), layout.slotLeft(1) + travel);
        QCOMPARE(board.tiles()(4).Left(), layout.slotLeft(0) + travel);
        QCOMPARE(board.tiles()(1).Left(), layout.slotLeft(1));
        QCOMPARE(board.slotGrid(), Shifted({}, 4, 3));
        QVERIFY(fixture.sounds.played().isEmpty());

        pointer.moveTo(SlotCentre(layout, 1, 1) + QPointF(tilePixels * 1.6, -5));
        pointer.release();
        Settle();
        const Shift right{Direction::RowRight, 1};
        QCOMPARE(board.slotGrid(), Shifted({right, right}, 4, 3));
        QVERIFY(TilesStandOnTheirSlots(board, layout));
        QVERIFY(!board.drag());
        QCOMPARE(fixture.sounds.played().size(), 1);
        // A drag is no click: the preview stays hidden.
        QVERIFY(!board.preview()->Visible());

        // Each tile of travel is one shift to undo.
        QueueKey(&board, Qt::Key_Z, Qt::ControlModifier);
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({right}, 4, 3));
    }

    void shortDragsGoBackAndAPressWithinTheDragDistanceIsAClick()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        const BoardLayout layout = ScreenLayout(3, 2);
        const int tilePixels = layout.tile / kTwipsPerPixel;
        const QPointF centre = SlotCentre(layout, 2, 0);
        Pointer pointer(board);

        pointer.drag(centre, centre + QPointF(2, -tilePixels * 0.45));
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({}, 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, layout));
        QVERIFY(fixture.sounds.played().isEmpty());
        QVERIFY(!board.preview()->Visible());

        // A whole lap of a column shows it as it was, and changes nothing.
        pointer.drag(centre, centre + QPointF(0, 2 * tilePixels));
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({}, 3, 2));
        QVERIFY(!board.game().canUndo());

        const int distance = QGuiApplication::styleHints()->startDragDistance();
        pointer.drag(centre, centre + QPointF(distance / 2, distance / 2 - 1));
        Settle();
        QVERIFY(board.preview()->Visible());
        QVERIFY(TilesStandOnTheirSlots(board, layout));
    }

    void aDragThatSolvesWinsAndThenNoLineMoves()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        const BoardLayout layout = ScreenLayout(3, 2);
        const int tilePixels = layout.tile / kTwipsPerPixel;
        QueueClick(&board.downArrows()(0));
        Settle();
        Pointer pointer(board);
        pointer.drag(SlotCentre(layout, 0, 1), SlotCentre(layout, 0, 1) - QPointF(3, tilePixels));
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({}, 3, 2));
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        QVERIFY(!board.upArrows()(0).Enabled());
        QVERIFY(board.winTimer()->Enabled());
        QVERIFY(!board.game().history().canUndo());
        QCOMPARE(board.game().score().moves(), 2);

        // The won board's lines stay where they are under the pointer, as its arrows do.
        pointer.press(SlotCentre(layout, 1, 0));
        pointer.moveTo(SlotCentre(layout, 2, 0));
        Settle();
        QVERIFY(!board.drag());
        QVERIFY(TilesStandOnTheirSlots(board, layout));
        pointer.release();
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({}, 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, layout));
    }

    // A drag made while a line slides waits for it, and takes the tile that stands under the
    // pointer once it has.
    void aDragDuringASlideRunsAfterIt()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        board.setSlideDuration(kSlideDuration);
        const BoardLayout layout = ScreenLayout(3, 2);
        Pointer pointer(board);
        fixture.sounds.onPlay = [&](SoundCue) {
            if (fixture.sounds.played().size() == 1)
                QTimer::singleShot(40, &board, [&] {
                    pointer.drag(SlotCentre(layout, 0, 1), SlotCentre(layout, 1, 1));
                });
        };
        QueueClick(&board.upArrows()(0));
        QTRY_COMPARE_WITH_TIMEOUT(fixture.sounds.played().size(), 2, 5000);
        QTRY_VERIFY(board.isIdle());
        const Shift up{Direction::ColumnUp, 0};
        QCOMPARE(board.slotGrid(), Shifted({up, {Direction::RowRight, 1}}, 3, 2));
        QCOMPARE(board.game().log().size(), 2u);
        QVERIFY(TilesStandOnTheirSlots(board, layout));
    }

    void escapeOrAShuffleLetsTheLineGoBack()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        const BoardLayout layout = ScreenLayout(3, 2);
        const QPointF centre = SlotCentre(layout, 1, 0);
        Pointer pointer(board);

        pointer.press(centre);
        pointer.moveTo(centre + QPointF(0, 90));
        Settle();
        QVERIFY(board.drag() && board.drag()->isDrag());
        // Keys other than Escape wait for no one: they are not taken while a line is held.
        QueueKey(&board, Qt::Key_Left, Qt::ShiftModifier);
        QueueKey(&board, Qt::Key_Escape);
        // Let go on the tile it was taken from: no click either, the drag was given up.
        pointer.moveTo(centre + QPointF(0, 5));
        pointer.release();
        Settle();
        QVERIFY(!board.drag());
        QCOMPARE(board.slotGrid(), Shifted({}, 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, layout));
        QVERIFY(!board.preview()->Visible());

        // The shuffle a second after the build takes the board from under the pointer.
        fixture.random.script({KindDraw(4), LineDraw(0, 2)});
        pointer.press(centre);
        pointer.moveTo(centre + QPointF(0, 90));
        Settle();
        QVERIFY(board.drag());
        board.shuffleTimer()->setInterval(0);
        board.shuffleTimer()->setEnabled(true);
        QTRY_VERIFY(fixture.random.exhausted());
        pointer.moveTo(centre + QPointF(0, 200));
        pointer.release();
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({{Direction::RowRight, 0}}, 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, layout));
    }

    void aFingerDragsAsThePointerDoes()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        const BoardLayout layout = ScreenLayout(3, 2);
        const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
        QWindow *window = board.windowHandle();
        const auto touch = [&](QPointF at, QEventPoint::State state) {
            QWindowSystemInterface::TouchPoint point;
            point.id = 1;
            point.state = state;
            point.pressure = state == QEventPoint::State::Released ? 0 : 1;
            const QPointF global = window->mapToGlobal(at);
            point.area = QRectF(global - QPointF(2, 2), QSizeF(4, 4));
            Queue::handleTouchEvent<Queue::AsynchronousDelivery>(window, touchScreen.get(),
                                                                 {point});
            QAbstractEventDispatcher::instance()->wakeUp();
        };
        const QPointF from = SlotCentre(layout, 2, 1);
        const QPointF to = SlotCentre(layout, 0, 1) + QPointF(4, 0);
        touch(from, QEventPoint::State::Pressed);
        for (int step = 1; step <= 4; ++step)
            touch(from + (to - from) * step / 4, QEventPoint::State::Updated);
        touch(to, QEventPoint::State::Released);
        Settle();
        const Shift left{Direction::RowLeft, 1};
        QCOMPARE(board.slotGrid(), Shifted({left, left}, 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, layout));
    }

private:
    QTemporaryDir m_pictures;
    QString m_gradient;
};

QTEST_MAIN(BoardDragTest)
#include "BoardDragTest.moc"
