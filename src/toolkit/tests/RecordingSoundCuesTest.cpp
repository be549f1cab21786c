// Checks that the test seam for sound cues keeps every cue, repeats included, in the order played.
#include "toolkit/RecordingSoundCues.h"

#include <QTest>

using quilterama::RecordingSoundCues;
using quilterama::SoundCues;

// Plays cues through the SoundCues interface and reads them back from the recorder behind it,
// since both names refer to one object.
class RecordingSoundCuesTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsCuesInOrderUntilCleared();
};

void RecordingSoundCuesTest::keepsCuesInOrderUntilCleared()
{
    RecordingSoundCues recording;
    SoundCues &cues = recording;
    cues.play(QStringLiteral("\\sonidos\\6.wav"));
    cues.play(QStringLiteral("\\sonidos\\6.wav"));
    cues.play(QStringLiteral("\\sonidos\\7.wav"));
    QCOMPARE(recording.played(),
             QStringList({"\\sonidos\\6.wav", "\\sonidos\\6.wav", "\\sonidos\\7.wav"}));

    recording.clear();
    QVERIFY(recording.played().isEmpty());
    // Played after clear(), so the expected list holds this cue alone: the recorder goes on
    // recording and the three earlier cues do not come back.
    cues.play(QStringLiteral("\\sonidos\\4.wav"));
    QCOMPARE(recording.played(), QStringList{"\\sonidos\\4.wav"});
}

QTEST_MAIN(RecordingSoundCuesTest)
#include "RecordingSoundCuesTest.moc"
