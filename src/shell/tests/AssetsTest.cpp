// Every file the game ships in its asset folders loads through the adapter as the screens load it.
#include "media/AssetPaths.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/TextFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

using namespace quilterama;

namespace {

QString assetsFolder()
{
    return QStringLiteral(QUILTERAMA_ASSETS_DIR);
}

QStringList filesIn(const QString &folder)
{
    return QDir(assetsFolder() + u'/' + folder).entryList(QDir::Files, QDir::Name);
}

QStringList readLines(const QString &path)
{
    TextFiles files;
    const int number = files.FreeFile();
    QStringList lines;
    if (!files.OpenForInput(path, number))
        return lines;
    while (const auto line = files.LineInput(number))
        lines << *line;
    files.Close(number);
    return lines;
}

} // namespace

class AssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("minimum");
        for (const QString &name : filesIn(QStringLiteral("imagenes")))
            QTest::newRow(qPrintable(name))
                << assetsFolder() + QStringLiteral("/imagenes/") + name << QSize(400, 400);
        for (const QString &name : filesIn(QStringLiteral("configuracion")))
            if (name.endsWith(QLatin1String(".bmp")))
                QTest::newRow(qPrintable(name))
                    << assetsFolder() + QStringLiteral("/configuracion/") + name << QSize(32, 32);
    }
    void everyPictureLoads()
    {
        QFETCH(QString, path);
        QFETCH(QSize, minimum);
        QVERIFY(IsPictureFile(path));
        const QSize natural = PictureNaturalSize(path);
        QVERIFY(natural.width() >= minimum.width() || natural.height() >= minimum.height());
        QVERIFY(!LoadPictureScaled(path, natural / 4).isNull());
        const QImage full = LoadPicture(path);
        QCOMPARE(full.size(), natural);
    }

    void thereAreTwoPagesOfPictures() { QVERIFY(filesIn(QStringLiteral("imagenes")).size() > 9); }

    void languageFilesHaveEveryLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Spanish, the default") << QStringLiteral("idioma.txt");
        QTest::newRow("English, for English locales") << QStringLiteral("idioma.en.txt");
    }
    void languageFilesHaveEveryLine()
    {
        QFETCH(QString, name);
        const QStringList lines
            = readLines(assetsFolder() + QStringLiteral("/configuracion/") + name);
        QCOMPARE(lines.size(), kLanguageLineCount);
        for (int line : {12, 13})
            QVERIFY2(lines.at(line - 1).contains(QStringLiteral("%1")),
                     qPrintable(lines.at(line - 1)));
        for (const QString &line : lines)
            QVERIFY2(!line.trimmed().isEmpty() && line == line.trimmed(), qPrintable(line));
        // A line after the eight captions takes the placeholders its English default takes.
        const LanguageTexts defaults = ReadLanguageFile(QStringLiteral("/nonexistent/idioma.txt"));
        const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
        const auto placeholders = [&placeholder](const QString &text) {
            QStringList found;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
                found << match.captured();
            found.sort();
            return found;
        };
        for (int i = int(LanguageLine::Level5) + 1; i < kLanguageLineCount; ++i)
            QVERIFY2(placeholders(lines.at(i)) == placeholders(defaults[LanguageLine(i)]),
                     qPrintable(lines.at(i)));
    }

    void cuesAreSixteenBitPcm_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *cue :
             {"inicio.wav", "2.wav", "3.wav", "4.wav", "6.wav", "7.wav", "pista.wav"})
            QTest::newRow(cue) << QString::fromLatin1(cue);
    }
    void cuesAreSixteenBitPcm()
    {
        // Qt's sound effects play plain 16-bit PCM, not the extensible header some tools write.
        QFETCH(QString, name);
        QFile file(assetsFolder() + QStringLiteral("/sonidos/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(44);
        QCOMPARE(header.size(), 44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(16));
    }

    void theSoundFolderHoldsOnlyTheCues()
    {
        QCOMPARE(
            filesIn(QStringLiteral("sonidos")),
            (QStringList{"2.wav", "3.wav", "4.wav", "6.wav", "7.wav", "inicio.wav", "pista.wav"}));
    }
};

QTEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
