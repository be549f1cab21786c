// The statistics' texts.
#include "shell/StatisticsFigures.h"

#include "core/GameScore.h"

#include <cmath>
#include <optional>

namespace quilterama {
namespace {

// Puts the statistics into the words and number style of the player's language. StatisticsFigures
// formats the values and passes them through Figure, which pairs the text shown with the text a
// screen reader says. A missing value travels as an empty optional as far as Figure, and there
// becomes a dash on the screen and words in the accessible name. SolveListing makes one line for a
// single solve, with the same time format.
constexpr QChar kDash = u'\u2014';

QString TimeOf(const LanguageTexts &texts, std::chrono::milliseconds time)
{
    return QString::fromStdString(
        TimeText(time, FractionDigits(time), texts[LanguageLine::DecimalSign].toStdString()));
}

// A mean is shown to the millisecond it rounds to, as a time of the game's own would be.
std::optional<QString> MeanOf(const LanguageTexts &texts, const std::optional<MeanTime> &mean)
{
    if (!mean)
        return std::nullopt;
    // Rounded, not cut: a mean of 12345.6 ms is shown as 12346 ms.
    return TimeOf(texts, std::chrono::milliseconds(std::llround(mean->count())));
}

FigureText Figure(const LanguageTexts &texts, const QString &name,
                  const std::optional<QString> &value)
{
    // The value and the spoken text part ways just here: a dash alone may be read out as nothing.
    const QString said = value ? *value : texts[LanguageLine::NoFigure];
    return {name, value ? *value : QString(kDash),
            texts.withValues(LanguageLine::NameAndValue, {name, said})};
}

FigureText AverageFigure(const LanguageTexts &texts, int n, const SpeedAverage &average)
{
    const QString name = texts.withNumber(LanguageLine::AverageFigure, n);
    const std::optional<QString> current = MeanOf(texts, average.current);
    // With no current average the whole figure becomes a dash, and the best is not looked at. With
    // one, both go into a single text, a missing best as a dash inside it.
    if (!current)
        return Figure(texts, name, std::nullopt);
    return Figure(texts, name,
                  texts.withValues(LanguageLine::CurrentAndBest,
                                   {*current, MeanOf(texts, average.best).value_or(kDash)}));
}

std::optional<QString> Optional(const std::optional<int> &value)
{
    return value ? std::optional(QString::number(*value)) : std::nullopt;
}

} // namespace

QList<FigureText> StatisticsFigures(const LanguageTexts &texts, const SolveStatistics &figures)
{
    const auto named = [&](LanguageLine line, const std::optional<QString> &value) {
        return Figure(texts, texts[line], value);
    };
    const std::optional<QString> bestTime
        = figures.bestTime ? std::optional(TimeOf(texts, *figures.bestTime)) : std::nullopt;
    // Stays empty when there is no rate, so Figure shows the dash and not a zero.
    std::optional<QString> rate;
    if (figures.movesPerSecond)
        rate = QString::number(*figures.movesPerSecond, 'f', 2)
                   .replace(u'.', texts[LanguageLine::DecimalSign]);
    // The order is the order of the rows on the screen, and StatisticsScreen reads exactly eleven
    // by index: a figure added or taken out here needs kFigureCount changed with it.
    return {
        named(LanguageLine::SolvesFigure, QString::number(figures.solves)),
        named(LanguageLine::WithHintsFigure, QString::number(figures.withHints)),
        named(LanguageLine::RetriesFigure, QString::number(figures.retried)),
        named(LanguageLine::BestTimeFigure, bestTime),
        named(LanguageLine::FewestMovesFigure, Optional(figures.fewestMoves)),
        named(LanguageLine::MeanTimeFigure, MeanOf(texts, figures.meanTime)),
        AverageFigure(texts, 5, figures.ao5),
        AverageFigure(texts, 12, figures.ao12),
        AverageFigure(texts, 50, figures.ao50),
        AverageFigure(texts, 100, figures.ao100),
        named(LanguageLine::MovesPerSecondFigure, rate),
    };
}

// The date is cut from the stored text and not parsed, so it is not shifted to the time zone of
// the machine showing it: the first 16 characters, with the T made a space, give "2026-12-31
// 17:05".
QString SolveListing(const LanguageTexts &texts, const HistoryEntry &solve)
{
    // "2026-12-31T17:05:09+01:00" to the minute, in the solve's own local time.
    const QString when = QString::fromStdString(solve.solvedAt.substr(0, 16)).replace(u'T', u' ');
    // One move has a line of its own in the language file, since the plural wording would not fit
    // it.
    const LanguageLine moves
        = solve.solve.moves == 1 ? LanguageLine::OneMoveAndTime : LanguageLine::MovesAndTime;
    QString line = when + u' '
        + texts.withValues(moves,
                           {QString::number(solve.solve.moves), TimeOf(texts, solve.solve.time)});
    if (solve.par)
        line += u' ' + texts.withNumber(LanguageLine::ParOfSolve, *solve.par);
    return line;
}

} // namespace quilterama
