// Which language file the game reads: the player's own, else the program's file for the locale.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quilterama {

class AssetPaths;
class PlayerFiles;

// The session's languages, most wanted first, as gettext takes them from the variables LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG: the locale is the first of the last three that is set, LANGUAGE
// (a list separated by colons) comes before it, and the C locale wants no language at all. Each
// entry gives its language with its country ("pt_BR") and then the language alone ("pt"), without
// codeset or modifier; an entry that is no language name is skipped.
QStringList PreferredLanguages(const std::function<QString(const char *name)> &variable);

// The file to read, and the program's file of the same language, whose lines stand in for the
// ones the chosen file lacks before the English does.
struct LanguageFileChoice
{
    QString path;
    QString sameLanguage; // empty when there is none
};

// The player's idioma.txt when there is one; else, for the first preferred language that the
// program ships a file for, that file: idioma.txt for Spanish, idioma.LANGUAGE.txt beside it for
// the others; else idioma.txt. The player's file is of no known language, so the session's
// stands for it: its same-language file is the program's file that the session would read,
// when the session's languages have one. A program's file for a language and country
// (idioma.en_GB.txt) has the language's own file (idioma.en.txt) as its same-language file. Only
// files that exist are chosen, but none is opened.
LanguageFileChoice ChosenLanguageFile(const AssetPaths &assets, const PlayerFiles &player,
                                      const QStringList &languages);

// The same for this session's own variables.
LanguageFileChoice ChosenLanguageFile(const AssetPaths &assets, const PlayerFiles &player);

} // namespace quilterama
