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

class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void languagesInGettextsOrder_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("nothing set") << Variables{} << QStringList{};
        QTest::newRow("LANG") << Variables{{u"LANG"_s, u"en_GB.UTF-8"_s}}
                              << QStringList{u"en_GB"_s, u"en"_s};
        QTest::newRow("LC_ALL before LC_MESSAGES before LANG")
            << Variables{{u"LANG"_s, u"de_DE"_s},
                         {u"LC_MESSAGES"_s, u"fr_FR"_s},
                         {u"LC_ALL"_s, u"en_US"_s}}
            << QStringList{u"en_US"_s, u"en"_s};
        QTest::newRow("an empty variable counts as unset")
            << Variables{{u"LC_ALL"_s, QString()}, {u"LANG"_s, u"es_ES.UTF-8"_s}}
            << QStringList{u"es_ES"_s, u"es"_s};
        QTest::newRow("LANGUAGE first, then the locale")
            << Variables{{u"LANGUAGE"_s, u"pt_BR:en::es"_s}, {u"LANG"_s, u"de_DE.UTF-8"_s}}
            << QStringList{u"pt_BR"_s, u"pt"_s, u"en"_s, u"es"_s, u"de_DE"_s, u"de"_s};
        QTest::newRow("the C locale ignores LANGUAGE")
            << Variables{{u"LANGUAGE"_s, u"en"_s}, {u"LANG"_s, u"C.UTF-8"_s}} << QStringList{};
        QTest::newRow("no locale ignores LANGUAGE")
            << Variables{{u"LANGUAGE"_s, u"en"_s}} << QStringList{};
        QTest::newRow("POSIX") << Variables{{u"LC_ALL"_s, u"POSIX"_s}} << QStringList{};
        QTest::newRow("modifier and codeset dropped")
            << Variables{{u"LANG"_s, u"ca_ES.UTF-8@valencia"_s}}
            << QStringList{u"ca_ES"_s, u"ca"_s};
        QTest::newRow("names that could climb out are skipped")
            << Variables{{u"LANGUAGE"_s, u"../x:en/..:fr"_s}, {u"LANG"_s, u"en_US"_s}}
            << QStringList{u"fr"_s, u"en_US"_s, u"en"_s};
    }

    void languagesInGettextsOrder()
    {
        QFETCH(Variables, variables);
        QFETCH(QStringList, languages);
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
        QTest::newRow("English") << QStringList{u"en_US"_s, u"en"_s} << false << u"idioma.en.txt"_s
                                 << none;
        QTest::newRow("a country's own file first, then its language's")
            << QStringList{u"en_GB"_s, u"en"_s} << false << u"idioma.en_GB.txt"_s
            << u"idioma.en.txt"_s;
        QTest::newRow("Spanish of any country is the program's file")
            << QStringList{u"es_MX"_s, u"es"_s, u"en"_s} << false << u"idioma.txt"_s << none;
        QTest::newRow("a language not shipped gives way to the next")
            << QStringList{u"de_DE"_s, u"de"_s, u"en"_s} << false << u"idioma.en.txt"_s << none;
        QTest::newRow("none shipped: Spanish")
            << QStringList{u"de"_s} << false << u"idioma.txt"_s << none;
        QTest::newRow("the player's file wins, with the session's Spanish")
            << QStringList{u"es_ES"_s, u"es"_s} << true << u"player/idioma.txt"_s
            << u"idioma.txt"_s;
        QTest::newRow("the player's file, with the session's English")
            << QStringList{u"en"_s} << true << u"player/idioma.txt"_s << u"idioma.en.txt"_s;
        QTest::newRow("the player's file, with the session's first shipped language")
            << QStringList{u"de"_s, u"en_GB"_s, u"en"_s} << true << u"player/idioma.txt"_s
            << u"idioma.en_GB.txt"_s;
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
        QDir(root.path()).mkpath(u"configuracion"_s);
        QDir(root.path()).mkpath(u"player"_s);
        for (const QString &name : {u"idioma.txt"_s, u"idioma.en.txt"_s, u"idioma.en_GB.txt"_s})
            QVERIFY(QFile(root.filePath(u"configuracion/"_s + name)).open(QIODevice::WriteOnly));
        // A folder of the name is no language file.
        QDir(root.path()).mkpath(u"configuracion/idioma.de.txt"_s);
        if (playerFile)
            QVERIFY(QFile(root.filePath(u"player/idioma.txt"_s)).open(QIODevice::WriteOnly));

        const LanguageFileChoice choice = ChosenLanguageFile(
            AssetPaths(root.path()), PlayerFiles(root.filePath(u"player"_s), QString()), languages);
        const auto inRoot = [&](const QString &name) {
            if (name.isEmpty())
                return QString();
            return name.startsWith(u"player/") ? root.filePath(name)
                                               : root.filePath(u"configuracion/"_s + name);
        };
        QCOMPARE(choice.path, inRoot(chosen));
        QCOMPARE(choice.sameLanguage, inRoot(sameLanguage));
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
