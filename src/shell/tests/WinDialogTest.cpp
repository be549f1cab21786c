// The win dialog: its place, its load order, the message it places from the language file, and
// its two buttons.
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/SessionLocale.h"
#include "support/SoundCueDoubles.h"

#include "media/LanguageFile.h"
#include "shell/WinDialog.h"
#include "toolkit/Label.h"

#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// The client is 9180 x 6465 twips, 612 x 431 pixels, inside a one-pixel frame: 614 x 433 pixels
// or 9210 x 6495 twips. (15360 - 9210) \ 2 = 3075 twips and (11520 - 6495) \ 2 = 2512 twips.
const QRect kWinDialogWindow(205, 167, 614, 433);

// Twelve moves in 83.4 seconds, without hints or a record. The time reads 1:23, as the tenths are
// left out from a minute on unless they are needed to tell two times apart.
const WinScore kScore{12, std::chrono::milliseconds(83'400), 0, RecordKind::None, {}};

// The middle of the score line, under the message.
constexpr QPoint kScoreLine(3967, 1400);

// Looks the label up anew at each call, so it can be used in the middle of load(). The label must
// exist, as the pointer is not checked.
QString MessageOf(const WinDialog &dialog)
{
    return ControlAt<Label>(dialog, kWinMessage)->Caption();
}

// Works as MessageOf() does, under the same condition.
QString ScoreLineOf(const WinDialog &dialog)
{
    return ControlAt<Label>(dialog, kScoreLine)->Caption();
}

} // namespace

// Lets a WinScore be a column of a test's data. It has to stand outside any namespace and before
// the first use of the type with addColumn or QFETCH.
Q_DECLARE_METATYPE(WinScore)

class WinDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Two hooks look at the dialog from inside load(), one when the board is to be disabled and
    // one when the sound plays. What each finds done or still undone proves the order named here.
    void loadCentresThenDisablesTheBoardThenReadsThenPlaysThenSetsFonts()
    {
        ProgramFolder folder;
        folder.writeLanguageFile(SampleLanguageFile());
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        RecordingSoundCues sounds;
        WinDialog dialog(sounds, assets, player, kScore);
        QStringList steps;
        // Already centred, but the language file is not yet read, so the message is empty. A
        // QCOMPARE that fails in here leaves just the lambda, yet still marks the test as failed.
        connect(&dialog, &WinDialog::boardDisableDue, [&] {
            steps << QStringLiteral("disable the board");
            // 3075 twips are 205 pixels, and 2512 twips are 167.47, cut to 167.
            QCOMPARE(dialog.pos(), kWinDialogWindow.topLeft());
            QCOMPARE(MessageOf(dialog), QString());
        });
        sounds.onPlay = [&](SoundCue cue) {
            steps << SoundCueAsset(cue).toString();
            // The message has been read by now, while its font still has the 48 points it starts
            // with.
            QCOMPARE(MessageOf(dialog), QStringLiteral("¡Enhorabuena!"));
            QCOMPARE(ControlAt<Label>(dialog, kWinMessage)->FontSize(), 48.0);
        };
        dialog.load();
        // Each step once and in this order. A hook that was never called would otherwise let its
        // checks go unnoticed.
        QCOMPARE(
            steps,
            (QStringList{QStringLiteral("disable the board"), QStringLiteral("\\sonidos\\7.wav")}));
        // The final sizes, found only after load(): the fonts come after the sound.
        QCOMPARE(ControlAt<Label>(dialog, kWinMessage)->FontSize(), 36.0);
        QCOMPARE(ControlAt<CommandButton>(dialog, kNewGame)->FontSize(), 18.0);
        QCOMPARE(ControlAt<CommandButton>(dialog, kEnd)->FontSize(), 18.0);
    }

    void opensCentredWithTheNewGameButtonFocused()
    {
        ProgramFolder folder;
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        RecordingSoundCues sounds;
        WinDialog dialog(sounds, assets, player, kScore);
        dialog.load();
        dialog.Show();
        // Shown where load() placed it: Show() does not move the window.
        QCOMPARE(dialog.frameGeometry(), kWinDialogWindow);
        QCOMPARE(dialog.client()->geometry(), QRect(1, 1, 612, 431));

        auto *newGame = ControlAt<CommandButton>(dialog, kNewGame);
        auto *end = ControlAt<CommandButton>(dialog, kEnd);
        // Checked before the pointers are used in the lines below.
        QVERIFY(newGame && end);
        QCOMPARE(newGame->geometry(), QRect(120, 112, 289, 281));
        QCOMPARE(newGame->BackColor(), 0x00FFC0C0u);
        QCOMPARE(newGame->Picture().naturalSize(), QSize(256, 256));
        QCOMPARE(end->geometry(), QRect(448, 192, 105, 113));
        QCOMPARE(end->BackColor(), 0x00FFFFFFu);
        QCOMPARE(end->Picture().naturalSize(), QSize(67, 67));
        // The buttons show pictures and no text.
        QVERIFY(newGame->Caption().isEmpty() && end->Caption().isEmpty());
        // Polled, since the focus arrives only when the window system has made the dialog active.
        QTRY_COMPARE(QApplication::focusWidget(), newGame);
    }

    // The reader's rules are its own; the dialog places line 1, and goes on without a file.
    void messageIsLineOne_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("message");
        // No file means an empty message here, not an English one, unlike the score line.
        QTest::newRow("no file") << false << QString();
        QTest::newRow("eight lines") << true << QStringLiteral("¡Enhorabuena!");
    }

    void messageIsLineOne()
    {
        QFETCH(bool, fileExists);
        QFETCH(QString, message);
        ProgramFolder folder;
        if (fileExists)
            folder.writeLanguageFile(SampleLanguageFile());
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        RecordingSoundCues sounds;
        WinDialog dialog(sounds, assets, player, kScore);
        dialog.load();
        QCOMPARE(MessageOf(dialog), message);
        // The winning sound plays once, whether or not there was a file to read.
        QCOMPARE(sounds.played(), QList<SoundCue>{SoundCue::Won});
    }

    // The line's texts come from lines 9 and 10, 51 and 52 for one and 55 for a first record;
    // English when the file lacks them, but a file that has lines 9 to 11 without the later ones
    // keeps to its own plurals and its own new record.
    void scoreLineUnderTheMessage_data()
    {
        QTest::addColumn<QByteArray>("languageFile");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("hints");
        QTest::addColumn<bool>("newRecord");
        QTest::addColumn<QString>("line");
        const QByteArray spanish = SampleLanguageFile()
            + QStringLiteral("%1 movimientos en %2\ncon %1 pistas\n"
                             "¡Nuevo récord!\n")
                  .toUtf8();
        QTest::newRow("no file") << QByteArray() << 12 << 0 << false << u"12 moves in 1:23"_s;
        QTest::newRow("eight lines, hints")
            << SampleLanguageFile() << 12 << 3 << false << u"12 moves in 1:23 with 3 hints"_s;
        // The file ends before any record text, so the words for a first record come from the
        // English.
        QTest::newRow("eight lines, record")
            << SampleLanguageFile() << 12 << 0 << true << u"12 moves in 1:23 — First record!"_s;
        QTest::newRow("the game's own lines")
            << spanish << 12 << 2 << false << u"12 movimientos en 1:23 con 2 pistas"_s;
        QTest::newRow("the game's own record")
            << spanish << 12 << 0 << true << u"12 movimientos en 1:23 — ¡Nuevo récord!"_s;
        // The placeholders are filled by number, not by position: %1 is the moves and %2 the time.
        // A %3, for which there is no value, stays as written.
        QTest::newRow("placeholders the other way round")
            << SampleLanguageFile() + "En %2: %1 movimientos %3\n"
            << 12 << 0 << false << u"En 1:23: 12 movimientos %3"_s;

        // Lines 12 to 50 filled in: a file as written before the lines for one.
        QByteArray older = spanish;
        for (int line = 12; line <= int(LanguageLine::KeyHelpHint) + 1; ++line)
            older += "x\n";
        // Each file is tried with no, one and two, as the singular has lines of its own. Where
        // they are missing, a file with its own plurals says 1 movimientos rather than mixing in
        // English.
        const struct
        {
            const char *file;
            QByteArray bytes;
            QStringList lines; // for no, one and two moves and hints
        } files[] = {
            {"every line",
             older + QStringLiteral("%1 movimiento en %2\ncon %1 pista\n").toUtf8(),
             {u"0 movimientos en 1:23"_s, u"1 movimiento en 1:23 con 1 pista"_s,
              u"2 movimientos en 1:23 con 2 pistas"_s}},
            {"50 lines: its own plurals for one",
             older,
             {u"0 movimientos en 1:23"_s, u"1 movimientos en 1:23 con 1 pistas"_s,
              u"2 movimientos en 1:23 con 2 pistas"_s}},
            {"eight lines: English for one too",
             SampleLanguageFile(),
             {u"0 moves in 1:23"_s, u"1 move in 1:23 with 1 hint"_s,
              u"2 moves in 1:23 with 2 hints"_s}},
        };
        for (const auto &file : files) {
            // The number serves for the moves and the hints at once, and 0 hints leave their part
            // of the line out. Three files with three numbers make nine rows.
            for (int n = 0; n <= 2; ++n) {
                QTest::addRow("%s, %d", file.file, n)
                    << file.bytes << n << n << false << file.lines.at(n);
            }
        }
    }

    void scoreLineUnderTheMessage()
    {
        QFETCH(QByteArray, languageFile);
        QFETCH(int, moves);
        QFETCH(int, hints);
        QFETCH(bool, newRecord);
        QFETCH(QString, line);
        ProgramFolder folder;
        // An empty column stands for no file at all, not for a file without lines.
        if (!languageFile.isEmpty())
            folder.writeLanguageFile(languageFile);
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        SilentSoundCues sounds;
        const RecordKind record = newRecord ? RecordKind::First : RecordKind::None;
        // A millisecond short of 1:24, and still expected as 1:23: the time is cut, not rounded.
        WinDialog dialog(sounds, assets, player,
                         {moves, std::chrono::milliseconds(83'999), hints, record, {}});
        dialog.load();
        QCOMPARE(ScoreLineOf(dialog), line);
    }

    // The same choice of file as the chooser's: the player's own, else the locale's.
    void messageFollowsTheLocaleAndThePlayersFile()
    {
        ProgramFolder folder;
        // The file without a language in its name, then the English one beside it. A session of
        // en_GB takes the latter, as the language alone decides and not the country.
        folder.writeLanguageFile("Ganaste\n");
        folder.write(u"configuracion/idioma.en.txt"_s, "You won\n");
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        RecordingSoundCues sounds;
        const SessionLocale english("en_GB.UTF-8");
        // A new dialog each time, because the file is read in load(). The second call can thus see
        // a file that was not there at the first.
        const auto message = [&] {
            WinDialog dialog(sounds, assets, player, kScore);
            dialog.load();
            return MessageOf(dialog);
        };
        QCOMPARE(message(), u"You won"_s);
        // The player's own file now comes before the locale's, though the session is still
        // English.
        QDir().mkpath(player.configFolder());
        QFile own(player.languageFile());
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("Gewonnen\n");
        // Closed before the next dialog loads, so that the text has left the buffer and can be
        // read.
        own.close();
        QCOMPARE(message(), u"Gewonnen"_s);
    }

    // Which record the game set, and what it beat, in each shipped language; two times that read
    // the same in tenths are told apart by hundredths.
    void scoreLineSaysTheRecordAndWhatItBeat_data()
    {
        QTest::addColumn<QString>("file");
        // Needs the metatype declared above the class.
        QTest::addColumn<WinScore>("score");
        QTest::addColumn<QString>("line");
        using namespace std::chrono_literals;
        // One score with its line in two languages. The hundredths appear when both times share a
        // tenth: 420 and 470 ms are both 0:00.4, so they read 0:00.42 and 0:00.47. The tenths come
        // back over a minute when a time was beaten, as 1:01.5 against 1:01.8. A score without a
        // record does not mention the earlier one, and a record of moves alone names just the
        // moves it beat.
        const struct
        {
            const char *name;
            WinScore score;
            QString spanish;
            QString english;
        } cases[] = {
            {"first record",
             {2, 960ms, 0, RecordKind::First, {}},
             u"2 movimientos en 0:00,9 — ¡Primer récord!"_s,
             u"2 moves in 0:00.9 — First record!"_s},
            {"a shorter time the same whole second",
             {3, 470ms, 0, RecordKind::ShortestTime, {2, 960ms}},
             u"3 movimientos en 0:00,4 — ¡Menos tiempo! Antes: 0:00,9"_s,
             u"3 moves in 0:00.4 — Shortest time! Before: 0:00.9"_s},
            {"a shorter time the same tenth",
             {3, 420ms, 0, RecordKind::ShortestTime, {2, 470ms}},
             u"3 movimientos en 0:00,42 — ¡Menos tiempo! Antes: 0:00,47"_s,
             u"3 moves in 0:00.42 — Shortest time! Before: 0:00.47"_s},
            {"fewer moves",
             {12, 83'999ms, 0, RecordKind::FewestMoves, {14, 60s}},
             u"12 movimientos en 1:23 — ¡Menos movimientos! Antes: 14"_s,
             u"12 moves in 1:23 — Fewest moves! Before: 14"_s},
            {"both, over a minute",
             {12, 61'500ms, 0, RecordKind::FewestMovesAndShortestTime, {14, 61'800ms}},
             u"12 movimientos en 1:01,5 — ¡Menos movimientos y menos tiempo! Antes: 14 y 1:01,8"_s,
             u"12 moves in 1:01.5 — Fewest moves and shortest time! Before: 14 and 1:01.8"_s},
            {"no record",
             {20, 45'678ms, 0, RecordKind::None, {14, 30s}},
             u"20 movimientos en 0:45,6"_s,
             u"20 moves in 0:45.6"_s},
            {"hints",
             {1, 5s, 1, RecordKind::None, {}},
             u"1 movimiento en 0:05,0 con 1 pista"_s,
             u"1 move in 0:05.0 with 1 hint"_s},
            {"the par beside the moves",
             {14, 48'200ms, 2, RecordKind::None, {}, 9},
             u"14 movimientos en 0:48,2 (par 9) con 2 pistas"_s,
             u"14 moves in 0:48.2 (par 9) with 2 hints"_s},
        };
        // Two rows for each case, one per language, named so that a failure tells both.
        for (const auto &c : cases) {
            QTest::addRow("Spanish, %s", c.name) << u"idioma.txt"_s << c.score << c.spanish;
            QTest::addRow("English, %s", c.name) << u"idioma.en.txt"_s << c.score << c.english;
        }
    }

    void scoreLineSaysTheRecordAndWhatItBeat()
    {
        QFETCH(QString, file);
        QFETCH(WinScore, score);
        QFETCH(QString, line);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        // Read straight from the named file and given to WinScoreLine(), without a dialog or a
        // session's language, so just the wording is tested.
        const LanguageTexts texts = ReadLanguageFile(folder.filePath(u"configuracion/"_s + file));
        QCOMPARE(WinScoreLine(texts, score), line);
    }

    // The longest line each shipped language can say, with the largest scores a record takes:
    // wrapped between the message's line and the new-game button, centred under the message and
    // inside the frames.
    void theLongestScoreLinesFitUnderTheMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<WinScore>("score");
        // The largest count and the longest time a record takes, for the most digits. The new
        // score lies just below them, by one move or one millisecond, so that it does beat the old
        // one.
        const int moves = int(kMostRecordMoves);
        const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestRecordTime);
        const Record beaten{moves, time};
        // The last case is shorter in time but not in text: 59,975 and 59,989 ms share the tenth
        // 59.9, so both need their hundredths, 59.97 and 59.98.
        const struct
        {
            const char *name;
            WinScore score;
        } cases[] = {
            {"hints", {moves - 1, time, moves, RecordKind::None, {}}},
            {"first record", {moves - 1, time, 0, RecordKind::First, {}}},
            {"fewest moves", {moves - 1, time, 0, RecordKind::FewestMoves, beaten}},
            {"shortest time",
             {moves - 1, time - std::chrono::milliseconds(1), 0, RecordKind::ShortestTime, beaten}},
            {"both",
             {moves - 1, time - std::chrono::milliseconds(1), 0,
              RecordKind::FewestMovesAndShortestTime, beaten}},
            {"both, with the par",
             {moves - 1, time - std::chrono::milliseconds(1), 0,
              RecordKind::FewestMovesAndShortestTime, beaten, moves - 2}},
            {"both, under a minute",
             {moves - 1,
              std::chrono::milliseconds(59'975),
              0,
              RecordKind::FewestMovesAndShortestTime,
              {moves, std::chrono::milliseconds(59'989)}}},
        };
        // Six files with seven scores each make 42 rows.
        for (const char *file : {"idioma.txt", "idioma.en.txt", "idioma.fr.txt", "idioma.de.txt",
                                 "idioma.it.txt", "idioma.pt.txt"}) {
            for (const auto &c : cases)
                QTest::addRow("%s, %s", file, c.name) << QString::fromLatin1(file) << c.score;
        }
    }

    void theLongestScoreLinesFitUnderTheMessage()
    {
        QFETCH(QString, file);
        QFETCH(WinScore, score);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        // The session below is Spanish and reads idioma.txt, so another language is tried by
        // writing its text over that file. This needs no locale for each language on the machine.
        if (file != u"idioma.txt")
            folder.write(u"configuracion/idioma.txt"_s,
                         ReadAll(folder.filePath(u"configuracion/"_s + file)));
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        // Set before the dialog is built, so that idioma.txt is the file chosen.
        const SessionLocale spanish("es_ES.UTF-8");
        SilentSoundCues sounds;
        WinDialog dialog(sounds, assets, player, score);
        dialog.load();
        // Shown first, so that the places and fonts measured below are those of the open dialog.
        dialog.Show();
        const auto *line = ControlAt<Label>(dialog, kScoreLine);
        const auto *message = ControlAt<Label>(dialog, kWinMessage);
        const auto *newGame = ControlAt<CommandButton>(dialog, kNewGame);
        QVERIFY(line && message && newGame);
        // The caption is printed on failure, to show which words were too long.
        QVERIFY2(line->CaptionFits(), qPrintable(line->Caption()));
        // The font may shrink to make a long line fit, but not below 8 points.
        QVERIFY2(line->FontSize() >= 8, qPrintable(line->Caption()));
        // In pixels, as are the message, the button and the client width it is compared with.
        const QRect place = line->geometry();
        // Below the whole height of the message's line, which is lower than any of its letters.
        const qreal messageBottom = message->y() + QFontMetricsF(message->font(), message).height();
        QVERIFY(place.top() >= messageBottom);
        QVERIFY(place.bottom() < newGame->y());
        // Centred on the message, not merely somewhere between the frames.
        QCOMPARE(place.center().x(), message->geometry().center().x());
        // The inner frame is three pixels wide, from 240 twips on each side.
        QVERIFY(place.left() >= 16 + 3);
        // 240 twips are 16 pixels, and the frame adds three, so on a client 612 pixels wide the
        // line must end before pixel 593.
        QVERIFY(place.right() < dialog.client()->width() - 16 - 3);
    }

    // A player's own file of the design's eight lines is of no known language: the lines it lacks
    // come from the program's file of the session's, before the English.
    void aPlayersEightLinesTakeTheRestFromTheSessionsLanguage_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("line");
        QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << u"12 movimientos en 1:23"_s;
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << u"12 moves in 1:23"_s;
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << u"12 coups en 1:23"_s;
        // Austria has no file of its own here; the language is enough to find the German one.
        QTest::newRow("German of Austria") << QByteArray("de_AT.UTF-8") << u"12 Züge in 1:23"_s;
        // Neither the player's file nor the program has the line in this language, so it comes in
        // English.
        QTest::newRow("a language not shipped")
            << QByteArray("nl_NL.UTF-8") << u"12 moves in 1:23"_s;
    }

    void aPlayersEightLinesTakeTheRestFromTheSessionsLanguage()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, line);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        // The folder for the player's own file is made first, as the file could not be written
        // without it.
        QVERIFY(QDir().mkpath(player.configFolder()));
        WriteAll(player.languageFile(), SampleLanguageFile());
        const SessionLocale session(locale);
        SilentSoundCues sounds;
        WinDialog dialog(sounds, assets, player, kScore);
        dialog.load();
        QCOMPARE(MessageOf(dialog), u"¡Enhorabuena!"_s);
        QCOMPARE(ScoreLineOf(dialog), line);
    }

    void buttonsSayWhatWasChosen()
    {
        ProgramFolder folder;
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        RecordingSoundCues sounds;
        WinDialog dialog(sounds, assets, player, kScore);
        dialog.load();
        dialog.Show();
        // Listening starts once the dialog is open, so what is counted comes from the clicks
        // below.
        QSignalSpy newGame(&dialog, &WinDialog::newGameRequested);
        QSignalSpy exit(&dialog, &WinDialog::exitRequested);
        ClickAt(dialog, kWinMessage);
        // In twips, or 40 pixels from the left and the top: up and left of both buttons, the first
        // of which starts at (120, 112).
        ClickAt(dialog, QPoint(600, 600));
        QCOMPARE(newGame.count() + exit.count(), 0);
        ClickAt(dialog, kNewGame);
        QCOMPARE(newGame.count(), 1);
        ClickAt(dialog, kEnd);
        QCOMPARE(exit.count(), 1);
        // The end button did not ask for a new game as well. It could still be clicked after the
        // other, so the dialog leaves closing to whoever receives its signals.
        QCOMPARE(newGame.count(), 1);
    }

    // Each row gives the keys in order, the modifiers for the last of them, and which of the two
    // signals is due. Rows with neither are keys that must do nothing.
    void keysMeanANewGameExceptCtrlQ_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("exit");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << int(Qt::NoModifier) << true
                               << false;
        QTest::newRow("keypad Enter")
            << QList<int>{Qt::Key_Enter} << int(Qt::KeypadModifier) << true << false;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << int(Qt::NoModifier) << true
                                << false;
        // Tab moves the focus from the new-game button to the end button. Enter means a new game
        // even there, while Space, in the next row, presses the button that has the focus.
        QTest::newRow("Enter on the end button")
            << QList<int>{Qt::Key_Tab, Qt::Key_Return} << int(Qt::NoModifier) << true << false;
        QTest::newRow("Space on the end button")
            << QList<int>{Qt::Key_Tab, Qt::Key_Space} << int(Qt::NoModifier) << false << true;
        QTest::newRow("Space on the new-game button")
            << QList<int>{Qt::Key_Space} << int(Qt::NoModifier) << true << false;
        QTest::newRow("Ctrl+Q") << QList<int>{Qt::Key_Q} << int(Qt::ControlModifier) << false
                                << true;
        // Without Ctrl the letter is as stray as the keys below; only the pair of them leaves the
        // game.
        QTest::newRow("Q alone") << QList<int>{Qt::Key_Q} << int(Qt::NoModifier) << false << false;
        QTest::newRow("stray keys") << QList<int>{Qt::Key_A, Qt::Key_F4, Qt::Key_Delete}
                                    << int(Qt::NoModifier) << false << false;
    }

    void keysMeanANewGameExceptCtrlQ()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(bool, newGame);
        QFETCH(bool, exit);
        ProgramFolder folder;
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        SilentSoundCues sounds;
        WinDialog dialog(sounds, assets, player, kScore);
        dialog.load();
        dialog.Show();
        // Tab and Space depend on the focus, so the keys wait until the dialog is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy newGames(&dialog, &WinDialog::newGameRequested);
        QSignalSpy exits(&dialog, &WinDialog::exitRequested);
        for (const int key : keys) {
            // The last key is known by its value, so the keys of a row must differ from one
            // another. With Tab and Space, Tab goes without modifiers and Space gets those of the
            // row.
            const bool last = key == keys.last();
            SendKey(dialog, key, last ? Qt::KeyboardModifiers(modifiers) : Qt::NoModifier);
        }
        // Exact counts for both signals: a key must not ask twice, nor ask for a new game and the
        // exit together.
        QCOMPARE(newGames.count(), newGame ? 1 : 0);
        QCOMPARE(exits.count(), exit ? 1 : 0);
    }
};

// The moc output below belongs to the class above and can be compiled only after its definition,
// hence the include at the very end.
QTEST_MAIN(WinDialogTest)
#include "WinDialogTest.moc"
