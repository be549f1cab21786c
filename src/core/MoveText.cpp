// Shifts and logged moves as words, and back, with every bound of the grid and the clock checked.
#include "core/MoveText.h"

#include "core/Numeric.h"
#include "core/Records.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace quilterama {

namespace {

using Direction = Shift::Direction;

constexpr std::array<char, 4> kWays = {'U', 'D', 'L', 'R'}; // in the order of Shift::Direction
constexpr std::string_view kUndo = "undo";
constexpr std::string_view kRedo = "redo";

// Reads shifts and moves from a text a character at a time, as a history holds hundreds of
// thousands of them. A word is read whole before it is judged: one that is not written as it
// should be is malformed, else one with a number beyond its bound is out of range.
class Scanner
{
public:
    Scanner(std::string_view text, const SlotGrid &grid)
        : m_text(text)
        , m_grid(grid)
    { }

    bool atEnd() const { return m_at == m_text.size(); }

    // The shift at the scanner, or none when it is not written as one.
    std::optional<Shift> shift()
    {
        if (atEnd() || (peek() != 'C' && peek() != 'R'))
            return std::nullopt;
        const bool column = m_text[m_at++] == 'C';
        const std::optional<long long> line
            = decimal((column ? m_grid.columns() : m_grid.rows()) - 1);
        if (!line || atEnd())
            return std::nullopt;
        const char way = m_text[m_at++];
        if (column && (way == 'U' || way == 'D'))
            return Shift{way == 'U' ? Direction::ColumnUp : Direction::ColumnDown, int(*line)};
        if (!column && (way == 'L' || way == 'R'))
            return Shift{way == 'L' ? Direction::RowLeft : Direction::RowRight, int(*line)};
        return std::nullopt;
    }

    // The logged move at the scanner.
    std::optional<LoggedMove> loggedMove()
    {
        const std::optional<long long> at = decimal(kLongestRecordTime.count());
        if (!at || !take(':'))
            return std::nullopt;
        const std::optional<PlayerMove> move = playerMove();
        if (!move)
            return std::nullopt;
        return LoggedMove{*move, std::chrono::milliseconds(*at)};
    }

    // Whether a word just read ends here: at the end of the text, or at a space before another.
    bool endOfWord()
    {
        if (atEnd())
            return true;
        return take(' ') && !atEnd();
    }

    // The fault of the word read, once it was written as one; none when it holds.
    std::optional<MoveTextFault> beyond()
    {
        return std::exchange(m_beyond, false) ? std::optional(MoveTextFault::OutOfRange)
                                              : std::nullopt;
    }

private:
    char peek() const { return m_text[m_at]; }

    bool take(char c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++m_at;
        return true;
    }

    bool take(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    // Plain decimal digits, at least one; a value past most is taken and noted as out of range.
    std::optional<long long> decimal(long long most)
    {
        const std::size_t start = m_at;
        long long value = 0;
        for (; !atEnd() && peek() >= '0' && peek() <= '9'; ++m_at) {
            if (value <= most)
                value = value * 10 + (peek() - '0');
        }
        if (m_at == start)
            return std::nullopt;
        m_beyond = m_beyond || value > most;
        return std::min(value, most);
    }

    std::optional<PlayerMove> playerMove()
    {
        if (!atEnd() && (peek() == 'u' || peek() == 'r')) {
            if (take(kUndo))
                return PlayerMove::undo();
            if (take(kRedo))
                return PlayerMove::redo();
            return std::nullopt;
        }
        const std::optional<Shift> made = shift();
        if (!made)
            return std::nullopt;
        if (!take('*'))
            return PlayerMove::single(*made);
        // A drag of at least one tile, short of a whole lap of its line.
        const std::optional<long long> tiles = decimal(LineLength(*made, m_grid) - 1);
        if (!tiles)
            return std::nullopt;
        m_beyond = m_beyond || *tiles == 0;
        return PlayerMove::drag(*made, int(std::max(*tiles, 1LL)));
    }

    std::string_view m_text;
    const SlotGrid &m_grid;
    std::size_t m_at = 0;
    bool m_beyond = false;
};

// One word of the scanner's text read by read, which must take it whole.
template<typename Value, typename Read>
std::variant<Value, MoveTextFault> wholeWord(std::string_view word, const SlotGrid &grid, Read read)
{
    Scanner scanner(word, grid);
    const std::optional<Value> value = read(scanner);
    if (!value || !scanner.atEnd())
        return MoveTextFault::Malformed;
    if (const std::optional<MoveTextFault> fault = scanner.beyond())
        return *fault;
    return *value;
}

} // namespace

std::string ShiftText(const Shift &shift)
{
    return (IsColumnShift(shift) ? "C" : "R") + decimalText(shift.line)
        + kWays[static_cast<std::size_t>(shift.direction)];
}

std::string LoggedMoveText(const LoggedMove &logged)
{
    const PlayerMove &move = logged.move;
    std::string text = decimalText(logged.at.count()) + ":";
    switch (move.kind) {
    case PlayerMove::Kind::Single:
        return text + ShiftText(move.shift);
    case PlayerMove::Kind::Drag:
        return text + ShiftText(move.shift) + "*" + decimalText(move.tiles);
    case PlayerMove::Kind::Undo:
        return text + "undo";
    case PlayerMove::Kind::Redo:
        break;
    }
    return text + "redo";
}

std::string MoveLogText(std::span<const LoggedMove> log)
{
    std::string text;
    for (const LoggedMove &logged : log) {
        if (!text.empty())
            text += ' ';
        text += LoggedMoveText(logged);
    }
    return text;
}

std::variant<Shift, MoveTextFault> ReadShiftText(std::string_view word, const SlotGrid &grid)
{
    return wholeWord<Shift>(word, grid, [](Scanner &scanner) { return scanner.shift(); });
}

std::variant<LoggedMove, MoveTextFault> ReadLoggedMoveText(std::string_view word,
                                                           const SlotGrid &grid)
{
    return wholeWord<LoggedMove>(word, grid, [](Scanner &scanner) { return scanner.loggedMove(); });
}

std::variant<std::vector<LoggedMove>, MoveTextFault> ReadMoveLogText(std::string_view text,
                                                                     const SlotGrid &grid)
{
    Scanner scanner(text, grid);
    std::vector<LoggedMove> log;
    do {
        const std::optional<LoggedMove> logged = scanner.loggedMove();
        if (!logged || !scanner.endOfWord())
            return MoveTextFault::Malformed;
        if (const std::optional<MoveTextFault> fault = scanner.beyond())
            return *fault;
        log.push_back(*logged);
    } while (!scanner.atEnd());
    return log;
}

} // namespace quilterama
