// Shuffle codes: a short text that names a deal (grid, level, seed and deal rule) and the picture
// it was made on, written for players to read aloud and paste, and read back from hostile text.
#pragma once

#include "core/BoardGame.h"
#include "core/Shuffle.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quilterama {

struct ShuffleCode
{
    // One of the game's own pictures, by its file name without the extension: "faro" for
    // faro.bmp. Such a name is lowercase words of the letters a to z joined by single hyphens.
    struct BuiltInPicture
    {
        std::string name;
        friend bool operator==(const BuiltInPicture &, const BuiltInPicture &) = default;
    };

    // One of the player's own pictures, by the first 32 bits of a digest of its content.
    struct PlayerPicture
    {
        std::uint32_t shortHash = 0;
        friend bool operator==(const PlayerPicture &, const PlayerPicture &) = default;
    };

    using Picture = std::variant<BuiltInPicture, PlayerPicture>;

    int dealRule = kDealRule;
    int columns = 3;
    int rows = 2;
    int level = 1; // 1 (the fewest shuffle turns) to 5, as the chooser numbers its levels
    std::uint32_t seed = 0;
    Picture picture;

    friend bool operator==(const ShuffleCode &, const ShuffleCode &) = default;
};

// Why a text is not a shuffle code, in the order the parser finds them.
enum class ShuffleCodeFault {
    Empty, // nothing but white space
    TooLong, // longer than any code
    BadCharacter, // a character other than a letter, a digit or a hyphen
    BadForm, // not "Q<rule>-<grid>-<level>-<picture>-<seed and check>"
    UnknownRule, // a deal rule this version of the game does not know
    BadGrid, // not "<columns>x<rows>" with 2 <= rows <= columns <= 7
    BadLevel, // not a level from 1 to 5
    BadPicture, // neither a built-in picture's name nor a picture's short hash
    BadSeed, // not seven base-32 digits of a 32-bit seed and a check character
    WrongCheck, // the check character does not match: a character mistyped or swapped
    UnknownPicture, // a built-in picture that is not among those the caller has
};

using ShuffleCodeReading = std::variant<ShuffleCode, ShuffleCodeFault>;

// The longest code, white space around it not counted: a picture name of 32 characters.
inline constexpr std::size_t kMaxShuffleCodeLength = 50;

// "Q1-3x2-4-faro-0K2Q9DXM": the deal rule, the grid, the level, the picture (a built-in name, or
// the short hash as seven base-32 digits) and the seed as seven base-32 digits with one check
// character. A code whose fields no code can hold throws std::invalid_argument.
std::string FormatShuffleCode(const ShuffleCode &code);

// Reads a code in any letter case, with white space around it. Nothing of a code that fails is
// given back; with builtInFiles (the built-in pictures' file names) a built-in picture must be
// one of them.
ShuffleCodeReading ParseShuffleCode(std::string_view text);
ShuffleCodeReading ParseShuffleCode(std::string_view text,
                                    std::span<const std::string> builtInFiles);

// The name by which a code knows a built-in picture's file ("faro" for "faro.bmp"); none for a
// file name that does not make one.
std::optional<std::string> BuiltInPictureName(std::string_view fileName);

// The first of files whose built-in name is name.
std::optional<std::string> FindBuiltInPicture(std::string_view name,
                                              std::span<const std::string> files);

// The first four bytes of a digest of a picture's content, big-endian; a digest shorter than
// that throws std::invalid_argument.
std::uint32_t ShortPictureHash(std::span<const std::byte> digest);

// The code's level as shuffle turns, by the settings' rule: a game takes the code's arrangement
// from BoardGame::dealFrom(code.seed, ShuffleMovesOf(code)) on a board of the code's grid.
int ShuffleMovesOf(const ShuffleCode &code);

// The code of a game's deal on its picture; none for a deal without a seed, one that did not start
// from the solved board, or one whose grid or shuffle is not a choice of the settings.
std::optional<ShuffleCode> CodeOfDeal(const BoardGame::Deal &deal, ShuffleCode::Picture picture);

} // namespace quilterama
