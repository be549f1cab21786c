// Tests of writing shuffle codes, reading them back, and refusing every kind of bad text.
#include "core/ShuffleCode.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using namespace quilterama;

namespace {

using Fault = ShuffleCodeFault;

// The values go in unchecked, so tests can also build codes that FormatShuffleCode must refuse.
// The deal rule keeps its default, which is written as Q1.
ShuffleCode Code(int columns, int rows, int level, std::uint32_t seed, const char *name)
{
    ShuffleCode code;
    code.columns = columns;
    code.rows = rows;
    code.level = level;
    code.seed = seed;
    code.picture = ShuffleCode::BuiltInPicture{name};
    return code;
}

// Starts from a built-in code with an empty name and then replaces the picture, so the code holds
// the hash instead of a name.
ShuffleCode PlayersCode(int columns, int rows, int level, std::uint32_t seed, std::uint32_t hash)
{
    ShuffleCode code = Code(columns, rows, level, seed, "");
    code.picture = ShuffleCode::PlayerPicture{hash};
    return code;
}

// Turns a reading into a word, so a failed comparison prints the reason rather than a number.
std::string FaultOf(const ShuffleCodeReading &reading)
{
    if (std::holds_alternative<ShuffleCode>(reading))
        return "read";
    // The fault's value is the index into this list, so the names must stay in the order of the
    // enumerators of ShuffleCodeFault.
    constexpr std::array names = {
        "Empty",    "TooLong",    "BadCharacter", "BadForm",    "UnknownRule",    "BadGrid",
        "BadLevel", "BadPicture", "BadSeed",      "WrongCheck", "UnknownPicture",
    };
    return names[static_cast<std::size_t>(std::get<Fault>(reading))];
}

// The last part is seven base-32 digits of the seed and one check character. Seed 1234567 is 1 *
// 32^4 + 5 * 32^3 + 21 * 32^2 + 20 * 32 + 7, and with N for 21 and M for 20 that is written
// 0015NM7; W is the check.
const char *const kFaro = "Q1-3x2-4-faro-0015NM7W";
// These are file names with their extensions, while a code carries the bare name.
const std::vector<std::string> kBuiltIns = {"faro.bmp", "op-art.gif", "paisaje-del-lago.jpg"};

TEST(ShuffleCode, WritesEveryFieldInItsPlaceAndReadsItBack)
{
    // A player's picture puts seven digits of its hash where the name would be. Seven digits hold
    // 35 bits and the numbers have 32, so the largest value is 3ZZZZZZ and the first digit never
    // exceeds 3.
    const struct
    {
        ShuffleCode code;
        const char *text;
    } cases[] = {
        {Code(3, 2, 4, 1234567, "faro"), kFaro},
        {Code(3, 2, 4, 0, "faro"), "Q1-3x2-4-faro-0000000E"},
        {Code(4, 3, 2, 1, "paisaje-del-lago"), "Q1-4x3-2-paisaje-del-lago-00000016"},
        {Code(5, 5, 3, 2024, "abcdefghijklmnopqrstuvwxyz-abcde"),
         "Q1-5x5-3-abcdefghijklmnopqrstuvwxyz-abcde-00001Z8T"},
        {PlayersCode(7, 7, 5, UINT32_MAX, 0), "Q1-7x7-5-0000000-3ZZZZZZY"},
        {PlayersCode(7, 2, 1, UINT32_MAX, UINT32_MAX), "Q1-7x2-1-3ZZZZZZ-3ZZZZZZ8"},
        {PlayersCode(4, 4, 2, 123456789, 0x12345678), "Q1-4x4-2-0938NKR-03NQK8NN"},
    };
    for (const auto &[code, text] : cases) {
        EXPECT_EQ(FormatShuffleCode(code), text);
        const ShuffleCodeReading reading = ParseShuffleCode(text);
        ASSERT_EQ(FaultOf(reading), "read") << text;
        EXPECT_EQ(std::get<ShuffleCode>(reading), code) << text;
    }
    // This code has the longest name allowed, 32 characters, and comes to 50 characters in all.
    // The limit must not shut out a code that the writer can produce.
    EXPECT_LE(std::string("Q1-5x5-3-abcdefghijklmnopqrstuvwxyz-abcde-00001Z8T").size(),
              kMaxShuffleCodeLength);
}

TEST(ShuffleCode, ReadsAnyCaseWhiteSpaceAroundAndCrockfordsLookAlikes)
{
    const ShuffleCode faro = std::get<ShuffleCode>(ParseShuffleCode(kFaro));
    // The third text has the letter O twice in place of zero. The others vary the case, or add
    // spaces, a tab or a line end around the code.
    for (const char *text : {"q1-3X2-4-FARO-0015nm7w", "  Q1-3x2-4-faro-0015NM7W\r\n",
                             "\tQ1-3x2-4-faro-OO15NM7W", "Q1-3x2-4-faro-0015NM7W "}) {
        const ShuffleCodeReading reading = ParseShuffleCode(text);
        ASSERT_EQ(FaultOf(reading), "read") << text;
        EXPECT_EQ(std::get<ShuffleCode>(reading), faro) << text;
    }
    // 0x108421 has one bit set in each of its five lowest groups of five bits, so the digits are
    // 0011111 and each look-alike letter can be tried in one code.
    const ShuffleCode ones = Code(3, 2, 4, 0x108421, "faro"); // every digit 0 or 1
    const std::string written = FormatShuffleCode(ones);
    ASSERT_EQ(written.substr(14, 7), "0011111");
    std::string lookAlike = written;
    lookAlike.replace(14, 7, "oOIiLl1");
    EXPECT_EQ(ParseShuffleCode(lookAlike), ShuffleCodeReading(ones)) << lookAlike;
}

TEST(ShuffleCode, RefusesEachFaultWithItsOwnReason)
{
    // Many of these texts keep the check character of kFaro although a field was changed. That
    // they report the field's own fault shows that the fields are judged before the check, and
    // WrongCheck is left for texts whose fields could each be right.
    const struct
    {
        // A std::string and not a character pointer, because one case ends in a null character
        // that counts as its 23rd and would otherwise be cut off.
        std::string text;
        const char *fault;
    } cases[] = {
        {"", "Empty"},
        {" \t\r\n", "Empty"},
        {std::string(51, 'a'), "TooLong"},
        {"Q1-5x5-3-abcdefghijklmnopqrstuvwxyz-abcdef-00001Z8T", "TooLong"},
        {"Q1-3x2-4-faro 0015NM7W", "BadCharacter"},
        {"Q1-3x2-4-faro_0015NM7W", "BadCharacter"},
        {"Q1-3x2-4-faró-0015NM7W", "BadCharacter"},
        {std::string("Q1-3x2-4-faro-0015NM7W\0", 23), "BadCharacter"},
        {"Q1-3x2-4-0015NM7W", "BadForm"},
        {"Q1-3x2-4--faro-0015NM7W", "BadForm"},
        {"Q1-3x2-4-faro-0015NM7W-", "BadForm"},
        {"-Q1-3x2-4-faro-0015NM7W", "BadForm"},
        {"faro", "BadForm"},
        {"R1-3x2-4-faro-0015NM7W", "BadForm"},
        {"Q-3x2-4-faro-0015NM7W", "BadForm"},
        {"Qx-3x2-4-faro-0015NM7W", "BadForm"},
        {"Q2-3x2-4-faro-0015NM7W", "UnknownRule"},
        {"Q01-3x2-4-faro-0015NM7W", "UnknownRule"},
        {"Q99999999999999999999-3x2-4-faro-0015NM7W", "UnknownRule"},
        {"Q1-2x3-4-faro-0015NM7W", "BadGrid"},
        {"Q1-8x2-4-faro-0015NM7W", "BadGrid"},
        {"Q1-3x1-4-faro-0015NM7W", "BadGrid"},
        {"Q1-3*2-4-faro-0015NM7W", "BadCharacter"},
        {"Q1-3by2-4-faro-0015NM7W", "BadGrid"},
        {"Q1-3x2x-4-faro-0015NM7W", "BadGrid"},
        {"Q1-3x2-0-faro-0015NM7W", "BadLevel"},
        {"Q1-3x2-6-faro-0015NM7W", "BadLevel"},
        {"Q1-3x2-44-faro-0015NM7W", "BadLevel"},
        {"Q1-3x2-x-faro-0015NM7W", "BadLevel"},
        {"Q1-3x2-4-4ZZZZZZ-0015NM7W", "BadPicture"},
        {"Q1-3x2-4-0015NM-0015NM7W", "BadPicture"},
        {"Q1-3x2-4-0015NM7U-0015NM7W", "BadPicture"},
        {"Q1-3x2-4-faro2-0015NM7W", "BadPicture"},
        {"Q1-3x2-4-faro-0015NM7", "BadSeed"},
        {"Q1-3x2-4-faro-0015NM7WW", "BadSeed"},
        {"Q1-3x2-4-faro-4015NM7W", "BadSeed"},
        {"Q1-3x2-4-faro-0015NM7U", "BadSeed"},
        {"Q1-3x2-4-faro-U015NM7W", "BadSeed"},
        {"Q1-3x2-4-faro-0015NM7X", "WrongCheck"},
        {"Q1-3x2-4-fara-0015NM7W", "WrongCheck"},
        {"Q1-3x2-5-faro-0015NM7W", "WrongCheck"},
    };
    for (const auto &[text, fault] : cases)
        EXPECT_EQ(FaultOf(ParseShuffleCode(text)), fault) << text;
}

// Every character replaced by every other one a code may hold, and every two neighbours swapped:
// the text reads as the same code (a letter case or a look-alike digit) or not at all.
TEST(ShuffleCode, EveryMistypedOrSwappedCharacterIsRefused)
{
    // Lower case is enough, since the reader ignores case. The hyphen is included because it can
    // split or join the fields.
    const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyz-";
    for (const char *text : {kFaro, "Q1-4x3-2-paisaje-del-lago-00000016",
                             "Q1-4x4-2-0938NKR-03NQK8NN", "Q1-7x7-5-0000000-3ZZZZZZY"}) {
        const ShuffleCodeReading original = ParseShuffleCode(text);
        const std::string code = text;
        // A code of 22 characters gives 22 * 37 replacements and 21 swaps, 835 texts. Some equal
        // the original, where a character is replaced by itself or two equal neighbours are
        // swapped.
        std::vector<std::string> typos;
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (const char c : alphabet) {
                typos.push_back(code);
                typos.back()[at] = c;
            }
            if (at + 1 < code.size()) {
                typos.push_back(code);
                std::swap(typos.back()[at], typos.back()[at + 1]);
            }
        }
        for (const std::string &typo : typos) {
            const ShuffleCodeReading reading = ParseShuffleCode(typo);
            // Reading as the original is allowed because "o" for "0" is no mistake to the reader.
            // What must not happen is that a typo reads as a different code.
            EXPECT_TRUE(!std::holds_alternative<ShuffleCode>(reading) || reading == original)
                << text << " mistyped as " << typo;
        }
    }
}

