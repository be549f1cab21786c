// Checks that the program gets its cues from the built sound module, and plays silently without it.
#include "media/SoundModule.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using quilterama::LoadedSoundModule;
using quilterama::LoadSoundModule;
using quilterama::SoundCue;

class SoundModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void theBuiltModuleGivesCuesThatPlay();
    void aMissingOrForeignModuleLeavesTheGameSilent_data();
    void aMissingOrForeignModuleLeavesTheGameSilent();

private:
    quilterama::testing::ProgramFolder m_programFolder;
};

void SoundModuleTest::theBuiltModuleGivesCuesThatPlay()
{
    LoadedSoundModule module
        = LoadSoundModule(QStringLiteral(QUILTERAMA_SOUND_MODULE), m_programFolder.assets(), [] {});
    QVERIFY2(module.cues, qPrintable(module.error));
    // No sound server here: the cue returns and the event loop's look for an output is harmless.
    QVERIFY_THROWS_NO_EXCEPTION(module.cues->play(SoundCue::Start));
    QCoreApplication::processEvents();
    QVERIFY_THROWS_NO_EXCEPTION(module.cues->play(SoundCue::Won));
}

void SoundModuleTest::aMissingOrForeignModuleLeavesTheGameSilent_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addRow("missing") << QByteArray();
    QTest::addRow("not a library") << QByteArrayLiteral("quilterama\n");
}

void SoundModuleTest::aMissingOrForeignModuleLeavesTheGameSilent()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("quilterama-sound.so"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    LoadedSoundModule module = LoadSoundModule(path, m_programFolder.assets(), [] {});
    QVERIFY(!module.cues);
    QVERIFY(!module.error.isEmpty());
}

QTEST_MAIN(SoundModuleTest)
#include "SoundModuleTest.moc"
