// The KEYS section of the manual page, one subsection a screen, in the table's order.
#include "ManualKeys.h"

#include <QStringList>

using namespace quilterama;

namespace {

// Builds the roff text of the keys section and puts it into the page template. ManualPage finds
// the marker line and swaps in ManualKeys, which walks the action rows once and writes a heading
// at each change of screen, then a tagged paragraph per row. Text from the table passes through
// Roff before it is quoted for a macro.
const QString kMarker = QStringLiteral("@QUILTERAMA_MAN_KEYS@");

// Text as roff reads it: a hyphen that is not to break, the en dash of "2–7".
QString Roff(QString text)
{
    // The backslash goes first: the later replacements add backslashes of their own, which would
    // otherwise be escaped again, "-" ending as "\e-".
    return text.replace(u'\\', QLatin1String("\\e"))
        .replace(u'-', QLatin1String("\\-"))
        .replace(u'–', QLatin1String("\\(en"));
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// ".BR "Ctrl+N" " or " "F2"": the keys bold, the words between them roman.
QString KeysLine(const ActionRow &row, const LanguageTexts &texts)
{
    const QStringList names = KeyNames(row, texts);
    if (names.size() == 1)
        return QStringLiteral(".B ") + Quoted(Roff(names.first()));
    QStringList words;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Three names A, B, C give "A" ", " "B" " or " "C".
        if (i > 0)
            words << Quoted(i + 1 == names.size() ? QStringLiteral(" or ") : QStringLiteral(", "));
        words << Quoted(Roff(names.at(i)));
    }
    // .BR alternates bold and roman and sets its arguments without gaps, so separators carry their
    // own spaces.
    return QStringLiteral(".BR ") + words.join(u' ');
}

} // namespace

LanguageTexts EnglishTexts()
{
    return ReadLanguageFile(QString());
}

QString ScreenHeading(ActionScreen screen)
{
    switch (screen) {
    case ActionScreen::Splash:
        return QStringLiteral("Splash screen");
    case ActionScreen::Chooser:
        return QStringLiteral("Picture chooser");
    case ActionScreen::Board:
        return QStringLiteral("Board");
    case ActionScreen::HeldLine:
        return QStringLiteral("Board, while a line is dragged");
    case ActionScreen::KeyHelp:
        return QStringLiteral("List of keys");
    case ActionScreen::WinDialog:
        return QStringLiteral("Win dialog");
    case ActionScreen::Statistics:
        return QStringLiteral("Statistics");
    case ActionScreen::Replay:
        return QStringLiteral("Replay of a solve");
    }
    return {};
}

QString ManualKeys()
{
    const LanguageTexts texts = EnglishTexts();
    QStringList lines;
    std::optional<ActionScreen> screen;
    for (const ActionRow &row : ActionRows()) {
        // The empty optional differs from any screen, so the first row opens a heading too.
        if (row.screen != screen) {
            screen = row.screen;
            lines << QStringLiteral(".SS ") + Quoted(ScreenHeading(row.screen));
        }
        lines << QStringLiteral(".TP") << KeysLine(row, texts) << Roff(texts[row.line]) + u'.';
    }
    return lines.join(u'\n');
}

QString ManualPage(const QString &pageTemplate)
{
    QStringList lines = pageTemplate.split(u'\n');
    const qsizetype marker = lines.indexOf(kMarker);
    // Only a line equal to the marker counts; one with trailing blanks gives an empty page.
    if (marker < 0)
        return {};
    lines[marker] = ManualKeys();
    return lines.join(u'\n');
}
