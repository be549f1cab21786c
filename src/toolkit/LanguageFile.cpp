// The language file's reader: one table of line roles and what a line the file lacks becomes.
#include "toolkit/LanguageFile.h"

#include "toolkit/AssetPaths.h"
#include "toolkit/TextFile.h"

#include <optional>

namespace quilterama {
namespace {

struct LineRole
{
    LanguageLine line;
    // Null: the line follows the held-text rule.
    const char16_t *englishDefault;
};

constexpr LineRole kLineRoles[] = {
    {LanguageLine::WinMessage, nullptr},
    {LanguageLine::ColumnsLabel, nullptr},
    {LanguageLine::RowsLabel, nullptr},
    {LanguageLine::Level1, nullptr},
    {LanguageLine::Level2, nullptr},
    {LanguageLine::Level3, nullptr},
    {LanguageLine::Level4, nullptr},
    {LanguageLine::Level5, nullptr},
    {LanguageLine::MovesAndTime, u"%1 moves in %2"},
    {LanguageLine::HintsUsed, u"with %1 hints"},
    {LanguageLine::NewRecord, u"New record!"},
    {LanguageLine::EmptyBrowser, u"No pictures. Put your pictures in %1"},
    {LanguageLine::RefusedFile, u"Not a picture: %1"},
};

constexpr bool InFileOrder()
{
    for (int i = 0; i < kLanguageLineCount; ++i) {
        if (int(kLineRoles[i].line) != i)
            return false;
    }
    return std::size(kLineRoles) == std::size_t(kLanguageLineCount);
}
static_assert(InFileOrder(), "one role per line, in the file's order");

} // namespace

LanguageTexts ReadLanguageFile(const AssetPaths &assets)
{
    // Every step runs whatever failed before it; a read that finds no line keeps the held text.
    TextFiles files;
    const int fileNumber = files.FreeFile();
    files.OpenForInput(assets.path(u"\\configuracion\\idioma.txt"), fileNumber);
    LanguageTexts texts;
    QString heldText;
    for (const LineRole &role : kLineRoles) {
        QString &text = texts.m_texts[std::size_t(role.line)];
        if (const std::optional<QString> line = files.LineInput(fileNumber))
            text = heldText = *line;
        else
            text = role.englishDefault ? QString::fromUtf16(role.englishDefault) : heldText;
    }
    files.Close(fileNumber);
    return texts;
}

} // namespace quilterama
