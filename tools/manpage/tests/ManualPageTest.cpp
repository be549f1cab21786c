// The built manual page says each action of the table under its screen's heading: its keys in
// English, then what it does, as groff shows the page.
#include "ManualKeys.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// The page as a reader sees it, on lines long enough never to break, every run of white space
// one space; the minus sign roff shows for a hyphen read as a hyphen.
QString ShownPage()
{
    QProcess groff;
    groff.start(u"groff"_s,
                {u"-man"_s, u"-Tutf8"_s, u"-P-cbou"_s, u"-rLL=2000n"_s, u"-rHY=0"_s,
                 QStringLiteral(QUILTERAMA_MAN_PAGE)});
    if (!groff.waitForFinished() || groff.exitCode() != 0)
        qFatal("groff cannot show the page");
    static const QRegularExpression space(u"\\s+"_s);
    return QString::fromUtf8(groff.readAllStandardOutput())
        .replace(u'−', u'-')
        .replace(u'‐', u'-')
        .replace(space, u" "_s);
}

// The text under a heading of the KEYS section, up to the next heading.
QString Subsection(const QString &page, const QString &heading, const QStringList &headings)
{
    const qsizetype keys = page.indexOf(u" KEYS "_s);
    const qsizetype start = page.indexOf(u' ' + heading + u' ', keys);
    qsizetype end = page.indexOf(u" FILES "_s, start);
    for (const QString &other : headings) {
        const qsizetype next = page.indexOf(u' ' + other + u' ', start + 1);
        if (other != heading && next > start && next < end)
            end = next;
    }
    return keys < 0 || start < 0 ? QString() : page.mid(start, end - start);
}

} // namespace

class ManualPageTest : public QObject
{
    Q_OBJECT

private slots:
    void everyActionIsUnderItsScreen()
    {
        const QString page = ShownPage();
        const LanguageTexts english = EnglishTexts();
        QStringList headings;
        for (const ActionRow &row : ActionRows())
            headings << ScreenHeading(row.screen);
        for (const ActionRow &row : ActionRows()) {
            const QString told = KeysPhrase(row, english) + u' ' + english[row.line] + u'.';
            QVERIFY2(Subsection(page, ScreenHeading(row.screen), headings).contains(told),
                     qPrintable(ScreenHeading(row.screen) + u": "_s + told));
        }
    }
};

QTEST_GUILESS_MAIN(ManualPageTest)
#include "ManualPageTest.moc"
