// Plays one or two cues through the game's sound cues so that a recording can show what came out.
#include "toolkit/AssetPaths.h"
#include "toolkit/QtSoundCues.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using quilterama::AssetPaths;
using quilterama::QtSoundCues;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool quitOk = false;
    bool afterOk = arguments.size() == 4;
    const int quitAfterMs = arguments.value(2).toInt(&quitOk);
    const int secondAfterMs = arguments.size() == 6 ? arguments[4].toInt(&afterOk) : 0;
    if (!quitOk || !afterOk) {
        std::fputs("usage: sound_playback_probe FOLDER QUIT_AFTER_MS FIRST.wav"
                   " [SECOND_AFTER_MS SECOND.wav]\n",
                   stderr);
        return 2;
    }

    QtSoundCues cues{AssetPaths(arguments[1])};
    cues.play(u'\\' + arguments[3]);
    if (arguments.size() == 6) {
        const QString second = u'\\' + arguments[5];
        QTimer::singleShot(secondAfterMs, Qt::PreciseTimer, &cues,
                           [&cues, second] { cues.play(second); });
    }
    QTimer::singleShot(quitAfterMs, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
