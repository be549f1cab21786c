// The language file's reader: one table of line roles and what a line the file lacks becomes.
#include "media/LanguageFile.h"

#include "media/LanguageChoice.h"
#include "media/TextFile.h"

#include <QRegularExpression>

#include <optional>

namespace quilterama {
namespace {

// A line no longer shown: the file keeps its place.
constexpr LanguageLineRole Retired(LanguageLine line, const char *name)
{
    // The default is an empty string, not null: with null, ReadLanguageFile would repeat the last
    // line read here, while an empty default leaves the text empty. It also suits the placeholder
    // check, since no text with no placeholders agrees with a count of 0. The two nullopt values
    // leave the line without a fallback and without a plural, and true sets the retired flag.
    return {line, name, 0, u"", std::nullopt, std::nullopt, true};
}

// One row stands for each LanguageLine, at the index equal to the enumerator's value, so the row's
// position is also its line's position in a language file counted from 0. Inserting, removing or
// moving a row would shift what every existing file means; a line that goes out of use becomes a
// Retired row instead. After the English text come the fallback and then the line this one is the
// singular of. OneFileLeftOut has nullopt for the fallback because its plural comes after it, and
// the two number their placeholders differently: %1 is the file in the singular but the count in
// the plural.
constexpr LanguageLineRole kLineRoles[] = {
    {LanguageLine::WinMessage, "win-message", 0, nullptr},
    {LanguageLine::ColumnsLabel, "columns-label", 0, nullptr},
    {LanguageLine::RowsLabel, "rows-label", 0, nullptr},
    {LanguageLine::Level1, "level-1", 0, nullptr},
    {LanguageLine::Level2, "level-2", 0, nullptr},
    {LanguageLine::Level3, "level-3", 0, nullptr},
    {LanguageLine::Level4, "level-4", 0, nullptr},
    {LanguageLine::Level5, "level-5", 0, nullptr},
    {LanguageLine::MovesAndTime, "moves-and-time", 2, u"%1 moves in %2"},
    {LanguageLine::HintsUsed, "hints-used", 1, u"with %1 hints"},
    {LanguageLine::NewRecord, "new-record", 0, u"New record!"},
    {LanguageLine::EmptyBrowser, "empty-browser", 1, u"No pictures. Put your pictures in %1"},
    {LanguageLine::RefusedFile, "refused-file", 1, u"Not a picture: %1"},
    {LanguageLine::ShiftColumnUp, "shift-column-up", 1, u"Shift column %1 up"},
    {LanguageLine::ShiftColumnDown, "shift-column-down", 1, u"Shift column %1 down"},
    {LanguageLine::ShiftRowLeft, "shift-row-left", 1, u"Shift row %1 left"},
    {LanguageLine::ShiftRowRight, "shift-row-right", 1, u"Shift row %1 right"},
    {LanguageLine::ShuffleButton, "shuffle-button", 0, u"Shuffle"},
    {LanguageLine::BordersButton, "borders-button", 0, u"Show or hide the borders"},
    {LanguageLine::ChangePictureButton, "change-picture-button", 0, u"Change picture"},
    {LanguageLine::ExitButton, "exit-button", 0, u"Exit"},
    {LanguageLine::TileName, "tile-name", 1, u"Tile %1"},
    {LanguageLine::TileDescription, "tile-description", 0, u"Shows the whole picture"},
    {LanguageLine::PreviewName, "preview-name", 0, u"Whole picture"},
    {LanguageLine::PreviewDescription, "preview-description", 0, u"Hides the whole picture"},
    {LanguageLine::ColumnsSelector, "columns-selector", 1, u"Columns: %1"},
    {LanguageLine::ColumnsDescription, "columns-description", 0, u"Changes the number of columns"},
    {LanguageLine::RowsSelector, "rows-selector", 1, u"Rows: %1"},
    {LanguageLine::RowsDescription, "rows-description", 0, u"Changes the number of rows"},
    {LanguageLine::LevelName, "level-name", 1, u"Difficulty %1"},
    {LanguageLine::LevelDescription, "level-description", 1, u"Shuffles the board with %1 moves"},
    {LanguageLine::PreviousPage, "previous-page", 0, u"Previous page"},
    {LanguageLine::NextPage, "next-page", 0, u"Next page"},
    {LanguageLine::ThumbnailDescription, "thumbnail-description", 0,
     u"Starts a game with this picture"},
    {LanguageLine::NewGameButton, "new-game-button", 0, u"New game"},
    {LanguageLine::SplashPicture, "splash-picture", 0, u"Start"},
    {LanguageLine::SplashDescription, "splash-description", 0, u"Opens the picture chooser"},
    {LanguageLine::KeyHelpTitle, "key-help-title", 0, u"Keys"},
    {LanguageLine::KeyHelpCursor, "key-help-cursor", 0, u"Move the cursor"},
    {LanguageLine::KeyHelpShift, "key-help-shift", 0, u"Shift the cursor's row or column"},
    {LanguageLine::KeyHelpPreview, "key-help-preview", 0, u"Show or hide the whole picture"},
    {LanguageLine::KeyHelpHidePreview, "key-help-hide-preview", 0, u"Hide the whole picture"},
    {LanguageLine::KeyHelpUndo, "key-help-undo", 0, u"Undo the last shift"},
    {LanguageLine::KeyHelpRedo, "key-help-redo", 0, u"Redo the shift undone last"},
    Retired(LanguageLine::RetiredKeyHelpShuffle, "key-help-shuffle"),
    Retired(LanguageLine::RetiredKeyHelpBorders, "key-help-borders"),
    Retired(LanguageLine::RetiredKeyHelpChangePicture, "key-help-change-picture"),
    Retired(LanguageLine::RetiredKeyHelpExit, "key-help-exit"),
    {LanguageLine::KeyHelpKeys, "key-help-keys", 0, u"Show this list of keys"},
    {LanguageLine::KeyHelpHint, "key-help-hint", 0, u"Show the next move"},
    {LanguageLine::OneMoveAndTime, "one-move-and-time", 2, u"%1 move in %2",
     LanguageLine::MovesAndTime, LanguageLine::MovesAndTime},
    {LanguageLine::OneHintUsed, "one-hint-used", 1, u"with %1 hint", LanguageLine::HintsUsed,
     LanguageLine::HintsUsed},
    {LanguageLine::CopyFailed, "copy-failed", 1, u"Could not copy: %1"},
    {LanguageLine::OneFileLeftOut, "one-file-left-out", 1, u"Left out, not a picture: %1",
     std::nullopt, LanguageLine::FilesLeftOut},
    {LanguageLine::FilesLeftOut, "files-left-out", 2, u"%1 files left out, not pictures: %2, …"},
    {LanguageLine::NotFoundFile, "not-found-file", 1, u"Not found: %1"},
    {LanguageLine::NotRegularFile, "not-regular-file", 1, u"Not a regular file: %1"},
    {LanguageLine::UnreadableFile, "unreadable-file", 1, u"Cannot be read: %1"},
    {LanguageLine::TooLargeFile, "too-large-file", 1, u"Too large: %1"},
    {LanguageLine::HiddenFile, "hidden-file", 1, u"Hidden file, not copied: %1"},
    {LanguageLine::SettingsSetAside, "settings-set-aside", 1,
     u"The settings file could not be used; it is kept as %1"},
    {LanguageLine::DecimalSign, "decimal-sign", 0, u"."},
    {LanguageLine::FirstRecord, "first-record", 0, u"First record!", LanguageLine::NewRecord},
    {LanguageLine::FewestMoves, "fewest-moves", 1, u"Fewest moves! Before: %1",
     LanguageLine::NewRecord},
    {LanguageLine::ShortestTime, "shortest-time", 1, u"Shortest time! Before: %1",
     LanguageLine::NewRecord},
    {LanguageLine::FewestMovesAndShortestTime, "fewest-moves-and-shortest-time", 2,
     u"Fewest moves and shortest time! Before: %1 and %2", LanguageLine::NewRecord},
    Retired(LanguageLine::RetiredShuffleTip, "shuffle-tip"),
    Retired(LanguageLine::RetiredBordersTip, "borders-tip"),
    Retired(LanguageLine::RetiredChangePictureTip, "change-picture-tip"),
    Retired(LanguageLine::RetiredExitTip, "exit-tip"),
    Retired(LanguageLine::RetiredPreviousPageTip, "previous-page-tip"),
    Retired(LanguageLine::RetiredNextPageTip, "next-page-tip"),
    Retired(LanguageLine::RetiredColumnsTip, "columns-tip"),
    Retired(LanguageLine::RetiredRowsTip, "rows-tip"),
    {LanguageLine::SplashVersion, "splash-version", 0, u"Version 2.0"},
    {LanguageLine::SplashCreditHeading, "splash-credit-heading", 0, u"Created by"},
    {LanguageLine::SplashAuthor, "splash-author", 0, u"The Quilterama team"},
    {LanguageLine::SplashAddress, "splash-address", 0, u"hola@example.org"},
    {LanguageLine::SplashDate, "splash-date", 0, u"December 2026"},
    {LanguageLine::KeyHelpClosing, "key-help-closing", 0, u"Close this list"},
    {LanguageLine::TileInPlace, "tile-in-place", 2, u"Tile %1 of %2, in place",
     LanguageLine::TileName},
    {LanguageLine::TileOutOfPlace, "tile-out-of-place", 2, u"Tile %1 of %2, out of place",
     LanguageLine::TileName},
    {LanguageLine::ColumnShiftedUp, "column-shifted-up", 1, u"Column %1 shifted up"},
    {LanguageLine::ColumnShiftedDown, "column-shifted-down", 1, u"Column %1 shifted down"},
    {LanguageLine::RowShiftedLeft, "row-shifted-left", 1, u"Row %1 shifted left"},
    {LanguageLine::RowShiftedRight, "row-shifted-right", 1, u"Row %1 shifted right"},
    {LanguageLine::HintNews, "hint-news", 1, u"Hint: %1"},
    {LanguageLine::BoardSolved, "board-solved", 0, u"Solved: the picture is whole"},
    {LanguageLine::NewsAndTile, "news-and-tile", 2, u"%1. %2"},
    {LanguageLine::KeyHelpNumbers, "key-help-numbers", 0, u"Show or hide the tiles' numbers"},
    Retired(LanguageLine::RetiredNumbersTip, "numbers-tip"),
    {LanguageLine::ParOfSolve, "par-of-solve", 1, u"(par %1)"},
    {LanguageLine::KeyHelpStatistics, "key-help-statistics", 0,
     u"Show the statistics of this grid and level"},
    {LanguageLine::StatisticsTitle, "statistics-title", 3, u"Statistics of %1 x %2, level %3"},
    {LanguageLine::SolvesFigure, "solves-figure", 0, u"Solves"},
    {LanguageLine::WithHintsFigure, "with-hints-figure", 0, u"With hints"},
    {LanguageLine::RetriesFigure, "retries-figure", 0, u"Retries"},
    {LanguageLine::BestTimeFigure, "best-time-figure", 0, u"Best time"},
    {LanguageLine::FewestMovesFigure, "fewest-moves-figure", 0, u"Fewest moves"},
    {LanguageLine::MeanTimeFigure, "mean-time-figure", 0, u"Mean time"},
    {LanguageLine::AverageFigure, "average-figure", 1, u"Average of %1"},
    {LanguageLine::MovesPerSecondFigure, "moves-per-second-figure", 0, u"Moves per second"},
    {LanguageLine::CurrentAndBest, "current-and-best", 2, u"%1 (best %2)"},
    {LanguageLine::NameAndValue, "name-and-value", 2, u"%1: %2"},
    {LanguageLine::NoFigure, "no-figure", 0, u"not enough solves"},
    {LanguageLine::ChartName, "chart-name", 1,
     u"Times of the last %1 solves, with the averages of 5 and 12"},
    {LanguageLine::NoSolves, "no-solves", 0, u"No solves of this grid and level yet"},
    {LanguageLine::ReadingHistory, "reading-history", 0, u"Reading the history…"},
    {LanguageLine::HistoryLeftOut, "history-left-out", 1,
     u"Lines of the history left out, unreadable: %1"},
    {LanguageLine::HistoryUnreadable, "history-unreadable", 0, u"The history cannot be read"},
    {LanguageLine::ReplayDescription, "replay-description", 0, u"Replays this solve"},
    Retired(LanguageLine::RetiredStatisticsKeys, "statistics-keys"),
    {LanguageLine::ExportTitle, "export-title", 0, u"Export the history"},
    {LanguageLine::ExportDone, "export-done", 2, u"History exported to %1 (solves: %2)"},
    {LanguageLine::ExportFailed, "export-failed", 1, u"The history could not be exported: %1"},
    {LanguageLine::ReplayTitle, "replay-title", 2, u"Replay of %1: %2"},
    Retired(LanguageLine::RetiredReplayKeys, "replay-keys"),
    {LanguageLine::ReplayPaused, "replay-paused", 0, u"Paused"},
    {LanguageLine::ReplaySpeed, "replay-speed", 1, u"Speed ×%1"},
    {LanguageLine::ReplayEnded, "replay-ended", 0, u"End of the replay"},
    {LanguageLine::ReplayLooking, "replay-looking", 0, u"Looking for the picture…"},
    {LanguageLine::KeyHelpRetry, "key-help-retry", 0,
     u"Play the same shuffle again, for no record"},
    {LanguageLine::KeyHelpCopyCode, "key-help-copy-code", 0, u"Copy the shuffle's code"},
    {LanguageLine::KeyHelpPasteCode, "key-help-paste-code", 0,
     u"Play the shuffle of a copied code"},
    {LanguageLine::KeyHelpCode, "key-help-code", 1, u"This shuffle's code: %1"},
    Retired(LanguageLine::RetiredShuffleAgainTip, "shuffle-again-tip"),
    Retired(LanguageLine::RetiredWinDialogKeys, "win-dialog-keys"),
    Retired(LanguageLine::RetiredChooserKeys, "chooser-keys"),
    {LanguageLine::KeptPictureGone, "kept-picture-gone", 1,
     u"The picture of the game you left is gone or has changed: %1"},
    {LanguageLine::KeptGameSetAside, "kept-game-set-aside", 1,
     u"The game you left could not be read; it is kept as %1"},
    {LanguageLine::CodePictureNotHere, "code-picture-not-here", 1,
     u"Choose a picture for the code's shuffle; it was made on %1"},
    {LanguageLine::LookingForCodePicture, "looking-for-code-picture", 0,
     u"Looking for the code's picture among yours…"},
    {LanguageLine::CodeEmpty, "code-empty", 0, u"No shuffle code to paste: copy one first"},
    {LanguageLine::CodeTooLong, "code-too-long", 0, u"Not a shuffle code: too long"},
    {LanguageLine::CodeBadCharacter, "code-bad-character", 0,
     u"Not a shuffle code: a character no code has"},
    {LanguageLine::CodeBadForm, "code-bad-form", 0,
     u"Not a shuffle code: not written as Q1-4x3-2-faro-2H0BC3A6"},
    {LanguageLine::CodeUnknownRule, "code-unknown-rule", 0,
     u"A shuffle code of another version of the game"},
    {LanguageLine::CodeBadGrid, "code-bad-grid", 0,
     u"Not a shuffle code: its grid is no board of the game"},
    {LanguageLine::CodeBadLevel, "code-bad-level", 0,
     u"Not a shuffle code: its level is not 1 to 5"},
    {LanguageLine::CodeBadPicture, "code-bad-picture", 0,
     u"Not a shuffle code: it names no picture"},
    {LanguageLine::CodeBadSeed, "code-bad-seed", 0,
     u"Not a shuffle code: it does not end in eight code characters"},
    {LanguageLine::CodeWrongCheck, "code-wrong-check", 0,
     u"Not a shuffle code: a character mistyped, or two swapped"},
    {LanguageLine::DailyPuzzleName, "daily-puzzle-name", 3, u"Puzzle of %1 %2 %3"},
    {LanguageLine::DateLocale, "date-locale", 0, u"en"},
    {LanguageLine::DayBest, "day-best", 0, u"the day's best!"},
    {LanguageLine::OtherPicture, "other-picture", 0, u"played on another picture than the code's"},
    {LanguageLine::RetryNoRecord, "retry-no-record", 0, u"the same shuffle again: no record"},
    {LanguageLine::KeyCtrl, "key-ctrl", 0, u"Ctrl"},
    {LanguageLine::KeyShift, "key-shift", 0, u"Shift"},
    {LanguageLine::KeySpace, "key-space", 0, u"Space"},
    {LanguageLine::KeyEnter, "key-enter", 0, u"Enter"},
    {LanguageLine::KeyEscape, "key-escape", 0, u"Escape"},
    {LanguageLine::KeyBackspace, "key-backspace", 0, u"Backspace"},
    {LanguageLine::KeyPageUp, "key-page-up", 0, u"Page Up"},
    {LanguageLine::KeyPageDown, "key-page-down", 0, u"Page Down"},
    {LanguageLine::KeyTab, "key-tab", 0, u"Tab"},
    {LanguageLine::KeyMinus, "key-minus", 0, u"minus"},
    {LanguageLine::KeyArrows, "key-arrows", 0, u"arrow keys"},
    {LanguageLine::KeyRight, "key-right", 0, u"right arrow"},
    {LanguageLine::PointerClick, "pointer-click", 0, u"click"},
    {LanguageLine::PointerRightClick, "pointer-right-click", 0, u"right-click"},
    {LanguageLine::KeysOr, "keys-or", 2, u"%1 or %2"},
    {LanguageLine::KeysList, "keys-list", 2, u"%1, %2"},
    {LanguageLine::ControlTip, "control-tip", 2, u"%1 (%2)"},
    {LanguageLine::MoveFocus, "move-focus", 0, u"Move the focus"},
    {LanguageLine::PressFocused, "press-focused", 0, u"Press what has the focus"},
    {LanguageLine::SizeUp, "size-up", 0, u"Raise the size by one"},
    {LanguageLine::SizeDown, "size-down", 0, u"Lower the size by one"},
    {LanguageLine::SetColumns, "set-columns", 0, u"Set the number of columns"},
    {LanguageLine::BackToGame, "back-to-game", 0, u"Go back to the game in progress"},
    {LanguageLine::PutLineBack, "put-line-back", 0, u"Put the dragged line back where it stood"},
    {LanguageLine::KeysAndAction, "keys-and-action", 2, u"%1: %2"},
    {LanguageLine::GoBack, "go-back", 0, u"Go back"},
    {LanguageLine::ReplaySolve, "replay-solve", 0, u"Replay the solve"},
    {LanguageLine::PauseReplay, "pause-replay", 0, u"Pause or go on"},
    {LanguageLine::ReplayAtSpeed, "replay-at-speed", 0, u"Replay at that speed"},
    {LanguageLine::StepReplay, "step-replay", 0, u"Show the next move while paused"},
    {LanguageLine::EndReplay, "end-replay", 0, u"End the replay"},
    {LanguageLine::PlayDaily, "play-daily", 0, u"Play the puzzle of the day"},
};

// Walks the table by index and compares each row with the enumerator of the same value. It runs
// only for the static_assert below, so a misplaced row stops the build instead of putting texts
// under the wrong roles. A table shorter than the enumeration stops it too, because reading past
// the end of an array is not allowed in a constant expression.
constexpr bool InFileOrder()
{
    for (int i = 0; i < kLanguageLineCount; ++i) {
        const LanguageLineRole &role = kLineRoles[i];
        // A fallback must come strictly earlier. Files end early rather than having gaps, so when
        // line i is missing, only lines before i can still be there. OneMoveAndTime at index 50
        // may fall back to MovesAndTime at index 8: a file of 50 lines lacks the first and has the
        // second.
        if (int(role.line) != i || (role.fallback && int(*role.fallback) >= i))
            return false;
        // A singular cannot name itself, nor a line that is itself a singular, so each pair has
        // one plural at its head and no chains form. Unlike a fallback, the plural may come later
        // in the table, as FilesLeftOut does after OneFileLeftOut.
        if (role.singularOf
            && (*role.singularOf == role.line || kLineRoles[int(*role.singularOf)].singularOf))
            return false;
    }
    // The loop stops at kLanguageLineCount and would not notice surplus rows; this comparison
    // does. The count is taken from PlayDaily, so a role appended after it needs that constant in
    // the header moved to the new last enumerator, as well as its row here.
    return std::size(kLineRoles) == std::size_t(kLanguageLineCount);
}
static_assert(InFileOrder(),
              "one role per line, in the file's order, falling back to earlier ones, each singular "
              "of a plural");

// Checks the English defaults alone, at build time. Texts read from a language file are not
// checked here, so the code that fills them in has to cope with missing or extra placeholders.
constexpr bool DefaultsTakeTheirPlaceholders()
{
    for (const LanguageLineRole &role : kLineRoles) {
        // A row with a default must hold %1 up to its count, once each: "Statistics of %1 x %2,
        // level %3" passes with 3 and would fail with 2, since %3 would then be one too many. A
        // row without a default has no text to compare, so its count must be 0.
        if (role.englishDefault ? !TakesPlaceholders(role.englishDefault, role.placeholders)
                                : role.placeholders != 0)
            return false;
    }
    return true;
}
static_assert(DefaultsTakeTheirPlaceholders(),
              "each English default takes its role's placeholders");

// The file's lines from its start, as many as there are roles. Every step runs whatever failed
// before it: a file that cannot be opened reads no line.
QStringList FileLines(const QString &path)
{
    TextFiles files;
    const int fileNumber = files.FreeFile();
    files.OpenForInput(path, fileNumber);
    QStringList lines;
    // The limit keeps surplus lines at the end of a longer file out of the list, so an index into
    // the result is also a valid index into the table of roles. The list may be shorter, and its
    // size is how ReadLanguageFile tells which lines the file has.
    while (lines.size() < kLanguageLineCount) {
        // No value means that there is nothing more to read, and ends the loop. A blank line is a
        // value like others: it is appended and keeps its place, so the lines after it keep their
        // roles.
        const std::optional<QString> line = files.LineInput(fileNumber);
        if (!line)
            break;
        lines.append(*line);
    }
    // Reached from both ways out of the loop, the early break and the full count, so the file
    // number is given back in each case.
    files.Close(fileNumber);
    return lines;
}

} // namespace

// The span looks into the constant table, which lives as long as the program, so callers may keep
// it. As the build checks the order, the role of a line is at the index int(line).
std::span<const LanguageLineRole> LanguageLineRoles()
{
    return kLineRoles;
}

// Leaves the work to QString::arg, which replaces the lowest-numbered placeholder wherever it
// stands. "Tile %1" with 7 becomes "Tile 7", and a file's line written with %2 alone would take
// the number too, whereas withValues given one value would leave that %2 as it is. A line with two
// different placeholders keeps the higher one unfilled, so such lines belong to withValues.
QString LanguageTexts::withNumber(LanguageLine line, int number) const
{
    // Static, so that the pattern is compiled once and shared by later calls.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const QString &text = (*this)[line];
    // QString::arg prints a warning when the text has no placeholder to replace, and a player's
    // file may well leave it out, so such a line is returned without calling it.
    return text.contains(placeholder) ? text.arg(number) : text;
}

QString LanguageTexts::withValues(LanguageLine line, std::initializer_list<QString> values) const
{
    return filled((*this)[line], values);
}

// Copies the text from left to right and puts in a value whenever a percent sign is followed by a
// digit that has one. "%1 moves in %2" with "12" and "1:03" gives "12 moves in 1:03". The language
// may reorder the placeholders, repeat one or leave one out; a value that no placeholder asks for
// is simply not used. That is what lets a line for two values fall back to one for fewer, as
// TileInPlace does to TileName.
QString LanguageTexts::filled(const QString &text, std::initializer_list<QString> values)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The value of the next character as a digit, or -1 when it is no digit or the text ends
        // here. The bounds test comes first because a percent sign may be the last character, and
        // it is then copied as it stands.
        const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        // Only one digit is read, so "%12" with the single value "5" gives "52", not a twelfth
        // value. %0 and numbers above the count of values fail the test and are copied unchanged.
        // In "%%1" the first percent sign is followed by no digit and is copied, and the second
        // begins a placeholder.
        if (text[i] == u'%' && n >= 1 && n <= int(values.size())) {
            // Placeholders count from 1 and the list from 0. The value goes straight to the
            // result, which is not read again: a file name such as "a%2.csv" given for %1 keeps
            // its own "%2".
            result += values.begin()[n - 1];
            // Steps over the digit, which the loop would otherwise copy after the value.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Reads the lines of one or two files first, then goes through the table once and chooses a source
// for each role. Since that loop covers the whole table, every text is set whatever the files
// held, and a missing file just counts as one with no lines.
LanguageTexts ReadLanguageFile(const QString &path, const QString &sameLanguage)
{
    const QStringList own = FileLines(path);
    // The second file is opened only if the first is short and a second was named; a file with all
    // its lines never needs it. Its lines are kept in a separate list, because a line's place in
    // the list is what gives it its role.
    const QStringList standIns = own.size() < kLanguageLineCount && !sameLanguage.isEmpty()
        ? FileLines(sameLanguage)
        : QStringList();
    LanguageTexts texts;
    // The last line taken from the player's or program's file at path, for the roles without an
    // English default. It starts empty, which is what those roles get when that file gave no line
    // at all.
    QString heldText;
    // The table's order matters here: heldText must already hold the nearest earlier line when a
    // role without a default is reached.
    for (const LanguageLineRole &role : kLineRoles) {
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

// Unpacks the choice and passes it on. The other overload is the one LanguageTexts names as its
// friend, so the texts are filled in there and the rules for missing lines stay in one place.
LanguageTexts ReadLanguageFile(const LanguageFileChoice &choice)
{
    return ReadLanguageFile(choice.path, choice.sameLanguage);
}

} // namespace quilterama
