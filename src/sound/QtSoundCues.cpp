// Plays the game's WAV cues through Qt Multimedia without ever holding up the event thread.
#include "sound/QtSoundCues.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace quilterama {

QtSoundCues::QtSoundCues(AssetPaths assetPaths, Alert alert, QObject *parent)
    : QObject(parent)
    , m_assetPaths(std::move(assetPaths))
    , m_alert(std::move(alert))
{ }

void QtSoundCues::play(SoundCue cue)
{
    switch (m_output) {
    case Output::Present:
        start(cue);
        return;
    case Output::Absent:
        return;
    case Output::NotAskedYet:
        m_waitingCues.append(cue);
        if (m_waitingCues.size() == 1)
            QTimer::singleShot(0, this, &QtSoundCues::startWaitingCues);
        return;
    }
}

void QtSoundCues::startWaitingCues()
{
    m_output = QMediaDevices::defaultAudioOutput().isNull() ? Output::Absent : Output::Present;
    const QList<SoundCue> waiting = std::exchange(m_waitingCues, {});
    if (m_output == Output::Present) {
        for (const SoundCue cue : waiting)
            start(cue);
    }
}

void QtSoundCues::start(SoundCue cue)
{
    QSoundEffect *effect = effectFor(cue);
    if (m_current)
        m_current->stop();
    m_current = effect;
    // A failed effect is never asked to play: QSoundEffect would forget why it failed.
    if (effect->status() == QSoundEffect::Error) {
        m_alert();
        return;
    }
    effect->play();
}

QSoundEffect *QtSoundCues::effectFor(SoundCue cue)
{
    QSoundEffect *&effect = m_effects[cue];
    if (!effect) {
        effect = new QSoundEffect(this);
        // Loading runs in the background, so a missing or undecodable file shows up later.
        connect(effect, &QSoundEffect::statusChanged, this,
                [this, effect] { alertIfCurrentFailed(effect); });
        effect->setSource(QUrl::fromLocalFile(m_assetPaths.path(SoundCueAsset(cue))));
    }
    return effect;
}

void QtSoundCues::alertIfCurrentFailed(QSoundEffect *effect)
{
    if (effect == m_current && effect->status() == QSoundEffect::Error)
        m_alert();
}

} // namespace quilterama
