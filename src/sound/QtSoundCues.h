// Plays the game's WAV cues through Qt Multimedia without ever holding up the event thread.
#pragma once

#include "media/AssetPaths.h"
#include "media/SoundCues.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QSoundEffect;

namespace quilterama {

class QtSoundCues : public QObject, public SoundCues
{
    Q_OBJECT

public:
    // A cue that cannot be played rings alert instead: in the program the desktop's bell, which
    // belongs to the widgets' application object rather than to the sound.
    using Alert = std::function<void()>;

    QtSoundCues(AssetPaths assetPaths, Alert alert, QObject *parent = nullptr);

    void play(SoundCue cue) override;

private:
    void startWaitingCues();
    void start(SoundCue cue);
    QSoundEffect *effectFor(SoundCue cue);
    void alertIfCurrentFailed(QSoundEffect *effect);

    // Connecting to the sound server costs time, so it waits for the event loop after the first
    // cue. With no output device every cue is silent: effects could never play.
    enum class Output { NotAskedYet, Present, Absent };

    AssetPaths m_assetPaths;
    Alert m_alert;
    Output m_output = Output::NotAskedYet;
    QList<SoundCue> m_waitingCues; // asked for before the output was known, in order
    QHash<SoundCue, QSoundEffect *> m_effects;
    QSoundEffect *m_current = nullptr;
};

} // namespace quilterama
