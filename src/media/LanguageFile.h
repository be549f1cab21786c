// The interface texts that come from the language file: the program's "\configuracion\idioma.txt",
// another of the program's for the locale, or the player's own (ChosenLanguageFile picks it).
#pragma once

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace quilterama {

// The role of each line of the file, in the file's order. A new role goes at the end, with its
// name, placeholders and English default in the table of LanguageFile.cpp (and there, when the
// files written before it have a line that serves, the line it falls back to), and with its entry
// in every file of po/; placeholders are %1, %2 as QString::arg fills them.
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
    // What a screen reader announces (names, then descriptions where a name does not say what a
    // click does), and the key help.
    ShiftColumnUp, // 14 to 17: the board's arrows; %1 counts the line from 1
    ShiftColumnDown,
    ShiftRowLeft,
    ShiftRowRight,
    ShuffleButton, // 18 to 21: the corner buttons; Exit names the win dialog's end button too
    BordersButton,
    ChangePictureButton,
    ExitButton,
    TileName, // 22: a tile, %1 counting its home place from 1, then what a click on it does
    TileDescription,
    PreviewName, // 24: the whole picture over the board, then what a click on it does
    PreviewDescription,
    ColumnsSelector, // 26 to 29: the size selectors, %1 their values, and what they do
    ColumnsDescription,
    RowsSelector,
    RowsDescription,
    LevelName, // 30: a level whose caption is empty, %1 from 1; 31: %1 its shuffle moves
    LevelDescription,
    PreviousPage, // 32, 33: the paging buttons
    NextPage,
    ThumbnailDescription, // 34: a thumbnail, which is named by its file
    NewGameButton, // 35: the win dialog's new-game button
    SplashPicture, // 36, 37: the splash screen's picture
    SplashDescription,
    KeyHelpTitle, // 38: the key help's heading
    // 39 to 44: what the board's keys do, as the key help, the tooltips and the manual say it
    KeyHelpCursor,
    KeyHelpShift,
    KeyHelpPreview,
    KeyHelpHidePreview,
    KeyHelpUndo,
    KeyHelpRedo,
    RetiredKeyHelpShuffle, // 45 to 48: retired, the corner buttons' names say it
    RetiredKeyHelpBorders,
    RetiredKeyHelpChangePicture,
    RetiredKeyHelpExit,
    KeyHelpKeys, // 49: F1 shows the key help
    KeyHelpHint, // 50: H and a right-click show the next move
    OneMoveAndTime, // 51: "%1 move in %2", line 9 for a game won in one move
    OneHintUsed, // 52: "with %1 hint", line 10 for one hint
    CopyFailed, // 53: "%1" is the dropped file that could not be copied
    OneFileLeftOut, // 54: "%1" is the one file of the pictures folders that is no picture
    FilesLeftOut, // 55: "%1" files of the pictures folders are no pictures, "%2" the first
    NotFoundFile, // 56 to 60: "%1" is a file refused for the reason: there is none at its name,
    NotRegularFile, // it is a folder, a pipe or a device,
    UnreadableFile, // it cannot be read,
    TooLargeFile, // it is larger than any file of its kind,
    HiddenFile, // its name begins with a dot (line 13 says a file is no picture)
    SettingsSetAside, // 61: "%1" is the name the unusable settings file was kept under
    // The records a game set and what they beat, and how a time writes its fraction of a second.
    DecimalSign, // 62: "." in "0:07.4"
    FirstRecord, // 63: the first game of its grid size and level
    FewestMoves, // 64: "%1" the moves of the record beaten
    ShortestTime, // 65: "%1" the time of the record beaten
    FewestMovesAndShortestTime, // 66: "%1" and "%2" both
    // 67 to 74: retired, the tooltips are made of a control's name and its keys
    RetiredShuffleTip,
    RetiredBordersTip,
    RetiredChangePictureTip,
    RetiredExitTip,
    RetiredPreviousPageTip,
    RetiredNextPageTip,
    RetiredColumnsTip,
    RetiredRowsTip,
    // The splash screen's credits, top to bottom.
    SplashVersion, // 75
    SplashCreditHeading, // 76: "Created by"
    SplashAuthor, // 77
    SplashAddress, // 78
    SplashDate, // 79
    KeyHelpClosing, // 80: what F1, Escape or a click do in the key help: close it
    // What a screen reader hears of the board as it changes, and the numbers on the tiles.
    TileInPlace, // 81, 82: a tile, %1 its home number from 1, %2 the count of tiles
    TileOutOfPlace,
    ColumnShiftedUp, // 83 to 86: after a shift, %1 its line from 1
    ColumnShiftedDown,
    RowShiftedLeft,
    RowShiftedRight,
    HintNews, // 87: %1 the name of the hint's arrow
    BoardSolved, // 88
    NewsAndTile, // 89: %1 the news, %2 the focused tile's name
    KeyHelpNumbers, // 90: what N does: the tiles' numbers show or go
    RetiredNumbersTip, // 91: retired, the borders button's tooltip tells N from the table
    // The par, the statistics screen, the export of the history and the replay of a solve.
    ParOfSolve, // 92: "%1" the fewest moves the solver found, after the moves and time
    KeyHelpStatistics, // 93: what S does: the statistics of the grid and level
    StatisticsTitle, // 94: "%1" x "%2" the grid, "%3" the level from 1
    SolvesFigure, // 95 to 102: the figures' names
    WithHintsFigure,
    RetriesFigure,
    BestTimeFigure,
    FewestMovesFigure,
    MeanTimeFigure,
    AverageFigure, // "%1" the solves it takes: 5, 12, 50 or 100
    MovesPerSecondFigure,
    CurrentAndBest, // 103: an average now, "%1", and its best, "%2"
    NameAndValue, // 104: "%1: %2", a figure or a listed solve as a screen reader hears it
    NoFigure, // 105: what a screen reader hears for a dash: too few solves
    ChartName, // 106: "%1" how many solves the chart shows
    NoSolves, // 107: the grid and level have no solve yet
    ReadingHistory, // 108: while the history is read
    HistoryLeftOut, // 109: "%1" lines of the history that did not read
    HistoryUnreadable, // 110: the history file cannot be read at all
    ReplayDescription, // 111: what a listed solve does when pressed
    RetiredStatisticsKeys, // 112: retired, the statistics screen's keys come from the table
    ExportTitle, // 113: the export's file dialog
    ExportDone, // 114: "%1" the file, "%2" the solves written
    ExportFailed, // 115: "%1" why
    ReplayTitle, // 116: "%1" the solve's date, "%2" its moves and time
    RetiredReplayKeys, // 117: retired, the replay's keys come from the table
    ReplayPaused, // 118
    ReplaySpeed, // 119: "%1" 2 or 4
    ReplayEnded, // 120: the last move has been shown
    ReplayLooking, // 121: while the solve's picture is looked for
    // A game kept across quitting, the same shuffle again, shuffle codes and the puzzle of the day.
    KeyHelpRetry, // 122 to 124: what R, Ctrl+C and Ctrl+V do
    KeyHelpCopyCode,
    KeyHelpPasteCode,
    KeyHelpCode, // 125: "%1" the game's shuffle code, the key help's line before its last
    // 126 to 128: retired, the tooltips and descriptions that held keys come from the table
    RetiredShuffleAgainTip,
    RetiredWinDialogKeys,
    RetiredChooserKeys,
    KeptPictureGone, // 129: "%1" the picture of the game left, gone or changed
    KeptGameSetAside, // 130: "%1" the name the kept game that did not read was kept under
    CodePictureNotHere, // 131: "%1" the picture a code was made on, a name or a hash
    LookingForCodePicture, // 132: while the player's pictures are searched for a code's
    CodeEmpty, // 133 to 142: a text refused as a shuffle code, one line for each fault
    CodeTooLong,
    CodeBadCharacter,
    CodeBadForm,
    CodeUnknownRule,
    CodeBadGrid,
    CodeBadLevel,
    CodeBadPicture,
    CodeBadSeed,
    CodeWrongCheck,
    DailyPuzzleName, // 143: "%1" the day, "%2" the month's name, "%3" the year
    DateLocale, // 144: the locale whose month names the date takes, as QLocale names it: "en"
    DayBest, // 145: the win dialog's phrase for the day's best
    OtherPicture, // 146: a code's shuffle played on another picture than its own
    RetryNoRecord, // 147: the same shuffle again, which sets no record
    // The names of the keys and of the pointer's clicks, as the actions' keys say them.
    KeyCtrl,
    KeyShift,
    KeySpace,
    KeyEnter,
    KeyEscape,
    KeyBackspace,
    KeyPageUp,
    KeyPageDown,
    KeyTab,
    KeyMinus,
    KeyArrows, // the four arrow keys together
    KeyRight, // the right arrow alone
    PointerClick,
    PointerRightClick,
    KeysOr, // "%1 or %2", the last two of a list of keys
    KeysList, // "%1, %2", the ones before
    ControlTip, // a control's tooltip, "%1 (%2)": what it does, and its keys
    // What the other keys do.
    MoveFocus,
    PressFocused,
    SizeUp,
    SizeDown,
    SetColumns,
    BackToGame,
    PutLineBack,
    KeysAndAction, // "%1: %2", a screen's line of its keys: the keys, what they do
    GoBack,
    ReplaySolve,
    PauseReplay,
    ReplayAtSpeed,
    StepReplay,
    EndReplay,
    PlayDaily,
};

