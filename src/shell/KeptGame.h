// The game in progress kept across runs in the state folder, written after every move, and read
// back at the next start as hostile input: the game, nothing, a game whose picture is gone, or a
// file that does not read, which is set aside and never written over.
#pragma once

#include "core/GameText.h"
#include "shell/BackgroundSave.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace quilterama {

// The folder holds game.txt, the game's text form (0600, the folder 0700), and game.lock, held by
// the first copy of the game for its whole run: a second copy started meanwhile neither reads nor
// writes the kept game, and plays as usual. A lock left by a copy that died is taken over.
class KeptGame
{
public:
    struct Reading
    {
        enum class Kind {
            None, // no game kept, or this copy of the game does not hold the lock
            Game,
            // The picture's path is no longer a readable file, or its content has changed: the
            // file stays as it is until a new game replaces it.
            PictureGone,
            // The file did not read (cut short, another program's, too large, no regular file,
            // unreadable): it is kept under setAsideAs, or nothing is written over it this run
            // when it could not be moved.
            Unreadable,
        };

        Kind kind = Kind::None;
        std::optional<SavedGame> saved; // of Game and PictureGone
        QString setAsideAs; // of Unreadable; empty when it could not be moved
        QString problem; // of Unreadable, in words, for the terminal
    };

    // The state folder ($XDG_STATE_HOME/quilterama), made 0700 when missing; an empty one keeps
    // nothing. The lock is taken at once, and held until the kept game is destroyed, once every
    // game handed in has been written.
    explicit KeptGame(const QString &folder);
    KeptGame(const KeptGame &) = delete;
    KeptGame &operator=(const KeptGame &) = delete;

    // Whether this copy of the game holds the lock, and so keeps its game.
    bool owned() const { return m_owned; }
    QString file() const { return m_file; }

    // The kept game, checked against its picture's digest. Reading a picture takes tens of
    // milliseconds for a phone's photo: call it off the GUI thread (QtConcurrent::run), before
    // the first keep. A file that does not read is set aside with a warning on the terminal.
    Reading read();
    // The game as it stands, at `now` on its score's clock: written on a thread of its own,
    // in order, so that the GUI thread pays only for the text (0.1 ms for 1,000 moves on 7 x 7).
    void keep(const BoardGame &game, const GamePicture &picture, ScoreTime now);
    // A game won or replaced by a new deal: nothing is kept any more.
    void end();
    // Returns once every game handed in has been written, as the program ends.
    void waitUntilWritten();

private:
    void removeLeftoverSaves() const;
    Reading setAside(const QString &problem);

    QString m_file;
    std::optional<QLockFile> m_lock;
    bool m_owned = false;
    // False once a file that does not read could not be moved out of the way.
    bool m_writable = true;
    std::unique_ptr<BackgroundSave> m_save; // last: it finishes its writes before the lock goes
};

} // namespace quilterama
