// Writing and reading shuffle codes: Crockford's base-32 digits for the numbers and a check
// character over every field.
#include "core/ShuffleCode.h"

#include "core/GameSettings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quilterama {

namespace {

// Crockford's base 32: no I, L, O or U, so that none is taken for another character.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Seven digits hold 35 bits, so a 32-bit number always begins with 0 to 3.
constexpr std::size_t kNumberLength = 7;
// Tied to kMaxShuffleCodeLength: "Q1-", "3x2-" and "4-" take 9 characters, a name up to 32, its
// hyphen 1 and the seed with its check 8, which makes 50. A longer limit here needs a longer one
// there.
constexpr std::size_t kMaxNameLength = 32;
constexpr int kMaxLevel = GameSettings::kLevelCount;

using Symbols = std::vector<int>;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Lowercase only: the parser folds its text before it asks, and a built-in picture's name has no
// capitals.
bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A base-32 digit's value in either case; as Crockford reads them, O is 0 and I and L are 1.
std::optional<int> digitValue(char c)
{
    // The parser hands over folded, lowercase text, while kDigits holds capitals.
    c = upper(c);
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    // Of the letters, only U gets as far as this and is not found; I, L and O are answered above.
    const auto at = kDigits.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(at);
}

std::string numberText(std::uint32_t number)
{
    std::string text(kNumberLength, '0');
    // Fills the text from its last digit to its first, five bits a time, and leaves leading zeros:
    // 33 becomes "0000011". Testing i before the decrement ends the loop without using an index
    // below 0.
    for (std::size_t i = kNumberLength; i-- > 0; number >>= 5)
        text[i] = kDigits[number & 31u];
    return text;
}

std::optional<std::uint32_t> readNumber(std::string_view text)
{
    if (text.size() != kNumberLength)
        return std::nullopt;
    // Seven digits can hold 35 bits, so the sum needs more than 32 to show an overflow: "4000000"
    // is 4 * 2^30 = 2^32, which is refused below rather than wrapped to 0.
    std::uint64_t number = 0;
    for (const char c : text) {
        const auto value = digitValue(c);
        if (!value)
            return std::nullopt;
        number = number << 5 | static_cast<std::uint64_t>(*value);
    }
    if (number > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

bool isPictureName(std::string_view name)
{
    // Emptiness is tested first because front() and back() need a character. The hyphen rules
    // match splitFields, which refuses empty parts: a name such as "a--b" could be written but not
    // read back.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '-' || name.back() == '-'
        || name.find("--") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isLetter(c) || c == '-'; });
}

void appendNumber(Symbols &symbols, std::uint32_t number)
{
    // The dereference holds because numberText writes only characters of kDigits.
    for (const char c : numberText(number))
        symbols.push_back(*digitValue(c));
}

// Every field as numbers below 32: the fields' own values, a name's letters as 0 to 25 and its
// hyphens as 26, the numbers as their base-32 digits.
Symbols checkedSymbols(const ShuffleCode &code)
{
    // The order and the number of these symbols decide the check character, so any change here
    // makes codes already given out fail their check.
    Symbols symbols{code.dealRule, code.columns, code.rows, code.level};
    if (const auto *builtIn = std::get_if<ShuffleCode::BuiltInPicture>(&code.picture)) {
        // 0 marks a built-in picture and 1 a player's. Without the mark the name "aaaaaaa" and the
        // hash 0 would both add seven zeros and share a check character.
        symbols.push_back(0);
        for (const char c : builtIn->name)
            symbols.push_back(c == '-' ? 26 : c - 'a');
    } else {
        symbols.push_back(1);
        appendNumber(symbols, std::get<ShuffleCode::PlayerPicture>(code.picture).shortHash);
    }
    appendNumber(symbols, code.seed);
    return symbols;
}

// Multiplication by x in GF(32), reduced by the primitive x^5 + x^2 + 1.
int timesX(int value)
{
    // For 16 the shift gives 32, whose sixth bit is set, and 32 ^ 37 = 5 brings it back below 32.
    value <<= 1;
    return value & 32 ? value ^ 0b100101 : value;
}

// The character that makes the weighted sum of all symbols zero in GF(32), by Horner's rule. Two
// neighbours weigh x^k and x^(k+1), never equal, so a changed character or two swapped
// neighbours always fail the check.
int checkValue(const ShuffleCode &code)
{
    int sum = 0;
    for (const int symbol : checkedSymbols(code))
        sum = timesX(sum) ^ symbol;
    // The check character itself weighs 1, so the last symbol must weigh x: one more
    // multiplication. Addition in this field is XOR, so the value that cancels the sum is the sum
    // itself.
    return timesX(sum);
}

bool holdsCode(const ShuffleCode &code)
{
    const auto *builtIn = std::get_if<ShuffleCode::BuiltInPicture>(&code.picture);
    // A player's picture has nothing to test, as any 32-bit hash can be written.
    return code.dealRule == kDealRule && HoldsGrid(code.columns, code.rows) && code.level >= 1
        && code.level <= kMaxLevel && (!builtIn || isPictureName(builtIn->name));
}

// The fields are views of the text given to splitFields, so that text must outlive them.
struct Fields
{
    std::string_view rule;
    std::string_view grid;
    std::string_view level;
    std::string_view picture;
    std::string_view block;
};

// The picture lies between the third hyphen and the last, as a name may hold hyphens of its own.
std::optional<Fields> splitFields(std::string_view text)
{
    std::vector<std::string_view> parts;
    // The last part has no hyphen after it: find gives npos, substr takes the rest, and the loop
    // ends before the wrapped begin is used.
    for (std::size_t begin = 0, end = 0; end != std::string_view::npos; begin = end + 1) {
        end = text.find('-', begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
        // An empty part means a hyphen at the start, at the end or next to another. Refusing it
        // here lets the field readers call front() without a test.
        if (parts.back().empty())
            return std::nullopt;
    }
    if (parts.size() < 5)
        return std::nullopt;
    const std::string_view lastWord = parts[parts.size() - 2];
    // All parts are views of text, so pointer differences give offsets in it. In
    // "q1-3x2-4-red-barn-0k2q9dxm" the picture begins at 9 with "red" and ends at 17 after "barn",
    // which gives "red-barn".
    const auto pictureBegin = static_cast<std::size_t>(parts[3].data() - text.data());
    const auto pictureEnd
        = static_cast<std::size_t>(lastWord.data() - text.data()) + lastWord.size();
    return Fields{parts[0], parts[1], parts[2],
                  text.substr(pictureBegin, pictureEnd - pictureBegin), parts.back()};
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

std::optional<ShuffleCodeFault> readRule(std::string_view field, ShuffleCode &code)
{
    // The field has at least one character, since splitFields refuses empty parts, so substr(1)
    // cannot throw; a lone "q" leaves an empty number and is refused as bad form.
    const std::string_view number = field.substr(1);
    if (field.front() != 'q' || number.empty()
        || !std::all_of(number.begin(), number.end(), isDigit))
        return ShuffleCodeFault::BadForm;
    // Compared as text, so "01" is not taken for rule 1 and a long run of digits needs no
    // conversion that could overflow.
    if (number != std::to_string(kDealRule))
        return ShuffleCodeFault::UnknownRule;
    code.dealRule = kDealRule;
    return std::nullopt;
}

std::optional<ShuffleCodeFault> readGrid(std::string_view field, ShuffleCode &code)
{
    // One digit for each side is enough for the grids a code holds, and the x is lowercase because
    // the text was folded.
    if (field.size() != 3 || !isDigit(field[0]) || field[1] != 'x' || !isDigit(field[2]))
        return ShuffleCodeFault::BadGrid;
    code.columns = field[0] - '0';
    code.rows = field[2] - '0';
    if (!HoldsGrid(code.columns, code.rows))
        return ShuffleCodeFault::BadGrid;
    return std::nullopt;
}

std::optional<ShuffleCodeFault> readLevel(std::string_view field, ShuffleCode &code)
{
    // The upper bound is built from a single character, so this test works only while there are at
    // most nine levels.
    if (field.size() != 1 || field[0] < '1' || field[0] > '0' + kMaxLevel)
        return ShuffleCodeFault::BadLevel;
    code.level = field[0] - '0';
    return std::nullopt;
}

// A field that begins with a digit is a short hash, since a name begins with a letter.
std::optional<ShuffleCodeFault> readPicture(std::string_view field, ShuffleCode &code)
{
    if (isDigit(field.front())) {
        const auto hash = readNumber(field);
        if (!hash)
            return ShuffleCodeFault::BadPicture;
        code.picture = ShuffleCode::PlayerPicture{*hash};
        return std::nullopt;
    }
    if (!isPictureName(field))
        return ShuffleCodeFault::BadPicture;
    code.picture = ShuffleCode::BuiltInPicture{std::string(field)};
    return std::nullopt;
}

std::optional<ShuffleCodeFault> readSeedAndCheck(std::string_view field, ShuffleCode &code)
{
    // substr stops at the end of a short field, and readNumber then refuses the wrong length. With
    // the size test for the check character, only a field of exactly eight characters passes.
    const auto seed = readNumber(field.substr(0, kNumberLength));
    const auto check = field.size() == kNumberLength + 1 ? digitValue(field.back()) : std::nullopt;
    if (!seed || !check)
        return ShuffleCodeFault::BadSeed;
    // The seed has to be stored before checkValue runs, as the check covers it along with the
    // fields the earlier readers stored.
    code.seed = *seed;
    if (*check != checkValue(code))
        return ShuffleCodeFault::WrongCheck;
    return std::nullopt;
}

ShuffleCodeReading readFields(const Fields &fields)
{
    ShuffleCode code;
    using Reader = std::optional<ShuffleCodeFault> (*)(std::string_view, ShuffleCode &);
    // The order decides which fault is reported when several fields are wrong. The seed and check
    // must stay last, because the check is computed over everything read before it.
    const std::pair<Reader, std::string_view> steps[] = {
        {readRule, fields.rule},       {readGrid, fields.grid},          {readLevel, fields.level},
        {readPicture, fields.picture}, {readSeedAndCheck, fields.block},
    };
    for (const auto &[read, field] : steps) {
        if (const auto fault = read(field, code))
            return *fault;
    }
    return code;
}

} // namespace

std::string FormatShuffleCode(const ShuffleCode &code)
{
    // Tested before anything is written: checkedSymbols turns a name's characters into numbers
    // below 32 only if they are a to z or hyphens.
    if (!holdsCode(code))
        throw std::invalid_argument("FormatShuffleCode: a field outside what a code holds");
    const auto *builtIn = std::get_if<ShuffleCode::BuiltInPicture>(&code.picture);
    const std::string picture = builtIn
        ? builtIn->name
        : numberText(std::get<ShuffleCode::PlayerPicture>(code.picture).shortHash);
    return "Q" + std::to_string(code.dealRule) + '-' + std::to_string(code.columns) + 'x'
        + std::to_string(code.rows) + '-' + std::to_string(code.level) + '-' + picture + '-'
        + numberText(code.seed) + kDigits[static_cast<std::size_t>(checkValue(code))];
}

ShuffleCodeReading ParseShuffleCode(std::string_view text)
{
    const std::string_view code = trimmed(text);
    if (code.empty())
        return ShuffleCodeFault::Empty;
    // The length is measured after trimming, so white space around a code does not count, and
    // before the copy below, which therefore stays short.
    if (code.size() > kMaxShuffleCodeLength)
        return ShuffleCodeFault::TooLong;
    // The fields found below are views of this copy, so it has to live until readFields returns;
    // the code read from it holds its own strings.
    std::string folded(code);
    for (char &c : folded) {
        c = lower(c);
        if (!isDigit(c) && !isLetter(c) && c != '-')
            return ShuffleCodeFault::BadCharacter;
    }
    const auto fields = splitFields(folded);
    if (!fields)
        return ShuffleCodeFault::BadForm;
    return readFields(*fields);
}

ShuffleCodeReading ParseShuffleCode(std::string_view text,
                                    std::span<const std::string> builtInFiles)
{
    ShuffleCodeReading reading = ParseShuffleCode(text);
    const auto *code = std::get_if<ShuffleCode>(&reading);
    // Both pointers look into reading, or are null for a fault or a player's picture. Only a
    // built-in name is looked up; a player's hash passes without a test here.
    const auto *builtIn = code ? std::get_if<ShuffleCode::BuiltInPicture>(&code->picture) : nullptr;
    if (builtIn && !FindBuiltInPicture(builtIn->name, builtInFiles))
        return ShuffleCodeFault::UnknownPicture;
    return reading;
}

std::optional<std::string> BuiltInPictureName(std::string_view fileName)
{
    // Cuts at the last dot; without a dot rfind gives npos and the whole name stays. "faro.bmp"
    // gives "faro", but "a.b.bmp" leaves "a.b", whose dot makes it no picture name.
    const std::string_view name = fileName.substr(0, fileName.rfind('.'));
    if (!isPictureName(name))
        return std::nullopt;
    return std::string(name);
}

std::optional<std::string> FindBuiltInPicture(std::string_view name,
                                              std::span<const std::string> files)
{
    const auto found = std::find_if(files.begin(), files.end(), [&](const std::string &file) {
        // A file without a built-in name gives an empty optional, which equals no name, so it is
        // passed over.
        return BuiltInPictureName(file) == name;
    });
    if (found == files.end())
        return std::nullopt;
    return *found;
}

std::uint32_t ShortPictureHash(std::span<const std::byte> digest)
{
    if (digest.size() < 4)
        throw std::invalid_argument("ShortPictureHash: a digest of fewer than four bytes");
    std::uint32_t hash = 0;
    // Each byte pushes the earlier ones up by eight bits: 01 02 03 04 gives 0x01020304.
    for (const std::byte b : digest.first(4))
        hash = hash << 8 | std::to_integer<std::uint32_t>(b);
    return hash;
}

int ShuffleMovesOf(const ShuffleCode &code)
{
    // A code counts levels from 1, the settings from 0; CodeOfDeal adds the 1 that is taken off
    // here.
    return ShuffleMovesOfLevel(code.level - 1);
}

std::optional<ShuffleCode> CodeOfDeal(const BoardGame::Deal &deal, ShuffleCode::Picture picture)
{
    const int columns = deal.position.columns();
    const int rows = deal.position.rows();
    const std::optional<int> level = LevelOfShuffleMoves(deal.shuffleMoves);
    // The level and the seed are dereferenced below, so both must be present by then.
    if (!deal.seed || !level || !HoldsGrid(columns, rows) || !deal.fromSolved())
        return std::nullopt;
    return ShuffleCode{deal.rule, columns, rows, *level + 1, *deal.seed, std::move(picture)};
}

} // namespace quilterama
