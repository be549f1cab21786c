// Checks how Qt sound cues set themselves up, reuse and cut off effects when a sound server runs.
#include "WavFiles.h"
#include "sound/QtSoundCues.h"
#include "support/ProgramFolder.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>

using quilterama::QtSoundCues;
using quilterama::SoundCue;
using quilterama::testing::WavEncoding;
using quilterama::testing::writeWav;

namespace {

// 6.wav and 7.wav.
constexpr SoundCue longCue = SoundCue::LineShifted;
constexpr SoundCue otherCue = SoundCue::Won;

// Finds an effect by the file it was given as its source. Returns null until the cues have made
// that effect, so callers wait for it or check first.
QSoundEffect *effectOf(const QtSoundCues &cues, const QString &fileName)
{
    for (QSoundEffect *effect : cues.findChildren<QSoundEffect *>()) {
        if (effect->source().fileName() == fileName)
            return effect;
    }
    return nullptr;
}

} // namespace

// Each test makes its own QtSoundCues, which starts out not knowing whether there is an output.
// Its first cue is therefore queued until the event loop runs, and the QTRY macros are what run
// it. Effects are children of the cues object, so the tests can watch them from outside.
class QtSoundCuesServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstCueWaitsForTheEventLoop();
    void unplayableFilesFailQuietly_data();
    void unplayableFilesFailQuietly();
    void laterCuesStartAtOnceAndReuseTheirEffect();
    void aNewCueCutsOffTheOneStillPlaying();
    void cuesBeforeTheEventLoopPlayInOrder();

private:
    QList<QSoundEffect *> effectsOf(const QtSoundCues &cues) const
    {
        return cues.findChildren<QSoundEffect *>();
    }

    quilterama::testing::ProgramFolder m_programFolder;
};

void QtSoundCuesServerTest::initTestCase()
{
    // Long enough to be still playing however loaded the machine is.
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/6.wav")), WavEncoding::Pcm16,
                     8.0));
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/7.wav")), WavEncoding::Pcm16,
                     8.0));
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/4.wav")),
                     WavEncoding::Extensible32, 0.5));
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(),
             "this test needs a sound server: run it through tests/sound/with_null_sink.sh");
}

void QtSoundCuesServerTest::firstCueWaitsForTheEventLoop()
{
    QtSoundCues cues(m_programFolder.assets(), [] {});
    cues.play(longCue);
    // play() has only queued the cue and set a zero timer, which cannot fire before the QTRY below
    // runs the event loop.
    QVERIFY(effectsOf(cues).isEmpty());
    QTRY_COMPARE(effectsOf(cues).size(), 1);
    QTRY_VERIFY(effectsOf(cues).constFirst()->isPlaying());
}

void QtSoundCuesServerTest::unplayableFilesFailQuietly_data()
{
    QTest::addColumn<SoundCue>("cue");
    QTest::addRow("missing") << SoundCue::Start;
    QTest::addRow("32-bit samples") << SoundCue::PageTurned;
}

void QtSoundCuesServerTest::unplayableFilesFailQuietly()
{
    QFETCH(SoundCue, cue);

    QtSoundCues cues(m_programFolder.assets(), [] {});
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(cue));
    QTRY_COMPARE(effectsOf(cues).size(), 1);
    QSoundEffect *effect = effectsOf(cues).constFirst();
    // Loading fails in the background, some time after the effect has been made, so this needs a
    // wait of its own.
    QTRY_COMPARE(effect->status(), QSoundEffect::Error);
    // Playing it again must neither throw nor lose what went wrong with it.
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(cue));
    // No wait here: start() sees the error and rings the alert without calling play() on the
    // effect, so the status stays as it was.
    QCOMPARE(effect->status(), QSoundEffect::Error);
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(longCue));
    QTRY_VERIFY(effectOf(cues, QStringLiteral("6.wav"))->isPlaying());
}

void QtSoundCuesServerTest::laterCuesStartAtOnceAndReuseTheirEffect()
{
    QtSoundCues cues(m_programFolder.assets(), [] {});
    cues.play(longCue);
    QTRY_COMPARE(effectsOf(cues).size(), 1);

    cues.play(otherCue);
    // The output is known by now, so play() makes the second effect before it returns.
    QCOMPARE(effectsOf(cues).size(), 2);
    const QList<QSoundEffect *> effects = effectsOf(cues);
    cues.play(longCue);
    cues.play(otherCue);
    // Compares the pointers themselves: a replaced or additional effect would make the lists
    // differ.
    QCOMPARE(effectsOf(cues), effects);
}

void QtSoundCuesServerTest::aNewCueCutsOffTheOneStillPlaying()
{
    QtSoundCues cues(m_programFolder.assets(), [] {});
    cues.play(longCue);
    QTRY_VERIFY(effectOf(cues, QStringLiteral("6.wav"))
                && effectOf(cues, QStringLiteral("6.wav"))->isPlaying());
    QSoundEffect *first = effectOf(cues, QStringLiteral("6.wav"));

    cues.play(otherCue);
    // start() stops the current effect before it plays the next, so this holds without running the
    // event loop.
    QVERIFY(!first->isPlaying());
    QSoundEffect *second = effectOf(cues, QStringLiteral("7.wav"));
    QTRY_VERIFY(second->isPlaying());

    // The same cue again starts over rather than stopping.
    cues.play(otherCue);
    // Here the current effect and the new one are the same object, which start() stops and then
    // plays again.
    QTRY_VERIFY(second->isPlaying());
    QVERIFY(!first->isPlaying());
}

void QtSoundCuesServerTest::cuesBeforeTheEventLoopPlayInOrder()
{
    QtSoundCues cues(m_programFolder.assets(), [] {});
    cues.play(longCue);
    cues.play(otherCue);
    // Both queued cues start in one pass of startWaitingCues(), in the order they were asked for.
    // The second cuts off the first, so 7.wav is left playing; in reverse order it would be 6.wav.
    QTRY_COMPARE(effectsOf(cues).size(), 2);
    QTRY_VERIFY(effectOf(cues, QStringLiteral("7.wav"))->isPlaying());
    QVERIFY(!effectOf(cues, QStringLiteral("6.wav"))->isPlaying());
}

QTEST_MAIN(QtSoundCuesServerTest)
#include "QtSoundCuesServerTest.moc"
