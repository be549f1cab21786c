// The table of actions as the screens read it: one action for each key of a screen, the key found
// from a press as a player makes it, and the keys said in the player's language.
#include "media/GameActions.h"

#include <QtTest>

#include <set>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// What a file of English lines gives, and one of a few Spanish key names.
LanguageTexts EnglishTexts()
{
    // The empty path names no file; the English phrases expected below rest on the texts this
    // gives.
    return ReadLanguageFile(QString());
}

QString SpanishFile()
{
    // The build defines the macro as a string literal, which joins the one after it. The shipped
    // file itself is read, so rewording its key names changes the Spanish phrases expected below.
    return QStringLiteral(QUILTERAMA_PROGRAM_DIR "/configuracion/idioma.txt");
}

} // namespace

// The test table stores its values as QVariant, which must know these types before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(ActionScreen)
Q_DECLARE_METATYPE(std::optional<ActionKey>)

class GameActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // A key means one thing on a screen; each row says what it does in a line of its own, with no
    // placeholder, and names keys Qt knows.
    void everyKeyOfAScreenIsOneAction()
    {
        for (const ActionRow &row : ActionRows()) {
            // The line's enum value is the index into the roles, so both must keep the same order.
            const LanguageLineRole &role = LanguageLineRoles()[std::size_t(row.line)];
            QVERIFY2(!role.retired && role.placeholders == 0, role.name);
            for (const QKeySequence &keys : ShortcutsOf(row.screen, row.action)) {
                // ActionOfKey gets a single press, so a sequence of several presses could never be
                // found.
                QCOMPARE(keys.count(), 1);
                QVERIFY2(keys[0].key() != Qt::Key_unknown, row.keys);
                // Goes from the row to its keys and back. If two actions of a screen shared a key,
                // the lookup could return just one of them, and the other's row would fail here.
                const std::optional<ActionKey> found
                    = ActionOfKey(row.screen, keys[0].key(), keys[0].keyboardModifiers());
                QVERIFY2(found && found->action == row.action,
                         qPrintable(keys.toString() + u" is taken by another action"_s));
            }
        }
        // A row is looked up by screen and action, so that pair must be unique. insert reports
        // false in second when the pair is already there.
        std::set<std::pair<ActionScreen, GameAction>> rows;
        for (const ActionRow &row : ActionRows())
            QVERIFY(rows.insert({row.screen, row.action}).second);
    }

    void aPressFindsItsActionAndWhichKeyItWas_data()
    {
        QTest::addColumn<ActionScreen>("screen");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<std::optional<ActionKey>>("found");
        using enum ActionScreen;
        using enum GameAction;
        const auto none = Qt::KeyboardModifiers();
        const auto control = Qt::KeyboardModifiers(Qt::ControlModifier);
        const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        const std::optional<ActionKey> nothing;
        // The number beside the action is the key's place in its row, counted from 0: Ctrl+Z is
        // the first key of undo, and Ctrl+Y below is the second of redo, so 1.
        QTest::newRow("undo") << Board << int(Qt::Key_Z) << control
                              << std::optional(ActionKey{Undo, 0});
        QTest::newRow("redo") << Board << int(Qt::Key_Z) << (control | shift)
                              << std::optional(ActionKey{Redo, 0});
        QTest::newRow("redo's second key")
            << Board << int(Qt::Key_Y) << control << std::optional(ActionKey{Redo, 1});
        // Qt marks keypad presses with a modifier of their own, which must not keep the key from
        // being found.
        QTest::newRow("the keypad's Enter")
            << Board << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
            << std::optional(ActionKey{TogglePreview, 1});
        // All four arrows share one action, so the number is what tells the screen which way to
        // go.
        QTest::newRow("a keypad arrow")
            << Board << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier)
            << std::optional(ActionKey{MoveCursor, 3});
        // Shift is overlooked for a plain letter, but not with Ctrl: Ctrl+Shift+Z is redo where
        // Ctrl+Z is undo, and Ctrl+Shift+Y is nothing.
        QTest::newRow("a letter with Shift, as caps lock gives it")
            << Board << int(Qt::Key_B) << shift << std::optional(ActionKey{Borders, 0});
        // B alone has an action, but an extra Ctrl makes it another key.
        QTest::newRow("a letter with Ctrl") << Board << int(Qt::Key_B) << control << nothing;
        QTest::newRow("Ctrl+Alt+Z")
            << Board << int(Qt::Key_Z) << (control | Qt::AltModifier) << nothing;
        QTest::newRow("Ctrl+Shift+Y") << Board << int(Qt::Key_Y) << (control | shift) << nothing;
        // The row's digits run from 2 to 7, so 5 has place 3 and the number of columns is the
        // place plus 2.
        QTest::newRow("a digit") << Chooser << int(Qt::Key_5) << none
                                 << std::optional(ActionKey{SetColumns, 3});
        // Escape goes back to the game here and puts the line back in the next row, so the screen
        // has to be part of the lookup.
        QTest::newRow("Escape on the chooser")
            << Chooser << int(Qt::Key_Escape) << none << std::optional(ActionKey{BackToGame, 0});
        QTest::newRow("Escape on a held line")
            << HeldLine << int(Qt::Key_Escape) << none << std::optional(ActionKey{PutLineBack, 0});
        QTest::newRow("another screen's key") << Splash << int(Qt::Key_F1) << none << nothing;
    }

    void aPressFindsItsActionAndWhichKeyItWas()
    {
        QFETCH(ActionScreen, screen);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(std::optional<ActionKey>, found);
        // Two empty optionals compare equal, so the rows that expect nothing need no case of their
        // own.
        QCOMPARE(ActionOfKey(screen, key, modifiers), found);
    }

    void shortcutsTakeTheKeypadsEnterToo()
    {
        // Qt has separate codes for Return and the keypad's Enter, so a shortcut for one does not
        // answer the other. The order is compared too.
        QCOMPARE(ShortcutsOf(ActionScreen::WinDialog, GameAction::NewGame),
                 (QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                      QKeySequence(Qt::Key_Escape)}));
    }

    // The four arrows are said together, a run of digits as its ends, the pointer's clicks with
    // the keys; the names and the words between them are the language's.
    void keysAreSaidInTheLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<ActionScreen>("screen");
        QTest::addColumn<GameAction>("action");
        QTest::addColumn<QString>("phrase");
        using enum ActionScreen;
        using enum GameAction;
        // An empty file name stands for the English texts, as the test below reads it.
        const QString english;
        const QString spanish = SpanishFile();
        QTest::newRow("one key") << english << Board << Undo << u"Ctrl+Z"_s;
        QTest::newRow("two") << english << Board << Shuffle << u"Ctrl+N or F2"_s;
        // A comma parts all but the last two, which the language's own word joins.
        QTest::newRow("three") << english << KeyHelp << CloseKeyHelp << u"F1, Escape or click"_s;
        QTest::newRow("arrows") << english << Chooser << MoveFocus << u"arrow keys or Tab"_s;
        // The modifier shared by the four arrows is said once for the group.
        QTest::newRow("arrows with Shift")
            << english << Board << ShiftLine << u"Shift+arrow keys"_s;
        QTest::newRow("digits") << english << Chooser << SetColumns << u"2–7"_s;
        // 3 is missing between 2 and 4, so these digits form no run and are said one by one.
        QTest::newRow("digits apart") << english << Replay << ReplayAtSpeed << u"1, 2 or 4"_s;
        QTest::newRow("Spanish names")
            << spanish << Chooser << SizeDown << u"menos, clic derecho o Mayús+clic"_s;
        QTest::newRow("Spanish arrows") << spanish << Board << ShiftLine << u"Mayús+flechas"_s;
        QTest::newRow("Spanish pages") << spanish << Chooser << PreviousPage << u"Re Pág"_s;
    }

    void keysAreSaidInTheLanguage()
    {
        QFETCH(QString, file);
        QFETCH(ActionScreen, screen);
        QFETCH(GameAction, action);
        QFETCH(QString, phrase);
        const LanguageTexts texts = file.isEmpty() ? EnglishTexts() : ReadLanguageFile(file);
        QCOMPARE(KeysPhrase(ActionRowOf(screen, action), texts), phrase);
    }

    // A control's tooltip, and a screen's line of keys.
    void aTipSaysWhatEachActionDoesWithItsKeys()
    {
        using enum GameAction;
        // Each action asked for takes a line, in the order given, with its keys in brackets.
        QCOMPARE(ActionTip(ActionScreen::Chooser, {SizeUp, SetColumns}, EnglishTexts()),
                 u"Raise the size by one (click)\nSet the number of columns (2–7)"_s);
        QCOMPARE(ActionTip(ActionScreen::Board, {ChangePicture}, ReadLanguageFile(SpanishFile())),
                 u"Cambiar imagen (Ctrl+O o Retroceso)"_s);
        // The caption turns this round: the keys stand first, and the screen's actions follow one
        // another on a single line.
        QCOMPARE(KeysCaption(ActionScreen::Statistics, EnglishTexts()),
                 u"Enter: Replay the solve · Ctrl+E: Export the history · Escape: Go back"_s);
    }
};

QTEST_MAIN(GameActionsTest)
#include "GameActionsTest.moc"
