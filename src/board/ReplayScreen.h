// The replay of a solve from the history: its picture (or numbered tiles where the picture is
// gone) dealt as the solve was, then each move slid at its own pace by the board's animator,
// with pause, speed and move-by-move keys. Nothing of it is play: it has no game of its own.
#pragma once

#include "board/LineAnimator.h"
#include "core/SolveHistory.h"
#include "core/SolveReplay.h"
#include "media/LanguageFile.h"
#include "media/LoadedPicture.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

#include <QTimer>

#include <cstddef>

namespace quilterama {

class AssetPaths;
class Label;
class PlayerFiles;
class TileShadow;

class ReplayScreen : public Form
{
    Q_OBJECT

public:
    // A null picture replays on numbered tiles.
    ReplayScreen(const AssetPaths &assets, const PlayerFiles &player, const HistoryEntry &solve,
                 LoadedPicture picture);

    // How long the dealt position shows before the first move.
    static constexpr std::chrono::milliseconds kLead{1000};

    void setSlideDuration(std::chrono::nanoseconds duration) { m_animator.setDuration(duration); }
    // The moves replayed so far, and the arrangement the tiles stand in once they have landed.
    std::size_t movesShown() const { return m_next; }
    const SlotGrid &shown() const { return m_animator.shown(); }
    // The solve's picture was not found: the tiles show their numbers.
    bool numberedTiles() const { return m_picture.isNull(); }
    bool paused() const { return m_paused; }
    int speed() const { return m_speed; }
    bool ended() const { return m_next == m_replay.steps.size(); }
    const Label &statusLine() const { return *m_status; }
    QTimer &stepTimer() { return m_stepTimer; }

signals:
    // Escape: back to the screen the replay was started from.
    void endRequested();

protected:
    void onLoad() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeTiles();
    void paintTiles(const LoadedPicture &stretched);
    void stepDue();
    void showStep(const ReplayStep &step);
    void scheduleNext();
    void togglePause();
    void setSpeed(int speed);
    void showStatus();

    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    const HistoryEntry m_solve;
    const SolveReplay m_replay;
    LoadedPicture m_picture;
    LanguageTexts m_texts;
    ControlArray<PictureBox> m_tiles;
    TileShadow *const m_shadow;
    Label *const m_title;
    Label *const m_status;
    LineAnimator m_animator;
    QTimer m_stepTimer;
    std::size_t m_next = 0;
    int m_speed = 1;
    bool m_paused = false;
};

} // namespace quilterama
