// The interface texts that come from the language file, "\configuracion\idioma.txt".
#pragma once

#include <QString>

#include <array>

namespace quilterama {

class AssetPaths;

// The role of each line of the file, in the file's order. A new role goes at the end, with its
// English default in the table of LanguageFile.cpp; placeholders are %1, %2 as QString::arg
// fills them.
enum class LanguageLine {
    WinMessage, // line 1
    ColumnsLabel, // 2: the chooser's column selector
    RowsLabel, // 3: the row selector
    Level1, // 4 to 8: the difficulty buttons, easiest first
    Level2,
    Level3,
    Level4,
    Level5,
    MovesAndTime, // 9: "%1 moves in %2"
    HintsUsed, // 10: "with %1 hints"
    NewRecord, // 11
    EmptyBrowser, // 12: "%1" is the player's pictures folder
    RefusedFile, // 13: "%1" is the file that is not a picture
};

inline constexpr int kLanguageLineCount = int(LanguageLine::RefusedFile) + 1;

class LanguageTexts
{
public:
    const QString &operator[](LanguageLine line) const { return m_texts[std::size_t(line)]; }

private:
    friend LanguageTexts ReadLanguageFile(const AssetPaths &assets);
    std::array<QString, kLanguageLineCount> m_texts;
};

// Reads the file from its start, never failing and never reporting. Each line is used whole,
// spaces and all; the encoding and line ends are as TextFiles reads them. The first eight lines
// follow the held-text rule: a line the file lacks repeats the last line read, or is empty when
// none was (a missing, unreadable or empty file). A later line the file lacks is its English
// default, so a file of the first eight lines reads as it always did.
LanguageTexts ReadLanguageFile(const AssetPaths &assets);

} // namespace quilterama