inline constexpr int kLanguageLineCount = int(LanguageLine::PlayDaily) + 1;

// What the table of roles says of one line: what a file that lacks it gives, and what the
// translators' files must give for it.
struct LanguageLineRole
{
    LanguageLine line;
    // The line's name in the translators' files (its msgctxt): the role's words in lower case,
    // joined by hyphens.
    const char *name;
    // The line takes %1 up to this, each once, and no other placeholder.
    int placeholders;
    // Null: the line follows the held-text rule.
    const char16_t *englishDefault;
    // What a file that lacks this line but has that earlier one gives, before the English.
    std::optional<LanguageLine> fallback = std::nullopt;
    // The line says that line's text for a count of one: the translators' files hold the two as
    // the singular and the plural of one entry, named by the plural.
    std::optional<LanguageLine> singularOf = std::nullopt;
    // A line the game no longer shows keeps its place in the file, so that the lines after it
    // keep theirs; the translators' files have no entry for it, and the build leaves it empty.
    bool retired = false;
};

// Every role, in the file's order.
std::span<const LanguageLineRole> LanguageLineRoles();

// How often each of %0 to %9 stands in a text, counted as LanguageTexts::filled reads them.
constexpr std::array<int, 10> PlaceholderCounts(std::u16string_view text)
{
    std::array<int, 10> counts{};
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'%' && text[i + 1] >= u'0' && text[i + 1] <= u'9')
            ++counts[std::size_t(text[i + 1] - u'0')];
    }
    return counts;
}

