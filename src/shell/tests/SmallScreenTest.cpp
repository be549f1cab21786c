// The fixed screens on a screen smaller than the splash: 1920 x 1080 pixels at scale 2, a
// logical screen of 960 x 540. What fits is centred; what does not starts at the top.
#include "support/ProgramFolder.h"
#include "support/SoundCueDoubles.h"

#include "chooser/ChooserScreen.h"
#include "core/GameSettings.h"
#include "shell/SplashScreen.h"
#include "shell/WinDialog.h"

#include <QScreen>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;

class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(960, 540)); }

    void splashTooHighStartsAtTheTopCentredAcross()
    {
        SilentSoundCues sounds;
        ProgramFolder folder;
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        SplashScreen splash(sounds, assets, player);
        splash.load();
        splash.Show();
        // 437 x 596 pixels: (14400 - 6555) \ 2 = 3922 twips across.
        QCOMPARE(splash.frameGeometry(), QRect(261, 0, 437, 596));
    }

    void chooserAndWinDialogThatFitAreCentred()
    {
        SilentSoundCues sounds;
        ProgramFolder folder;
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        GameSettings settings;
        ChooserScreen chooser(settings, sounds, assets, player);
        chooser.load();
        chooser.Show();
        // 685 x 515 pixels: (14400 - 10275) \ 2 = 2062 and (8100 - 7725) \ 2 = 187 twips.
        QCOMPARE(chooser.frameGeometry(), QRect(137, 12, 685, 515));

        WinDialog dialog(sounds, assets, player, WinScore{});
        dialog.load();
        dialog.Show();
        // 614 x 433 pixels: (14400 - 9210) \ 2 = 2595 and (8100 - 6495) \ 2 = 802 twips.
        QCOMPARE(dialog.frameGeometry(), QRect(173, 53, 614, 433));
    }
};

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
