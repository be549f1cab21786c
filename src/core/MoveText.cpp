// Shifts and logged moves as words, and back, with every bound of the grid and the clock checked.
#include "core/MoveText.h"

#include "core/Numeric.h"
#include "core/Records.h"

#include <array>
#include <optional>

namespace quilterama {

namespace {

using Direction = Shift::Direction;

constexpr std::array<char, 4> kWays = {'U', 'D', 'L', 'R'}; // in the order of Shift::Direction

std::optional<Direction> directionOf(char line, char way)
{
    if (line == 'C' && (way == 'U' || way == 'D'))
        return way == 'U' ? Direction::ColumnUp : Direction::ColumnDown;
    if (line == 'R' && (way == 'L' || way == 'R'))
        return way == 'L' ? Direction::RowLeft : Direction::RowRight;
    return std::nullopt;
}

// A drag's tiles: at least one, and short of a whole lap of its line.
std::variant<int, MoveTextFault> readTiles(std::string_view text, const Shift &shift,
                                           const SlotGrid &grid)
{
    if (text.find_first_not_of("0123456789") != std::string_view::npos || text.empty())
        return MoveTextFault::Malformed;
    const std::optional<int> tiles = readDecimal<int>(text);
    if (!tiles || *tiles == 0 || *tiles >= LineLength(shift, grid))
        return MoveTextFault::OutOfRange;
    return *tiles;
}

std::variant<PlayerMove, MoveTextFault> readMove(std::string_view word, const SlotGrid &grid)
{
    if (word == "undo")
        return PlayerMove::undo();
    if (word == "redo")
        return PlayerMove::redo();
    const std::size_t star = word.find('*');
    const auto shift = ReadShiftText(word.substr(0, star), grid);
    if (const auto *fault = std::get_if<MoveTextFault>(&shift))
        return *fault;
    if (star == std::string_view::npos)
        return PlayerMove::single(std::get<Shift>(shift));
    const auto tiles = readTiles(word.substr(star + 1), std::get<Shift>(shift), grid);
    if (const auto *fault = std::get_if<MoveTextFault>(&tiles))
        return *fault;
    return PlayerMove::drag(std::get<Shift>(shift), std::get<int>(tiles));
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
    if (word.size() < 3)
        return MoveTextFault::Malformed;
    const std::optional<Direction> direction = directionOf(word.front(), word.back());
    const std::string_view lineNumber = word.substr(1, word.size() - 2);
    if (!direction || lineNumber.find_first_not_of("0123456789") != std::string_view::npos)
        return MoveTextFault::Malformed;
    const std::optional<int> index = readDecimal<int>(lineNumber);
    const Shift shift{*direction, index.value_or(-1)};
    if (!index || !IsOnGrid(shift, grid))
        return MoveTextFault::OutOfRange;
    return shift;
}

std::variant<LoggedMove, MoveTextFault> ReadLoggedMoveText(std::string_view word,
                                                           const SlotGrid &grid)
{
    const std::size_t colon = word.find(':');
    const std::string_view time = word.substr(0, colon);
    if (colon == std::string_view::npos || time.empty()
        || time.find_first_not_of("0123456789") != std::string_view::npos)
        return MoveTextFault::Malformed;
    const std::optional<long long> at = readDecimal<long long>(time);
    if (!at || *at > kLongestRecordTime.count())
        return MoveTextFault::OutOfRange;
    const auto move = readMove(word.substr(colon + 1), grid);
    if (const auto *fault = std::get_if<MoveTextFault>(&move))
        return *fault;
    return LoggedMove{std::get<PlayerMove>(move), std::chrono::milliseconds(*at)};
}

} // namespace quilterama
