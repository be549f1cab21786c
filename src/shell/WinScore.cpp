// The win dialog's score line.
#include "shell/WinScore.h"

#include "core/GameScore.h"
#include "media/LanguageFile.h"

namespace quilterama {

QString WinScoreLine(const LanguageTexts &texts, const WinScore &score)
{
    const LanguageLine moves
        = score.moves == 1 ? LanguageLine::OneMoveAndTime : LanguageLine::MovesAndTime;
    const LanguageLine hints
        = score.hints == 1 ? LanguageLine::OneHintUsed : LanguageLine::HintsUsed;
    QString line = texts.withValues(
        moves, {QString::number(score.moves), QString::fromStdString(MinutesSeconds(score.time))});
    if (score.hints > 0)
        line += u' ' + texts.withNumber(hints, score.hints);
    if (score.newRecord)
        line += QStringLiteral(" — ") + texts[LanguageLine::NewRecord];
    return line;
}

} // namespace quilterama
