// The win dialog's score line.
#include "shell/WinScore.h"

#include "core/GameScore.h"
#include "toolkit/LanguageFile.h"

namespace quilterama {

QString WinScoreLine(const LanguageTexts &texts, const WinScore &score)
{
    // The multi-argument arg fills %1 and %2 wherever the language puts them, and never reads a
    // placeholder in a filled-in text.
    QString line = texts[LanguageLine::MovesAndTime].arg(
        QString::number(score.moves), QString::fromStdString(MinutesSeconds(score.time)));
    if (score.hints > 0)
        line += u' ' + texts[LanguageLine::HintsUsed].arg(score.hints);
    if (score.newRecord)
        line += QStringLiteral(" — ") + texts[LanguageLine::NewRecord];
    return line;
}

} // namespace quilterama
