// Every score line the game could show for a game, drawn with the game's font, colour and
// alignment.
#include "ScoreLine.h"

#include "Pixels.h"
#include "ScreenPlaces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>

namespace e2e {
namespace {

// The label under the win message: its place in twips, Arial bold in dark red, centred, at 14
// points or at the largest half point down to 8 at which it fits the label wrapped.
constexpr int kLeft = 330;
constexpr int kTop = 1290;
constexpr int kWidth = 7275;
constexpr int kHeight = 390;
constexpr qreal kLargestPoints = 14;
constexpr qreal kSmallestPoints = 8;
constexpr int kAlignment = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr QRgb kDarkRed = qRgb(192, 0, 0);

// Every text a time can have differs from the others by ten milliseconds at least.
constexpr qint64 kTimeStep = 10;

// The game's rule, written again: minutes and seconds, truncated, with tenths under a minute and
// hundredths where two times shown together would read the same in tenths.
QString timeText(qint64 ms, int digits, const QString &decimalSign)
{
    QString text
        = QStringLiteral("%1:%2").arg(ms / 60000).arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'));
    if (digits > 0)
        text += decimalSign
            + QStringLiteral("%1").arg(ms % 1000 / (digits == 1 ? 100 : 10), digits, 10,
                                       QLatin1Char('0'));
    return text;
}

int digitsAlone(qint64 ms)
{
    return ms < 60000 ? 1 : 0;
}

int digitsTogether(qint64 one, qint64 other)
{
    int digits = std::max(digitsAlone(one), digitsAlone(other));
    while (digits < 2 && timeText(one, digits, {}) == timeText(other, digits, {}))
        ++digits;
    return digits;
}

QString filled(QString line, const QString &first, const QString &second = QString())
{
    return line.replace(QLatin1String("%1"), first).replace(QLatin1String("%2"), second);
}

// What a line says the game did to its board's record.
struct Outcome
{
    std::optional<int> recordMoves; // none: the record stays as it was
    bool newTime = false;
};

struct Candidate
{
    int moves;
    TimeSpan time;
    Outcome outcome;
};

// The candidates by their line; a line told by several times keeps the span of all of them.
class Candidates
{
public:
    explicit Candidates(const ScoreTexts &texts)
        : m_texts(texts)
    { }

    // The line of a game of these moves at ms, with the hints phrase or the record phrase; digits
    // below zero for the time's own. Each is drawn without a par and with every par the game's
    // moves allow, as the solver may have found it by the solve or not.
    void add(int moves, qint64 ms, int hints, int digits, const QString &record,
             const Outcome &outcome)
    {
        for (int par = 0; par <= moves; ++par)
            addWithPar(moves, ms, hints, digits, record, outcome, par);
    }

    const QHash<QString, Candidate> &lines() const { return m_lines; }

private:
    // A par of 0 is none shown.
    void addWithPar(int moves, qint64 ms, int hints, int digits, const QString &record,
                    const Outcome &outcome, int par)
    {
        const QString time
            = timeText(ms, digits < 0 ? digitsAlone(ms) : digits, m_texts.decimalSign);
        QString line = filled(moves == 1 ? m_texts.oneMoveAndTime : m_texts.movesAndTime,
                              QString::number(moves), time);
        if (par > 0)
            line += u' ' + filled(m_texts.parOfSolve, QString::number(par));
        if (hints > 0)
            line += u' '
                + filled(hints == 1 ? m_texts.oneHintUsed : m_texts.hintsUsed,
                         QString::number(hints));
        if (!record.isEmpty())
            line += QStringLiteral(" — ") + record;
        const auto found = m_lines.find(line);
        if (found == m_lines.end()) {
            m_lines.insert(line, {moves, {ms, ms + kTimeStep}, outcome});
            return;
        }
        found->time.from = std::min(found->time.from, ms);
        found->time.until = std::max(found->time.until, ms + kTimeStep);
    }

    const ScoreTexts &m_texts;
    QHash<QString, Candidate> m_lines;
};

// The lines of a game against a record: none, fewer moves, and for each time the record may have
// had, a shorter time, alone or with fewer moves.
void addRecordLines(Candidates &candidates, const ScoreTexts &texts, int moves, qint64 ms,
                    const KnownRecord &record)
{
    const bool fewer = moves < record.moves;
    const QString beatenMoves = QString::number(record.moves);
    candidates.add(moves, ms, 0, -1, fewer ? filled(texts.fewestMoves, beatenMoves) : QString(),
                   {fewer ? std::optional(moves) : std::nullopt, false});
    for (qint64 beaten = record.time.from; beaten < record.time.until; beaten += kTimeStep) {
        if (ms >= beaten)
            continue;
        const int digits = digitsTogether(ms, beaten);
        const QString time = timeText(beaten, digits, texts.decimalSign);
        const QString phrase = fewer ? filled(texts.fewestMovesAndShortestTime, beatenMoves, time)
                                     : filled(texts.shortestTime, time);
        candidates.add(moves, ms, 0, digits, phrase, {fewer ? moves : record.moves, true});
    }
}

QImage drawn(const QString &line, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // 96 dots per inch, as on the screen, so that points become the same pixels.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    for (qreal points = kLargestPoints; points >= kSmallestPoints; points -= 0.5) {
        font.setPointSizeF(points);
        const QRectF needed
            = QFontMetricsF(font, &image).boundingRect(QRectF(image.rect()), kAlignment, line);
        if (needed.width() <= size.width() && needed.height() <= size.height())
            break;
    }
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(kDarkRed));
    painter.drawText(image.rect(), kAlignment, line);
    return image;
}

} // namespace

QRect scoreLine()
{
    return winDialogWindow().control(kLeft, kTop, kWidth, kHeight);
}

ScoreReading readScoreLine(const QImage &shot, const ScoreTexts &texts, const WonGame &game)
{
    Candidates candidates(texts);
    for (int moves = game.fewestMoves; moves <= game.mostMoves; ++moves) {
        for (qint64 ms = 0; ms <= game.longestMs; ms += kTimeStep) {
            if (game.hints > 0)
                candidates.add(moves, ms, game.hints, -1, QString(), {});
            else if (!game.record)
                candidates.add(moves, ms, 0, -1, texts.firstRecord, {moves, true});
            else
                addRecordLines(candidates, texts, moves, ms, *game.record);
        }
    }
    const QRect place = scoreLine();
    ScoreReading best{0, {0, 0}, game.record, QString(), 256};
    for (auto it = candidates.lines().cbegin(); it != candidates.lines().cend(); ++it) {
        const QImage image = drawn(it.key(), place.size());
        const double difference = meanDifference(shot, place, image, image.rect());
        if (difference >= best.difference)
            continue;
        best = {it->moves, it->time, game.record, it.key(), difference};
        if (const Outcome &outcome = it->outcome; outcome.recordMoves)
            best.record
                = KnownRecord{*outcome.recordMoves, outcome.newTime ? it->time : game.record->time};
    }
    return best;
}

} // namespace e2e
