// The win dialog's score line.
#include "shell/WinScore.h"

#include "core/GameScore.h"
#include "toolkit/LanguageFile.h"

namespace quilterama {

QString WinScoreLine(const LanguageTexts &texts, const WinScore &score)
{
    QString line = texts.withValues(
        LanguageLine::MovesAndTime,
        {QString::number(score.moves), QString::fromStdString(MinutesSeconds(score.time))});
    if (score.hints > 0)
        line += u' ' + texts.withNumber(LanguageLine::HintsUsed, score.hints);
    if (score.newRecord)
        line += QStringLiteral(" — ") + texts[LanguageLine::NewRecord];
    return line;
}

} // namespace quilterama
