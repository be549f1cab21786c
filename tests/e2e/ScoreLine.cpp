// Drawing the candidate score lines with the game's font, colour and alignment.
#include "ScoreLine.h"

#include "Pixels.h"
#include "ScreenPlaces.h"

#include <QFont>
#include <QPainter>

namespace e2e {
namespace {

// The label under the win message: its place in twips, Arial bold 14 pt in dark red, centred.
constexpr int kLeft = 360;
constexpr int kTop = 1200;
constexpr int kWidth = 7215;
constexpr int kHeight = 405;
constexpr QRgb kDarkRed = qRgb(192, 0, 0);

QString lineFor(const ScoreTexts &texts, int moves, int seconds, int hints, bool newRecord)
{
    const QString time
        = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    QString line = QString(moves == 1 ? texts.oneMoveAndTime : texts.movesAndTime)
                       .replace(QLatin1String("%1"), QString::number(moves))
                       .replace(QLatin1String("%2"), time);
    if (hints > 0)
        line += u' '
            + QString(hints == 1 ? texts.oneHintUsed : texts.hintsUsed)
                  .replace(QLatin1String("%1"), QString::number(hints));
    if (newRecord)
        line += QStringLiteral(" — ") + texts.newRecord;
    return line;
}

QImage drawn(const QString &line, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // 96 dots per inch, as on the screen, so that points become the same pixels.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(kDarkRed));
    painter.drawText(image.rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, line);
    return image;
}

} // namespace

QRect scoreLine()
{
    return winDialogWindow().control(kLeft, kTop, kWidth, kHeight);
}

ScoreReading readScoreLine(const QImage &shot, const ScoreTexts &texts, int fewestMoves,
                           int mostMoves, int hints, bool newRecord)
{
    const QRect place = scoreLine();
    ScoreReading best{0, QString(), 256};
    for (int moves = fewestMoves; moves <= mostMoves; ++moves) {
        for (int seconds = 0; seconds < 600; ++seconds) {
            const QString line = lineFor(texts, moves, seconds, hints, newRecord);
            const QImage image = drawn(line, place.size());
            const double difference = meanDifference(shot, place, image, image.rect());
            if (difference < best.difference)
                best = {moves, line, difference};
        }
    }
    return best;
}

} // namespace e2e
