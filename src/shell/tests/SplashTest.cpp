// The splash screen: its place on a 1024 x 768 screen, its controls, its load order, and that
// only its picture leads on.
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/SessionLocale.h"
#include "support/SoundCueDoubles.h"

#include "media/LanguageFile.h"
#include "shell/SplashScreen.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"

#include <QIcon>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// The client is 6525 x 8910 twips, 435 x 594 pixels, inside a one-pixel frame: 437 x 596 pixels
// or 6555 x 8940 twips. (15360 - 6555) \ 2 = 4402 twips and (11520 - 8940) \ 2 = 1290 twips.
const QRect kSplashWindow(293, 86, 437, 596);

} // namespace

// Qt Test runs these slots on a single object, so m_folder and its files are shared by the tests
// and by the rows of each. A test that writes a player's file has to take it away again before the
// next one runs. Each test builds its own splash, and a slot named with _data fills the rows of
// the slot it is named after.
class SplashTest : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredWithTheStartCueBeforeTheFonts()
    {
        // Declared before the splash that takes it, so it is destroyed after it.
        RecordingSoundCues sounds;
        SplashScreen splash(sounds, assets, player);
        QPoint placeAtCue;
        qreal versionPointsAtCue = 0;
        // Called from inside load(), when the cue sounds, and so sees the splash half loaded. Both
        // values start at zero, so a cue that never came would fail the comparisons below.
        sounds.onPlay = [&](SoundCue) {
            placeAtCue = splash.pos();
            versionPointsAtCue = ControlAt<Label>(splash, kSplashVersionLine)->FontSize();
        };
        splash.load();
        QCOMPARE(sounds.played(), QList<SoundCue>{SoundCue::Start});
        // At 15 twips a pixel, 4402 twips are 293.47 pixels, cut to 293, and 1290 twips are 86.
        QCOMPARE(placeAtCue, kSplashWindow.topLeft());
        // Still 18 points at the cue; once load() is over the same line has 14, as the caption
        // rows say. The two together show that the fonts are set after the sound.
        QCOMPARE(versionPointsAtCue, 18.0);

        splash.Show();
        QCOMPARE(splash.frameGeometry(), kSplashWindow);
        // The frame takes one pixel on each side, so the client starts at (1, 1) and 435 x 594
        // grows to 437 x 596.
        QCOMPARE(splash.client()->geometry(), QRect(1, 1, 435, 594));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void captionsInTheirPlacesAndFonts_data()
    {
        // In twips, as left, top, width and height. The rectangle serves twice: its centre finds
        // the label, then the whole of it is compared.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<qreal>("points");
        QTest::newRow("title") << QRect(720, 360, 5415, 1095) << QStringLiteral("Quilterama")
                               << 0x00C00000u << 36.0;
        QTest::newRow("version line at 14 pt")
            << QRect(1560, 6120, 3255, 495) << QStringLiteral("Versión 2.0") << 0x000000C0u << 14.0;
        QTest::newRow("credit heading")
            << QRect(960, 6600, 4455, 375) << QStringLiteral("Creado por") << 0x00404000u << 14.0;
        QTest::newRow("credit name")
            << QRect(600, 7080, 5295, 375) << QStringLiteral("El equipo de Quilterama")
            << 0x00800080u << 14.0;
        QTest::newRow("credit address")
            << QRect(1440, 7560, 3255, 375) << QStringLiteral("hola@example.org") << 0x00FF0000u
            << 14.0;
        QTest::newRow("credit date") << QRect(720, 8040, 4815, 375)
                                     << QStringLiteral("Diciembre de 2026") << 0x80000008u << 14.0;
    }

    // The shipped Spanish file keeps the design's texts.
    void captionsInTheirPlacesAndFonts()
    {
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(uint, colour);
        QFETCH(qreal, points);
        // In force before the splash is built, so that the language of the machine running the
        // test does not choose the texts.
        const SessionLocale spanish("es_ES.UTF-8");
        RecordingSoundCues sounds;
        SplashScreen splash(sounds, assets, player);
        splash.load();
        // For the version line the centre is (1560 + 1627, 6120 + 247), or (3187, 6367). Null when
        // no label lies there, which is checked before it is used.
        const Label *label = ControlAt<Label>(splash, place.center());
        QVERIFY(label);
        QCOMPARE(QRect(label->Left(), label->Top(), label->Width(), label->Height()), place);
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(label->ForeColor(), colour);
        QCOMPARE(label->FontSize(), points);
        QVERIFY(label->font().bold());
    }

    // The version and credit lines come from the language file, in English where it lacks them.
    void creditsFollowTheLanguageFile_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("playersFile"); // none when empty
        QTest::addColumn<QStringList>("credits"); // top to bottom
        // The address is the same in both languages; the other four lines tell which one was used.
        const QStringList spanish{u"Versión 2.0"_s, u"Creado por"_s, u"El equipo de Quilterama"_s,
                                  u"hola@example.org"_s, u"Diciembre de 2026"_s};
        const QStringList english{u"Version 2.0"_s, u"Created by"_s, u"The Quilterama team"_s,
                                  u"hola@example.org"_s, u"December 2026"_s};
        QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << QByteArray() << spanish;
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << QByteArray() << english;
        // Eight lines hold no credits, so these come from the session's language though the
        // player's file is found.
        QTest::newRow("the player's eight lines, in a Spanish session")
            << QByteArray("es_ES.UTF-8") << SampleLanguageFile() << spanish;
        // With no language to go by, the missing lines fall back to English.
        QTest::newRow("the player's eight lines, in a session of no language")
            << QByteArray("C") << SampleLanguageFile() << english;
        QByteArray own = SampleLanguageFile();
        for (int line = 9; line <= int(LanguageLine::SplashVersion) + 1; ++line)
            own += "x\n";
        own += "Créditos\nMaría\nmaria@example.org\nEnero\n";
        QTest::newRow("the player's own credits")
            << QByteArray("es_ES.UTF-8") << own
            << QStringList{u"x"_s, u"Créditos"_s, u"María"_s, u"maria@example.org"_s, u"Enero"_s};
    }

    void creditsFollowTheLanguageFile()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, playersFile);
        QFETCH(QStringList, credits);
        if (!playersFile.isEmpty()) {
            // The folder has to exist before a file can be written in it.
            QVERIFY(QDir().mkpath(player.configFolder()));
            WriteAll(player.languageFile(), playersFile);
        }
        const SessionLocale session(locale);
        RecordingSoundCues sounds;
        SplashScreen splash(sounds, assets, player);
        splash.load();
        // Removed as soon as load() has read it and before the comparison, since a failed QCOMPARE
        // returns at once and would leave the file to later rows. Without a file the call merely
        // returns false.
        QFile::remove(player.languageFile());
        QStringList shown;
        // The centres of the version line and the four credits, in twips. The heading's, for
        // instance, is (960 + 2227, 6600 + 187).
        for (const QPoint place : {kSplashVersionLine, QPoint(3187, 6787), QPoint(3247, 7267),
                                   QPoint(3067, 7747), QPoint(3127, 8227)})
            shown.append(ControlAt<Label>(splash, place)->Caption());
        QCOMPARE(shown, credits);
    }

    void pictureShownAtItsNaturalSize()
    {
        // No load() here: the picture and its place are already there after construction.
        RecordingSoundCues sounds;
        SplashScreen splash(sounds, assets, player);
        const ImageControl *picture = ControlAt<ImageControl>(splash, kSplashPicture);
        QVERIFY(picture);
        QCOMPARE(picture->Picture().naturalSize(), QSize(315, 320));
        // Exactly as large as the picture itself, so nothing has to be scaled.
        QCOMPARE(picture->geometry(), QRect(64, 80, 315, 320));
        QVERIFY(!picture->Stretch());
    }

    void onlyThePictureLeadsOn()
    {
        RecordingSoundCues sounds;
        SplashScreen splash(sounds, assets, player);
        splash.load();
        splash.Show();
        QSignalSpy leadsOn(&splash, &SplashScreen::pictureClicked);
        // In twips: the centres of the title and of the four credits among them, with the version
        // line, the background and a point near the left edge.
        const QPoint elsewhere[]
            = {{3427, 907},  kSplashVersionLine, {3187, 6787},      {3247, 7267},
               {3067, 7747}, {3127, 8227},       kSplashBackground, {130, 4000}};
        for (const QPoint point : elsewhere)
            ClickAt(splash, point);
        // Checked before the picture is clicked, so that a stray signal cannot pass for the
        // picture's.
        QCOMPARE(leadsOn.count(), 0);
        ClickAt(splash, kSplashPicture);
        QCOMPARE(leadsOn.count(), 1);
    }

    void enterOrSpaceLeadsOnAsThePictureDoes()
    {
        RecordingSoundCues sounds;
        SplashScreen splash(sounds, assets, player);
        splash.load();
        splash.Show();
        // The keys are sent once the window is active, not while it is still opening.
        QVERIFY(QTest::qWaitForWindowActive(&splash));
        QSignalSpy leadsOn(&splash, &SplashScreen::pictureClicked);
        for (const int key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_A, Qt::Key_Down})
            SendKey(splash, key);
        QCOMPARE(leadsOn.count(), 0);
        SendKey(splash, Qt::Key_Return);
        // Qt gives the keypad's Enter a key code of its own, apart from Key_Return, so both are
        // tried.
        SendKey(splash, Qt::Key_Enter, Qt::KeypadModifier);
        SendKey(splash, Qt::Key_Space);
        // One signal for each of the three keys: the splash goes on answering after the first.
        QCOMPARE(leadsOn.count(), 3);
    }

    void storedPicturesAndIconAreCompiledIn()
    {
        // An image that cannot be loaded has an empty size, so a resource left out of the build
        // fails here by its name.
        QCOMPARE(QImage(QStringLiteral(":/shell/splash.bmp")).size(), QSize(315, 320));
        QCOMPARE(QImage(QStringLiteral(":/shell/new-game.jpg")).size(), QSize(256, 256));
        QCOMPARE(QImage(QStringLiteral(":/shell/end.jpg")).size(), QSize(67, 67));
        QCOMPARE(QIcon(QStringLiteral(":/shell/icon.png")).availableSizes(),
                 QList<QSize>{QSize(32, 32)});
    }

private:
    // The shipped language files, for the credits and the picture's name.
    ProgramFolder m_folder{ProgramFolder::Content::Shipped};
    // Both come from m_folder and must stay declared after it, as members are initialised in the
    // order of their declaration.
    const AssetPaths assets = m_folder.assets();
    const PlayerFiles player = m_folder.player();
};

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