TEST(ShuffleCode, WithTheBuiltInsGivenRefusesAPictureNotAmongThem)
{
    EXPECT_EQ(FaultOf(ParseShuffleCode(kFaro, kBuiltIns)), "read");
    EXPECT_EQ(FaultOf(ParseShuffleCode("Q1-4x3-2-paisaje-del-lago-00000016", kBuiltIns)), "read");
    const std::string globos = FormatShuffleCode(Code(3, 2, 4, 7, "globos"));
    // Without a list, any well-formed name is accepted; the same code is refused below once the
    // list is given.
    EXPECT_EQ(FaultOf(ParseShuffleCode(globos)), "read");
    EXPECT_EQ(FaultOf(ParseShuffleCode(globos, kBuiltIns)), "UnknownPicture");
    // The player's pictures are not the caller's to know here, and a wrong check comes first.
    EXPECT_EQ(FaultOf(ParseShuffleCode("Q1-4x4-2-0938NKR-03NQK8NN", kBuiltIns)), "read");
    std::string mistyped = globos;
    // Picks a check character that is sure to differ from the right one: A, or B if it was A
    // already. The picture is unknown as well, so this also fixes which fault is reported.
    mistyped.back() = mistyped.back() == 'A' ? 'B' : 'A';
    EXPECT_EQ(FaultOf(ParseShuffleCode(mistyped, kBuiltIns)), "WrongCheck");
}

