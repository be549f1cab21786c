// The language file's reader: one table of line roles and what a line the file lacks becomes.
#include "media/LanguageFile.h"

#include "media/TextFile.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace quilterama {
namespace {

struct LineRole
{
    LanguageLine line;
    // Null: the line follows the held-text rule.
    const char16_t *englishDefault;
    // What a file that lacks this line but has that earlier one gives, before the English.
    std::optional<LanguageLine> fallback = std::nullopt;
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
    {LanguageLine::ShiftColumnUp, u"Shift column %1 up"},
    {LanguageLine::ShiftColumnDown, u"Shift column %1 down"},
    {LanguageLine::ShiftRowLeft, u"Shift row %1 left"},
    {LanguageLine::ShiftRowRight, u"Shift row %1 right"},
    {LanguageLine::ShuffleButton, u"Shuffle"},
    {LanguageLine::BordersButton, u"Show borders"},
    {LanguageLine::ChangePictureButton, u"Change picture"},
    {LanguageLine::ExitButton, u"Exit"},
    {LanguageLine::TileName, u"Tile %1"},
    {LanguageLine::TileDescription, u"Shows the whole picture"},
    {LanguageLine::PreviewName, u"Whole picture"},
    {LanguageLine::PreviewDescription, u"Hides the whole picture"},
    {LanguageLine::ColumnsSelector, u"Columns: %1"},
    {LanguageLine::ColumnsDescription, u"Changes the number of columns"},
    {LanguageLine::RowsSelector, u"Rows: %1"},
    {LanguageLine::RowsDescription, u"Changes the number of rows"},
    {LanguageLine::LevelName, u"Difficulty %1"},
    {LanguageLine::LevelDescription, u"Shuffles the board with %1 moves"},
    {LanguageLine::PreviousPage, u"Previous page"},
    {LanguageLine::NextPage, u"Next page"},
    {LanguageLine::ThumbnailDescription, u"Starts a game with this picture"},
    {LanguageLine::NewGameButton, u"New game"},
    {LanguageLine::SplashPicture, u"Start"},
    {LanguageLine::SplashDescription, u"Opens the picture chooser"},
    {LanguageLine::KeyHelpTitle, u"Keys"},
    {LanguageLine::KeyHelpCursor, u"Arrow keys: move the cursor"},
    {LanguageLine::KeyHelpShift, u"Shift+arrow keys: shift the cursor's row or column"},
    {LanguageLine::KeyHelpPreview, u"Space or Enter: show or hide the whole picture"},
    {LanguageLine::KeyHelpHidePreview, u"Escape: hide the whole picture"},
    {LanguageLine::KeyHelpUndo, u"Ctrl+Z: undo the last shift"},
    {LanguageLine::KeyHelpRedo, u"Ctrl+Shift+Z or Ctrl+Y: redo"},
    {LanguageLine::KeyHelpShuffle, u"Ctrl+N or F2: shuffle"},
    {LanguageLine::KeyHelpBorders, u"B: show or hide the borders"},
    {LanguageLine::KeyHelpChangePicture, u"Ctrl+O or Backspace: change picture"},
    {LanguageLine::KeyHelpExit, u"Ctrl+Q: exit"},
    {LanguageLine::KeyHelpKeys, u"F1: this list of keys"},
    {LanguageLine::KeyHelpHint, u"H or right-click: show the next move"},
    {LanguageLine::OneMoveAndTime, u"%1 move in %2", LanguageLine::MovesAndTime},
    {LanguageLine::OneHintUsed, u"with %1 hint", LanguageLine::HintsUsed},
    {LanguageLine::CopyFailed, u"Could not copy: %1"},
    {LanguageLine::OneFileLeftOut, u"Left out, not a picture: %1"},
    {LanguageLine::FilesLeftOut, u"%1 files left out, not pictures: %2, …"},
};

constexpr bool InFileOrder()
{
    for (int i = 0; i < kLanguageLineCount; ++i) {
        const LineRole &role = kLineRoles[i];
        if (int(role.line) != i || (role.fallback && int(*role.fallback) >= i))
            return false;
    }
    return std::size(kLineRoles) == std::size_t(kLanguageLineCount);
}
static_assert(InFileOrder(),
              "one role per line, in the file's order, falling back to earlier ones");

} // namespace

QString LanguageTexts::withNumber(LanguageLine line, int number) const
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const QString &text = (*this)[line];
    return text.contains(placeholder) ? text.arg(number) : text;
}

QString LanguageTexts::withValues(LanguageLine line, std::initializer_list<QString> values) const
{
    return filled((*this)[line], values);
}

QString LanguageTexts::filled(const QString &text, std::initializer_list<QString> values)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == u'%' && n >= 1 && n <= int(values.size())) {
            result += values.begin()[n - 1];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

LanguageTexts ReadLanguageFile(const QString &path)
{
    // Every step runs whatever failed before it; a read that finds no line keeps the held text.
    TextFiles files;
    const int fileNumber = files.FreeFile();
    files.OpenForInput(path, fileNumber);
    LanguageTexts texts;
    std::array<bool, kLanguageLineCount> inFile{};
    QString heldText;
    for (const LineRole &role : kLineRoles) {
        QString &text = texts.m_texts[std::size_t(role.line)];
        if (const std::optional<QString> line = files.LineInput(fileNumber)) {
            text = heldText = *line;
            inFile[std::size_t(role.line)] = true;
        } else if (role.fallback && inFile[std::size_t(*role.fallback)]) {
            text = texts[*role.fallback];
        } else {
            text = role.englishDefault ? QString::fromUtf16(role.englishDefault) : heldText;
        }
    }
    files.Close(fileNumber);
    return texts;
}

} // namespace quilterama
