// Checks that on a machine with no sound server every cue is silent and harmless.
#include "sound/QtSoundCues.h"
#include "WavFiles.h"
#include "support/ProgramFolder.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>

using quilterama::QtSoundCues;
using quilterama::SoundCue;
using quilterama::testing::WavEncoding;
using quilterama::testing::writeWav;

class QtSoundCuesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCueReturnsAndStaysSilent_data();
    void everyCueReturnsAndStaysSilent();

private:
    quilterama::testing::ProgramFolder m_programFolder;
};

void QtSoundCuesTest::initTestCase()
{
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/6.wav")), WavEncoding::Pcm16,
                     0.5));
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/7.wav")),
                     WavEncoding::Extensible32, 0.5));
    QVERIFY2(QMediaDevices::audioOutputs().isEmpty(), "this test needs a machine with no sound");
}

void QtSoundCuesTest::everyCueReturnsAndStaysSilent_data()
{
    QTest::addColumn<SoundCue>("cue");
    QTest::addRow("playable") << SoundCue::LineShifted;
    QTest::addRow("missing") << SoundCue::Start;
    QTest::addRow("32-bit samples") << SoundCue::Won;
}

void QtSoundCuesTest::everyCueReturnsAndStaysSilent()
{
    QFETCH(SoundCue, cue);

    QtSoundCues cues(m_programFolder.assets(), [] {});
    // Once before the event loop has run and once after it has looked for an output.
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(cue));
    QCoreApplication::processEvents();
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(cue));
    QCoreApplication::processEvents();
    // Effects that could never play are not even made.
    QVERIFY(cues.findChildren<QSoundEffect *>().isEmpty());
}

QTEST_MAIN(QtSoundCuesTest)
#include "QtSoundCuesTest.moc"
