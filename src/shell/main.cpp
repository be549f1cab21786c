// Starts Quilterama: the splash screen first, and nothing else until it has been clicked; or,
// given a picture, a shuffle code or the puzzle of the day, that game at once; or exports the
// solve history, without a window.
#include "core/SeededDeal.h"
#include "media/AssetPaths.h"
#include "media/DeferredSoundCues.h"
#include "media/Picture.h"
#include "media/PlainPaths.h"
#include "media/PlayerFiles.h"
#include "media/SoundModule.h"
#include "shell/CommandLine.h"
#include "shell/EndSignals.h"
#include "shell/FirstPaint.h"
#include "shell/ScreenFlow.h"
#include "shell/SolveHistoryFile.h"
#include "toolkit/WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

#include <malloc.h>

namespace {

// Made empty for the player to fill; a home that cannot hold it only leaves it out.
void makePicturesFolder(const quilterama::PlayerFiles &player)
{
    player.makePicturesFolder();
}

// The cues of the sound module beside the program; a program without it plays silently.
std::unique_ptr<quilterama::SoundCues> soundCuesOf(const quilterama::AssetPaths &assets)
{
    const QString path = quilterama::SoundModuleBesideProgram();
    quilterama::LoadedSoundModule module
        = quilterama::LoadSoundModule(path, assets, &QApplication::beep);
    if (!module.cues)
        std::fprintf(stderr, "quilterama: no sound, %s: %s\n", qPrintable(path),
                     qPrintable(module.error));
    return std::move(module.cues);
}

// The history as CSV to the file, or to the standard output for "-"; what went wrong on the
// standard error.
int exportHistory(const QString &destination)
{
    using quilterama::SolveHistoryFile;
    const SolveHistoryFile history(quilterama::PlayerFiles::forThisPlayer().historyFile());
    SolveHistoryFile::Export result;
    if (destination == QStringLiteral("-")) {
        QFile out;
        result = out.open(stdout, QIODevice::WriteOnly) ? history.exportTo(out) : result;
    } else {
        result = history.exportTo(quilterama::AbsolutePlainPath(destination));
    }
    if (!result.written) {
        std::fprintf(stderr, "quilterama: the history could not be exported to %s: %s\n",
                     qPrintable(destination), qPrintable(result.problem));
        return 1;
    }
    if (result.leftOut == 1)
        std::fputs("quilterama: 1 line of the history did not read and is left out\n", stderr);
    else if (result.leftOut > 1)
        std::fprintf(stderr, "quilterama: %d lines of the history did not read and are left out\n",
                     result.leftOut);
    return 0;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace quilterama;
    // Picture buffers always come from mmap and go straight back when freed. Otherwise glibc
    // raises this threshold after the first large free and keeps later buffers in its heap, and
    // each rebuilt board leaves its predecessor's decoding space resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Each thread that decodes thumbnails would otherwise get a heap of its own, which keeps what
    // it freed out of every other thread's reach; the decoders allocate too little between their
    // picture buffers to contend for two.
    mallopt(M_ARENA_MAX, 2);
    // Read before the window system is reached, so that --help works without a display.
    const CommandLine command = ParseCommandLine(argumentsOf(argc, argv));
    if (command.exitStatus) {
        std::fputs(command.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(command.standardError.toLocal8Bit().constData(), stderr);
        return *command.exitStatus;
    }
    if (!command.exportHistory.isEmpty())
        return exportHistory(command.exportHistory);
    ChooseWindowSystem();
    QApplication app(argc, argv);
    // Before the first window, which a window manager gives the icon it finds as it maps it.
    app.setWindowIcon(
        QIcon(QPixmap::fromImage(LoadBuiltInPicture(QStringLiteral(":/shell/icon.png")).pixels())));
    // The screens end the program themselves; for a moment between two screens none is shown.
    app.setQuitOnLastWindowClosed(false);

    const AssetPaths assets = AssetPaths::forThisProgram();
    const PlayerFiles player = PlayerFiles::forThisPlayer();
    // Before the first paint only what the first window shows; the start cue, asked for as the
    // splash loads, plays once the sound module is loaded after it.
    auto sounds = std::make_unique<DeferredSoundCues>([&assets] { return soundCuesOf(assets); });
    DeferredSoundCues &cues = *sounds;
    AfterFirstPaint([&cues, &player] {
        cues.setUpNow();
        makePicturesFolder(player);
    });
    ScreenFlow flow(assets, player, std::move(sounds), std::make_unique<SeededDeal>());
    // A logout or a shutdown ends the program as Ctrl+Q does, the game in progress kept.
    const EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::arrived, &flow, &ScreenFlow::endProgram);
    const bool startsOnGame
        = command.daily || !command.code.isEmpty() || !command.picture.isEmpty();
    // The chooser loads at once behind such a game, and lists the player's folder.
    if (startsOnGame)
        makePicturesFolder(player);
    if (command.daily)
        flow.startDaily();
    else if (!command.code.isEmpty())
        flow.startOnCode(command.code, command.picture);
    else if (!command.picture.isEmpty())
        flow.startOnPicture(command.picture);
    else
        flow.start();
    return app.exec();
}
