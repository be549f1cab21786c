// The block's table: its positions ranked as arrangements of six of the board's slots, the
// distances filled in layer by layer from home, and the block's places on the torus.
#include "core/PatternDatabase.h"

#include <algorithm>
#include <stdexcept>

namespace quilterama {

namespace {

// Four bits a distance; an unreached position keeps the largest, which a block at least that far
// from home may also hold: the table stays a lower bound either way.
constexpr int unreached = 15;
constexpr std::size_t ranksPerStopCheck = 1 << 16;

} // namespace

bool PatternDatabase::Covers(int columns, int rows)
{
    const int tiles = columns * rows;
    return columns >= 2 && rows >= 2 && tiles >= BlockTiles && tiles <= MostTiles;
}

PatternDatabase::PatternDatabase(int columns, int rows)
    : m_columns(columns)
    , m_rows(rows)
    , m_tiles(columns * rows)
{
    // Three wide and two high, or two wide and three high on a board of two columns.
    const int width = columns >= 3 ? 3 : 2;
    for (int dy = 0; dy < rows; ++dy) {
        for (int dx = 0; dx < columns; ++dx) {
            Place place{};
            for (int j = 0; j < BlockTiles; ++j) {
                const int x = (j % width + dx) % columns, y = (j / width + dy) % rows;
                place.tiles[static_cast<std::size_t>(j)]
                    = static_cast<std::uint8_t>(y * columns + x);
            }
            for (int s = 0; s < m_tiles; ++s) {
                const int x = (s % columns - dx + columns) % columns;
                const int y = (s / columns - dy + rows) % rows;
                place.slotFromHome[static_cast<std::size_t>(s)]
                    = static_cast<std::uint8_t>(y * columns + x);
            }
            // A block as wide or as high as the board covers the same tiles at several places,
            // and those read the same distance.
            const auto sameTiles = [&place](const Place &other) {
                return std::is_permutation(place.tiles.begin(), place.tiles.end(),
                                           other.tiles.begin());
            };
            if (std::none_of(m_places.begin(), m_places.end(), sameTiles))
                m_places.push_back(place);
        }
    }
    for (int j = 0; j < BlockTiles; ++j)
        m_positions *= static_cast<std::size_t>(m_tiles - j);
    m_distances.assign((m_positions + 1) / 2, 0xff);
}

std::vector<PatternDatabase::SlotMap> PatternDatabase::everyShift() const
{
    std::vector<SlotMap> shifts;
    for (const bool column : {false, true}) {
        for (const int step : {-1, 1}) {
            for (int line = 0; line < (column ? m_columns : m_rows); ++line) {
                SlotMap moves{};
                for (int s = 0; s < m_tiles; ++s) {
                    int x = s % m_columns, y = s / m_columns;
                    if (column && x == line)
                        y = (y + step + m_rows) % m_rows;
                    if (!column && y == line)
                        x = (x + step + m_columns) % m_columns;
                    moves[static_cast<std::size_t>(s)]
                        = static_cast<std::uint8_t>(y * m_columns + x);
                }
                shifts.push_back(moves);
            }
        }
    }
    return shifts;
}

std::optional<PatternDatabase> PatternDatabase::Build(int columns, int rows, std::stop_token stop)
{
    if (!Covers(columns, rows))
        throw std::invalid_argument("PatternDatabase: no table for this board");
    PatternDatabase table(columns, rows);
    table.setDistance(table.rank(table.m_places.front().tiles), 0);
    const std::vector<SlotMap> shifts = table.everyShift();
    std::size_t layer = 1, reached = 1;
    for (int depth = 0; layer > 0 && depth + 1 < unreached; ++depth) {
        // Once the layer outnumbers the positions left, each of those finds a neighbour in it
        // within a few shifts, sooner than the layer's every shift is tried.
        const auto added
            = table.fillLayer(depth, shifts, layer > table.m_positions - reached, stop);
        if (!added)
            return std::nullopt;
        layer = *added;
        reached += layer;
    }
    return table;
}

std::optional<std::size_t> PatternDatabase::fillLayer(int depth, const std::vector<SlotMap> &shifts,
                                                      bool fromUnreached,
                                                      const std::stop_token &stop)
{
    std::size_t added = 0;
    const auto join = [&](std::size_t r) {
        setDistance(r, depth + 1);
        ++added;
    };
    for (std::size_t r = 0; r < m_positions; ++r) {
        if (r % ranksPerStopCheck == 0 && stop.stop_requested())
            return std::nullopt;
        if (fromUnreached) {
            const auto inLayer = [&](std::size_t next) {
                return distance(next) == depth;
            };
            if (distance(r) == unreached && anyNeighbour(r, shifts, inLayer))
                join(r);
        } else if (distance(r) == depth) {
            anyNeighbour(r, shifts, [&](std::size_t next) {
                if (distance(next) == unreached)
                    join(next);
                return false;
            });
        }
    }
    return added;
}

template<typename Test>
bool PatternDatabase::anyNeighbour(std::size_t r, const std::vector<SlotMap> &shifts,
                                   Test test) const
{
    const Slots slots = unrank(r);
    for (const SlotMap &moves : shifts) {
        Slots next;
        for (std::size_t j = 0; j < slots.size(); ++j)
            next[j] = moves[slots[j]];
        if (test(rank(next)))
            return true;
    }
    return false;
}

// The block's slots as the digits of a number whose j-th digit counts the slots below slot j not
// taken by an earlier tile of the block.
std::size_t PatternDatabase::rank(const Slots &slots) const
{
    std::size_t index = 0;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        int free = slots[j];
        for (std::size_t i = 0; i < j; ++i)
            free -= slots[i] < slots[j] ? 1 : 0;
        index = index * static_cast<std::size_t>(m_tiles - static_cast<int>(j))
            + static_cast<std::size_t>(free);
    }
    return index;
}

