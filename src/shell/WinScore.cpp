// The win dialog's score line.
#include "shell/WinScore.h"

#include "core/GameScore.h"
#include "media/LanguageFile.h"

#include <QLocale>

#include <functional>

namespace quilterama {
namespace {

// What the line says of the record, empty when the game set none.
QString RecordPhrase(const LanguageTexts &texts, const WinScore &score,
                     const std::function<QString(std::chrono::milliseconds)> &timeText)
{
    // Both old values are optional, and a zero stands in for a missing one so the texts can be
    // built before the kind is looked at. A first record uses neither of them.
    const QString moves = QString::number(score.beaten.moves.value_or(0));
    const QString time = timeText(score.beaten.time.value_or(std::chrono::milliseconds(0)));
    switch (score.record) {
    case RecordKind::None:
        return {};
    case RecordKind::First:
        return texts[LanguageLine::FirstRecord];
    case RecordKind::FewestMoves:
        return texts.withValues(LanguageLine::FewestMoves, {moves});
    case RecordKind::ShortestTime:
        return texts.withValues(LanguageLine::ShortestTime, {time});
    case RecordKind::FewestMovesAndShortestTime:
        return texts.withValues(LanguageLine::FewestMovesAndShortestTime, {moves, time});
    }
    return {};
}

// What the line says of how the game was dealt: the day's puzzle, again, or on another picture.
QStringList DealPhrases(const LanguageTexts &texts, const WinScore &score)
{
    QStringList phrases;
    // A default QDate is invalid, so any other game skips the whole block, and dayBest counts for
    // nothing without a date.
    if (score.day.isValid()) {
        const QLocale locale(texts[LanguageLine::DateLocale]);
        phrases.append(texts.withValues(LanguageLine::DailyPuzzleName,
                                        {QString::number(score.day.day()),
                                         locale.monthName(score.day.month(), QLocale::LongFormat),
                                         QString::number(score.day.year())}));
        if (score.dayBest)
            phrases.append(texts[LanguageLine::DayBest]);
    }
    // Kept outside the day's block, so a retried puzzle of the day gets its name first and this
    // phrase after it.
    if (score.retried)
        phrases.append(texts[LanguageLine::RetryNoRecord]);
    if (score.otherPicture)
        phrases.append(texts[LanguageLine::OtherPicture]);
    return phrases;
}

} // namespace

QString WinScoreLine(const LanguageTexts &texts, const WinScore &score)
{
    const bool timeBeaten = score.record == RecordKind::ShortestTime
        || score.record == RecordKind::FewestMovesAndShortestTime;
    // The old time matters to the digits only when the line will show it. A record of fewest moves
    // alone leaves the digits to the game's own time.
    const int digits = timeBeaten && score.beaten.time
        ? FractionDigits(score.time, *score.beaten.time)
        : FractionDigits(score.time);
    const std::string decimalSign = texts[LanguageLine::DecimalSign].toStdString();
    // The captures are references to locals, so the function must not outlive this call. Both
    // times go through it and so get the same number of digits.
    const auto timeText = [&](std::chrono::milliseconds time) {
        return QString::fromStdString(TimeText(time, digits, decimalSign));
    };

    // Only exactly 1 takes the singular, so 0 moves would read as a plural.
    const LanguageLine moves
        = score.moves == 1 ? LanguageLine::OneMoveAndTime : LanguageLine::MovesAndTime;
    const LanguageLine hints
        = score.hints == 1 ? LanguageLine::OneHintUsed : LanguageLine::HintsUsed;
    QString line = texts.withValues(moves, {QString::number(score.moves), timeText(score.time)});
    // Tests that a par is present, not its value, so a par of 0 would still be told.
    if (score.par)
        line += u' ' + texts.withNumber(LanguageLine::ParOfSolve, *score.par);
    if (score.hints > 0)
        line += u' ' + texts.withNumber(hints, score.hints);
    const QString record = RecordPhrase(texts, score, timeText);
    if (!record.isEmpty())
        line += QStringLiteral(" — ") + record;
    // A day's best that also set a record reads: moves and time — record — day's name — day's
    // best.
    for (const QString &phrase : DealPhrases(texts, score))
        line += QStringLiteral(" — ") + phrase;
    return line;
}

} // namespace quilterama
