// The whole game as a small, versioned, line-based text and back, read as hostile input: a
// text is either a game whose parts all agree or one clear error, never half a game.
//
// The first line names the format and its version; then one key and its value per line, in any
// order, each key once; the last line is `end`. Shifts are written column or row, its number
// from 0, and the way it goes: `C2U` is column 2 up, `R1L` row 1 left. Positions are the tiles'
// numbers row by row, rows apart by ` / `. The picture's path and hash are written as given,
// with `%` and control characters as `%XX`.
//
//     quilterama-game 3
//     grid 4x3
//     picture /home/ana/Pictures/harbour.jpg
//     picture-hash 9b1c0e
//     phase playing
//     position 0 5 2 3 / 4 9 6 7 / 8 1 10 11
//     deal-seed 2718281834
//     deal-rule 1
//     deal-shuffle-moves 4
//     deal-turns C1U R2L - R2R
//     dealt 0 5 2 3 / 4 9 6 7 / 8 1 10 11
//     history | C0U
//     since-solved C1U R2L R2R C0U C0D
//     moves 2
//     hints 0
//     level 4
//     played-ms 1650
//     log 0:C0U 1650:undo
//     retry no
//     end
//
// The deal is its seed (`none` where its draws had none), the rule it was dealt by, the turns of
// each of its rounds and every turn of all its rounds, `-` for one without a move.
// `history` is the done shifts, `|`, and those that can be redone; `log` each player's move with
// its time on the game's clock in milliseconds: a shift, a drag of n tiles (`C3D*2`), `undo` or
// `redo`; `level` is the easiest shuffle the game counts for, `none` before the first; `retry` is
// `yes` for a deal dealt again from its seed, which sets no record.
#pragma once

#include "core/BoardGame.h"
#include "core/GameScore.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace quilterama {

// What the caller knows of the game's picture: where it was read from, and a hash of its content
// that tells whether it is still the same picture. Each at most kLongestPictureText bytes.
struct GamePicture
{
    std::string path;
    std::string contentHash;

    friend bool operator==(const GamePicture &, const GamePicture &) = default;
};

struct SavedGame
{
    BoardGame game;
    GamePicture picture;
};

struct GameTextError
{
    enum class Kind {
        TooLong, // refused before it is read at all
        NotAGame, // no first line naming the format
        WrongVersion,
        Truncated, // no `end` line
        Malformed, // a line or a value that does not read
        UnknownKey,
        RepeatedKey,
        MissingKey,
        OutOfRange, // a number no game reaches, or a line the grid does not have
        NotAPermutation, // a position that does not hold each tile of the grid once
        HistoryMismatch, // undo history or shifts since solved that do not lead to the position
        DealMismatch, // turns that are no whole rounds, or that the deal's seed does not deal
        LogMismatch, // a move log that does not replay from the deal to the position
        PhaseMismatch, // a phase the position, the log or the deal rules out
    };

    Kind kind;
    int line; // 1-based; 0 for the text as a whole
    std::string message; // for the player and the log, naming the line
};

inline constexpr int kGameTextVersion = 3;
// A text longer than this is refused unread. It holds a game of kMostGameEntries in every list.
inline constexpr std::size_t kLongestGameText = std::size_t{32} << 20;
// The most shifts or moves in any of the game's lists, and the most moves and hints it counts.
inline constexpr int kMostGameEntries = 1'000'000;
inline constexpr std::size_t kLongestPictureText = 4096;

// The game as text, its time played as the score's clock stands at `now`. The picture's texts
// must be at most kLongestPictureText bytes (std::invalid_argument otherwise).
std::string WriteGame(const BoardGame &game, const GamePicture &picture, ScoreTime now);

// The game the text holds, its clock standing until the next move; or the first thing wrong
// with the text. Never throws on any text.
std::variant<SavedGame, GameTextError> ReadGame(std::string_view text);

} // namespace quilterama