PatternDatabase::Slots PatternDatabase::unrank(std::size_t rank) const
{
    Slots slots{};
    for (int j = BlockTiles - 1; j >= 0; --j) {
        const auto base = static_cast<std::size_t>(m_tiles - j);
        slots[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(rank % base);
        rank /= base;
    }
    // Each digit becomes its slot by stepping over the earlier tiles' slots at or below it, kept
    // in rising order.
    std::array<std::uint8_t, BlockTiles> taken{};
    for (std::size_t j = 0; j < slots.size(); ++j) {
        std::size_t i = 0;
        for (; i < j && taken[i] <= slots[j]; ++i)
            ++slots[j];
        for (std::size_t k = j; k > i; --k)
            taken[k] = taken[k - 1];
        taken[i] = slots[j];
    }
    return slots;
}

int PatternDatabase::distance(std::size_t rank) const
{
    return m_distances[rank / 2] >> (rank % 2 * 4) & 0xf;
}

void PatternDatabase::setDistance(std::size_t rank, int distance)
{
    std::uint8_t &pair = m_distances[rank / 2];
    const int shift = static_cast<int>(rank % 2 * 4);
    pair = static_cast<std::uint8_t>((pair & ~(0xf << shift)) | distance << shift);
}

// A position and its inverse (where tile t stands in slot s, the inverse puts tile s in slot t)
// are as far from home: the one's way home, reversed and undone, is the other's.
int PatternDatabase::lowerBound(std::span<const std::uint8_t> cells, int enough) const
{
    SlotMap slotOf{}, tileAt{};
    for (std::size_t s = 0; s < cells.size(); ++s) {
        slotOf[cells[s]] = static_cast<std::uint8_t>(s);
        tileAt[s] = cells[s];
    }
    const int most = mostAtAnyPlace(slotOf, enough);
    return most > enough ? most : std::max(most, mostAtAnyPlace(tileAt, enough));
}

int PatternDatabase::mostAtAnyPlace(const SlotMap &slotOf, int enough) const
{
    int most = 0;
    for (const Place &place : m_places) {
        Slots slots;
        for (std::size_t j = 0; j < slots.size(); ++j)
            slots[j] = place.slotFromHome[slotOf[place.tiles[j]]];
        most = std::max(most, distance(rank(slots)));
        if (most > enough)
            break;
    }
    return most;
}

} // namespace quilterama
