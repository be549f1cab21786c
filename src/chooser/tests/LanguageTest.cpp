// The chooser's texts from the language file: which text lands on which of its seven captions.
#include "ChooserFixture.h"
#include "support/SessionLocale.h"

#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// The size labels, then the levels, easiest first.
QStringList captions(const ChooserScreen &form)
{
    // The two labels take indexes 0 and 1 and the levels 2 to 6, so line n of the language file,
    // for n from 2 to 8, is expected at index n - 2.
    QStringList texts{form.sizeLabels()(0).Caption(), form.sizeLabels()(1).Caption()};
    for (int k = 0; k < 5; ++k)
        texts.append(form.levelButtons()(k).Caption());
    return texts;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // The file has nine lines so that both ends are checked: neither the first line nor the ninth
    // may appear among the captions.
    void linesTwoToEightLabelTheSettings()
    {
        ProgramFolder folder;
        folder.writeLanguageFile("You won\nColumns\nRows\nEasy\nFair\nMid\nHard\nTop\nnine\n");
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form),
                 (QStringList{u"Columns"_s, u"Rows"_s, u"Easy"_s, u"Fair"_s, u"Mid"_s, u"Hard"_s,
                              u"Top"_s}));
    }

    // Read once, at the load: a file changed afterwards leaves the captions as they were.
    void theFileIsReadOnlyAtTheLoad()
    {
        ProgramFolder folder;
        // Only three lines, so the file ends before the levels. The captions without a line of
        // their own repeat the last one read: "Rows" stands on the row label and on all five
        // levels, six times in all.
        folder.writeLanguageFile("You won\nColumns\nRows\n");
        Chooser chooser(folder);
        folder.writeLanguageFile("Ganaste\nColumnas\nFilas\n");
        // Clicks on a size and on a level change the settings after the file was rewritten, so a
        // caption read again at that moment would show the Spanish text.
        ClickCentre(chooser.form->sizeButtons()(0));
        ClickCentre(chooser.form->levelButtons()(2));
        QCOMPARE(captions(*chooser.form), (QStringList{u"Columns"_s} + QStringList(6, u"Rows"_s)));
    }

    void aFileThatCannotBeOpenedLeavesTheCaptionsEmptyAndTheSettingsWorking()
    {
        ProgramFolder folder;
        // A folder in the file's place exists but cannot be opened for reading as a file.
        folder.makeFolder(u"configuracion/idioma.txt"_s);
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form), QStringList(7, QString()));
        ClickCentre(chooser.form->levelButtons()(4));
        QCOMPARE(int(chooser.settings.ShuffleMoves), 20);
    }

    // The program's Spanish and English files and the player's own: which one the captions
    // come from, by the session's locale.
    void captionsFollowTheLocaleAndThePlayersFile_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<bool>("playerFile");
        QTest::addColumn<QString>("columnLabel");
        // The plain file is Spanish and serves each locale without a file of its own, here C,
        // Spanish and German. English has its own file, and the player's file goes before that
        // one.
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
        folder.write(u"configuracion/idioma.en.txt"_s, "You won\nColumns\nRows\n");
        if (playerFile) {
            // Opening a file for writing does not create the folders above it, so they are made
            // first.
            QDir().mkpath(folder.player().configFolder());
            // The file object ends with this block, which closes the file and writes out its text
            // before the chooser reads it.
            QFile own(folder.player().languageFile());
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write("Gewonnen\nKolumnen\nZeilen\n");
        }
        // LC_ALL takes precedence over the other locale variables. It is set just for the
        // construction, in which the chooser loads its texts, and put back before the comparison,
        // because a failed QCOMPARE returns from the function at once.
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", locale);
        Chooser chooser(folder);
        qputenv("LC_ALL", before);
        QCOMPARE(chooser.form->sizeLabels()(0).Caption(), columnLabel);
    }

    // The files the build makes from the translators' files, each picked by its locale.
    void theShippedFilesSpeakTheLocalesLanguage_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("texts");
        // The texts stand in the order captions gives them: columns, rows, then the levels from
        // easiest to hardest.
        QTest::newRow("French") << "fr_FR.UTF-8"_ba
                                << QStringList{u"Colonnes"_s,      u"Lignes"_s, u"Très facile"_s,
                                               u"Facile"_s,        u"Normal"_s, u"Difficile"_s,
                                               u"Très difficile"_s};
        QTest::newRow("German") << "de_DE.UTF-8"_ba
                                << QStringList{u"Spalten"_s,    u"Zeilen"_s, u"Sehr leicht"_s,
                                               u"Leicht"_s,     u"Mittel"_s, u"Schwer"_s,
                                               u"Sehr schwer"_s};
        QTest::newRow("Italian") << "it_IT.UTF-8"_ba
                                 << QStringList{u"Colonne"_s,        u"Righe"_s,
                                                u"Molto facile"_s,   u"Facile"_s,
                                                u"Normale"_s,        u"Difficile"_s,
                                                u"Molto difficile"_s};
        QTest::newRow("Portuguese of Brazil")
            << "pt_BR.UTF-8"_ba
            << QStringList{u"Colunas"_s, u"Linhas"_s,  u"Muito fácil"_s,  u"Fácil"_s,
                           u"Normal"_s,  u"Difícil"_s, u"Muito difícil"_s};
    }

    void theShippedFilesSpeakTheLocalesLanguage()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, texts);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        // Declared before the chooser, so it is in place when the chooser loads and is destroyed
        // after it.
        const SessionLocale session(locale);
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form), texts);
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
