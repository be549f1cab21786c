// Plays one or two cues through the game's sound cues so that a recording can show what came out.
#include "media/AssetPaths.h"
#include "sound/QtSoundCues.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

using quilterama::AssetPaths;
using quilterama::QtSoundCues;
using quilterama::SoundCue;

namespace {

// The cue that plays FOLDER/sonidos/NAME.
std::optional<SoundCue> CueOfFile(const QString &name)
{
    // Only the cues listed here can be found, so a cue left out of the list makes its file name
    // count as unknown.
    for (const SoundCue cue :
         {SoundCue::Start, SoundCue::LevelChosen, SoundCue::GridSizeChanged, SoundCue::PageTurned,
          SoundCue::LineShifted, SoundCue::Won, SoundCue::Hint}) {
        // The whole path is compared, case included, so NAME has to be spelt exactly as in the
        // cue's asset.
        if (quilterama::SoundCueAsset(cue) == QStringLiteral("\\sonidos\\") + name)
            return cue;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool quitOk = false;
    // Four arguments, the program's name included, mean one cue. With six, toInt below sets this
    // flag; with any other count it stays false and the usage text is printed.
    bool afterOk = arguments.size() == 4;
    const int quitAfterMs = arguments.value(2).toInt(&quitOk);
    const int secondAfterMs = arguments.size() == 6 ? arguments[4].toInt(&afterOk) : 0;
    const std::optional<SoundCue> first = CueOfFile(arguments.value(3));
    const std::optional<SoundCue> second
        = arguments.size() == 6 ? CueOfFile(arguments[5]) : std::optional<SoundCue>();
    if (!quitOk || !afterOk || !first || (arguments.size() == 6 && !second)) {
        std::fputs("usage: sound_playback_probe FOLDER QUIT_AFTER_MS FIRST.wav"
                   " [SECOND_AFTER_MS SECOND.wav], each the file of a cue in FOLDER/sonidos\n",
                   stderr);
        return 2;
    }

    QtSoundCues cues{AssetPaths(arguments[1]), &QApplication::beep};
    cues.play(*first);
    if (second) {
        // Both delays run from about the same moment, not one after the other: with 500 here and
        // 2000 for quitting, the second cue has about 1500 ms before the event loop ends.
        QTimer::singleShot(secondAfterMs, Qt::PreciseTimer, &cues,
                           [&cues, cue = *second] { cues.play(cue); });
    }
    QTimer::singleShot(quitAfterMs, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
