// Checks which language file the session's locale and the player's own file lead to.
#include "media/LanguageChoice.h"
#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

using Variables = QMap<QString, QString>;

namespace {

// A row's name of a file: the player's below player/, the program's in its configuracion folder.
QString fileIn(const QTemporaryDir &root, const QString &name)
{
    if (name.isEmpty())
        return QString();
    // The player's names already carry their folder, so they need just the root before them.
    return name.startsWith(u"player/") ? root.filePath(name)
                                       : root.filePath(u"configuracion/"_s + name);
}

} // namespace

// Checks the choice in two halves and then whole. The first test turns variables into an ordered
// list of languages, the second turns such a list into files, and the third runs both together.
// The files are made in a fresh temporary root for each row, and the variables come from the row,
// so the session running the tests has no influence.
class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void languagesInGettextsOrder_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("nothing set") << Variables{} << QStringList{};
        // The codeset goes, and the language without its country follows as the less exact choice:
        // en_GB.UTF-8 gives en_GB, then en.
        QTest::newRow("LANG") << Variables{{u"LANG"_s, u"en_GB.UTF-8"_s}}
                              << QStringList{u"en_GB"_s, u"en"_s};
        // The first variable set decides alone; the other two add no languages, not even at the
        // end.
        QTest::newRow("LC_ALL before LC_MESSAGES before LANG")
            << Variables{{u"LANG"_s, u"de_DE"_s},
                         {u"LC_MESSAGES"_s, u"fr_FR"_s},
                         {u"LC_ALL"_s, u"en_US"_s}}
            << QStringList{u"en_US"_s, u"en"_s};
        QTest::newRow("an empty variable counts as unset")
            << Variables{{u"LC_ALL"_s, QString()}, {u"LANG"_s, u"es_ES.UTF-8"_s}}
            << QStringList{u"es_ES"_s, u"es"_s};
        // The empty piece between the two colons is skipped. pt_BR brings pt with it before the
        // list moves on to en, and the locale's de_DE and de come last.
        QTest::newRow("LANGUAGE first, then the locale")
            << Variables{{u"LANGUAGE"_s, u"pt_BR:en::es"_s}, {u"LANG"_s, u"de_DE.UTF-8"_s}}
            << QStringList{u"pt_BR"_s, u"pt"_s, u"en"_s, u"es"_s, u"de_DE"_s, u"de"_s};
        // C.UTF-8 counts as the C locale once its codeset is dropped, and then even a LANGUAGE
        // that is set gives nothing.
        QTest::newRow("the C locale ignores LANGUAGE")
            << Variables{{u"LANGUAGE"_s, u"en"_s}, {u"LANG"_s, u"C.UTF-8"_s}} << QStringList{};
        QTest::newRow("no locale ignores LANGUAGE")
            << Variables{{u"LANGUAGE"_s, u"en"_s}} << QStringList{};
        QTest::newRow("POSIX") << Variables{{u"LC_ALL"_s, u"POSIX"_s}} << QStringList{};
        QTest::newRow("modifier and codeset dropped")
            << Variables{{u"LANG"_s, u"ca_ES.UTF-8@valencia"_s}}
            << QStringList{u"ca_ES"_s, u"ca"_s};
        // A language becomes part of a file name, so one with a slash could lead to another
        // folder. Just those entries are dropped; fr after them still counts.
        QTest::newRow("names that could climb out are skipped")
            << Variables{{u"LANGUAGE"_s, u"../x:en/..:fr"_s}, {u"LANG"_s, u"en_US"_s}}
            << QStringList{u"fr"_s, u"en_US"_s, u"en"_s};
    }

    void languagesInGettextsOrder()
    {
        QFETCH(Variables, variables);
        QFETCH(QStringList, languages);
        // The function asks for its variables through this lambda instead of the environment. A
        // name missing from the map gives an empty string, the same as one set to nothing.
        QCOMPARE(PreferredLanguages(
                     [&](const char *name) { return variables.value(QString::fromLatin1(name)); }),
                 languages);
    }

    // The file read, and the program's file of its language that stands in for the lines it
    // lacks: for the player's own file, the one the session would read.
    void fileForTheLanguages_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("playerFile");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("sameLanguage");

        const QString none;
        QTest::newRow("no language: Spanish") << QStringList{} << false << u"idioma.txt"_s << none;
        // No file exists for en_US, so the list moves on to en. The file read is then the
        // language's general one, and nothing is left to stand in for it.
        QTest::newRow("English") << QStringList{u"en_US"_s, u"en"_s} << false << u"idioma.en.txt"_s
                                 << none;
        // The file of en_GB may lack lines, so the one of en is named as the second source.
        QTest::newRow("a country's own file first, then its language's")
            << QStringList{u"en_GB"_s, u"en"_s} << false << u"idioma.en_GB.txt"_s
            << u"idioma.en.txt"_s;
        // Spanish has the file without a language in its name. The match on es ends the search, so
        // en is never reached although its file exists.
        QTest::newRow("Spanish of any country is the program's file")
            << QStringList{u"es_MX"_s, u"es"_s, u"en"_s} << false << u"idioma.txt"_s << none;
        // The test makes a folder called idioma.de.txt, so this row also shows that such a folder
        // is passed over.
        QTest::newRow("a language not shipped gives way to the next")
            << QStringList{u"de_DE"_s, u"de"_s, u"en"_s} << false << u"idioma.en.txt"_s << none;
        QTest::newRow("none shipped: Spanish")
            << QStringList{u"de"_s} << false << u"idioma.txt"_s << none;
        QTest::newRow("the player's file wins, with the session's Spanish")
            << QStringList{u"es_ES"_s, u"es"_s} << true << u"player/idioma.txt"_s
            << u"idioma.txt"_s;
        QTest::newRow("the player's file, with the session's English")
            << QStringList{u"en"_s} << true << u"player/idioma.txt"_s << u"idioma.en.txt"_s;
        // de has no file, so en_GB is the first match and stands in, ahead of en.
        QTest::newRow("the player's file, with the session's first shipped language")
            << QStringList{u"de"_s, u"en_GB"_s, u"en"_s} << true << u"player/idioma.txt"_s
            << u"idioma.en_GB.txt"_s;
        // Without the player's file this session would read idioma.txt, but that is a fallback and
        // not a language asked for, so it does not stand in.
        QTest::newRow("the player's file in a session of no language")
            << QStringList{} << true << u"player/idioma.txt"_s << none;
        QTest::newRow("the player's file in a language not shipped")
            << QStringList{u"de"_s} << true << u"player/idioma.txt"_s << none;
    }

    void fileForTheLanguages()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, playerFile);
        QFETCH(QString, chosen);
        QFETCH(QString, sameLanguage);
        QTemporaryDir root;
        // The folders must exist first, as opening a file for writing does not create them.
        QDir(root.path()).mkpath(u"configuracion"_s);
        QDir(root.path()).mkpath(u"player"_s);
        // The files stay empty: the choice depends on which ones exist, not on what they hold.
        for (const QString &name : {u"idioma.txt"_s, u"idioma.en.txt"_s, u"idioma.en_GB.txt"_s})
            QVERIFY(QFile(root.filePath(u"configuracion/"_s + name)).open(QIODevice::WriteOnly));
        // A folder of the name is no language file.
        QDir(root.path()).mkpath(u"configuracion/idioma.de.txt"_s);
        if (playerFile)
            QVERIFY(QFile(root.filePath(u"player/idioma.txt"_s)).open(QIODevice::WriteOnly));

        // Both folders lie below the temporary root, so no real player's file can change the
        // result.
        const LanguageFileChoice choice = ChosenLanguageFile(
            AssetPaths(root.path()), PlayerFiles(root.filePath(u"player"_s), QString()), languages);
        QCOMPARE(choice.path, fileIn(root, chosen));
        QCOMPARE(choice.sameLanguage, fileIn(root, sameLanguage));
    }

    // From the session's variables to the file, among the files the program ships.
    void theLocalePicksAShippedFile_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<bool>("playerFile");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("sameLanguage");

        const QString none;
        // Shortens the rows that set nothing but LANG.
        const auto lang = [](const char *locale) {
            return Variables{{u"LANG"_s, QString::fromLatin1(locale)}};
        };
        QTest::newRow("French") << lang("fr_FR.UTF-8") << false << u"idioma.fr.txt"_s << none;
        QTest::newRow("French of Canada")
            << lang("fr_CA.UTF-8") << false << u"idioma.fr.txt"_s << none;
        // de_AT gives de_AT and then de; just the second has a file.
        QTest::newRow("German of Austria")
            << lang("de_AT.UTF-8") << false << u"idioma.de.txt"_s << none;
        QTest::newRow("Italian of Switzerland")
            << lang("it_CH.UTF-8") << false << u"idioma.it.txt"_s << none;
        QTest::newRow("Portuguese") << lang("pt_PT.UTF-8") << false << u"idioma.pt.txt"_s << none;
        QTest::newRow("Portuguese of Brazil")
            << lang("pt_BR.UTF-8") << false << u"idioma.pt.txt"_s << none;
        QTest::newRow("English") << lang("en_GB.UTF-8") << false << u"idioma.en.txt"_s << none;
        QTest::newRow("Spanish") << lang("es_AR.UTF-8") << false << u"idioma.txt"_s << none;
        // Neither nl_NL nor nl has a file, so the search ends at the program's default.
        QTest::newRow("a language not shipped: Spanish")
            << lang("nl_NL.UTF-8") << false << u"idioma.txt"_s << none;
        // LANG names German, but LANGUAGE puts fr before it.
        QTest::newRow("LANGUAGE in its order")
            << Variables{{u"LANGUAGE"_s, u"fr:de"_s}, {u"LANG"_s, u"de_DE.UTF-8"_s}} << false
            << u"idioma.fr.txt"_s << none;
        // nl is passed over and it is found next, so neither de nor the locale's English is
        // reached.
        QTest::newRow("LANGUAGE past a language not shipped")
            << Variables{{u"LANGUAGE"_s, u"nl:it:de"_s}, {u"LANG"_s, u"en_US.UTF-8"_s}} << false
            << u"idioma.it.txt"_s << none;
        QTest::newRow("LC_ALL over LANG")
            << Variables{{u"LC_ALL"_s, u"de_CH.UTF-8"_s}, {u"LANG"_s, u"fr_FR.UTF-8"_s}} << false
            << u"idioma.de.txt"_s << none;
        // The C locale gives an empty list, so the French file is not chosen although it exists.
        QTest::newRow("LANGUAGE in the C locale: Spanish")
            << Variables{{u"LANGUAGE"_s, u"fr"_s}, {u"LANG"_s, u"C.UTF-8"_s}} << false
            << u"idioma.txt"_s << none;
        QTest::newRow("the player's file with the session's French")
            << lang("fr_BE.UTF-8") << true << u"player/idioma.txt"_s << u"idioma.fr.txt"_s;
        QTest::newRow("the player's file with the session's Portuguese")
            << Variables{{u"LANGUAGE"_s, u"pt_BR:pt"_s}, {u"LANG"_s, u"pt_BR.UTF-8"_s}} << true
            << u"player/idioma.txt"_s << u"idioma.pt.txt"_s;
    }

    void theLocalePicksAShippedFile()
    {
        QFETCH(Variables, variables);
        QFETCH(bool, playerFile);
        QFETCH(QString, chosen);
        QFETCH(QString, sameLanguage);
        QTemporaryDir root;
        QDir(root.path()).mkpath(u"configuracion"_s);
        QDir(root.path()).mkpath(u"player"_s);
        // The empty entry makes idioma.txt and ".en" makes idioma.en.txt. No file is made for a
        // country, so a locale with one must fall back to its language.
        for (const char *language : {"", ".en", ".fr", ".de", ".it", ".pt"}) {
            const QString name = u"configuracion/idioma%1.txt"_s.arg(QLatin1String(language));
            QVERIFY(QFile(root.filePath(name)).open(QIODevice::WriteOnly));
        }
        if (playerFile)
            QVERIFY(QFile(root.filePath(u"player/idioma.txt"_s)).open(QIODevice::WriteOnly));

        // The list from PreferredLanguages goes straight into the choice, so a mismatch in how the
        // two write a language would show here.
        const LanguageFileChoice choice = ChosenLanguageFile(
            AssetPaths(root.path()), PlayerFiles(root.filePath(u"player"_s), QString()),
            PreferredLanguages(
                [&](const char *name) { return variables.value(QString::fromLatin1(name)); }));
        QCOMPARE(choice.path, fileIn(root, chosen));
        QCOMPARE(choice.sameLanguage, fileIn(root, sameLanguage));
    }
};

// Choosing a file needs no window, so a plain application object is enough.
QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
