// The language file's reader: one table of line roles and what a line the file lacks becomes.
#include "media/LanguageFile.h"

#include "media/LanguageChoice.h"
#include "media/TextFile.h"

#include <QRegularExpression>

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
    {LanguageLine::NotFoundFile, u"Not found: %1"},
    {LanguageLine::NotRegularFile, u"Not a regular file: %1"},
    {LanguageLine::UnreadableFile, u"Cannot be read: %1"},
    {LanguageLine::TooLargeFile, u"Too large: %1"},
    {LanguageLine::HiddenFile, u"Hidden file, not copied: %1"},
    {LanguageLine::SettingsSetAside, u"The settings file could not be used; it is kept as %1"},
    {LanguageLine::DecimalSign, u"."},
    {LanguageLine::FirstRecord, u"First record!", LanguageLine::NewRecord},
    {LanguageLine::FewestMoves, u"Fewest moves! Before: %1", LanguageLine::NewRecord},
    {LanguageLine::ShortestTime, u"Shortest time! Before: %1", LanguageLine::NewRecord},
    {LanguageLine::FewestMovesAndShortestTime, u"Fewest moves and shortest time! Before: %1 and %2",
     LanguageLine::NewRecord},
    {LanguageLine::ShuffleTip, u"Shuffle the board (Ctrl+N or F2)", LanguageLine::ShuffleButton},
    {LanguageLine::BordersTip, u"Show or hide the tiles' borders (B)", LanguageLine::BordersButton},
    {LanguageLine::ChangePictureTip, u"Choose another picture (Ctrl+O or Backspace)",
     LanguageLine::ChangePictureButton},
    {LanguageLine::ExitTip, u"Exit the game (Ctrl+Q)", LanguageLine::ExitButton},
    {LanguageLine::PreviousPageTip, u"Previous page (Page Up)", LanguageLine::PreviousPage},
    {LanguageLine::NextPageTip, u"Next page (Page Down)", LanguageLine::NextPage},
    {LanguageLine::ColumnsTip,
     u"More columns: click or Enter; fewer: right-click, Shift+click or minus; 2 to 7: that many",
     LanguageLine::ColumnsDescription},
    {LanguageLine::RowsTip, u"More rows: click or Enter; fewer: right-click, Shift+click or minus",
     LanguageLine::RowsDescription},
    {LanguageLine::SplashVersion, u"Version 2.0"},
    {LanguageLine::SplashCreditHeading, u"Created by"},
    {LanguageLine::SplashAuthor, u"The Quilterama team"},
    {LanguageLine::SplashAddress, u"hola@example.org"},
    {LanguageLine::SplashDate, u"December 2026"},
    {LanguageLine::KeyHelpClosing, u"F1, Escape or a click closes this list"},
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

// The file's lines from its start, as many as there are roles. Every step runs whatever failed
// before it: a file that cannot be opened reads no line.
QStringList FileLines(const QString &path)
{
    TextFiles files;
    const int fileNumber = files.FreeFile();
    files.OpenForInput(path, fileNumber);
    QStringList lines;
    while (lines.size() < kLanguageLineCount) {
        const std::optional<QString> line = files.LineInput(fileNumber);
        if (!line)
            break;
        lines.append(*line);
    }
    files.Close(fileNumber);
    return lines;
}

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

LanguageTexts ReadLanguageFile(const QString &path, const QString &sameLanguage)
{
    const QStringList own = FileLines(path);
    const QStringList standIns = own.size() < kLanguageLineCount && !sameLanguage.isEmpty()
        ? FileLines(sameLanguage)
        : QStringList();
    LanguageTexts texts;
    QString heldText;
    for (const LineRole &role : kLineRoles) {
        const qsizetype i = qsizetype(role.line);
        QString &text = texts.m_texts[std::size_t(i)];
        if (i < own.size())
            text = heldText = own.at(i);
        else if (!role.englishDefault)
            text = heldText;
        else if (i < standIns.size())
            text = standIns.at(i);
        else if (role.fallback && qsizetype(*role.fallback) < own.size())
            text = own.at(qsizetype(*role.fallback));
        else
            text = QString::fromUtf16(role.englishDefault);
    }
    return texts;
}

LanguageTexts ReadLanguageFile(const LanguageFileChoice &choice)
{
    return ReadLanguageFile(choice.path, choice.sameLanguage);
}

} // namespace quilterama
