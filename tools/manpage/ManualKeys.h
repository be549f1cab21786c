// The manual page's KEYS section, written from the table of actions in English.
#pragma once

#include "media/GameActions.h"

#include <QString>

// The English lines the page says the actions in: the reader's defaults.
quilterama::LanguageTexts EnglishTexts();

// The heading of the page's subsection for the screen's keys.
QString ScreenHeading(quilterama::ActionScreen screen);

// Every screen's subsection, with each action's keys in bold and what it does.
QString ManualKeys();

// The page's template with its line "@QUILTERAMA_MAN_KEYS@" replaced by the section.
QString ManualPage(const QString &pageTemplate);
