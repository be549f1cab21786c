// Plays the game's WAV cues through Qt Multimedia without ever holding up the event thread.
#pragma once

#include "toolkit/AssetPaths.h"
#include "toolkit/SoundCues.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QSoundEffect;

namespace quilterama {

class QtSoundCues : public QObject, public SoundCues
{
    Q_OBJECT

public:
    explicit QtSoundCues(AssetPaths assetPaths, QObject *parent = nullptr);

    void play(const QString &relativeName) override;

private:
    void startWaitingCues();
    void start(const QString &relativeName);
    QSoundEffect *effectFor(const QString &relativeName);
    void alertIfCurrentFailed(QSoundEffect *effect);

    // Connecting to the sound server costs start-up time, so it waits for the event loop after
    // the first cue. With no output device every cue is silent: effects could never play.
    enum class Output { NotAskedYet, Present, Absent };

    AssetPaths m_assetPaths;
    Output m_output = Output::NotAskedYet;
    QStringList m_waitingCues; // asked for before the output was known, in order
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_current = nullptr;
};

} // namespace quilterama
