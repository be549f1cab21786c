// A translators' file (gettext's PO format) as gettext's own library reads it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct PoEntry
{
    std::string context; // msgctxt
    std::string id; // msgid
    std::string idPlural; // msgid_plural; empty for an entry of one text
    // msgstr, or msgstr[0], msgstr[1] and so on for an entry with a plural.
    std::vector<std::string> translations;
    std::string extractedComments; // the "#." lines, each ending in a line break
    bool fuzzy = false;
};

struct PoCatalog
{
    // The header's fields, empty where it has none.
    std::string contentType;
    std::string pluralForms;
    // In the file's order, without the header and the obsolete entries.
    std::vector<PoEntry> entries;
};

// What gettext found wrong, one problem a line.
class PoReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Throws PoReadError for a file that cannot be read or that gettext warns of.
PoCatalog ReadPoCatalog(const std::string &path);
