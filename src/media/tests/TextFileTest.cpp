// Tests of sequential text input: encodings, line ends, limits and misuse of file numbers.
#include "media/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using quilterama::TextFiles;
using namespace Qt::StringLiterals;

// Checks how TextFiles turns the bytes of a file into lines and how it keeps its file numbers. The
// table test writes each content to a file, opens it, reads lines until none comes and compares
// them. The others cover the size limit, opens that fail, and two files read in turn. Every test
// makes its own TextFiles, so numbers start again at 1, while the folder m_dir is shared by all.
class TextFileTest : public QObject
{
    Q_OBJECT

private:
    // A failed write ends the whole run through qFatal, so that it cannot pass for a fault of the
    // reader. The QFile closes as it leaves scope, so the bytes are in place before the caller
    // opens the path.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // The next line, or "<end>" so that a failed comparison shows which it was.
    static QString nextLine(TextFiles &files, int number)
    {
        return files.LineInput(number).value_or(u"<end>"_s);
    }

    // An empty line is still an optional with a value, so the loop passes over it and stops only
    // at the end of the file.
    static QStringList readAll(TextFiles &files, int number)
    {
        QStringList lines;
        while (const std::optional<QString> line = files.LineInput(number))
            lines.append(*line);
        return lines;
    }

    QTemporaryDir m_dir;

private slots:
    // Qt Test forgets these patterns after each test function, hence init. Any warning at all
    // fails a test, so refused opens and wrong numbers must be silent.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");

        QStringList ten;
        QByteArray tenContent;
        for (int k = 1; k <= 10; ++k) {
            ten.append(QString::number(k));
            tenContent += QByteArray::number(k) + '\n';
        }

        // No bytes give no line, not one empty line.
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one line, no terminator") << QByteArray("Ganaste") << QStringList{"Ganaste"};
        QTest::newRow("one line, terminated") << QByteArray("a\n") << QStringList{"a"};
        QTest::newRow("three lines")
            << QByteArray("uno\ndos\ntres\n") << QStringList{"uno", "dos", "tres"};
        QTest::newRow("ten lines") << tenContent << ten;
        QTest::newRow("spaces and empty lines kept")
            << QByteArray("  Columnas \n\n\t Filas") << QStringList{"  Columnas ", "", "\t Filas"};
        // The last CRLF ends an empty line and starts no further one, so there are three lines,
        // not four.
        QTest::newRow("CRLF") << QByteArray("uno\r\ndos\r\n\r\n") << QStringList{"uno", "dos", ""};
        QTest::newRow("lone CR") << QByteArray("uno\rdos\r\rtres")
                                 << QStringList{"uno", "dos", "", "tres"};
        // Only CR followed by LF is a pair; the other way round, an empty line stands between the
        // two.
        QTest::newRow("LF CR is two ends")
            << QByteArray("uno\n\rdos") << QStringList{"uno", "", "dos"};
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBFhola\nadi\xC3\xB3s") << QStringList{"hola", u"adiós"_s};
        // The literal is split because a hex escape takes every hex digit after it: the c of "cil"
        // would join the AD.
        QTest::newRow("UTF-8 accents") << QByteArray("Dif\xC3\xAD"
                                                     "cil\n\xE2\x82\xAC 5")
                                       << QStringList{u"Difícil"_s, u"€ 5"_s};
        // ED followed by c is not valid UTF-8, so the bytes are read as Windows-1252, where 93 and
        // 94 are curly quotes and 80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("Dif\xED"
                                                    "cil\n\x93S\xED\x94 \x80")
                                      << QStringList{u"Difícil"_s, u"“Sí” €"_s};
        // The length 5 counts the zero bytes, which are characters of a line and do not end it.
        QTest::newRow("binary bytes")
            << QByteArray("\x00\xFF\x01\n\x00", 5)
            << QStringList{QString(QChar(0)) + u'ÿ' + QChar(1), QString(QChar(0))};
    }

    void readsLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        TextFiles files;
        const int number = files.FreeFile();
        // The row's name serves as the file's name, so each row has a file of its own.
        QVERIFY(files.OpenForInput(writeFile(QTest::currentDataTag(), content), number));
        QCOMPARE(readAll(files, number), lines);
        // Reading past the end goes on giving nothing, and the number stays open until Close.
        QVERIFY(!files.LineInput(number));
        QVERIFY(files.Close(number));
    }

    void readsOnlyTheFirstMebibyte()
    {
        const QByteArray line("0123456789abcdef\n");
        // 200000 lines of 17 bytes make 3400000 bytes, more than three times the limit.
        const int written = 200'000;
        TextFiles files;
        QVERIFY(files.OpenForInput(writeFile("huge.txt", line.repeated(written)), 1));
        const QStringList lines = readAll(files, 1);
        // 1048576 / 17 is 61680 whole lines with 16 bytes over, which make one more line, so
        // 61681.
        QCOMPARE(lines.size(), (1 << 20) / line.size() + 1);
        QCOMPARE(lines.first(), "0123456789abcdef");
        QVERIFY(QString("0123456789abcdef").startsWith(lines.last()));
    }

    void refusesWhatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath("missing.txt");
        QTest::newRow("folder") << m_dir.path();
        QTest::newRow("empty name") << QString();
    }

    // A failed open must not take the number: reading and closing it fail too, and FreeFile still
    // offers 1.
    void refusesWhatCannotBeOpened()
    {
        QFETCH(QString, path);
        TextFiles files;
        QVERIFY(!files.OpenForInput(path, 1));
        QVERIFY(!files.LineInput(1));
        QVERIFY(!files.Close(1));
        QCOMPARE(files.FreeFile(), 1);
    }

    void keepsFileNumbersApart()
    {
        const QString first = writeFile("first.txt", "a1\na2\n");
        const QString second = writeFile("second.txt", "b1\nb2\n");
        TextFiles files;
        QCOMPARE(files.FreeFile(), 1);
        // Asking reserves nothing; a number is taken only once a file is opened under it.
        QCOMPARE(files.FreeFile(), 1);
        QVERIFY(files.OpenForInput(first, 1));
        QCOMPARE(files.FreeFile(), 2);
        // A number in use is refused, and its file stays open, as the a1 read below shows.
        QVERIFY(!files.OpenForInput(second, 1));
        QVERIFY(!files.OpenForInput(second, 0));
        QVERIFY(!files.OpenForInput(second, -3));
        QVERIFY(files.OpenForInput(second, 2));

        QCOMPARE(nextLine(files, 1), u"a1"_s);
        QCOMPARE(nextLine(files, 2), u"b1"_s);
        QVERIFY(!files.LineInput(3));
        // Reading file 2 in between has not moved the place in file 1.
        QCOMPARE(nextLine(files, 1), u"a2"_s);

        QVERIFY(files.Close(1));
        QVERIFY(!files.Close(1));
        QVERIFY(!files.LineInput(1));
        // The lowest free number is given again, although 2 is still open.
        QCOMPARE(files.FreeFile(), 1);
        QCOMPARE(nextLine(files, 2), u"b2"_s);

        QVERIFY(files.OpenForInput(first, 1));
        // Opened again, the file starts from its first line.
        QCOMPARE(nextLine(files, 1), u"a1"_s);
    }
};

QTEST_GUILESS_MAIN(TextFileTest)
#include "TextFileTest.moc"
