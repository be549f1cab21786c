// Times a grid change on the chooser over a settings file of a given size: the load step that
// reads it, then each click of the columns' selector, which writes the remembered settings, and
// the process's peak memory. Each size runs in a process of its own, so its peak is its own.
#include "PeakMemory.h"
#include "chooser/ChooserScreen.h"
#include "core/GameSettings.h"
#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"
#include "support/SoundCueDoubles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quilterama;
using quilterama::testing::SilentSoundCues;

namespace {

constexpr int kClicks = 15;

// A player's settings file of about kibibytes: the game's own group, then comments and groups of
// another program's, as a file that a player has kept for years might hold.
void WriteSettingsFile(const QString &path, int kibibytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("# The player's own notes\n[settings]\ncolumns=3\nrows=2\nlevel=1\n");
    const QByteArray block = "\n# kept from another program\n[other-%1]\nname=a value of the "
                             "player's, long enough to make the file grow quickly\n";
    for (int k = 0; file.size() < qint64(kibibytes) << 10; ++k)
        file.write(QByteArray(block).replace("%1", QByteArray::number(k)));
}

void RunSize(int kibibytes)
{
    const QTemporaryDir home;
    const PlayerFiles player(home.filePath(QStringLiteral("config")),
                             home.filePath(QStringLiteral("imagenes")));
    QDir().mkpath(player.configFolder());
    if (kibibytes > 0)
        WriteSettingsFile(player.settingsFile(), kibibytes);
    const AssetPaths assets(QStringLiteral("/nonexistent"));
    GameSettings settings;
    SilentSoundCues cues;
    ChooserScreen chooser(settings, cues, assets, player);
    QElapsedTimer timer;
    timer.start();
    chooser.load();
    const double loadMs = timer.nsecsElapsed() / 1e6;
    std::vector<double> clicks;
    for (int k = 0; k < kClicks; ++k) {
        timer.restart();
        emit chooser.sizeButtons()(0).Click();
        clicks.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(clicks.begin(), clicks.end());
    std::printf("%7d KiB  load %9.2f ms  grid change median %9.2f ms (min %.2f, max %.2f)  "
                "peak %6.1f MiB\n",
                kibibytes, loadMs, clicks[clicks.size() / 2], clicks.front(), clicks.back(),
                PeakKib() / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--size")) {
        RunSize(arguments[2].toInt());
        return 0;
    }
    for (const int kibibytes : {0, 64, 512, 10 << 10, 100 << 10}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(arguments[0], {QStringLiteral("--size"), QString::number(kibibytes)});
        run.waitForFinished(-1);
    }
    return 0;
}
