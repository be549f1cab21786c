// The table of the game's actions and keys, how a key press finds its action, and how the keys
// are said.
#include "media/GameActions.h"

#include <algorithm>
#include <stdexcept>

namespace quilterama {
namespace {

// The keypad flag only says where a key is; Enter and the arrows mean the same from either place.
constexpr Qt::KeyboardModifiers kMeaningful
    = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// One part of a token and the line it is said with. Tokens are looked up part by part, so Ctrl+Z
// asks for Ctrl, which has an entry, and for Z, which has none and stays as it is.
struct NamedKey
{
    const char *portable;
    LanguageLine line;
};

// The keys and modifiers the language names; any other key is written as Qt writes it.
constexpr NamedKey kNamedKeys[] = {
    {"Ctrl", LanguageLine::KeyCtrl},
    {"Shift", LanguageLine::KeyShift},
    {"Space", LanguageLine::KeySpace},
    {"Return", LanguageLine::KeyEnter},
    {"Esc", LanguageLine::KeyEscape},
    {"Backspace", LanguageLine::KeyBackspace},
    {"PgUp", LanguageLine::KeyPageUp},
    {"PgDown", LanguageLine::KeyPageDown},
    {"Tab", LanguageLine::KeyTab},
    {"Right", LanguageLine::KeyRight},
    {"-", LanguageLine::KeyMinus},
    {"Click", LanguageLine::PointerClick},
    {"RightClick", LanguageLine::PointerRightClick},
};

// AreArrows compares place by place, so a row must list its arrows in this order to have them said
// as one group.
const QStringList kArrows{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"),
                          QStringLiteral("Down")};

// A token's place in this list is the index ActionOfKey reports, so reordering the keys in a row
// changes what its callers receive.
QStringList Tokens(const ActionRow &row)
{
    return QString::fromLatin1(row.keys).split(u' ', Qt::SkipEmptyParts);
}

// The key named last in a token, after its modifiers.
QString KeyOfToken(const QString &token)
{
    // "-" is the minus key itself, not a modifier's joint.
    return token.endsWith(u'-') ? QStringLiteral("-") : token.section(u'+', -1);
}

// Keeps the closing plus: Ctrl+Shift+Z gives "Ctrl+Shift+", and F2 gives an empty string.
// Modifiers and key joined again are therefore the whole token, which AreArrows relies on.
QString ModifiersOfToken(const QString &token)
{
    return token.left(token.size() - KeyOfToken(token).size());
}

// Judged by the last part, so Shift+Click counts too. Click and RightClick are this table's own
// words, not Qt key names, so callers test for them before CombinationOf.
bool IsPointer(const QString &token)
{
    const QString key = KeyOfToken(token);
    return key == u"Click" || key == u"RightClick";
}

// A token is one chord, so only the first combination of the parsed sequence matters. PortableText
// keeps the parsing independent of the user's language.
QKeyCombination CombinationOf(const QString &token)
{
    return QKeySequence::fromString(token, QKeySequence::PortableText)[0];
}

QString SaidPart(const QString &part, const LanguageTexts &texts)
{
    for (const NamedKey &named : kNamedKeys) {
        if (part == QLatin1String(named.portable))
            return texts[named.line];
    }
    return part;
}

QString SaidModifiers(const QString &modifiers, const LanguageTexts &texts)
{
    QString said;
    for (const QString &modifier : modifiers.split(u'+', Qt::SkipEmptyParts))
        said += SaidPart(modifier, texts) + u'+';
    return said;
}

// Four arrows with the same modifiers, from tokens[at], in the order Left, Right, Up, Down.
bool AreArrows(const QStringList &tokens, qsizetype at)
{
    if (at + kArrows.size() > tokens.size())
        return false;
    // Taken from the first token and demanded of all four: Shift+Left must be followed by
    // Shift+Right, and a plain Right there ends the match.
    const QString modifiers = ModifiersOfToken(tokens.at(at));
    for (qsizetype i = 0; i < kArrows.size(); ++i) {
        if (tokens.at(at + i) != modifiers + kArrows.at(i))
            return false;
    }
    return true;
}

bool IsDigit(const QString &token, int digit)
{
    // The value is -1 for anything but a digit, and the 10 that DigitRun expects after a 9 matches
    // no single character, so a run stops there.
    return token.size() == 1 && token.at(0).digitValue() == digit;
}

// How many tokens from tokens[at] count up one digit at a time: 2, 3, 4, ...
qsizetype DigitRun(const QStringList &tokens, qsizetype at)
{
    if (tokens.at(at).size() != 1 || !tokens.at(at).at(0).isDigit())
        return 0;
    const int first = tokens.at(at).at(0).digitValue();
    qsizetype length = 1;
    // 2 3 4 5 6 7 gives 6; 1 2 4 gives 2, as the third token is not 3.
    while (at + length < tokens.size() && IsDigit(tokens.at(at + length), first + int(length)))
        ++length;
    return length;
}

} // namespace

std::span<const ActionRow> ActionRows()
{
    using enum ActionScreen;
    using enum GameAction;
    using L = LanguageLine;
    // Static, so the span and the references into it stay valid after the call. ActionOfKey takes
    // the first match within a screen, so a key belongs in one row per screen; Esc can serve both
    // Board and HeldLine because they count as separate screens.
    static constexpr ActionRow rows[] = {
        {Splash, Start, L::SplashPicture, "Return Space", true},
        {Splash, Exit, L::ExitButton, "Ctrl+Q"},

        {Chooser, MoveFocus, L::MoveFocus, "Left Right Up Down Tab"},
        {Chooser, PressFocused, L::PressFocused, "Return Space"},
        {Chooser, SizeUp, L::SizeUp, "Click"},
        {Chooser, SizeDown, L::SizeDown, "- RightClick Shift+Click"},
        {Chooser, SetColumns, L::SetColumns, "2 3 4 5 6 7"},
        {Chooser, PreviousPage, L::PreviousPage, "PgUp", true},
        {Chooser, NextPage, L::NextPage, "PgDown", true},
        {Chooser, BackToGame, L::BackToGame, "Esc"},
        {Chooser, ShowStatistics, L::KeyHelpStatistics, "S"},
        {Chooser, PlayDaily, L::PlayDaily, "D"},
        {Chooser, PasteCode, L::KeyHelpPasteCode, "Ctrl+V"},
        {Chooser, Exit, L::ExitButton, "Ctrl+Q"},

        {Board, MoveCursor, L::KeyHelpCursor, "Left Right Up Down"},
        {Board, ShiftLine, L::KeyHelpShift, "Shift+Left Shift+Right Shift+Up Shift+Down"},
        {Board, TogglePreview, L::KeyHelpPreview, "Space Return"},
        {Board, HidePreview, L::KeyHelpHidePreview, "Esc"},
        {Board, Undo, L::KeyHelpUndo, "Ctrl+Z"},
        {Board, Redo, L::KeyHelpRedo, "Ctrl+Shift+Z Ctrl+Y"},
        {Board, Shuffle, L::ShuffleButton, "Ctrl+N F2", true},
        {Board, Borders, L::BordersButton, "B", true},
        {Board, ChangePicture, L::ChangePictureButton, "Ctrl+O Backspace", true},
        {Board, Exit, L::ExitButton, "Ctrl+Q", true},
        {Board, ShowKeyHelp, L::KeyHelpKeys, "F1"},
        {Board, Hint, L::KeyHelpHint, "H RightClick"},
        {Board, Numbers, L::KeyHelpNumbers, "N"},
        {Board, ShowStatistics, L::KeyHelpStatistics, "S"},
        {Board, Retry, L::KeyHelpRetry, "R"},
        {Board, CopyCode, L::KeyHelpCopyCode, "Ctrl+C"},
        {Board, PasteCode, L::KeyHelpPasteCode, "Ctrl+V"},
        {HeldLine, PutLineBack, L::PutLineBack, "Esc"},

        {KeyHelp, CloseKeyHelp, L::KeyHelpClosing, "F1 Esc Click"},

        {WinDialog, NewGame, L::NewGameButton, "Return Esc", true},
        {WinDialog, Retry, L::KeyHelpRetry, "R"},
        {WinDialog, CopyCode, L::KeyHelpCopyCode, "Ctrl+C"},
        {WinDialog, ShowStatistics, L::KeyHelpStatistics, "S"},
        {WinDialog, ReplaySolve, L::ReplaySolve, "P"},
        {WinDialog, Exit, L::ExitButton, "Ctrl+Q", true},

        {Statistics, ReplaySolve, L::ReplaySolve, "Return"}, // the list's chosen solve
        {Statistics, ExportHistory, L::ExportTitle, "Ctrl+E"},
        {Statistics, GoBack, L::GoBack, "Esc"},

        {Replay, PauseReplay, L::PauseReplay, "Space"},
        {Replay, ReplayAtSpeed, L::ReplayAtSpeed, "1 2 4"},
        {Replay, StepReplay, L::StepReplay, "Right ."},
        {Replay, EndReplay, L::EndReplay, "Esc"},
    };
    return rows;
}

const ActionRow &ActionRowOf(ActionScreen screen, GameAction action)
{
    const std::span<const ActionRow> rows = ActionRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ActionRow &row) {
        return row.screen == screen && row.action == action;
    });
    // A wrong pairing is a mistake in the calling code; ShortcutsOf and ActionTip pass the
    // exception on.
    if (found == rows.end())
        throw std::logic_error("an action asked of a screen that has no row for it");
    return *found;
}

