// The replay screen.
#include "board/ReplayScreen.h"

#include "board/BoardLayout.h"
#include "board/BoardPicture.h"
#include "board/LineSlide.h"
#include "board/TileShadow.h"
#include "core/GameScore.h"
#include "media/LanguageChoice.h"
#include "toolkit/Colours.h"
#include "toolkit/Label.h"
#include "toolkit/Twips.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace quilterama {
namespace {

// Plays a recorded solve back on a full-screen board. The constructor rebuilds the steps from the
// log; onLoad lays out the board, cuts the picture into tiles, puts them where the deal left them
// and starts the step timer. Each time the timer fires, one step goes to the animator and the
// timer is set for the next, so the playing is a chain that pausing breaks and resuming picks up.
// m_next, the step to show next, is shared by the timer and the single-step key.
PictureBox *ReplayTile(QWidget *client)
{
    auto *box = new PictureBox(client);
    box->setBackColor(colour::SystemWindow);
    box->setVisible(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Each tile white with its number, one from the top-left, as the board would be laid out home.
LoadedPicture NumberedTiles(const BoardLayout &board, qreal devicePixelRatio)
{
    QImage image(BoardPictureSize(board, devicePixelRatio), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Fractional sizes, so that an image that does not divide evenly is still filled to its far
    // edges.
    const qreal width = qreal(image.width()) / board.columns;
    const qreal height = qreal(image.height()) / board.rows;
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(height / 3)));
    painter.setFont(font);
    for (int k = 0; k < board.columns * board.rows; ++k) {
        // On 4 columns, k = 5 falls in the second column of the second row and shows the number 6.
        const QRectF slot((k % board.columns) * width, (k / board.columns) * height, width, height);
        painter.setPen(QPen(Qt::darkGray, 2));
        // The pen is 2 wide and centred on its line, so the inset of 1 keeps the frame inside its
        // slot.
        painter.drawRect(slot.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(slot, Qt::AlignCenter, QString::number(k + 1));
    }
    return LoadedPicture(std::move(image));
}

QString TimeOf(const LanguageTexts &texts, std::chrono::milliseconds time)
{
    return QString::fromStdString(
        TimeText(time, FractionDigits(time), texts[LanguageLine::DecimalSign].toStdString()));
}

} // namespace

// The animator is given the tiles and the dereferenced shadow, so both must be initialised before
// it.
ReplayScreen::ReplayScreen(const AssetPaths &assets, const PlayerFiles &player,
                           const HistoryEntry &solve, LoadedPicture picture)
    : Form(Frame::FullScreen, 7665, 6420, colour::SystemWindow)
    , m_assets(assets)
    , m_player(player)
    , m_solve(solve)
    , m_replay(ReplayOfSolve(solve.solve.board.columns, solve.solve.board.rows, solve.log))
    , m_picture(std::move(picture))
    , m_tiles(ReplayTile(client()))
    , m_shadow(new TileShadow(client()))
    , m_title(new Label(client(), Qt::AlignHCenter))
    , m_status(new Label(client(), Qt::AlignHCenter))
    , m_animator(m_tiles, *m_shadow, *this)
{
    setObjectName(QStringLiteral("ReplayScreen"));
    setFocusPolicy(Qt::StrongFocus);
    // The pauses between moves differ, so the timer is set anew for each step.
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &ReplayScreen::stepDue);
}

void ReplayScreen::onLoad()
{
    m_texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    const int columns = m_replay.dealt.columns();
    const int rows = m_replay.dealt.rows();
    const BoardLayout board = LayOutBoard(ScreenWidth(), ScreenHeight(), columns, rows);
    // The two text lines share the space above the board and its strip, half each; when that is
    // under 300 twips they still get 150 each.
    const int band = std::max(300, board.top - board.stripDepth);
    m_title->Move(0, 0, ScreenWidth(), band / 2);
    m_status->Move(0, band / 2, ScreenWidth(), band / 2);
    for (Label *line : {m_title, m_status})
        line->setFontSize(12);
    const QString moves = m_texts.withValues(
        m_solve.solve.moves == 1 ? LanguageLine::OneMoveAndTime : LanguageLine::MovesAndTime,
        {QString::number(m_solve.solve.moves), TimeOf(m_texts, m_solve.solve.time)});
    // In an ISO date and time the first 16 characters end with the minutes; a shorter text is
    // taken whole.
    const QString when = QString::fromStdString(m_solve.solvedAt.substr(0, 16)).replace(u'T', u' ');
    m_title->setCaption(m_texts.withValues(LanguageLine::ReplayTitle, {when, moves}));
    m_title->setAccessibleName(m_title->Caption());
    PictureBox &first = m_tiles(0);
    first.Move(board.left, board.top, board.tile, board.tile);
    // Tile 0 has been there since the constructor, so loading starts at 1.
    for (int k = 1; k < columns * rows; ++k) {
        m_tiles.Load(k);
        m_tiles(k).setVisible(true);
    }
    const LoadedPicture stretched = m_picture.isNull()
        ? NumberedTiles(board, devicePixelRatioF())
        : StretchBoardPicture(m_picture, board, devicePixelRatioF());
    // Painting moves every tile onto tile 0's place, so placing must come second; the other way
    // round the tiles would end up in one pile.
    paintTiles(stretched);
    placeTiles();
    showStatus();
    m_stepTimer.start(kLead);
}

// Every tile on the slot the deal put it in.
void ReplayScreen::placeTiles()
{
    const PictureBox &first = m_tiles(0);
    // Copied before the loop, because the loop moves tile 0 as well and the corner would shift
    // with it.
    const int left = first.Left();
    const int top = first.Top();
    const int tile = first.Width();
    const SlotGrid &dealt = m_replay.dealt;
    for (int y = 0; y < dealt.rows(); ++y) {
        for (int x = 0; x < dealt.columns(); ++x) {
            PictureBox &box = m_tiles(dealt.at(x, y));
            box.Move(left + x * tile, top + y * tile, tile, tile);
        }
    }
    // The animator picks a line's tiles from this arrangement, so it has to match where they were
    // just put.
    m_animator.standOn(dealt);
}

// Each tile its home slot's part of the picture, cut as the board cuts it.
void ReplayScreen::paintTiles(const LoadedPicture &stretched)
{
    const PictureBox &first = m_tiles(0);
    const int columns = m_replay.dealt.columns();
    for (int k = 0; k < columns * m_replay.dealt.rows(); ++k) {
        PictureBox &tile = m_tiles(k);
        tile.Move(first.Left(), first.Top(), first.Width(), first.Height());
        // On 4 columns, tile 5 takes its slice one tile width across and one tile height down,
        // before alignment to pixels.
        const int sliceLeft = PixelAlignedOffset(first.Left(), (k % columns) * first.Width());
        const int sliceTop = PixelAlignedOffset(first.Top(), (k / columns) * first.Height());
        tile.PaintPicture(stretched, 0, 0, tile.Width(), tile.Height(), sliceLeft, sliceTop,
                          first.Width(), first.Height());
        tile.setAccessibleName(m_texts.withNumber(LanguageLine::TileName, k + 1));
    }
}

void ReplayScreen::stepDue()
{
    if (ended())
        return;
    showStep(m_replay.steps[m_next]);
    // Advanced before scheduleNext, which measures the pause between steps[m_next] and the step
    // before it.
    ++m_next;
    scheduleNext();
    showStatus();
}

// A drag's tiles as one slide of its line, as the board lands a line let go; any other move's
// shifts one after another.
void ReplayScreen::showStep(const ReplayStep &step)
{
    if (step.move.kind == PlayerMove::Kind::Drag && step.shifts.size() > 1) {
        const Shift &shift = step.shifts.front();
        const bool column = IsColumnShift(shift);
        // Only the axis and the line number matter for finding the tiles; the way the line goes is
        // in the sign of the travel.
        const Shift along{column ? Shift::Direction::ColumnDown : Shift::Direction::RowRight,
                          shift.line};
        auto line = std::make_unique<LineSlide>(m_animator.tilesOfLine(along), column, *m_shadow);
        // Three shifts to the left with tiles of 1000 twips make a travel of -3000, which lands as
        // three steps back.
        const int travel = int(step.shifts.size()) * line->tileSize();
        m_animator.land(std::move(line), 0, TravelsBackward(shift) ? -travel : travel, step.shifts);
        return;
    }
    // The animator queues these, so each slide starts once the one before has landed. A drag of a
    // single shift comes this way too.
    for (const Shift &shift : step.shifts)
        m_animator.slide(shift);
}

// The next move after the pause the player made before it, at the chosen speed.
void ReplayScreen::scheduleNext()
{
    if (m_paused || ended())
        return;
    // Moves made at 5000 and 5900 ms are 900 ms apart, which at speed 2 becomes a wait of 450 ms.
    const std::chrono::milliseconds since
        = m_next == 0 ? kLead : m_replay.steps[m_next].at - m_replay.steps[m_next - 1].at;
    m_stepTimer.start(since / m_speed);
}

void ReplayScreen::togglePause()
{
    m_paused = !m_paused;
    // Only the step timer stops; a slide under way runs on to its slots. Resuming waits the whole
    // pause again, whatever part of it had already passed.
    if (m_paused)
        m_stepTimer.stop();
    else
        scheduleNext();
    showStatus();
}

void ReplayScreen::setSpeed(int speed)
{
    m_speed = speed;
    // An active timer starts its pause over at the new speed. While paused it is not active, so
    // the speed is just kept for later.
    if (m_stepTimer.isActive()) {
        m_stepTimer.stop();
        scheduleNext();
    }
    showStatus();
}

void ReplayScreen::showStatus()
{
    QString state;
    // The end outranks a pause, and a pause outranks the speed; at normal speed the line shows the
    // keys alone.
    if (ended())
        state = m_texts[LanguageLine::ReplayEnded];
    else if (m_paused)
        state = m_texts[LanguageLine::ReplayPaused];
    else if (m_speed > 1)
        state = m_texts.withNumber(LanguageLine::ReplaySpeed, m_speed);
    const QString keys = m_texts[LanguageLine::ReplayKeys];
    const QString status = state.isEmpty() ? keys : state + QStringLiteral(" \u00b7 ") + keys;
    m_status->setCaption(status);
    m_status->setAccessibleName(status);
}

void ReplayScreen::keyPressEvent(QKeyEvent *event)
{
    // Keys of the numeric keypad carry a modifier of their own, which is let through so that its
    // digits work too.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        Form::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        emit endRequested();
        break;
    case Qt::Key_Space:
        togglePause();
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
        // Qt numbers the digit keys in sequence, so Key_4 gives 4. The speed divides the pause and
        // so must never be 0.
        setSpeed(event->key() - Qt::Key_0);
        break;
    case Qt::Key_Right:
    case Qt::Key_Period:
        // Steps by hand only during a pause and leaves the timer stopped; while playing, the key
        // is accepted but does nothing.
        if (m_paused && !ended()) {
            showStep(m_replay.steps[m_next]);
            ++m_next;
            showStatus();
        }
        break;
    default:
        Form::keyPressEvent(event);
        // Returns before the accept below, leaving the base class's decision on the event as it
        // is.
        return;
    }
    event->accept();
}

} // namespace quilterama
