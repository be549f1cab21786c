// Tests of the chooser's language file: what each kind of file leaves in the seven captions.
#include "ChooserFixture.h"

#include <QtTest>

#include <optional>

using namespace quilterama;
using namespace quilterama::test;
using namespace Qt::StringLiterals;

namespace {

// Label1(0), Label1(1), then Command3(0) to Command3(4).
QStringList captions(const Form2 &form)
{
    QStringList texts{form.Label1(0).Caption(), form.Label1(1).Caption()};
    for (int k = 0; k < 5; ++k)
        texts.append(form.Command3(k).Caption());
    return texts;
}

const QStringList kRoles{u"Columns"_s, u"Rows"_s, u"Easy"_s, u"Fair"_s,
                         u"Mid"_s,     u"Hard"_s, u"Top"_s};

QByteArray lines(const QStringList &texts, const char *end)
{
    return texts.join(QString::fromLatin1(end)).toUtf8() + end;
}

} // namespace

using LanguageFile = std::optional<QByteArray>;
Q_DECLARE_METATYPE(LanguageFile)

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsFollowTheFile_data()
    {
        QTest::addColumn<LanguageFile>("file");
        QTest::addColumn<QStringList>("expected");

        const QStringList empty(7, QString());
        QTest::newRow("missing") << LanguageFile() << empty;
        QTest::newRow("empty") << LanguageFile("") << empty;
        QTest::newRow("one line") << LanguageFile("You won\n") << QStringList(7, u"You won"_s);
        QTest::newRow("one line, no line end")
            << LanguageFile("You won") << QStringList(7, u"You won"_s);
        QTest::newRow("three lines") << LanguageFile("You won\nColumns\nRows\n")
                                     << QStringList{u"Columns"_s, u"Rows"_s, u"Rows"_s, u"Rows"_s,
                                                    u"Rows"_s,    u"Rows"_s, u"Rows"_s};
        QTest::newRow("eight lines")
            << LanguageFile(lines(QStringList{u"You won"_s} + kRoles, "\n")) << kRoles;
        QTest::newRow("ten lines") << LanguageFile(
            lines(QStringList{u"You won"_s} + kRoles + QStringList{u"9"_s, u"10"_s}, "\n"))
                                   << kRoles;
        QTest::newRow("empty lines give empty captions")
            << LanguageFile("You won\n\nRows\n\n\n\n\n\n")
            << QStringList{QString(), u"Rows"_s, QString(), QString(),
                           QString(), QString(), QString()};
        QTest::newRow("spaces kept")
            << LanguageFile("You won\n  Columns \n\tRows\n Easy\nFair \nMid\nHard\nTop\n")
            << QStringList{u"  Columns "_s, u"\tRows"_s, u" Easy"_s, u"Fair "_s,
                           u"Mid"_s,        u"Hard"_s,   u"Top"_s};
        QTest::newRow("CRLF") << LanguageFile(lines(QStringList{u"You won"_s} + kRoles, "\r\n"))
                              << kRoles;
        QTest::newRow("CR") << LanguageFile(lines(QStringList{u"You won"_s} + kRoles, "\r"))
                            << kRoles;
        QTest::newRow("UTF-8 with byte order mark")
            << LanguageFile("\xEF\xBB\xBF"
                            "Ganaste\nColumnas\nFilas\nF\xC3\xA1"
                            "cil\n")
            << QStringList{u"Columnas"_s, u"Filas"_s, u"Fácil"_s, u"Fácil"_s,
                           u"Fácil"_s,    u"Fácil"_s, u"Fácil"_s};
        QTest::newRow("Windows-1252")
            << LanguageFile("\xA1Ganaste!\r\nColumnas\r\nFilas\r\nF\xE1"
                            "cil\r\nNormal\r\nDif\xED"
                            "cil\r\nMuy dif\xED"
                            "cil\r\nExperto \x80\r\n")
            << QStringList{u"Columnas"_s, u"Filas"_s,       u"Fácil"_s,    u"Normal"_s,
                           u"Difícil"_s,  u"Muy difícil"_s, u"Experto €"_s};
    }

    void captionsFollowTheFile()
    {
        QFETCH(LanguageFile, file);
        QFETCH(QStringList, expected);
        ProgramFolder folder;
        if (file)
            folder.writeLanguageFile(*file);
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form), expected);
    }

    void aFileThatCannotBeOpenedLeavesTheCaptionsEmpty()
    {
        ProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkpath(u"configuracion/idioma.txt"_s));
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form), QStringList(7, QString()));
        click(chooser.form->Command3(4));
        QCOMPARE(int(chooser.settings.ShuffleMoves), 20);
    }

    // The program's Spanish and English files and the player's own: which one the captions
    // come from, by the session's locale.
    void captionsFollowTheLocaleAndThePlayersFile_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<bool>("playerFile");
        QTest::addColumn<QString>("columnLabel");
        QTest::newRow("C locale") << "C.UTF-8"_ba << false << u"Columnas"_s;
        QTest::newRow("English") << "en_US.UTF-8"_ba << false << u"Columns"_s;
        QTest::newRow("Spanish") << "es_ES.UTF-8"_ba << false << u"Columnas"_s;
        QTest::newRow("a language not shipped") << "de_DE.UTF-8"_ba << false << u"Columnas"_s;
        QTest::newRow("the player's own file") << "en_US.UTF-8"_ba << true << u"Kolumnen"_s;
    }

    void captionsFollowTheLocaleAndThePlayersFile()
    {
        QFETCH(QByteArray, locale);
        QFETCH(bool, playerFile);
        QFETCH(QString, columnLabel);
        ProgramFolder folder;
        folder.writeLanguageFile("Ganaste\nColumnas\nFilas\n");
        folder.writeFile(u"configuracion/idioma.en.txt"_s, "You won\nColumns\nRows\n");
        if (playerFile) {
            QDir().mkpath(folder.player().configFolder());
            QFile own(folder.player().languageFile());
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write("Gewonnen\nKolumnen\nZeilen\n");
        }
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", locale);
        Chooser chooser(folder);
        qputenv("LC_ALL", before);
        QCOMPARE(chooser.form->Label1(0).Caption(), columnLabel);
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
