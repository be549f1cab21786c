// The language file's lines made from a translators' file, checked against the table of roles.
#pragma once

#include "PoCatalog.h"

#include <QStringList>

// Which texts of the entries give the lines.
enum class CatalogKind {
    Translation, // the translations (msgstr)
    EnglishDefaults, // the same, each equal to the reader's English default where it has one
    Template, // the Spanish texts (msgid), every translation empty
};

struct LanguageFileLines
{
    // One a role, in the file's order; only whole when nothing was refused.
    QStringList lines;
    // What keeps the file from being a language file, one problem each.
    QStringList refusals;
};

// Every role given once, by its name as the entry's context, but a retired one, which has no
// entry and an empty line; the singular and the plural of one
// text as one entry of two forms, named by the plural; each text with its line's placeholders,
// on one line, without spaces at either end; no entry marked fuzzy.
LanguageFileLines LinesOfCatalog(const PoCatalog &catalog, CatalogKind kind);
