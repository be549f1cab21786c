// Every file the game ships in its asset folders loads through the adapter as the screens load it.
#include "media/AssetPaths.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/TextFile.h"

#include <QDir>
#include <QtEndian>
#include <QtTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// The path is compiled in: the macro has to expand to a quoted string, since QStringLiteral takes
// only a literal.
QString assetsFolder()
{
    return QStringLiteral(QUILTERAMA_ASSETS_DIR);
}

// The language files beside the built program.
QString languageFolder()
{
    return QStringLiteral(QUILTERAMA_PROGRAM_DIR "/configuracion");
}

// Gives bare file names without subfolders, sorted by name so that a test can compare the list
// whole. A missing folder gives an empty list rather than an error.
QStringList filesIn(const QString &folder)
{
    return QDir(assetsFolder() + u'/' + folder).entryList(QDir::Files, QDir::Name);
}

// Reads through the game's own numbered-file layer, not QFile, so the test gets the lines as that
// layer splits them. A file that does not open gives no lines, which the caller's line count then
// catches.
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

// The _data slots turn folder listings and fixed lists of names into rows, and the slot of the
// same name runs once for each row. A broken file is therefore reported under its own name and
// does not hide the others.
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
        // This folder is filtered by the exact lower-case ending, and its pictures need only reach
        // 32 pixels where those in imagenes need 400.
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
        // One side reaching the minimum is enough: with a minimum of 400 x 400, a picture of 640 x
        // 300 passes and one of 390 x 390 fails.
        QVERIFY(natural.width() >= minimum.width() || natural.height() >= minimum.height());
        QVERIFY(!LoadPictureScaled(path, natural / 4).isNull());
        // The full decode has to agree with the size reported earlier, so a file whose header and
        // content differ fails here.
        const QImage full = LoadPicture(path);
        QCOMPARE(full.size(), natural);
    }

    void thereAreTwoPagesOfPictures() { QVERIFY(filesIn(QStringLiteral("imagenes")).size() > 9); }

    // The build makes them from the translators' files: every line of each, as the game reads
    // it, with its role's placeholders.
    void languageFilesHaveEveryLine_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList shipped{u"idioma.de.txt"_s, u"idioma.en.txt"_s, u"idioma.fr.txt"_s,
                                  u"idioma.it.txt"_s, u"idioma.pt.txt"_s, u"idioma.txt"_s};
        // The whole list is compared, so an extra language file fails as well as a missing one.
        // The plain idioma.txt comes last because its "t" sorts after the "p" of idioma.pt.txt. A
        // failure returns before any row is added.
        QCOMPARE(QDir(languageFolder()).entryList({u"idioma*.txt"_s}, QDir::Files, QDir::Name),
                 shipped);
        for (const QString &name : shipped)
            QTest::newRow(qPrintable(name)) << name;
    }
    void languageFilesHaveEveryLine()
    {
        QFETCH(QString, name);
        const QStringList lines = readLines(languageFolder() + u'/' + name);
        // Has to come before the loop: lines.at() needs an index inside the list, and a short file
        // would break that.
        QCOMPARE(lines.size(), kLanguageLineCount);
        for (const LanguageLineRole &role : LanguageLineRoles()) {
            const QString &line = lines.at(int(role.line));
            // A view of the line's own UTF-16 text, not a copy, so it is valid only while lines is
            // alive and unchanged.
            const std::u16string_view text(reinterpret_cast<const char16_t *>(line.utf16()),
                                           std::size_t(line.size()));
            // A retired line keeps its place, empty.
            QVERIFY2(line.isEmpty() == role.retired && line == line.trimmed(), role.name);
            QVERIFY2(TakesPlaceholders(text, role.placeholders), role.name);
        }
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
        // 44 bytes are the plain header: 12 of RIFF, 24 of the format chunk and 8 that open the
        // data chunk. A shorter file fails on the size before the fixed offsets below are read.
        const QByteArray header = file.read(44);
        QCOMPARE(header.size(), 44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        // Bytes 4 to 7 hold the file's length, which differs from cue to cue, so the comparison
        // skips them.
        QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
        // The format tag is at offset 20, and 1 means plain PCM; an extensible header has another
        // value there. The bits per sample follow at offset 34.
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
