// The language file's reader: what every kind of file gives for each line's role.
#include "media/LanguageFile.h"
#include "media/RefusalReason.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QtTest>

#include <functional>
#include <optional>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// The program's own file, the one these cases write.
QString programFile(const ProgramFolder &folder)
{
    // The reader is handed the path spelt with backslashes, while the folder and pipe cases below
    // create the same file as configuracion/idioma.txt, so both spellings have to lead to one
    // place.
    return folder.assets().path(u"\\configuracion\\idioma.txt");
}

using File = std::optional<QByteArray>;

// The design's eight lines, the win message first.
const QStringList kEight{u"You won"_s, u"Columns"_s, u"Rows"_s, u"Easy"_s,
                         u"Fair"_s,    u"Mid"_s,     u"Hard"_s, u"Top"_s};
// What a file without the later lines gives for them.
const QStringList kEnglishLater{u"%1 moves in %2"_s, u"with %1 hints"_s, u"New record!"_s,
                                u"No pictures. Put your pictures in %1"_s, u"Not a picture: %1"_s};

// Ends every text, the last one too: {"a", "b"} gives "a\nb\n". The separator is read as Latin-1
// between the texts but added as raw bytes at the end, so it should stay plain ASCII for the two
// to match.
QByteArray Lines(const QStringList &texts, const char *end = "\n")
{
    return texts.join(QString::fromLatin1(end)).toUtf8() + end;
}

// count lines, "PREFIX 1", "PREFIX 2" and so on.
QByteArray NumberedLines(const QString &prefix, int count)
{
    // A count of 0 leaves the list empty, yet Lines still adds its line end, so the result is one
    // empty line and not an empty file. Callers that want no lines must not write the file at all.
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines.append(u"%1 %2"_s.arg(prefix).arg(k));
    return Lines(lines);
}

// What a file of count lines, "line 1", "line 2" and so on, reads as.
LanguageTexts ReadNumberedLines(int count)
{
    // The text at enum value n comes back as "line n+1", since the enum counts from 0 and the
    // lines from 1. The folder lives only for this call, so callers use the texts after it has
    // been destroyed.
    ProgramFolder folder;
    folder.writeLanguageFile(NumberedLines(u"line"_s, count));
    return ReadLanguageFile(programFile(folder));
}

// Lines 1 to 13; the names and key help after them are checked on their own.
QStringList TextsOf(const LanguageTexts &texts)
{
    // Walks the enum by number, so it relies on the values running without gaps from 0 to
    // RefusedFile. The callers compare the result with eight texts plus five later ones, which
    // holds only while RefusedFile is 12.
    QStringList all;
    for (int line = 0; line <= int(LanguageLine::RefusedFile); ++line)
        all.append(texts[LanguageLine(line)]);
    return all;
}

} // namespace

// Lets the type travel through the test tables, where values are stored by meta-type and fetched
// again by QFETCH. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(File)
Q_DECLARE_METATYPE(std::function<void(ProgramFolder &)>)

class LanguageFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: it runs the one ending in _data first to fill the table, then
    // calls the slot without the suffix once for each row. Renaming one of a pair means renaming
    // the other.
    void everyLineFollowsTheFile_data()
    {
        // An optional, so that a row can tell a file that does not exist, File(), from one that
        // exists with no bytes, File("").
        QTest::addColumn<File>("file");
        // Lines 1 to 8 as the file gives them; the later ones are kEnglishLater unless given.
        QTest::addColumn<QStringList>("eight");
        QTest::addColumn<QStringList>("later");

        // Null strings stand for empty texts here. QString compares null and empty as equal, so
        // these rows do not tell the two apart.
        const QStringList empty(8, QString());
        QTest::newRow("missing") << File() << empty << kEnglishLater;
        QTest::newRow("empty") << File("") << empty << kEnglishLater;
        QTest::newRow("one line") << File("Won\n") << QStringList(8, u"Won"_s) << kEnglishLater;
        QTest::newRow("one line, no line end")
            << File("Won") << QStringList(8, u"Won"_s) << kEnglishLater;
        QTest::newRow("three lines: the third held to the eighth")
            << File("Won\nColumns\nRows\n")
            << QStringList{u"Won"_s,  u"Columns"_s, u"Rows"_s, u"Rows"_s,
                           u"Rows"_s, u"Rows"_s,    u"Rows"_s, u"Rows"_s}
            << kEnglishLater;
        QTest::newRow("eight lines") << File(Lines(kEight)) << kEight << kEnglishLater;
        QTest::newRow("ten lines: the rest in English")
            << File(Lines(kEight + QStringList{u"%1 en %2"_s, u"con %1"_s})) << kEight
            << QStringList{u"%1 en %2"_s, u"con %1"_s} + kEnglishLater.mid(2);
        const QStringList spanishLater{u"%1 movimientos en %2"_s, u"con %1 pistas"_s,
                                       u"¡Nuevo récord!"_s, u"No hay imágenes en %1"_s,
                                       u"No es una imagen: %1"_s};
        QTest::newRow("every line, and more")
            << File(Lines(kEight + spanishLater + QStringList{u"extra"_s})) << kEight
            << spanishLater;
        QTest::newRow("empty lines are empty texts")
            << File("\nColumns\n\n\n\n\n\nTop\n\n")
            << QStringList{QString(), u"Columns"_s, QString(), QString(),
                           QString(), QString(),    QString(), u"Top"_s}
            << QStringList{QString()} + kEnglishLater.mid(1);
        QTest::newRow("spaces kept")
            << File("  Won \n\tColumns\nRows \n Easy\nFair\nMid\nHard\nTop\n")
            << QStringList{u"  Won "_s, u"\tColumns"_s, u"Rows "_s, u" Easy"_s,
                           u"Fair"_s,   u"Mid"_s,       u"Hard"_s,  u"Top"_s}
            << kEnglishLater;
        QTest::newRow("CRLF") << File(Lines(kEight, "\r\n")) << kEight << kEnglishLater;
        QTest::newRow("CR") << File(Lines(kEight, "\r")) << kEight << kEnglishLater;
        // The mark's three bytes must not become part of the first text. The literal is broken
        // before "cil" because a \x escape takes in every hex digit that follows, and c is one.
        // Only four lines are given, so the fourth is held to the eighth.
        QTest::newRow("UTF-8 with byte order mark")
            << File("\xEF\xBB\xBF"
                    "\xC2\xA1"
                    "Ganaste!\nColumnas\nFilas\nF\xC3\xA1"
                    "cil\n")
            << QStringList{u"¡Ganaste!"_s, u"Columnas"_s, u"Filas"_s, u"Fácil"_s,
                           u"Fácil"_s,     u"Fácil"_s,    u"Fácil"_s, u"Fácil"_s}
            << kEnglishLater;
        // Bytes such as 0xE1 followed by "cil" are not valid UTF-8, so the reader has to use the
        // other encoding for them. The 0x80 in the last line tells Windows-1252, where it is the
        // euro sign, from Latin-1, where it is a control character.
        QTest::newRow("Windows-1252")
            << File("\xA1Ganaste!\r\nColumnas\r\nFilas\r\nF\xE1"
                    "cil\r\nNormal\r\nDif\xED"
                    "cil\r\nMuy dif\xED"
                    "cil\r\nExperto \x80\r\n")
            << QStringList{u"¡Ganaste!"_s, u"Columnas"_s, u"Filas"_s,       u"Fácil"_s,
                           u"Normal"_s,    u"Difícil"_s,  u"Muy difícil"_s, u"Experto €"_s}
            << kEnglishLater;
    }

    void everyLineFollowsTheFile()
    {
        QFETCH(File, file);
        QFETCH(QStringList, eight);
        QFETCH(QStringList, later);
        ProgramFolder folder;
        // Without a value nothing is written, and the reader is given a path with no file behind
        // it.
        if (file)
            folder.writeLanguageFile(*file);
        QCOMPARE(TextsOf(ReadLanguageFile(programFile(folder))), eight + later);
    }

    // A pipe with no writer among them, which the reader must not wait on.
    void aFileThatCannotBeOpenedGivesWhatAMissingOneGives_data()
    {
        // Each row carries a function and not a finished path, because the folder it works on is
        // created later, by the test itself.
        QTest::addColumn<std::function<void(ProgramFolder &)>>("make");
        const QString name = u"configuracion/idioma.txt"_s;
        // The name is captured by value: the functions run after this slot has returned and its
        // locals are gone.
        QTest::newRow("folder") << std::function([name](ProgramFolder &f) { f.makeFolder(name); });
        QTest::newRow("named pipe")
            << std::function([name](ProgramFolder &f) { f.makeFifo(name); });
        // A symbolic link's relative target is resolved from the folder that holds the link, so
        // "pipe" means configuracion/pipe. This row sees to it that the reader judges what the
        // link leads to and not just the link.
        QTest::newRow("link to a named pipe") << std::function([name](ProgramFolder &f) {
            f.makeFifo(u"configuracion/pipe"_s);
            f.link(name, u"pipe"_s);
        });
    }

    void aFileThatCannotBeOpenedGivesWhatAMissingOneGives()
    {
        QFETCH(std::function<void(ProgramFolder &)>, make);
        ProgramFolder folder;
        make(folder);
        // The same thirteen texts as the "missing" row above: eight empty ones, then the English.
        QCOMPARE(TextsOf(ReadLanguageFile(programFile(folder))),
                 QStringList(8, QString()) + kEnglishLater);
    }

    // Each reason a file is refused for is told by a line of its own.
    void eachRefusalHasALineOfItsOwn_data()
    {
        QTest::addColumn<RefusalReason>("reason");
        QTest::addColumn<QString>("english");
        QTest::newRow("not found") << RefusalReason::NotFound << u"Not found: %1"_s;
        QTest::newRow("not a regular file")
            << RefusalReason::NotRegularFile << u"Not a regular file: %1"_s;
        QTest::newRow("unreadable") << RefusalReason::Unreadable << u"Cannot be read: %1"_s;
        QTest::newRow("too large") << RefusalReason::TooLarge << u"Too large: %1"_s;
        QTest::newRow("not a picture") << RefusalReason::NotPicture << u"Not a picture: %1"_s;
        QTest::newRow("hidden") << RefusalReason::HiddenName << u"Hidden file, not copied: %1"_s;
    }

    void eachRefusalHasALineOfItsOwn()
    {
        QFETCH(RefusalReason, reason);
        QFETCH(QString, english);
        // Eight lines stop short of every refusal line, so the English shows. The six English
        // texts all differ, so two reasons sharing one line would fail here.
        const LanguageTexts texts = ReadNumberedLines(8);
        QCOMPARE(texts[LineOfReason(reason)], english);
        // With every line present the file's own text wins, and its number must be the enum value
        // plus one.
        const LanguageTexts all = ReadNumberedLines(kLanguageLineCount);
        QCOMPARE(all[LineOfReason(reason)], u"line %1"_s.arg(int(LineOfReason(reason)) + 1));
    }

    void namesAndKeyHelpAreTheFilesOrEnglish_data()
    {
        QTest::addColumn<int>("linesGiven");
        QTest::addColumn<QString>("shiftColumnUp");
        QTest::addColumn<QString>("shiftColumnDown");
        QTest::addColumn<QString>("lastKeyHelp");
        QTest::newRow("eight lines") << 8 << u"Shift column %1 up"_s << u"Shift column %1 down"_s
                                     << u"Show this list of keys"_s;
        // A line the file lacks is not held from the one before it.
        QTest::newRow("fourteen lines")
            << 14 << u"line 14"_s << u"Shift column %1 down"_s << u"Show this list of keys"_s;
        // Uses the count itself, so the row still covers the whole file when lines are added at
        // the end.
        QTest::newRow("every line") << kLanguageLineCount << u"line 14"_s << u"line 15"_s
                                    << u"line %1"_s.arg(int(LanguageLine::KeyHelpKeys) + 1);
    }

    void namesAndKeyHelpAreTheFilesOrEnglish()
    {
        QFETCH(int, linesGiven);
        QFETCH(QString, shiftColumnUp);
        QFETCH(QString, shiftColumnDown);
        QFETCH(QString, lastKeyHelp);
        const LanguageTexts texts = ReadNumberedLines(linesGiven);
        QCOMPARE(texts[LanguageLine::ShiftColumnUp], shiftColumnUp);
        QCOMPARE(texts[LanguageLine::ShiftColumnDown], shiftColumnDown);
        QCOMPARE(texts[LanguageLine::KeyHelpKeys], lastKeyHelp);
        QCOMPARE(texts[LanguageLine::WinMessage], u"line 1"_s);
    }

    // A file written before the lines for one keeps to its own language: its plural line stands
    // in for the one it lacks, and only a file without the plural line too has the English.
    void linesForOneFallBackToTheFilesPlurals_data()
    {
        QTest::addColumn<int>("linesGiven");
        QTest::addColumn<QString>("oneMove");
        QTest::addColumn<QString>("oneHint");
        QTest::addColumn<QString>("copyFailed");
        // The line's number in the file, counted from 1. It is also the smallest line count that
        // includes that line, which the rows below use as their boundary.
        const int oneMove = int(LanguageLine::OneMoveAndTime) + 1;
        QTest::newRow("eight lines")
            << 8 << u"%1 move in %2"_s << u"with %1 hint"_s << u"Could not copy: %1"_s;
        QTest::newRow("nine lines")
            << 9 << u"line 9"_s << u"with %1 hint"_s << u"Could not copy: %1"_s;
        QTest::newRow("thirteen lines")
            << 13 << u"line 9"_s << u"line 10"_s << u"Could not copy: %1"_s;
        QTest::newRow("every line before them")
            << oneMove - 1 << u"line 9"_s << u"line 10"_s << u"Could not copy: %1"_s;
        QTest::newRow("the one-move line only")
            << oneMove << u"line %1"_s.arg(oneMove) << u"line 10"_s << u"Could not copy: %1"_s;
        QTest::newRow("every line")
            << kLanguageLineCount << u"line %1"_s.arg(oneMove) << u"line %1"_s.arg(oneMove + 1)
            << u"line %1"_s.arg(int(LanguageLine::CopyFailed) + 1);
    }

    void linesForOneFallBackToTheFilesPlurals()
    {
        QFETCH(int, linesGiven);
        QFETCH(QString, oneMove);
        QFETCH(QString, oneHint);
        QFETCH(QString, copyFailed);
        const LanguageTexts texts = ReadNumberedLines(linesGiven);
        QCOMPARE(texts[LanguageLine::OneMoveAndTime], oneMove);
        QCOMPARE(texts[LanguageLine::OneHintUsed], oneHint);
        QCOMPARE(texts[LanguageLine::CopyFailed], copyFailed);
    }

    // The records' lines came after the line they stand in for.
    void recordsFallBackToTheFilesOwnLines_data()
    {
        QTest::addColumn<int>("linesGiven");
        QTest::addColumn<QString>("fewestMoves");
        QTest::addColumn<QString>("splashDate");
        // Turns an enum value into the text that ReadNumberedLines gives for it.
        const auto numbered = [](LanguageLine line) {
            return u"line %1"_s.arg(int(line) + 1);
        };
        QTest::newRow("eight lines") << 8 << u"Fewest moves! Before: %1"_s << u"December 2026"_s;
        // An enum value used as a count gives all the lines before that one, so the file ends just
        // short of DecimalSign. FewestMoves then takes the NewRecord line, while SplashDate has no
        // line to stand in for it and goes to the English.
        QTest::newRow("every line before them")
            << int(LanguageLine::DecimalSign) << numbered(LanguageLine::NewRecord)
            << u"December 2026"_s;
        QTest::newRow("every line") << kLanguageLineCount << numbered(LanguageLine::FewestMoves)
                                    << numbered(LanguageLine::SplashDate);
    }

    void recordsFallBackToTheFilesOwnLines()
    {
        QFETCH(int, linesGiven);
        QFETCH(QString, fewestMoves);
        QFETCH(QString, splashDate);
        const LanguageTexts texts = ReadNumberedLines(linesGiven);
        QCOMPARE(texts[LanguageLine::FewestMoves], fewestMoves);
        QCOMPARE(texts[LanguageLine::SplashDate], splashDate);
    }

    // A line the file lacks comes from the file of its language before the file's own stand-in
    // line and before the English; the first eight keep the held-text rule.
    void missingLinesComeFromTheFileOfTheSameLanguage_data()
    {
        QTest::addColumn<int>("ownLines");
        QTest::addColumn<int>("sameLanguageLines"); // -1: no such file
        QTest::addColumn<QString>("level5");
        QTest::addColumn<QString>("movesAndTime");
        QTest::addColumn<QString>("firstRecord");
        const int beforeRecords = int(LanguageLine::DecimalSign);
        const auto firstRecord = [](const char *file) {
            return u"%1 %2"_s.arg(QString::fromLatin1(file))
                .arg(int(LanguageLine::FirstRecord) + 1);
        };
        QTest::newRow("eight lines alone")
            << 8 << -1 << u"own 8"_s << u"%1 moves in %2"_s << u"First record!"_s;
        QTest::newRow("eight lines and their language's")
            << 8 << kLanguageLineCount << u"own 8"_s << u"same 9"_s << firstRecord("same");
        QTest::newRow("three lines: the held text, not the other file's")
            << 3 << kLanguageLineCount << u"own 3"_s << u"same 9"_s << firstRecord("same");
        QTest::newRow("the other file before the file's own stand-in")
            << beforeRecords << kLanguageLineCount << u"own 8"_s << u"own 9"_s
            << firstRecord("same");
        QTest::newRow("the file's own stand-in before the English")
            << beforeRecords << beforeRecords << u"own 8"_s << u"own 9"_s << u"own 11"_s;
        QTest::newRow("a short file of the language: English after it")
            << 8 << 10 << u"own 8"_s << u"same 9"_s << u"First record!"_s;
        QTest::newRow("a file of the language that is missing")
            << 8 << 0 << u"own 8"_s << u"%1 moves in %2"_s << u"First record!"_s;
        QTest::newRow("every line of its own") << kLanguageLineCount << kLanguageLineCount
                                               << u"own 8"_s << u"own 9"_s << firstRecord("own");
    }

    void missingLinesComeFromTheFileOfTheSameLanguage()
    {
        QFETCH(int, ownLines);
        QFETCH(int, sameLanguageLines);
        QFETCH(QString, level5);
        QFETCH(QString, movesAndTime);
        QFETCH(QString, firstRecord);
        ProgramFolder folder;
        folder.writeLanguageFile(NumberedLines(u"own"_s, ownLines));
        const QString sameLanguage = folder.filePath(u"configuracion/idioma.en.txt"_s);
        // Both 0 and -1 write nothing, while the path is passed to the reader in every row. The
        // check also keeps NumberedLines from making a file of one empty line for 0.
        if (sameLanguageLines > 0)
            folder.write(u"configuracion/idioma.en.txt"_s,
                         NumberedLines(u"same"_s, sameLanguageLines));
        const LanguageTexts texts = ReadLanguageFile(programFile(folder), sameLanguage);
        QCOMPARE(texts[LanguageLine::Level5], level5);
        QCOMPARE(texts[LanguageLine::MovesAndTime], movesAndTime);
        QCOMPARE(texts[LanguageLine::FirstRecord], firstRecord);
    }

    void anEmptyPluralLineStandsInAsItIs()
    {
        ProgramFolder folder;
        folder.writeLanguageFile(Lines(kEight + QStringList{QString(), u"con %1"_s}));
        const LanguageTexts texts = ReadLanguageFile(programFile(folder));
        QCOMPARE(texts[LanguageLine::OneMoveAndTime], QString());
        QCOMPARE(texts[LanguageLine::OneHintUsed], u"con %1"_s);
    }

    void aNumberFillsThePlaceholderWhereTheLineHasOne()
    {
        ProgramFolder folder;
        // Every line is "Fila" except the one with a placeholder, so ShiftRowRight shows that a
        // number with nowhere to go is dropped and not appended.
        QStringList lines(kLanguageLineCount, u"Fila"_s);
        lines[int(LanguageLine::ShiftRowLeft)] = u"Fila %1 a la izquierda"_s;
        folder.writeLanguageFile(Lines(lines));
        const LanguageTexts texts = ReadLanguageFile(programFile(folder));
        QCOMPARE(texts.withNumber(LanguageLine::ShiftRowLeft, 3), u"Fila 3 a la izquierda"_s);
        QCOMPARE(texts.withNumber(LanguageLine::ShiftRowRight, 3), u"Fila"_s);
    }

    // Wherever the language puts them, quietly, and a value is never read for placeholders.
    void valuesFillThePlaceholdersTheLineHas()
    {
        // The values are "12" and "1:%2". The second holds a placeholder of its own, so going over
        // the filled text again would turn 1:%2 into 1:1:%2. The third case fills a repeated %1
        // both times and leaves alone %3, which has no value, and a lone %.
        const struct
        {
            QString line;
            QString filled;
        } cases[] = {
            {u"%1 movimientos en %2"_s, u"12 movimientos en 1:%2"_s},
            {u"En %2: %1"_s, u"En 1:%2: 12"_s},
            {u"%1 y %1, %3 %"_s, u"12 y 12, %3 %"_s},
            {u"sin marcas"_s, u"sin marcas"_s},
            {u"100%"_s, u"100%"_s},
        };
        for (const auto &c : cases) {
            ProgramFolder folder;
            QStringList lines(kLanguageLineCount, u"x"_s);
            lines[int(LanguageLine::MovesAndTime)] = c.line;
            folder.writeLanguageFile(Lines(lines));
            const LanguageTexts texts = ReadLanguageFile(programFile(folder));
            QCOMPARE(texts.withValues(LanguageLine::MovesAndTime, {u"12"_s, u"1:%2"_s}), c.filled);
        }
    }

    void eachReadStartsAfresh()
    {
        // One folder serves all the reads, so the path stays the same and a text remembered from
        // the first read would show as "First". The last read repeats the one before with no write
        // between.
        ProgramFolder folder;
        folder.writeLanguageFile("First\n");
        QCOMPARE(ReadLanguageFile(programFile(folder))[LanguageLine::WinMessage], u"First"_s);
        folder.writeLanguageFile("Second\n");
        QCOMPARE(ReadLanguageFile(programFile(folder))[LanguageLine::WinMessage], u"Second"_s);
        QCOMPARE(ReadLanguageFile(programFile(folder))[LanguageLine::WinMessage], u"Second"_s);
    }
};

// The class is defined in this source file and not in a header, so the moc output has to be
// included below it.
QTEST_MAIN(LanguageFileTest)
#include "LanguageFileTest.moc"
