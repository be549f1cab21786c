// What the board's screen tests share: a board with its settings, sounds and random draws, and
// pictures made on the spot.
#pragma once

#include "board/BoardLayout.h"
#include "board/BoardPicture.h"
#include "board/BoardScreen.h"
#include "core/Rotations.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"
#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"
#include "support/Clicks.h"
#include "support/ScriptedRandom.h"
#include "support/SoundCueDoubles.h"
#include "toolkit/Colours.h"
#include "toolkit/FormSlot.h"
#include "toolkit/Twips.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <memory>
#include <vector>

namespace quilterama::testing {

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

// One board screen, loaded through its slot with its picture as the flow loads it, sliding in
// one frame unless a test wants the player's pace.
struct Board
{
    explicit Board(int columns = 3, int rows = 2,
                   QString programFolder = QStringLiteral("/nonexistent"))
        : assets(std::move(programFolder))
        , slot([this] {
            auto board = std::make_unique<BoardScreen>(settings, sounds, assets, player, random);
            board->setChosenPicture(chosenPicture());
            return board;
        })
    {
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        settings.ShuffleMoves = 4;
        random.thenAlways(kNoMoveDraw);
    }

    BoardScreen &form() { return slot.get(); }

    // Loads the board (its load step builds it) and shows it.
    BoardScreen &show(const QString &picture)
    {
        settings.PicturePath = picture.toStdString();
        BoardScreen &board = form();
        board.setSlideDuration({});
        board.Show();
        if (!QTest::qWaitForWindowExposed(&board))
            qFatal("board window not exposed");
        return board;
    }

    // Shown without the shuffle a second after the build: it would move a line under a test's
    // pointer and clear the history a test builds up.
    BoardScreen &showUnshuffled(const QString &picture)
    {
        BoardScreen &board = show(picture);
        board.shuffleTimer()->setEnabled(false);
        return board;
    }

    // The chooser in front and the board active again, as after a look at another screen.
    void reactivate()
    {
        Form other(Form::Frame::FixedSingle, 1500, 1500, colour::White);
        other.Show();
        form().Show();
    }

    // A new picture chosen in the chooser, as the flow hands it to the loaded board.
    void choose(const QString &picture, int columns, int rows)
    {
        settings.PicturePath = picture.toStdString();
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        form().setChosenPicture(chosenPicture());
        form().rebuildBoard();
        reactivate();
    }

    LoadedPicture chosenPicture() const
    {
        return LoadBoardPicture(QString::fromStdString(settings.PicturePath), settings.ColumnCount,
                                settings.RowCount);
    }

    GameSettings settings;
    RecordingSoundCues sounds;
    AssetPaths assets;
    // No player's files: the program's own language file.
    PlayerFiles player{QString(), QString()};
    // The scripted turns, then turns without a move.
    ScriptedRandom random;
    FormSlot<BoardScreen> slot;
};

// The solved arrangement of a columns x rows board.
inline SlotGrid Solved(int columns, int rows)
{
    return SlotGrid(columns, rows);
}

// The arrangement after the shifts, in order.
inline SlotGrid Shifted(SlotGrid grid, std::initializer_list<Shift> shifts)
{
    for (const Shift &shift : shifts)
        ApplyShift(grid, shift);
    return grid;
}

inline SlotGrid Shifted(std::initializer_list<Shift> shifts, int columns, int rows)
{
    return Shifted(Solved(columns, rows), shifts);
}

// Handles what the window system has queued; slides that take time are waited for with
// QTRY_VERIFY(board.isIdle()).
inline void Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The layout of a board of that size on this screen.
inline BoardLayout ScreenLayout(int columns, int rows)
{
    return LayOutBoard(ScreenWidth(), ScreenHeight(), columns, rows);
}

// Every tile stands exactly on the slot the grid puts it in, and is of the layout's size.
inline bool TilesStandAs(BoardScreen &board, const BoardLayout &layout, const SlotGrid &grid)
{
    for (int y = 0; y < layout.rows; ++y) {
        for (int x = 0; x < layout.columns; ++x) {
            const PictureBox &box = board.tiles()(grid.at(x, y));
            if (box.Left() != layout.slotLeft(x) || box.Top() != layout.slotTop(y)
                || box.Width() != layout.tile || box.Height() != layout.tile)
                return false;
        }
    }
    return true;
}

// The tiles show the game's arrangement.
inline bool TilesStandOnTheirSlots(BoardScreen &board, const BoardLayout &layout)
{
    return TilesStandAs(board, layout, board.slotGrid());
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

} // namespace quilterama::testing
