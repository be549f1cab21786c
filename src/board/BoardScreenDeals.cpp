// The board screen's games that do not come from a fresh shuffle: one kept across quitting, a
// shuffle code's, the same shuffle again, and the code that names the game's shuffle.
#include "board/BoardScreen.h"

#include "board/HintFlash.h"
#include "toolkit/Twips.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quilterama {

void BoardScreen::resumeGame(const BoardGame &game)
{
    m_shuffleTimer->setEnabled(false);
    m_nextSeed.reset();
    m_game = game;
    followBoard();
    placeTilesOn(m_game.grid());
    enableArrows();
    // Only a game with no move yet stands where its deal left it, the position a par is of.
    if (m_game.log().empty())
        searchPar();
    tellReader(QString());
}

void BoardScreen::dealNextFrom(std::uint32_t seed)
{
    m_nextSeed = seed;
}

void BoardScreen::dealAgain()
{
    cancelDrag();
    const BoardGame::Outcome outcome = m_game.dealAgain();
    if (outcome.kind == BoardGame::Outcome::Kind::Refused)
        return;
    m_winTimer->setEnabled(false);
    m_hintFlash->stop();
    m_preview->setVisible(false);
    // The deal starts from the solved board, wherever the tiles stand now.
    placeTilesOn(SlotGrid(columns(), rows()));
    searchPar();
    for (const Shift &shift : outcome.shifts)
        m_animator.slide(shift);
    enableArrows();
    emit gameChanged();
    tellReader(QString());
}

void BoardScreen::setCodePicture(std::optional<ShuffleCode::Picture> picture)
{
    m_codePicture = std::move(picture);
}

QString BoardScreen::shuffleCode() const
{
    if (!m_codePicture)
        return {};
    const std::optional<ShuffleCode> code = CodeOfDeal(m_game.deal(), *m_codePicture);
    return code ? QString::fromStdString(FormatShuffleCode(*code)) : QString();
}

void BoardScreen::copyCode()
{
    const QString code = shuffleCode();
    if (!code.isEmpty())
        QGuiApplication::clipboard()->setText(code);
}

// Every tile straight onto the slot the grid gives it, with no slide.
void BoardScreen::placeTilesOn(const SlotGrid &grid)
{
    m_animator.standOn(grid);
    const BoardLayout board = LayOutBoard(ScreenWidth(), ScreenHeight(), columns(), rows());
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            PictureBox &tile = m_tiles(grid.at(column, row));
            tile.setLeft(board.left + board.tile * column);
            tile.setTop(board.top + board.tile * row);
        }
    }
    placePreview();
}

} // namespace quilterama
