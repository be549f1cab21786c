// The solve history's lines: one per solved game, as CSV that a spreadsheet reads (RFC 4180), and
// a history's text read back as hostile input, every line that does not read skipped and counted,
// never taken for half a solve.
//
//     solved_at,grid,level,moves,time_ms,hints,retry,picture,picture_sha256,shuffle_code,par,move_log
//     2026-12-31T17:05:09+01:00,4x3,2,14,48211,0,0,harbour.jpg,9b1c...,Q1-...,9,0:C2U 1650:R1L
//
// solved_at is the local date and time of the solve with its offset from UTC (ISO 8601); grid is
// columns x rows; level 1 (the fewest shuffle turns) to 5, as the chooser numbers them; moves,
// time_ms and hints as the win dialog counts them; retry 1 for a shuffle played again, else 0;
// picture the file's name, quoted where it holds a comma or a quote; picture_sha256 the digest of
// its content in lowercase hex; shuffle_code the game's code; par the fewest moves the solver
// found by the solve; move_log the player's moves since the deal, each with its time on the
// game's clock, as MoveText writes them. The digest, the code and the par are empty where the
// game has none. Lines end in CR LF, as RFC 4180 has them; a reader takes LF alone too.
#pragma once

#include "core/BoardGame.h"
#include "core/GameScore.h"
#include "core/PlayerMove.h"
#include "core/SolveStatistics.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilterama {

struct HistoryEntry
{
    // "2026-12-31T17:05:09+01:00", as the caller's clock and time zone give it.
    std::string solvedAt;
    Solve solve;
    std::string pictureName; // UTF-8
    std::string pictureDigest; // 64 lowercase hex digits, or empty
    std::string shuffleCode; // as FormatShuffleCode writes it, or empty
    std::optional<int> par;
    std::vector<LoggedMove> log;

    friend bool operator==(const HistoryEntry &, const HistoryEntry &) = default;
};

// The first line of a history, naming the columns; it ends in CR LF.
std::string HistoryHeader();

// The solve as one line ending in CR LF. Control characters of the picture's name, which would
// break the line, are written as U+FFFD. A solve that would not read back (a moment, a board, a
// count, a digest, a code or a log that no solve has) throws std::invalid_argument.
std::string WriteHistoryLine(const HistoryEntry &entry);

// A solved game's entry: its board, score, retry mark and log; the moment, the picture, the code
// and the par are the caller's to fill in. A game that is not finished, or was never shuffled,
// throws std::invalid_argument.
HistoryEntry HistoryEntryOf(const BoardGame &solved, ScoreTime now);

// A line longer than this is skipped unread: it holds a solve of tens of thousands of moves.
inline constexpr std::size_t kLongestHistoryLine = std::size_t{1} << 20;

struct HistoryReading
{
    std::vector<HistoryEntry> entries; // in the order of their lines
    int broken = 0; // lines of this format that do not read: cut short by a crash, or edited
    int foreign = 0; // another program's lines, or a later version's with columns of its own
};

// The solves of a history's text, in the order of its lines. The header and blank lines are
// passed over uncounted; a last line without its line end is read as any other, so a text taken
// from the middle of a file is the caller's to cut at line ends. Never throws on any text.
HistoryReading ReadHistory(std::string_view text);

// The solves as StatisticsOf takes them.
std::vector<Solve> SolvesOf(const std::vector<HistoryEntry> &entries);

} // namespace quilterama
