// Writing a game as its text form, and reading one back with every bound and agreement checked.
#include "core/GameText.h"

#include "core/GameSettings.h"
#include "core/MoveText.h"
#include "core/Numeric.h"
#include "core/Records.h"
#include "core/Rotations.h"
#include "core/SeededDeal.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>

namespace quilterama {

namespace {

using Kind = GameTextError::Kind;
using Phase = BoardGame::Phase;
using std::chrono::milliseconds;

// Writes a game as a header, one line for each key and an end line, and reads it back in stages.
// readFields splits the text into values, readParts gives them their types, and the check
// functions compare the values and replay the shifts to see that they agree before a BoardGame is
// made of them. A stage gives up by throwing a Refusal through refuse, which ReadGame turns into
// the returned error. The fields are views into the text handed in, so it must stay alive until
// the reading is done.
constexpr std::string_view kFormatName = "quilterama-game";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kNone = "none";
// The hardest level's shuffle, and the most turns a deal of it draws in all its rounds.
const int kMostShuffleTurns = ShuffleMovesOfLevel(GameSettings::kLevelCount - 1);
const int kMostDealTurns = kMostShuffleTurns * kDealRounds;

// A key's value is its index both in kKeyNames and in a Fields array, so a new key needs its name
// at the same place in that list and a higher kKeyCount.
enum class Key {
    Grid,
    Picture,
    PictureHash,
    GamePhase,
    Position,
    DealSeed,
    DealRule,
    DealShuffleMoves,
    DealTurns,
    Dealt,
    History,
    SinceSolved,
    Moves,
    Hints,
    Level,
    Played,
    Log,
    Retry,
};
constexpr std::size_t kKeyCount = 18;

// In the order they are written.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "grid",       "picture",   "picture-hash", "phase",
    "position",   "deal-seed", "deal-rule",    "deal-shuffle-moves",
    "deal-turns", "dealt",     "history",      "since-solved",
    "moves",      "hints",     "level",        "played-ms",
    "log",        "retry",
};

constexpr std::string_view kYes = "yes";
constexpr std::string_view kNo = "no";

constexpr std::array<std::string_view, 4> kPhaseNames = {
    "not-shuffled", // in the order of BoardGame::Phase
    "playing",
    "solved-waiting",
    "won",
};

std::string_view nameOf(Key key)
{
    return kKeyNames[static_cast<std::size_t>(key)];
}

// The writer's pieces, one for each kind of value.

std::string turnText(const ShuffleTurn &turn)
{
    // A turn that shifts nothing still gets a word, since checkDeal counts the turns in whole
    // rounds and compares them one for one with a fresh deal.
    return turn ? ShiftText(*turn) : "-";
}

template<typename Item, typename Text>
std::string joined(const std::vector<Item> &items, Text text)
{
    std::string line;
    for (const Item &item : items) {
        if (!line.empty())
            line += ' ';
        line += text(item);
    }
    return line;
}

std::string positionText(const SlotGrid &grid)
{
    std::string text;
    for (int y = 0; y < grid.rows(); ++y) {
        // The slash stands as a word of its own, so readPosition can take tiles and row ends from
        // one run of words: rows 0 1 and 2 3 are written "0 1 / 2 3".
        if (y > 0)
            text += " /";
        for (int x = 0; x < grid.columns(); ++x)
            text += (x == 0 && y == 0 ? "" : " ") + decimalText(grid.at(x, y));
    }
    return text;
}

std::string historyText(const MoveHistory &history)
{
    const auto done = history.shifts().begin() + static_cast<std::ptrdiff_t>(history.done());
    const std::string back = joined(std::vector<Shift>(history.shifts().begin(), done), ShiftText);
    const std::string again = joined(std::vector<Shift>(done, history.shifts().end()), ShiftText);
    // The bar is written even when a side is empty, so the reader can tell done from undone: "a b
    // | c", "a b |", "| c", and "|" for an empty history.
    return back + (back.empty() ? "|" : " |") + (again.empty() ? "" : " " + again);
}

// '%' and the control characters as %XX, so that the text stays one line.
std::string escaped(const std::string &text)
{
    // Measured before escaping, as unescaped measures after decoding, so both sides apply the
    // limit to the same bytes and no text is written that the reader would find too long.
    if (text.size() > kLongestPictureText)
        throw std::invalid_argument("WriteGame: a picture text longer than the text form keeps");
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The percent sign has to be escaped as well, or a path holding "%41" would come back with
        // an "A" in its place. Bytes from 0x80 up pass unchanged, which leaves UTF-8 as it is.
        if (c == '%' || byte < 0x20 || byte == 0x7f) {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::string optionalText(const std::optional<std::uint32_t> &value)
{
    return value ? decimalText(*value) : std::string(kNone);
}

// The reader's pieces: each refuses what it cannot take with the line it stands on.

struct Refusal
{
    GameTextError error;
};

[[noreturn]] void refuse(Kind kind, int line, const std::string &what)
{
    throw Refusal{{kind, line, line > 0 ? "line " + decimalText(line) + ": " + what : what}};
}

struct Field
{
    std::string_view value;
    int line = 0;
};

using Fields = std::array<Field, kKeyCount>;

// The text's lines one by one, the last one without its newline.
class Lines
{
public:
    explicit Lines(std::string_view text)
        : m_text(text)
        , m_rest(text.empty() ? std::string_view::npos : 0)
    { }

    bool next(std::string_view &line)
    {
        // npos marks that no line is left; an empty text starts out that way and so has no lines
        // at all.
        if (m_rest == std::string_view::npos)
            return false;
        const std::size_t end = m_text.find('\n', m_rest);
        line = m_text.substr(m_rest, end == std::string_view::npos ? end : end - m_rest);
        // A newline at the very end closes the last line and does not open an empty one: "a\nb\n"
        // and "a\nb" both give two lines. An empty line before that still counts.
        m_rest = end == std::string_view::npos || end + 1 == m_text.size() ? std::string_view::npos
                                                                           : end + 1;
        ++m_number;
        return true;
    }
    int number() const { return m_number; }

private:
    std::string_view m_text;
    std::size_t m_rest;
    int m_number = 0;
};

long long number(std::string_view text, long long most, int line, const char *what)
{
    // With everything but digits refused here, a failure of readDecimal below can be reported as a
    // number too large and not as a malformed one. A sign or a space is refused at this point.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        refuse(Kind::Malformed, line, std::string(what) + " is no number");
    const std::optional<long long> value = readDecimal<long long>(text);
    if (!value || *value > most)
        refuse(Kind::OutOfRange, line,
               std::string(what) + " is more than any game reaches (" + decimalText(most) + ")");
    return *value;
}

// The words of a value, one space apart, at most kMostGameEntries of them.
template<typename Visit>
void forEachWord(const Field &field, Visit visit)
{
    // An empty value means no entries. Without this return the loop would find one empty word and
    // refuse the line.
    if (field.value.empty())
        return;
    std::size_t start = 0;
    for (int count = 0;; ++count) {
        // The count is tested before a word is taken, so exactly kMostGameEntries words pass and
        // the next one is refused before it reaches visit.
        if (count == kMostGameEntries)
            refuse(Kind::OutOfRange, field.line,
                   "more than " + decimalText(kMostGameEntries) + " entries");
        const std::size_t end = field.value.find(' ', start);
        // For the last word end is npos, and the oversized length is cut to what is left. A space
        // at the end of the value leaves start at its size, which gives an empty word and the
        // refusal below.
        const std::string_view word = field.value.substr(start, end - start);
        if (word.empty())
            refuse(Kind::Malformed, field.line, "an empty entry (two spaces, or one at an end)");
        visit(word);
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

Shift readShift(std::string_view word, const SlotGrid &grid, int line)
{
    const auto shift = ReadShiftText(word, grid);
    if (const auto *fault = std::get_if<MoveTextFault>(&shift)) {
        if (*fault == MoveTextFault::Malformed)
            refuse(Kind::Malformed, line, "'" + std::string(word) + "' is no shift");
        refuse(Kind::OutOfRange, line,
               "'" + std::string(word) + "' names a line the " + decimalText(grid.columns()) + " x "
                   + decimalText(grid.rows()) + " grid does not have");
    }
    return std::get<Shift>(shift);
}

std::vector<Shift> readShifts(const Field &field, const SlotGrid &grid)
{
    std::vector<Shift> shifts;
    forEachWord(
        field, [&](std::string_view word) { shifts.push_back(readShift(word, grid, field.line)); });
    return shifts;
}

SlotGrid readGridSize(const Field &field)
{
    const std::size_t x = field.value.find('x');
    if (x == std::string_view::npos)
        refuse(Kind::Malformed, field.line, "the grid is not written columns x rows, as 4x3");
    // The limit handed to number keeps both sides small enough for the cast, and HoldsGrid then
    // refuses what is still no board, such as 3x4 or 1x1. In "4x3x2" the rows would be "3x2",
    // which is no number.
    const auto columns
        = static_cast<int>(number(field.value.substr(0, x), kLargestSide, field.line, "columns"));
    const auto rows
        = static_cast<int>(number(field.value.substr(x + 1), kLargestSide, field.line, "rows"));
    if (!HoldsGrid(columns, rows))
        refuse(Kind::OutOfRange, field.line,
               "a grid of " + decimalText(columns) + " x " + decimalText(rows)
                   + " is no board of the game (2 to 7 columns, and 2 rows up to as many)");
    return SlotGrid(columns, rows);
}

// The tiles row by row, each of the grid's tiles once.
SlotGrid readPosition(const Field &field, const SlotGrid &size)
{
    SlotGrid grid = size;
    // Marks the tiles already placed, so that a second one is refused at its own word. Meanwhile x
    // counts the tiles of the current row and y the rows finished before it.
    std::vector<bool> seen(static_cast<std::size_t>(size.tileCount()), false);
    int x = 0;
    int y = 0;
    const auto malformed = [&] {
        refuse(Kind::Malformed, field.line,
               "a position is " + decimalText(size.rows()) + " rows of "
                   + decimalText(size.columns()) + " tiles, rows apart by ' / '");
    };
    forEachWord(field, [&](std::string_view word) {
        if (word == "/") {
            // A slash is taken only after a full row and only if another row follows. The test
            // itself moves y on, and it does so only once the row has proved full.
            if (x != size.columns() || ++y == size.rows())
                malformed();
            x = 0;
            return;
        }
        if (x == size.columns())
            malformed();
        const std::optional<int> tile = readDecimal<int>(word);
        if (!tile || *tile >= size.tileCount())
            refuse(Kind::NotAPermutation, field.line,
                   "'" + std::string(word) + "' is no tile of the grid");
        if (seen[static_cast<std::size_t>(*tile)])
            refuse(Kind::NotAPermutation, field.line,
                   "tile " + std::string(word) + " stands in two slots");
        seen[static_cast<std::size_t>(*tile)] = true;
        grid.set(x++, y, static_cast<std::int16_t>(*tile));
    });
    // The words must stop at the end of the last row: on a 3 x 2 grid x is then 3 and y is 1. An
    // empty value leaves x at 0, and a slash at the end does too, so both are refused.
    if (x != size.columns() || y != size.rows() - 1)
        malformed();
    return grid;
}

std::vector<ShuffleTurn> readTurns(const Field &field, const SlotGrid &grid)
{
    std::vector<ShuffleTurn> turns;
    forEachWord(field, [&](std::string_view word) {
        // Tested before the turn is added, so a list of exactly kMostDealTurns is still taken.
        if (turns.size() == static_cast<std::size_t>(kMostDealTurns))
            refuse(Kind::OutOfRange, field.line,
                   "more turns than a deal of the hardest level draws ("
                       + decimalText(kMostDealTurns) + ")");
        turns.push_back(word == "-" ? ShuffleTurn() : readShift(word, grid, field.line));
    });
    return turns;
}

MoveHistory readHistory(const Field &field, const SlotGrid &grid)
{
    const std::size_t bar = field.value.find('|');
    // Exactly one bar is allowed, because a second would leave it open which shifts are done.
    if (bar == std::string_view::npos || field.value.find('|', bar + 1) != std::string_view::npos)
        refuse(Kind::Malformed, field.line, "a history is its done shifts, '|', and the undone");
    const auto side = [&](std::size_t from, std::size_t to) {
        // For "a b | c" the sides are cut out as "a b " and " c", and each loses the one space
        // next to the bar. A further space stays in and is refused by forEachWord as an empty
        // entry.
        std::string_view part = field.value.substr(from, to - from);
        // The bar stands one space from the shifts beside it.
        if (from > 0 && !part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (to < field.value.size() && !part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        return readShifts({part, field.line}, grid);
    };
    std::vector<Shift> shifts = side(0, bar);
    const std::size_t done = shifts.size();
    const std::vector<Shift> again = side(bar + 1, field.value.size());
    // forEachWord has limited each side by itself, so two sides within the limit could still
    // exceed it together.
    if (shifts.size() + again.size() > static_cast<std::size_t>(kMostGameEntries))
        refuse(Kind::OutOfRange, field.line,
               "more than " + decimalText(kMostGameEntries) + " entries");
    shifts.insert(shifts.end(), again.begin(), again.end());
    // The done shifts come first and the count marks where the undone ones begin, the same layout
    // that historyText splits when writing.
    return MoveHistory(std::move(shifts), done);
}

std::vector<LoggedMove> readLog(const Field &field, const SlotGrid &grid)
{
    std::vector<LoggedMove> log;
    forEachWord(field, [&](std::string_view word) {
        const auto logged = ReadLoggedMoveText(word, grid);
        if (const auto *fault = std::get_if<MoveTextFault>(&logged))
            refuse(*fault == MoveTextFault::Malformed ? Kind::Malformed : Kind::OutOfRange,
                   field.line,
                   "'" + std::string(word)
                       + "' is no logged move of this grid: its time, ':', and a shift, a drag"
                         " of fewer tiles than its line has, undo or redo");
        log.push_back(std::get<LoggedMove>(logged));
    });
    return log;
}

Phase readPhase(const Field &field)
{
    for (std::size_t k = 0; k < kPhaseNames.size(); ++k) {
        // The index found is cast straight to the phase, as WriteGame casts the phase to an index,
        // so a name moved within kPhaseNames would change the meaning of games already written.
        if (field.value == kPhaseNames[k])
            return static_cast<Phase>(k);
    }
    refuse(Kind::Malformed, field.line, "'" + std::string(field.value) + "' is no phase");
}

std::string unescaped(const Field &field)
{
    std::string text;
    for (std::size_t k = 0; k < field.value.size(); ++k) {
        if (field.value[k] != '%') {
            text += field.value[k];
            continue;
        }
        const std::string_view hex = field.value.substr(k + 1, 2);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // A '%' too near the end gives fewer than two characters, and "4G" stops after its first
        // digit; the tests of size and end catch these. "%0A" gives 10, a newline.
        if (hex.size() != 2 || error != std::errc() || end != hex.data() + 2)
            refuse(Kind::Malformed, field.line, "a '%' not followed by two hexadecimal digits");
        text += static_cast<char>(value);
        // Skips the two digits, and the loop's own step passes the percent sign.
        k += 2;
    }
    if (text.size() > kLongestPictureText)
        refuse(Kind::OutOfRange, field.line,
               "longer than " + decimalText(kLongestPictureText) + " bytes");
    return text;
}

std::optional<long long> optionalNumber(const Field &field, long long most, const char *what)
{
    if (field.value == kNone)
        return std::nullopt;
    return number(field.value, most, field.line, what);
}

std::optional<std::uint32_t> readSeed(const Field &field)
{
    if (field.value == kNone)
        return std::nullopt;
    const std::optional<std::uint32_t> seed = readDecimal<std::uint32_t>(field.value);
    if (!seed)
        refuse(Kind::Malformed, field.line, "a seed is a whole number below 2^32, or none");
    return seed;
}

bool readYesOrNo(const Field &field)
{
    if (field.value != kYes && field.value != kNo)
        refuse(Kind::Malformed, field.line,
               "'" + std::string(field.value) + "' is neither yes nor no");
    return field.value == kYes;
}

int readDealRule(const Field &field)
{
    if (field.value != decimalText(kDealRule))
        refuse(Kind::OutOfRange, field.line,
               "'" + std::string(field.value) + "' is no deal rule this game knows ("
                   + decimalText(kDealRule) + ")");
    return kDealRule;
}

// The lines of the text: the first names it, the last ends it, one key on each between.

void checkCharacters(std::string_view line, int number)
{
    for (const char c : line) {
        // The cast matters where char is signed: bytes of UTF-8 from 0x80 up would be negative
        // there and count as control characters. A carriage return is below 0x20, so text with
        // "\r\n" line ends is refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            refuse(Kind::Malformed, number, "a control character");
    }
}

void readHeader(Lines &lines)
{
    std::string_view first;
    if (!lines.next(first))
        refuse(Kind::Truncated, 0, "the text is empty");
    // The space belongs to the prefix, so a first line that merely begins with the same letters,
    // as "quilterama-games 1" does, is not taken for a game.
    const std::string prefix = std::string(kFormatName) + " ";
    if (first.substr(0, prefix.size()) != prefix)
        refuse(Kind::NotAGame, 1, "this is not a Quilterama game");
    checkCharacters(first, 1);
    const std::string_view version = first.substr(prefix.size());
    if (version != decimalText(kGameTextVersion))
        refuse(Kind::WrongVersion, 1,
               "a game of version '" + std::string(version) + "'; this game reads version "
                   + decimalText(kGameTextVersion));
}

// A text cut anywhere short has lost its `end` line.
void checkEnd(std::string_view text)
{
    // The newline in front makes sure that `end` stands as a whole line and not as the tail of a
    // value. It may close the text with or without a newline of its own.
    const std::string line = "\n" + std::string(kEnd);
    const std::size_t at = text.find(line + "\n");
    if (at == std::string_view::npos && !text.ends_with(line))
        refuse(Kind::Truncated, 0, "the game is cut short: it has no 'end' line");
}

Fields readFields(Lines &lines)
{
    Fields fields{};
    std::string_view line;
    while (lines.next(line)) {
        const int number = lines.number();
        checkCharacters(line, number);
        if (line == kEnd)
            break;
        const std::size_t space = line.find(' ');
        const std::string_view name = line.substr(0, space);
        std::size_t key = 0;
        // The keys may come in whatever order; the place found in kKeyNames, not the place in the
        // text, decides where the value is stored.
        while (key < kKeyCount && kKeyNames[key] != name)
            ++key;
        if (key == kKeyCount)
            refuse(Kind::UnknownKey, number, "'" + std::string(name) + "' is no key of a game");
        if (fields[key].line != 0)
            refuse(Kind::RepeatedKey, number,
                   "'" + std::string(name) + "' again, first given on line "
                       + decimalText(fields[key].line));
        // A line without a space is a key with an empty value, which is how WriteGame writes an
        // empty list or path. Only the first space separates, so a path may hold more of them.
        fields[key] = {
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1), number};
    }
    // The loop stopped at `end`, so one more line is too many, even an empty one.
    if (lines.next(line))
        refuse(Kind::Malformed, lines.number(), "text after the game's 'end'");
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        if (fields[key].line == 0)
            refuse(Kind::MissingKey, 0,
                   "the game has no '" + std::string(kKeyNames[key]) + "' line");
    }
    return fields;
}

// The parts read, and whether they agree with each other.

struct Read
{
    BoardGame::Parts parts;
    GamePicture picture;
    long long moves;
    long long hints;
    std::optional<long long> level;
    long long played;
};

const Field &at(const Fields &fields, Key key)
{
    return fields[static_cast<std::size_t>(key)];
}

SlotGrid shifted(SlotGrid grid, std::span<const Shift> shifts)
{
    for (const Shift &shift : shifts)
        ApplyShift(grid, shift);
    // The grid was taken by value, so callers can replay shifts from a position and still keep
    // that position.
    return grid;
}

bool finishedPhase(Phase phase)
{
    // These are the phases in which the score's clock has stopped and the history must be empty.
    return phase == Phase::SolvedWaiting || phase == Phase::Won;
}

void checkPhase(const Read &read, const Fields &fields)
{
    const BoardGame::Parts &parts = read.parts;
    const int line = at(fields, Key::GamePhase).line;
    if (parts.phase == Phase::NotShuffled
        && (!parts.deal.turns.empty() || parts.deal.seed || parts.deal.shuffleMoves != 0
            || !IsSolved(parts.deal.position) || read.level))
        refuse(Kind::PhaseMismatch, line, "a board not yet shuffled has no deal and no level");
    if (parts.phase == Phase::Playing && !read.level)
        refuse(Kind::PhaseMismatch, line, "a game in play was shuffled, and counts for a level");
    if (parts.retried && !parts.deal.seed)
        refuse(Kind::PhaseMismatch, at(fields, Key::Retry).line,
               "a game dealt again is dealt from a seed, and this deal has none");
}

// A deal is whole rounds of its shuffle, and a seed deals exactly its turns from where the board
// stood before them, since the game's code is made from the seed. A deal without a seed has no
// code, and the game plays on from its position whatever its turns.
void checkDeal(const BoardGame::Deal &deal, const Fields &fields)
{
    // A shuffle of 4 turns allows 4 or 8 of them but not 6. A shuffle of 0 is handled first, since
    // it allows no turns and the remainder would divide by zero.
    const auto round = static_cast<std::size_t>(deal.shuffleMoves);
    if (round == 0 ? !deal.turns.empty() : deal.turns.size() % round != 0)
        refuse(Kind::DealMismatch, at(fields, Key::DealTurns).line,
               "the turns are no whole number of rounds of the deal's shuffle");
    if (!deal.seed)
        return;
    // Only the position after the deal is kept, so the board before it is found by taking the
    // turns back, last one first, each by its inverse. Turns without a shift moved nothing and are
    // passed over.
    SlotGrid start = deal.position;
    for (auto turn = deal.turns.rbegin(); turn != deal.turns.rend(); ++turn) {
        if (*turn)
            ApplyShift(start, Inverse(**turn));
    }
    SeededDeal random(*deal.seed);
    // The whole lists are compared, so a turn without a shift must also come up at the same place.
    if (Deal(random, deal.shuffleMoves, start) != deal.turns)
        refuse(Kind::DealMismatch, at(fields, Key::DealSeed).line,
               "the seed does not deal the turns");
}

void checkHistory(const BoardGame::Parts &parts, const Fields &fields)
{
    // A grid just made from its size serves as the solved board that the shifts since solving
    // start from.
    const SlotGrid home(parts.grid.columns(), parts.grid.rows());
    if (shifted(home, parts.sinceSolved) != parts.grid)
        refuse(Kind::HistoryMismatch, at(fields, Key::SinceSolved).line,
               "the shifts since the board was solved do not lead to the position");
    const int line = at(fields, Key::History).line;
    if (finishedPhase(parts.phase)) {
        // The history of a finished game is empty and so cannot lead from the deal to the
        // position; the function returns before that replay.
        if (!parts.history.shifts().empty())
            refuse(Kind::HistoryMismatch, line, "a won game has nothing to undo or redo");
        return;
    }
    // Only the done shifts are replayed. The undone ones wait for a redo and have no part in the
    // position; checkLog compares them when it compares the whole history.
    const std::span<const Shift> done(parts.history.shifts().data(), parts.history.done());
    if (shifted(parts.deal.position, done) != parts.grid)
        refuse(Kind::HistoryMismatch, line,
               "the history does not lead from the deal to the position");
}

// The log played again from the deal must end at the position, solved at its last move only if
// the game is won, and leave the history the game keeps.
void checkLog(const Read &read, const Fields &fields)
{
    const BoardGame::Parts &parts = read.parts;
    const int line = at(fields, Key::Log).line;
    SlotGrid grid = parts.deal.position;
    MoveHistory history;
    long long shifts = 0;
    milliseconds last{0};
    for (std::size_t k = 0; k < parts.log.size(); ++k) {
        const LoggedMove &logged = parts.log[k];
        // Two moves may share a time, since only a step back is refused.
        if (logged.at < last)
            refuse(Kind::LogMismatch, line, "the log's times go back");
        last = logged.at;
        // Tested before the move is made, so the last move may solve the board but none may follow
        // it. The first move is exempt, because a deal that was never shuffled starts out solved.
        if (k > 0 && IsSolved(grid))
            refuse(Kind::LogMismatch, line, "a move after the move that solved the board");
        // The history starts empty and is built up move by move, so it knows which shift an undo
        // or redo takes. One logged move can make several shifts, and all of them are applied and
        // counted.
        const std::vector<Shift> made = history.enter(logged.move);
        if (made.empty())
            refuse(Kind::LogMismatch, line, "an undo or redo with nothing to take");
        grid = shifted(grid, made);
        shifts += static_cast<long long>(made.size());
    }
    if (grid != parts.grid)
        refuse(Kind::LogMismatch, line, "the log does not lead from the deal to the position");
    // The score may hold more than the log accounts for, but never less, so only one direction is
    // tested.
    if (last.count() > read.played || shifts > read.moves)
        refuse(Kind::LogMismatch, line, "the log holds more moves or time than the score");
    if (!parts.log.empty() && IsSolved(grid) != finishedPhase(parts.phase))
        refuse(Kind::PhaseMismatch, at(fields, Key::GamePhase).line,
               finishedPhase(parts.phase) ? "a won game whose last move did not solve the board"
                                          : "a game in play whose last move solved the board");
    // Undone shifts are compared here too, which the replay in checkHistory leaves out. A finished
    // game keeps no history, while the one replayed here still holds its shifts, so the two are
    // not compared.
    if (!finishedPhase(parts.phase) && history != parts.history)
        refuse(Kind::HistoryMismatch, at(fields, Key::History).line,
               "the history is not the one the log leaves");
}

Read readParts(const Fields &fields)
{
    // The size is read first because positions, shifts and logged moves are all checked against
    // it. The braces below are evaluated in their written order, so of several faulty values the
    // first one there is reported, which need not be the first in the text.
    const SlotGrid size = readGridSize(at(fields, Key::Grid));
    Read read{
        {readPhase(at(fields, Key::GamePhase)),
         readPosition(at(fields, Key::Position), size),
         readHistory(at(fields, Key::History), size),
         {},
         readShifts(at(fields, Key::SinceSolved), size),
         readLog(at(fields, Key::Log), size),
         {readSeed(at(fields, Key::DealSeed)), readDealRule(at(fields, Key::DealRule)),
          static_cast<int>(number(at(fields, Key::DealShuffleMoves).value, kMostShuffleTurns,
                                  at(fields, Key::DealShuffleMoves).line, "the deal's shuffle")),
          readTurns(at(fields, Key::DealTurns), size), readPosition(at(fields, Key::Dealt), size)},
         readYesOrNo(at(fields, Key::Retry))},
        {unescaped(at(fields, Key::Picture)), unescaped(at(fields, Key::PictureHash))},
        number(at(fields, Key::Moves).value, kMostRecordMoves, at(fields, Key::Moves).line,
               "the moves"),
        number(at(fields, Key::Hints).value, kMostGameEntries, at(fields, Key::Hints).line,
               "the hints"),
        optionalNumber(at(fields, Key::Level), kMostShuffleTurns, "the level"),
        number(at(fields, Key::Played).value, kLongestRecordTime.count(),
               at(fields, Key::Played).line, "the time played"),
    };
    // Filled in last, as the score needs the phase read above to tell whether its clock has
    // stopped. The empty braces in the list held its place until now.
    read.parts.score
        = GameScore(static_cast<int>(read.moves), static_cast<int>(read.hints),
                    read.level ? std::optional<int>(static_cast<int>(*read.level)) : std::nullopt,
                    milliseconds(read.played), finishedPhase(read.parts.phase));
    return read;
}

SavedGame readGame(std::string_view text)
{
    // Comes before the text is scanned at all, so the limit also bounds the work spent on a text
    // that is no game.
    if (text.size() > kLongestGameText)
        refuse(Kind::TooLong, 0,
               "the text is longer than any game (" + decimalText(kLongestGameText) + " bytes)");
    Lines lines(text);
    // The header comes first, so that some other text is reported as no game and not as one cut
    // short. The end is looked for before the fields, so that a shortened game is reported as such
    // and not by the first key it lacks.
    readHeader(lines);
    checkEnd(text);
    const Fields fields = readFields(lines);
    Read read = readParts(fields);
    checkPhase(read, fields);
    checkDeal(read.parts.deal, fields);
    checkHistory(read.parts, fields);
    checkLog(read, fields);
    // The parts are moved only after the last check, since the checks read them by reference.
    return {BoardGame(std::move(read.parts)), std::move(read.picture)};
}

} // namespace

std::string WriteGame(const BoardGame &game, const GamePicture &picture, ScoreTime now)
{
    const BoardGame::Parts &parts = game.parts();
    const GameScore &score = parts.score;
    std::string text = std::string(kFormatName) + " " + decimalText(kGameTextVersion) + "\n";
    const auto line = [&text](Key key, const std::string &value) {
        text += nameOf(key);
        // An empty value leaves the key alone on its line, with no space at the end.
        if (!value.empty())
            text += " " + value;
        text += '\n';
    };
    line(Key::Grid, decimalText(parts.grid.columns()) + "x" + decimalText(parts.grid.rows()));
    line(Key::Picture, escaped(picture.path));
    line(Key::PictureHash, escaped(picture.contentHash));
    line(Key::GamePhase, std::string(kPhaseNames[static_cast<std::size_t>(parts.phase)]));
    line(Key::Position, positionText(parts.grid));
    line(Key::DealSeed, optionalText(parts.deal.seed));
    line(Key::DealRule, decimalText(parts.deal.rule));
    line(Key::DealShuffleMoves, decimalText(parts.deal.shuffleMoves));
    line(Key::DealTurns, joined(parts.deal.turns, turnText));
    line(Key::Dealt, positionText(parts.deal.position));
    line(Key::History, historyText(parts.history));
    line(Key::SinceSolved, joined(parts.sinceSolved, ShiftText));
    line(Key::Moves, decimalText(score.moves()));
    line(Key::Hints, decimalText(score.hints()));
    // Despite the key's name this is the number of turns of the easiest shuffle: a game counted at
    // level 2 has 12 here. It is read back under the limit of kMostShuffleTurns.
    line(Key::Level,
         score.shuffleMoves() ? decimalText(*score.shuffleMoves()) : std::string(kNone));
    // Cut down to whole milliseconds, so the written time never exceeds the time played. A clock
    // still running is written as it stands at now, without changing the game.
    line(Key::Played, decimalText(std::chrono::floor<milliseconds>(score.played(now)).count()));
    line(Key::Log, MoveLogText(parts.log));
    line(Key::Retry, std::string(parts.retried ? kYes : kNo));
    text += std::string(kEnd) + "\n";
    return text;
}

std::variant<SavedGame, GameTextError> ReadGame(std::string_view text)
{
    // Only a Refusal becomes a returned error; other exceptions, such as running out of memory,
    // pass on to the caller.
    try {
        return readGame(text);
    } catch (const Refusal &refusal) {
        return refusal.error;
    }
}

} // namespace quilterama