std::optional<ActionKey> ActionOfKey(ActionScreen screen, int key, Qt::KeyboardModifiers modifiers)
{
    modifiers &= kMeaningful;
    const QKeyCombination pressed(modifiers, Qt::Key(key == Qt::Key_Enter ? Qt::Key_Return : key));
    for (const ActionRow &row : ActionRows()) {
        if (row.screen != screen)
            continue;
        const QStringList tokens = Tokens(row);
        for (int i = 0; i < int(tokens.size()); ++i) {
            // Pointer tokens never match a key but still count in i. In the Chooser, 5 is the
            // fourth token of SetColumns and gives index 3.
            if (!IsPointer(tokens.at(i)) && CombinationOf(tokens.at(i)) == pressed)
                return ActionKey{row.action, i};
        }
    }
    // Reached only after no row matched with Shift, so a row naming Shift with a letter would come
    // first. The second call has no modifiers and cannot recurse again.
    if (modifiers == Qt::ShiftModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return ActionOfKey(screen, key, Qt::NoModifier);
    return std::nullopt;
}

QList<QKeySequence> ShortcutsOf(ActionScreen screen, GameAction action)
{
    QList<QKeySequence> shortcuts;
    for (const QString &token : Tokens(ActionRowOf(screen, action))) {
        if (IsPointer(token))
            continue;
        const QKeyCombination combination = CombinationOf(token);
        shortcuts.append(QKeySequence(combination));
        // Qt treats the keypad's Enter as a key of its own, so it needs its own sequence with the
        // same modifiers. "Return Space" thus gives three shortcuts, and positions in this list
        // can differ from ActionKey's index.
        if (combination.key() == Qt::Key_Return)
            shortcuts.append(QKeySequence(combination.keyboardModifiers() | Qt::Key_Enter));
    }
    return shortcuts;
}

QStringList KeyNames(const ActionRow &row, const LanguageTexts &texts)
{
    const QStringList tokens = Tokens(row);
    QStringList names;
    // Each branch moves at past the tokens it has said, so a group yields one name: "Left Right Up
    // Down Tab" gives two, the arrows and Tab.
    for (qsizetype at = 0; at < tokens.size();) {
        const QString &token = tokens.at(at);
        const QString modifiers = SaidModifiers(ModifiersOfToken(token), texts);
        if (AreArrows(tokens, at)) {
            names.append(modifiers + texts[LanguageLine::KeyArrows]);
            at += kArrows.size();
        } else if (const qsizetype run = DigitRun(tokens, at); run > 2) {
            // Only runs of three or more are shortened, so 1 2 4 stays three names. DigitRun
            // accepts bare digits only, so there are no modifiers to add here.
            names.append(token + u'–' + tokens.at(at + run - 1));
            at += run;
        } else {
            names.append(modifiers + SaidPart(KeyOfToken(token), texts));
            ++at;
        }
    }
    return names;
}

QString KeysPhrase(const ActionRow &row, const LanguageTexts &texts)
{
    const QStringList names = KeyNames(row, texts);
    if (names.size() < 2)
        return names.value(0);
    QString listed = names.first();
    // Folds the middle names in from the left and leaves the last for KeysOr. With three names the
    // loop runs once, joining the first two; with two it does not run.
    for (qsizetype i = 1; i + 1 < names.size(); ++i)
        listed = texts.withValues(LanguageLine::KeysList, {listed, names.at(i)});
    return texts.withValues(LanguageLine::KeysOr, {listed, names.last()});
}

QString KeysCaption(ActionScreen screen, const LanguageTexts &texts)
{
    QStringList keys;
    // Follows the table's order. HeldLine is a screen of its own here, so the Board's caption
    // leaves out PutLineBack.
    for (const ActionRow &row : ActionRows()) {
        if (row.screen == screen)
            keys.append(texts.withValues(LanguageLine::KeysAndAction,
                                         {KeysPhrase(row, texts), texts[row.line]}));
    }
    return keys.join(QStringLiteral(" \u00b7 "));
}

QString ActionTip(ActionScreen screen, std::initializer_list<GameAction> actions,
                  const LanguageTexts &texts)
{
    QStringList tips;
    for (const GameAction action : actions) {
        // The tips follow the caller's order, not the table's, and an action without a row for
        // this screen throws here.
        const ActionRow &row = ActionRowOf(screen, action);
        tips.append(
            texts.withValues(LanguageLine::ControlTip, {texts[row.line], KeysPhrase(row, texts)}));
    }
    return tips.join(u'\n');
}

} // namespace quilterama
