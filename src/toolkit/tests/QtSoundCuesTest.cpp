// Checks that on a machine with no sound server every cue is silent and harmless.
#include "toolkit/QtSoundCues.h"
#include "WavFiles.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

using quilterama::AssetPaths;
using quilterama::QtSoundCues;
using quilterama::test::WavEncoding;
using quilterama::test::writeWav;

class QtSoundCuesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCueReturnsAndStaysSilent_data();
    void everyCueReturnsAndStaysSilent();

private:
    QTemporaryDir m_programFolder;
};

void QtSoundCuesTest::initTestCase()
{
    QVERIFY(m_programFolder.isValid());
    QVERIFY(QDir(m_programFolder.path()).mkdir(QStringLiteral("sonidos")));
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/6.wav")), WavEncoding::Pcm16,
                     0.5));
    QVERIFY(writeWav(m_programFolder.filePath(QStringLiteral("sonidos/32bit.wav")),
                     WavEncoding::Extensible32, 0.5));
    QVERIFY2(QMediaDevices::audioOutputs().isEmpty(), "this test needs a machine with no sound");
}

void QtSoundCuesTest::everyCueReturnsAndStaysSilent_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::addRow("playable") << QStringLiteral("\\sonidos\\6.wav");
    QTest::addRow("missing") << QStringLiteral("\\sonidos\\5.wav");
    QTest::addRow("32-bit samples") << QStringLiteral("\\sonidos\\32bit.wav");
}

void QtSoundCuesTest::everyCueReturnsAndStaysSilent()
{
    QFETCH(QString, relativeName);

    QtSoundCues cues(AssetPaths(m_programFolder.path()));
    // Once before the event loop has run and once after it has looked for an output.
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(relativeName));
    QCoreApplication::processEvents();
    QVERIFY_THROWS_NO_EXCEPTION(cues.play(relativeName));
    QCoreApplication::processEvents();
    // Effects that could never play are not even made.
    QVERIFY(cues.findChildren<QSoundEffect *>().isEmpty());
}

QTEST_MAIN(QtSoundCuesTest)
#include "QtSoundCuesTest.moc"