// Whether the text holds %1 up to %count, each once, and no other placeholder.
constexpr bool TakesPlaceholders(std::u16string_view text, int count)
{
    const std::array<int, 10> counts = PlaceholderCounts(text);
    for (int n = 0; n < int(counts.size()); ++n) {
        if (counts[std::size_t(n)] != (n >= 1 && n <= count ? 1 : 0))
            return false;
    }
    return true;
}

class LanguageTexts
{
public:
    const QString &operator[](LanguageLine line) const { return m_texts[std::size_t(line)]; }
    // The line with its placeholder filled in; a line the file gives without one stays as it is.
    QString withNumber(LanguageLine line, int number) const;
    // The line with %1, %2, ... filled in from the values wherever the language puts them, in
    // one pass, so a value is never searched for placeholders; one without a value stays.
    QString withValues(LanguageLine line, std::initializer_list<QString> values) const;
    // The same for a line's text kept apart from its file.
    static QString filled(const QString &text, std::initializer_list<QString> values);

private:
    friend LanguageTexts ReadLanguageFile(const QString &path, const QString &sameLanguage);
    std::array<QString, kLanguageLineCount> m_texts;
};

struct LanguageFileChoice;

// Reads the file at path from its start, never failing and never reporting. Each line is used
// whole, spaces and all; the encoding and line ends are as TextFiles reads them. The first eight
// lines follow the held-text rule: a line the file lacks repeats the last line read, or is empty
// when none was (a missing, unreadable or empty file). A later line the file lacks is its English
// default, so a file of the first eight lines reads as it always did; but a line that has a
// stand-in in the file (its plural for a line for one, the new record for a record's line, a
// control's name for its tooltip) is that line, so that a file written before them keeps to its
// own language. Before either, a later line the file lacks is the same line of the file of the
// same language, sameLanguage, when that has it: so a player's own file of the first eight lines
// shows the rest in its language too.
LanguageTexts ReadLanguageFile(const QString &path, const QString &sameLanguage = QString());
LanguageTexts ReadLanguageFile(const LanguageFileChoice &choice);

} // namespace quilterama
