// The solve history's lines written as RFC 4180 has them, and read back with every bound checked.
#include "core/SolveHistory.h"

#include "core/GameSettings.h"
#include "core/GameText.h"
#include "core/MoveText.h"
#include "core/Numeric.h"
#include "core/Records.h"
#include "core/ShuffleCode.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <variant>

namespace quilterama {

namespace {

using std::chrono::milliseconds;

// The order is the file format: the Column values below and the fields listed in WriteHistoryLine
// have to follow it, and a changed name makes an older header count as a foreign line.
constexpr std::array<std::string_view, 12> kColumns = {
    "solved_at", "grid",    "level",          "moves",        "time_ms", "hints",
    "retry",     "picture", "picture_sha256", "shuffle_code", "par",     "move_log",
};
constexpr std::size_t kColumnCount = kColumns.size();
constexpr std::string_view kLineEnd = "\r\n";
// "2026-12-31T17:05:09+01:00"
constexpr std::size_t kMomentLength = 25;
constexpr std::size_t kDigestLength = 64;
// U+FFFD, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Unscoped, so that a column can be used directly as an index into Fields.
enum Column {
    SolvedAt,
    Grid,
    Level,
    Moves,
    TimeMs,
    Hints,
    Retry,
    Picture,
    PictureDigest,
    Code,
    Par,
    Log,
};

bool isControl(char c)
{
    // Where char is signed, the bytes of a UTF-8 character beyond ASCII are negative and would
    // pass as below 0x20; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The writer's pieces.

std::string pictureField(const std::string &name)
{
    std::string text;
    bool quoted = false;
    for (const char c : name) {
        // Line breaks are among the controls replaced. They could not be kept even within quotes,
        // because ReadHistory cuts the text at each line feed before it looks at quotes.
        if (isControl(c)) {
            text += kReplacement;
            continue;
        }
        // Quotes go around the field only if a comma or a quote needs them, and a quote inside is
        // doubled: a"b is written as "a""b".
        quoted = quoted || c == ',' || c == '"';
        text += c;
        if (c == '"')
            text += '"';
    }
    return quoted ? '"' + text + '"' : text;
}

std::string optionalNumber(const std::optional<int> &value)
{
    // A missing value becomes an empty field, which readEntry takes as no par.
    return value ? decimalText(*value) : std::string();
}

// The reader's pieces: each value read from its field, none from a field that does not hold one.

// A day of the Gregorian calendar.
bool isDate(int year, int month, int day)
{
    static constexpr std::array<int, 12> days = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it serves as an index. February passes here with 29 days; the
    // lines below take the 29th back in a common year.
    if (month < 1 || month > 12 || day < 1 || day > days[static_cast<std::size_t>(month - 1)])
        return false;
    // 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day < 29 || leap;
}

// "2026-12-31T17:05:09+01:00": every digit where it belongs, and each part within its range.
bool isMoment(std::string_view text)
{
    static constexpr std::string_view form = "dddd-dd-ddTdd:dd:dd+dd:dd";
    // The equal length lets the loop index text by the positions of form.
    if (text.size() != kMomentLength)
        return false;
    for (std::size_t k = 0; k < form.size(); ++k) {
        const char c = text[k];
        const bool fits = form[k] == 'd' ? c >= '0' && c <= '9'
            : form[k] == '+'             ? c == '+' || c == '-'
                                         : c == form[k];
        if (!fits)
            return false;
    }
    // The dereference relies on the loop above, which has found a digit at every place these parts
    // cover.
    const auto part = [text](std::size_t at, std::size_t size) {
        return *readDecimal<int>(text.substr(at, size));
    };
    // Seconds end at 59, so a moment within a leap second is refused. The hours of the offset may
    // go up to 14 on either side of UTC.
    return isDate(part(0, 4), part(5, 2), part(8, 2)) && part(11, 2) < 24 && part(14, 2) < 60
        && part(17, 2) < 60 && part(20, 2) <= 14 && part(23, 2) < 60;
}

std::optional<long long> wholeNumber(std::string_view text, long long least, long long most)
{
    const std::optional<long long> value = readDecimal<long long>(text);
    if (!value || *value < least || *value > most)
        return std::nullopt;
    return value;
}

std::optional<RecordBoard> readBoard(std::string_view grid, std::string_view level)
{
    const std::size_t x = grid.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    // The bounds are applied to the long long, so the narrowing to int below cannot change a
    // value.
    const auto columns = wholeNumber(grid.substr(0, x), kSmallestSide, kLargestSide);
    const auto rows = wholeNumber(grid.substr(x + 1), kSmallestSide, kLargestSide);
    // The "none" that WriteHistoryLine puts for a shuffle of no level is not a number and fails
    // here, which is how such a solve comes to be refused by the writer.
    const auto levelNumber = wholeNumber(level, 1, GameSettings::kLevelCount);
    if (!columns || !rows || !levelNumber || !HoldsGrid(int(*columns), int(*rows)))
        return std::nullopt;
    return RecordBoard{int(*columns), int(*rows), ShuffleMovesOfLevel(int(*levelNumber) - 1)};
}

bool isPictureName(std::string_view name)
{
    return !name.empty() && name.size() <= kLongestPictureText
        && std::none_of(name.begin(), name.end(), isControl);
}

bool isDigest(std::string_view digest)
{
    // An empty digest is allowed, for a solve recorded without one; otherwise only lowercase hex
    // digits pass.
    return digest.empty()
        || (digest.size() == kDigestLength
            && digest.find_first_not_of("0123456789abcdef") == std::string_view::npos);
}

// A code of the line's own board, as the game would have made it.
bool isCodeOf(std::string_view text, const RecordBoard &board)
{
    if (text.empty())
        return true;
    const ShuffleCodeReading reading = ParseShuffleCode(text);
    const auto *code = std::get_if<ShuffleCode>(&reading);
    // Writing the code again and comparing refuses texts the parser accepts but the game does not
    // write, such as a lowercase seed or an O for a 0. The grid and the shuffle must also agree
    // with the line's other columns.
    return code && FormatShuffleCode(*code) == text && code->columns == board.columns
        && code->rows == board.rows && ShuffleMovesOf(*code) == board.shuffleMoves;
}

// The log's moves, each on the board's grid and no earlier than the one before, that take back
// and again only what there is to take, and that make no more shifts and take no more time than
// the score counts.
std::optional<std::vector<LoggedMove>> readLog(std::string_view text, const Solve &solve)
{
    auto read = ReadMoveLogText(text, SlotGrid(solve.board.columns, solve.board.rows));
    auto *log = std::get_if<std::vector<LoggedMove>>(&read);
    if (!log)
        return std::nullopt;
    // shifts counts everything done, done what can still be undone, undone what can be redone. A
    // move of two tiles, an undo and a redo take done through 2, 1, 2, undone through 0, 1, 0 and
    // shifts through 2, 3, 4.
    long long shifts = 0;
    long long done = 0;
    long long undone = 0;
    milliseconds last{0};
    for (const LoggedMove &logged : *log) {
        const PlayerMove &move = logged.move;
        // Equal times are allowed; only a step back in time is refused.
        if (logged.at < last)
            return std::nullopt;
        last = logged.at;
        if (move.kind == PlayerMove::Kind::Undo) {
            if (done == 0)
                return std::nullopt;
            --done;
            ++undone;
            ++shifts;
        } else if (move.kind == PlayerMove::Kind::Redo) {
            if (undone == 0)
                return std::nullopt;
            ++done;
            --undone;
            ++shifts;
        } else {
            // A move of several tiles counts as that many shifts, and undo takes them back one at
            // a time. A new move leaves nothing to redo.
            done += move.tiles;
            undone = 0;
            shifts += move.tiles;
        }
    }
    // The log may account for fewer moves than the score, but not for more.
    if (shifts > solve.moves || last > solve.time)
        return std::nullopt;
    return std::move(*log);
}

// One CSV record's fields, unquoted: at most one more than the history's columns. A field that
// was not quoted is a view of the line; a quoted one is its text unquoted, kept here.
struct Fields
{
    // The extra place lets split take in one field too many, by which readLine tells a line with
    // more columns from one of this format. Views of quoted fields point into unquoted of the same
    // object, so a copied Fields would still look into the original; it is passed by reference.
    std::array<std::string_view, kColumnCount + 1> values;
    std::array<std::string, kColumnCount + 1> unquoted;
    std::size_t count = 0;
    bool wellFormed = true; // every quote where RFC 4180 has it

    std::string_view operator[](std::size_t k) const { return values[k]; }
};

// Reads a quoted field from line[k] on, its opening quote already passed: k is left after the
// closing quote. False when it is never closed.
bool readQuoted(std::string_view line, std::size_t &k, std::string &field)
{
    field.clear();
    for (;;) {
        const std::size_t quote = line.find('"', k);
        if (quote == std::string_view::npos)
            return false;
        field.append(line.substr(k, quote - k));
        k = quote + 1;
        // Two quotes in a row stand for one within the field, while a single one closes it. The
        // end of the line is tested first, so line[k] is read only where there is a character.
        if (k == line.size() || line[k] != '"')
            return true;
        field += '"';
        ++k;
    }
}

// Fields is used again from line to line, and values past count may still hold views of an earlier
// line, so count and wellFormed must be tested before the values are read.
void split(std::string_view line, Fields &fields)
{
    fields.count = 0;
    fields.wellFormed = true;
    // A comma at the end of the line leaves k at line.size() for one more round, which adds an
    // empty field: "a," has two fields.
    for (std::size_t k = 0;; ++k) { // each round passes the comma before its field
        if (fields.count == fields.values.size()) {
            ++fields.count; // and more: too many to be a line of this format
            return;
        }
        const std::size_t field = fields.count++;
        if (k < line.size() && line[k] == '"') {
            ++k;
            // After the closing quote only a comma or the end of the line may follow.
            if (!readQuoted(line, k, fields.unquoted[field])
                || (k < line.size() && line[k] != ',')) {
                fields.wellFormed = false;
                return;
            }
            fields.values[field] = fields.unquoted[field];
        } else {
            // npos is the largest size_t, so without a further comma the minimum is the end of the
            // line.
            const std::size_t comma = std::min(line.find(',', k), line.size());
            fields.values[field] = line.substr(k, comma - k);
            // A quote may stand only in a field that begins with one.
            if (fields.values[field].find('"') != std::string_view::npos) {
                fields.wellFormed = false;
                return;
            }
            k = comma;
        }
        if (k == line.size())
            return;
    }
}

std::optional<HistoryEntry> readEntry(const Fields &fields)
{
    const std::optional<RecordBoard> board = readBoard(fields[Grid], fields[Level]);
    // Each number is held to its range as a long long before it is narrowed to int below.
    const auto moves = wholeNumber(fields[Moves], 1, kMostRecordMoves);
    const auto time = wholeNumber(fields[TimeMs], 0, kLongestRecordTime.count());
    const auto hints = wholeNumber(fields[Hints], 0, kMostGameEntries);
    const auto retry = wholeNumber(fields[Retry], 0, 1);
    if (!board || !moves || !time || !hints || !retry || !isPictureName(fields[Picture])
        || !isDigest(fields[PictureDigest]) || !isCodeOf(fields[Code], *board))
        return std::nullopt;
    std::optional<int> par;
    if (!fields[Par].empty()) {
        // The par may equal the moves made but not exceed them, so the moves must have been read
        // first.
        const auto value = wholeNumber(fields[Par], 1, *moves);
        if (!value)
            return std::nullopt;
        par = int(*value);
    }
    HistoryEntry entry{std::string(fields[SolvedAt]),
                       {*board, milliseconds(*time), int(*moves), int(*hints), *retry == 1},
                       std::string(fields[Picture]),
                       std::string(fields[PictureDigest]),
                       std::string(fields[Code]),
                       par,
                       {}};
    // Read last, because the log is checked against the board, the moves and the time already in
    // entry.solve.
    std::optional<std::vector<LoggedMove>> log = readLog(fields[Log], entry.solve);
    if (!log)
        return std::nullopt;
    entry.log = std::move(*log);
    return entry;
}

const std::string &headerLine()
{
    static const std::string header = [] {
        std::string text;
        for (const std::string_view column : kColumns)
            text += (text.empty() ? "" : ",") + std::string(column);
        return text;
    }();
    return header;
}

// A line is one of this format when it starts with a moment; whether it reads is another matter.
void readLine(std::string_view line, Fields &fields, HistoryReading &reading)
{
    // ReadHistory cuts at the line feed, which leaves the carriage return of a CRLF here; lines
    // ended by a line feed alone read as well.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Empty lines and the header count neither as foreign nor as broken, wherever in the text they
    // stand.
    if (line.empty() || line == headerLine())
        return;
    // The moment must fill the whole first field, so a comma or the end of the line has to follow
    // it. On a shorter line substr gives what there is, and isMoment refuses its length.
    const bool ours = isMoment(line.substr(0, kMomentLength))
        && (line.size() == kMomentLength || line[kMomentLength] == ',');
    if (!ours) {
        ++reading.foreign;
        return;
    }
    // Tested after the moment, so that an overlong line of another kind still counts as foreign,
    // and before split, which then works on bounded lines only.
    if (line.size() > kLongestHistoryLine) {
        ++reading.broken;
        return;
    }
    split(line, fields);
    // More columns in good form count as another format's line. A line with misplaced quotes goes
    // on and counts as broken, as does one with too few fields.
    if (fields.wellFormed && fields.count > kColumnCount) {
        ++reading.foreign;
        return;
    }
    std::optional<HistoryEntry> entry;
    if (fields.wellFormed && fields.count == kColumnCount)
        entry = readEntry(fields);
    if (entry)
        reading.entries.push_back(std::move(*entry));
    else
        ++reading.broken;
}

} // namespace

std::string HistoryHeader()
{
    return headerLine() + std::string(kLineEnd);
}

std::string WriteHistoryLine(const HistoryEntry &entry)
{
    const Solve &solve = entry.solve;
    const std::optional<int> level = LevelOfShuffleMoves(solve.board.shuffleMoves);
    std::string line = entry.solvedAt;
    // The fields follow the order of Column. Apart from the picture's name they are neither quoted
    // nor altered, so a comma in the digest or the code would add a field and fail the test below.
    for (const std::string &field : {
             decimalText(solve.board.columns) + "x" + decimalText(solve.board.rows),
             level ? decimalText(*level + 1) : std::string("none"),
             decimalText(solve.moves),
             decimalText(solve.time.count()),
             decimalText(solve.hints),
             std::string(solve.retried ? "1" : "0"),
             pictureField(entry.pictureName),
             entry.pictureDigest,
             entry.shuffleCode,
             optionalNumber(entry.par),
             MoveLogText(entry.log),
         })
        line += ',' + field;
    // What the reader would skip would be a solve lost without a word.
    if (ReadHistory(line).entries.size() != 1)
        throw std::invalid_argument("WriteHistoryLine: a solve the history would not read back");
    return line + std::string(kLineEnd);
}

HistoryEntry HistoryEntryOf(const BoardGame &solved, ScoreTime now)
{
    const GameScore &score = solved.score();
    // The number of shuffle moves is dereferenced below, so a game without one has to be turned
    // away here.
    if (!solved.finished() || !score.shuffleMoves())
        throw std::invalid_argument("HistoryEntryOf: a game that was not shuffled and solved");
    // The game supplies only the solve and the log. The moment, the picture's name and digest, the
    // code and the par are left for the caller, and WriteHistoryLine throws until at least the
    // moment and the name are filled in.
    HistoryEntry entry;
    entry.solve = {{solved.grid().columns(), solved.grid().rows(), *score.shuffleMoves()},
                   std::chrono::floor<milliseconds>(score.played(now)),
                   score.moves(),
                   score.hints(),
                   solved.retried()};
    entry.log = solved.log();
    return entry;
}

HistoryReading ReadHistory(std::string_view text)
{
    HistoryReading reading;
    Fields fields;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a line feed: end is then the text's size, and start moves past it
        // and ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        readLine(text.substr(start, end - start), fields, reading);
        start = end + 1;
    }
    return reading;
}

std::vector<Solve> SolvesOf(const std::vector<HistoryEntry> &entries)
{
    std::vector<Solve> solves;
    solves.reserve(entries.size());
    for (const HistoryEntry &entry : entries)
        solves.push_back(entry.solve);
    return solves;
}

} // namespace quilterama
