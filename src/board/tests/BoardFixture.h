// What the board's screen tests share: a board with its settings, sounds and random draws,
// pictures made on the spot, and input sent through the window system's queue.
#pragma once

#include "board/BoardLayout.h"
#include "board/Form3.h"
#include "core/RandomSource.h"
#include "core/SlotGrid.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/Colours.h"
#include "toolkit/FormSlot.h"
#include "toolkit/RecordingSoundCues.h"
#include "toolkit/Twips.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <deque>
#include <functional>
#include <memory>

namespace quilterama::test {

// Hands out scripted numbers, then only numbers that draw a turn without a move.
class ScriptedDraws : public RandomSource
{
public:
    void script(std::initializer_list<float> draws) { m_draws.insert(m_draws.end(), draws); }
    void reseedFromClock() override { ++reseeds; }
    float next() override
    {
        if (m_draws.empty())
            return 0.99f;
        const float draw = m_draws.front();
        m_draws.pop_front();
        return draw;
    }
    bool exhausted() const { return m_draws.empty(); }

    int reseeds = 0;

private:
    std::deque<float> m_draws;
};

// Draws of one turn that make the given move: kinds 1 to 4 are column up, column down, row
// left and row right; the line is drawn as floor(r * count).
inline float KindDraw(int kind)
{
    return (kind - 1) * 0.2f + 0.1f;
}

inline float LineDraw(int line, int count)
{
    return (line + 0.5f) / count;
}

// Remembers every cue and lets a test look at the board at the moment each one starts.
class WatchedSoundCues : public RecordingSoundCues
{
public:
    void play(const QString &relativeName) override
    {
        RecordingSoundCues::play(relativeName);
        if (onPlay)
            onPlay();
    }

    std::function<void()> onPlay;
};

// A smooth picture in which every pixel differs from its neighbours: red follows x, green y,
// blue both, so a slice taken at the wrong place shows.
inline QImage GradientPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x + y) % 256);
    }
    return image;
}

inline QString SavePicture(const QTemporaryDir &folder, const QString &name, const QImage &image)
{
    const QString path = folder.filePath(name);
    if (!image.save(path))
        qFatal("cannot save test picture %s", qPrintable(path));
    return path;
}

// One board screen, loaded through its slot as the flow loads it, sliding fast unless a test
// wants the player's pace.
struct Board
{
    explicit Board(int columns = 3, int rows = 2,
                   QString programFolder = QStringLiteral("/nonexistent"))
        : assets(std::move(programFolder))
        , slot([this] { return std::make_unique<Form3>(settings, sounds, assets, random); })
    {
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        settings.ShuffleMoves = 4;
    }

    Form3 &form() { return slot.get(); }

    // Loads the board (its load step builds it) and shows it.
    Form3 &show(const QString &picture)
    {
        settings.PicturePath = picture.toStdString();
        Form3 &board = form();
        board.setSlideSpeed(kFast);
        board.Show();
        if (!QTest::qWaitForWindowExposed(&board))
            qFatal("board window not exposed");
        return board;
    }

    // The chooser in front and the board active again, as after a look at another screen.
    void reactivate()
    {
        Form other(Form::Frame::FixedSingle, 1500, 1500, colour::White);
        other.Show();
        form().Show();
    }

    // A new picture chosen in the chooser: the next activation rebuilds the board.
    void choose(const QString &picture, int columns, int rows)
    {
        settings.PicturePath = picture.toStdString();
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        settings.RebuildRequested = true;
        reactivate();
    }

    static constexpr int kFast = 1'000'000'000;

    GameSettings settings;
    WatchedSoundCues sounds;
    AssetPaths assets;
    ScriptedDraws random;
    FormSlot<Form3> slot;
};

// A click as the window system delivers it: queued, and handled when the event loop gets to it.
inline void QueueClick(QWidget *target)
{
    QWidget *window = target->window();
    const QPointF local = target->mapTo(window, QPointF(target->rect().center()));
    const QPointF global = target->mapToGlobal(QPointF(target->rect().center()));
    QWindow *handle = window->windowHandle();
    using Queue = QWindowSystemInterface;
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(handle, local, global, Qt::LeftButton,
                                                         Qt::LeftButton, QEvent::MouseButtonPress);
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
        handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QAbstractEventDispatcher::instance()->wakeUp();
}

inline void QueueKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    using Queue = QWindowSystemInterface;
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyPress,
                                                       key, modifiers);
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyRelease,
                                                       key, modifiers);
    QAbstractEventDispatcher::instance()->wakeUp();
}

// The layout of a board of that size on this screen.
inline BoardLayout ScreenLayout(int columns, int rows)
{
    return LayOutBoard(ScreenWidth(), ScreenHeight(), columns, rows);
}

// Every tile stands exactly on the slot the grid puts it in, and is of the layout's size.
inline bool TilesStandOnTheirSlots(Form3 &board, const BoardLayout &layout)
{
    for (int y = 0; y < layout.rows; ++y) {
        for (int x = 0; x < layout.columns; ++x) {
            const PictureBox &box = board.Picture1(board.slotGrid().at(x, y));
            if (box.Left() != layout.slotLeft(x) || box.Top() != layout.slotTop(y)
                || box.Width() != layout.tile || box.Height() != layout.tile)
                return false;
        }
    }
    return true;
}

// Whether the active area holds each tile number once.
inline bool IsPermutation(const SlotGrid &grid, int columns, int rows)
{
    std::vector<bool> seen(columns * rows, false);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int k = grid.at(x, y);
            if (k < 0 || k >= columns * rows || seen[k])
                return false;
            seen[k] = true;
        }
    }
    return true;
}

} // namespace quilterama::test
