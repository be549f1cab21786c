// Checks that cues asked for before the real ones are set up play once they are, in order.
#include "media/DeferredSoundCues.h"
#include "support/SoundCueDoubles.h"

#include <QTest>

#include <memory>

using quilterama::DeferredSoundCues;
using quilterama::SoundCue;
using quilterama::SoundCues;
using quilterama::testing::RecordingSoundCues;

class DeferredSoundCuesTest : public QObject
{
    Q_OBJECT

private slots:
    void waitingCuesPlayInOrderOnceSetUp();
    void setUpHappensOnce();
    void noCuesMeansSilence();
};

namespace {

// Deferred cues whose set-up hands over a recorder, counting how often it was asked.
struct RecordedDeferral
{
    RecordingSoundCues *recorder = nullptr;
    int setUps = 0;
    DeferredSoundCues cues{[this] {
        ++setUps;
        auto made = std::make_unique<RecordingSoundCues>();
        recorder = made.get();
        return std::unique_ptr<SoundCues>(std::move(made));
    }};
};

} // namespace

void DeferredSoundCuesTest::waitingCuesPlayInOrderOnceSetUp()
{
    RecordedDeferral deferral;
    deferral.cues.play(SoundCue::Start);
    deferral.cues.play(SoundCue::PageTurned);
    QCOMPARE(deferral.setUps, 0);

    deferral.cues.setUpNow();
    QVERIFY(deferral.recorder);
    QCOMPARE(deferral.recorder->played(), (QList<SoundCue>{SoundCue::Start, SoundCue::PageTurned}));

    deferral.cues.play(SoundCue::Won);
    QCOMPARE(deferral.recorder->played().last(), SoundCue::Won);
}

void DeferredSoundCuesTest::setUpHappensOnce()
{
    RecordedDeferral deferral;
    deferral.cues.play(SoundCue::Start);
    deferral.cues.setUpNow();
    deferral.cues.setUpNow();
    QCOMPARE(deferral.setUps, 1);
    // The waiting cue is not played a second time.
    QCOMPARE(deferral.recorder->played(), QList<SoundCue>{SoundCue::Start});
}

void DeferredSoundCuesTest::noCuesMeansSilence()
{
    int setUps = 0;
    DeferredSoundCues cues([&setUps] {
        ++setUps;
        return std::unique_ptr<SoundCues>();
    });
    cues.play(SoundCue::Start);
    cues.setUpNow();
    cues.play(SoundCue::LineShifted);
    cues.setUpNow();
    QCOMPARE(setUps, 1);
}

QTEST_GUILESS_MAIN(DeferredSoundCuesTest)
#include "DeferredSoundCuesTest.moc"