TEST(ShuffleCode, WritesOnlyFieldsACodeHolds)
{
    ShuffleCode unknownRule = Code(3, 2, 4, 0, "faro");
    unknownRule.dealRule = 2;
    // Each code has one field outside what a code can hold. "Faro" is refused although the reader
    // accepts capitals, so a code is written in one form only, and the longest name here is 33
    // characters, one too many.
    for (const ShuffleCode &code :
         {Code(2, 3, 4, 0, "faro"), Code(8, 2, 4, 0, "faro"), Code(3, 1, 4, 0, "faro"),
          Code(3, 2, 0, 0, "faro"), Code(3, 2, 6, 0, "faro"), Code(3, 2, 4, 0, ""),
          Code(3, 2, 4, 0, "Faro"), Code(3, 2, 4, 0, "faro.bmp"), Code(3, 2, 4, 0, "-faro"),
          Code(3, 2, 4, 0, "abcdefghijklmnopqrstuvwxyz-abcdef"), unknownRule})
        EXPECT_THROW(FormatShuffleCode(code), std::invalid_argument);
}

TEST(ShuffleCode, NamesBuiltInPicturesByTheirFileNamesWithoutTheExtension)
{
    // One extension is removed and the rest must be lower-case letters and hyphens. "faro.tar.gz"
    // leaves a dot behind, "faro2" a digit, and ".bmp" nothing at all, so these have no name that
    // a code could carry.
    const struct
    {
        const char *file;
        std::optional<std::string> name;
    } cases[] = {
        {"faro.bmp", "faro"},       {"pueblo-en-la-colina.bmp", "pueblo-en-la-colina"},
        {"faro", "faro"},           {"faro.tar.gz", std::nullopt},
        {"Faro.bmp", std::nullopt}, {"faro2.bmp", std::nullopt},
        {".bmp", std::nullopt},     {"", std::nullopt},
    };
    for (const auto &[file, name] : cases)
        EXPECT_EQ(BuiltInPictureName(file), name) << file;

    // The search takes the bare name and gives back the file name as listed. Names are compared
    // whole, so "op" does not find "op-art.gif".
    EXPECT_EQ(FindBuiltInPicture("op-art", kBuiltIns), "op-art.gif");
    EXPECT_EQ(FindBuiltInPicture("op", kBuiltIns), std::nullopt);
}

TEST(ShuffleCode, ShortHashIsTheDigestsFirstFourBytes)
{
    // The first byte becomes the highest. 0xf8 has its top bit set, so a sign carried into the
    // higher bytes would show, and the fifth byte must have no effect.
    const std::array<std::byte, 5> digest
        = {std::byte{0x12}, std::byte{0x34}, std::byte{0x56}, std::byte{0xf8}, std::byte{0xff}};
    EXPECT_EQ(ShortPictureHash(digest), 0x123456f8u);
    // Three bytes cannot fill the hash, so a short digest is refused rather than padded.
    EXPECT_THROW(ShortPictureHash(std::span(digest).first(3)), std::invalid_argument);
}

TEST(ShuffleCode, LevelsAreTheChoosersFromFourToTwentyTurns)
{
    // Checks both ends of the levels a code can hold, 1 and 5.
    EXPECT_EQ(ShuffleMovesOf(Code(3, 2, 1, 0, "faro")), 4);
    EXPECT_EQ(ShuffleMovesOf(Code(3, 2, 5, 0, "faro")), 20);
}

} // namespace
