// What the converter refuses in a translators' file, each case the shipped English file changed in
// one place, and what it makes of one it takes.
#include "LanguageFileLines.h"
#include "LineRoom.h"
#include "PoCatalog.h"

#include "media/LanguageFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// Takes the shipped English file as the sound starting point and checks what the converter makes
// of it, whole or changed in one place. catalogOf writes the text to a temporary file and reads it
// through ReadPoCatalog, so the cases pass through gettext too. The rows of the large test hold a
// kind, a change as a function on the text, and one refusal that must be among those given. The
// remaining tests cover the room of the lines, the comments that tell it, and a file gettext
// cannot read.
QString shippedEnglish()
{
    QFile file(QStringLiteral(QUILTERAMA_PO_DIR "/en.po"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read en.po");
    return QString::fromUtf8(file.readAll());
}

// The text with its one occurrence of before replaced.
QString replaced(const QString &text, const QString &before, const QString &after)
{
    // With no match the case would test the unchanged file, and with two it would change more than
    // one place, so either ends the run.
    if (text.count(before) != 1)
        qFatal("\"%s\" is not in the file once", qPrintable(before));
    return QString(text).replace(before, after);
}

PoCatalog catalogOf(const QString &text)
{
    QTemporaryDir folder;
    // The last test looks for this name in gettext's message.
    const QString path = folder.filePath(u"xx.po"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes the bytes before gettext opens the file by its path. The folder goes when
    // the function returns, but the catalogue holds its own copies.
    file.close();
    return ReadPoCatalog(path.toStdString());
}

using Change = std::function<QString(const QString &)>;

Change replacing(const QString &before, const QString &after)
{
    // Captured by value, since the change runs in the test itself, after the row's temporary
    // strings are gone.
    return [before, after](const QString &text) {
        return replaced(text, before, after);
    };
}

Change appending(const QString &entry)
{
    return [entry](const QString &text) {
        return text + u'\n' + entry;
    };
}

// Must match en.po letter for letter, line breaks included, because replaced looks for it whole.
const QString kExit = u"msgctxt \"exit-button\"\nmsgid \"Salir\"\nmsgstr \"Exit\"\n"_s;

} // namespace

class LanguageFileLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void theShippedEnglishGivesTheReadersDefaults()
    {
        const LanguageFileLines made
            = LinesOfCatalog(catalogOf(shippedEnglish()), CatalogKind::EnglishDefaults);
        // Compared with an empty list rather than tested for emptiness, so a failure shows a
        // refusal.
        QCOMPARE(made.refusals, QStringList());
        QCOMPARE(made.lines.size(), kLanguageLineCount);
        QCOMPARE(made.lines[int(LanguageLine::WinMessage)], u"Well done!"_s);
        // This line and the next come from the two forms of one entry, moves-and-time.
        QCOMPARE(made.lines[int(LanguageLine::OneMoveAndTime)], u"%1 move in %2"_s);
        QCOMPARE(made.lines[int(LanguageLine::MovesAndTime)], u"%1 moves in %2"_s);
        QCOMPARE(made.lines[int(LanguageLine::OneFileLeftOut)], u"Left out, not a picture: %1"_s);
        QCOMPARE(LinesOverflowing(made.lines), QStringList());
    }

    void aFileThatDoesNotMatchTheRolesIsRefused_data()
    {
        // The test fetches its columns by name, so names and types here must agree with its QFETCH
        // lines.
        QTest::addColumn<CatalogKind>("kind");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("refusal");
        const auto translation = CatalogKind::Translation;

        QTest::newRow("a missing role")
            << translation << replacing(kExit, QString()) << u"exit-button: no entry"_s;
        // The msgid differs from the shipped one because gettext itself objects to a repeated pair
        // of context and msgid, and the case would not reach the converter.
        QTest::newRow("a repeated role")
            << translation
            << appending(u"msgctxt \"exit-button\"\nmsgid \"Fin\"\nmsgstr \"End\"\n"_s)
            << u"exit-button: given twice"_s;
        QTest::newRow("an unknown role")
            << translation
            << appending(u"msgctxt \"exit-buton\"\nmsgid \"Salir\"\nmsgstr \"Exit\"\n"_s)
            << u"exit-buton: no such role"_s;
        QTest::newRow("an entry without a role")
            << translation << appending(u"msgid \"Salir\"\nmsgstr \"Exit\"\n"_s)
            << u"\"Salir\": no role: the entry has no msgctxt"_s;
        // The plural's entry is still in the file; the singular is refused for what it is, not as
        // a repeat.
        QTest::newRow("a singular given on its own")
            << translation
            << appending(
                   u"msgctxt \"one-hint-used\"\nmsgid \"con %1 pista\"\nmsgstr \"with %1 hint\"\n"_s)
            << u"one-hint-used: is the first form of the entry hints-used"_s;
        QTest::newRow("a placeholder too many")
            << translation << replacing(u"msgstr \"Tile %1\""_s, u"msgstr \"Tile %1 of %2\""_s)
            << u"tile-name: msgstr \"Tile %1 of %2\" has %2, which its line does not take"_s;
        QTest::newRow("a placeholder too few")
            << translation << replacing(u"msgstr \"Not found: %1\""_s, u"msgstr \"Not found\""_s)
            << u"not-found-file: msgstr \"Not found\" lacks %1"_s;
        QTest::newRow("a placeholder twice")
            << translation << replacing(u"msgstr \"Tile %1\""_s, u"msgstr \"Tile %1 (%1)\""_s)
            << u"tile-name: msgstr \"Tile %1 (%1)\" has %1 more than once"_s;
        // Only the second form is changed, so the refusal has to name msgstr[1] and not the whole
        // entry.
        QTest::newRow("a placeholder too few in a plural's form")
            << translation
            << replacing(u"msgstr[1] \"%1 moves in %2\""_s, u"msgstr[1] \"%1 moves\""_s)
            << u"moves-and-time: msgstr[1] \"%1 moves\" lacks %2"_s;
        // The translation "Tile %1" stays sound, so the refusal can come only from the check of
        // the msgid.
        QTest::newRow("the Spanish text's placeholders too")
            << translation << replacing(u"msgid \"Pieza %1\""_s, u"msgid \"Pieza\""_s)
            << u"tile-name: msgid \"Pieza\" lacks %1"_s;
        // The doubled backslash puts the PO escape \n into the file; gettext turns it into a real
        // line break, which the refusal then quotes.
        QTest::newRow("a line break")
            << translation << replacing(u"msgstr \"Exit\""_s, u"msgstr \"Ex\\nit\""_s)
            << u"exit-button: msgstr \"Ex\nit\" breaks its line or holds a control character"_s;
        QTest::newRow("a space at an end")
            << translation << replacing(u"msgstr \"Exit\""_s, u"msgstr \"Exit \""_s)
            << u"exit-button: msgstr \"Exit \" begins or ends with a space"_s;
        // Still a proper entry to gettext, but with an empty idPlural, which takePlural refuses
        // before it looks at the forms.
        QTest::newRow("a plural without its pair")
            << translation
            << replacing(u"msgid_plural \"con %1 pistas\"\nmsgstr[0] \"with %1 hint\"\n"
                         u"msgstr[1] \"with %1 hints\""_s,
                         u"msgstr \"with %1 hints\""_s)
            << u"hints-used: lacks its plural: the singular and the plural of its text are one "
               u"entry, msgid and msgid_plural"_s;
        // Both forms carry %1 as they should, leaving the plural itself as the only thing wrong.
        QTest::newRow("a plural where the line has none")
            << translation
            << replacing(u"msgid \"Pieza %1\"\nmsgstr \"Tile %1\""_s,
                         u"msgid \"Pieza %1\"\nmsgid_plural \"Piezas %1\"\nmsgstr[0] \"Tile %1\"\n"
                         u"msgstr[1] \"Tiles %1\""_s)
            << u"tile-name: has a plural, which its line does not take"_s;
        // Only the header changes and the entries keep their two forms, so it is checkHeader that
        // refuses.
        QTest::newRow("a language of three forms")
            << translation
            << replacing(u"nplurals=2; plural=(n != 1);"_s,
                         u"nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2);"_s)
            << u"the header's Plural-Forms must give nplurals=2: the language file holds a line "
               u"for one and a line for any other count"_s;
        QTest::newRow("an entry not translated")
            << translation << replacing(u"msgstr \"Exit\""_s, u"msgstr \"\""_s)
            << u"exit-button: msgstr is not translated"_s;
        // A flag line belongs to the entry after it, so it goes before the msgctxt.
        QTest::newRow("an entry waiting for a review")
            << translation << replacing(kExit, u"#, fuzzy\n"_s + kExit)
            << u"exit-button: marked fuzzy: its translation waits for a review"_s;
        // Only the name in the header changes; catalogOf still writes UTF-8.
        QTest::newRow("another encoding")
            << translation << replacing(u"charset=UTF-8"_s, u"charset=ISO-8859-1"_s)
            << u"the header's Content-Type is not charset=UTF-8"_s;
        // "Quit" would pass as a plain translation; the kind is what makes it a refusal.
        QTest::newRow("English that is not the reader's")
            << CatalogKind::EnglishDefaults << replacing(u"msgstr \"Exit\""_s, u"msgstr \"Quit\""_s)
            << u"exit-button: msgstr \"Quit\" is not the reader's English default \"Exit\""_s;
        // The unchanged English file is full of translations, so many entries are refused and
        // win-message is just the one looked for. Wrapping the lambda in std::function gives the
        // type Change, which the column requires.
        QTest::newRow("a template with a translation")
            << CatalogKind::Template << std::function([](const QString &text) { return text; })
            << u"win-message: msgstr is not empty in a template"_s;
    }

    void aFileThatDoesNotMatchTheRolesIsRefused()
    {
        QFETCH(CatalogKind, kind);
        QFETCH(Change, change);
        QFETCH(QString, refusal);
        const LanguageFileLines made = LinesOfCatalog(catalogOf(change(shippedEnglish())), kind);
        // Looks for the one refusal among others, and prints the whole list when it is not there.
        QVERIFY2(made.refusals.contains(refusal), qPrintable(made.refusals.join(u'\n')));
    }

    void aLineWiderThanItsControlIsRefused()
    {
        const QString text = replaced(shippedEnglish(), u"msgstr \"Very hard\""_s,
                                      u"msgstr \"Very, very hard indeed\""_s);
        // LinesOfCatalog does not measure, so the long text passes it and only LinesOverflowing
        // objects.
        const QStringList overflowing
            = LinesOverflowing(LinesOfCatalog(catalogOf(text), CatalogKind::Translation).lines);
        QCOMPARE(overflowing.size(), 1);
        // The measured width stands between these two parts and is left out of the comparison.
        QVERIFY2(overflowing.at(0).startsWith(u"level-5: \"Very, very hard indeed\" is "_s)
                     && overflowing.at(0).endsWith(u" px wide; its room is 153 px at 14 pt bold"_s),
                 qPrintable(overflowing.at(0)));
    }

    void aCommentThatDoesNotTellTheRoomIsRefused()
    {
        const QString text
            = replaced(shippedEnglish(), u"Room: 65 px at 14 pt bold."_s, u"Not much room."_s);
        // The rest of the comment does not matter: RoomsUntold looks for the exact words "Room: 65
        // px at 14 pt bold" within it.
        QCOMPARE(
            RoomsUntold(catalogOf(text)),
            QStringList{u"rows-label: the comment does not say \"Room: 65 px at 14 pt bold\""_s});
    }

    void aFileGettextCannotReadIsRefusedWithGettextsWords()
    {
        // The msgid lacks its closing quote, so the text breaks off inside a string.
        const QString text = shippedEnglish() + u"\nmsgctxt \"exit-button\"\nmsgid \"Salir\n"_s;
        try {
            catalogOf(text);
            // Reached only if catalogOf did not throw.
            QFAIL("read");
        } catch (const PoReadError &error) {
            // Asks only for the file's name, which noteProblem puts before the text; the wording
            // is gettext's own.
            QVERIFY2(QString::fromUtf8(error.what()).contains(u"xx.po:"_s), error.what());
        }
    }
};

// Makes a QGuiApplication when the test is built with Qt's GUI module, and LinesOverflowing needs
// one to measure.
QTEST_MAIN(LanguageFileLinesTest)
#include "LanguageFileLinesTest.moc"
