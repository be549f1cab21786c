// The language file's lines made from a translators' file, checked against the table of roles.
#include "LanguageFileLines.h"

#include "media/LanguageFile.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace quilterama;

namespace {

// Turns a parsed catalogue into the ordered lines of a language file, gathering problems as
// refusals instead of stopping at the first. LinesOfCatalog builds a Conversion for one run, which
// checks the header, takes the entries in turn and then looks for roles that no entry gave. An
// entry finds its role by its context alone, and its text lands at the index of that role's line,
// so the order of the entries does not decide the order of the lines. A refused entry may leave
// its line empty or holding a faulty text, so the lines count only when the refusals are empty.
const LanguageLineRole *roleNamed(const std::string &name)
{
    const std::span<const LanguageLineRole> roles = LanguageLineRoles();
    const auto found = std::find_if(roles.begin(), roles.end(), [&](const LanguageLineRole &role) {
        return role.name == name;
    });
    return found == roles.end() ? nullptr : &*found;
}

// The role whose line says this one's text for a count of one, if any.
const LanguageLineRole *singularRoleOf(const LanguageLineRole &plural)
{
    for (const LanguageLineRole &role : LanguageLineRoles()) {
        // singularOf is optional, and an empty one is unequal to any line, so roles that are no
        // text's singular drop out here.
        if (role.singularOf == plural.line)
            return &role;
    }
    return nullptr;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// What is wrong with one text of a line, empty when nothing is.
QStringList problemsOfText(const QString &text, int placeholders)
{
    QStringList problems;
    // Compiled once for all calls. U+2028 and U+2029 are listed because they break a line without
    // being ASCII control characters.
    static const QRegularExpression breakOrControl(
        QStringLiteral("[\\x00-\\x1f\\x7f\\x{2028}\\x{2029}]"));
    if (text.contains(breakOrControl))
        problems << QStringLiteral("breaks its line or holds a control character");
    if (text != text.trimmed())
        problems << QStringLiteral("begins or ends with a space");
    // The view borrows the string's own UTF-16 units for the call. The counts are indexed by the
    // placeholder's digit, %0 to %9.
    const std::array<int, 10> counts = PlaceholderCounts(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), text.size()));
    for (int n = 0; n < int(counts.size()); ++n) {
        // For a line of one placeholder only %1 is wanted, once. "Tile %1 of %2" then has a count
        // of 1 for %2 against 0 wanted, and is refused as a placeholder the line does not take.
        const int wanted = n >= 1 && n <= placeholders ? 1 : 0;
        const int count = counts[std::size_t(n)];
        const QString placeholder = u'%' + QString::number(n);
        if (count < wanted)
            problems << QStringLiteral("lacks ") + placeholder;
        else if (count > wanted && wanted == 1)
            problems << QStringLiteral("has %1 more than once").arg(placeholder);
        else if (count > wanted)
            problems << QStringLiteral("has %1, which its line does not take").arg(placeholder);
    }
    return problems;
}

// Good for one run: m_given is not reset, so a second run would refuse the entries already taken
// as given twice. The catalogue is held by reference and must outlive the object.
class Conversion
{
public:
    explicit Conversion(const PoCatalog &catalog, CatalogKind kind)
        : m_catalog(catalog)
        , m_kind(kind)
    { }

    LanguageFileLines run()
    {
        checkHeader();
        for (const PoEntry &entry : m_catalog.entries)
            takeEntry(entry);
        for (const LanguageLineRole &role : LanguageLineRoles()) {
            // A singular has no entry of its own, so when its text is missing only the plural's
            // role is named. A retired role keeps the empty line it began with.
            if (!m_given[std::size_t(role.line)] && !role.singularOf && !role.retired)
                m_result.refusals << QStringLiteral("%1: no entry").arg(QLatin1String(role.name));
        }
        return m_result;
    }

private:
    void checkHeader()
    {
        if (!QString::fromStdString(m_catalog.contentType).contains(QLatin1String("charset=UTF-8")))
            m_result.refusals << QStringLiteral("the header's Content-Type is not charset=UTF-8");
        // The closing semicolon keeps nplurals=20 from passing for 2.
        static const QRegularExpression twoForms(QStringLiteral("nplurals\\s*=\\s*2\\s*;"));
        if (m_kind != CatalogKind::Template
            && !QString::fromStdString(m_catalog.pluralForms).contains(twoForms))
            m_result.refusals << QStringLiteral(
                "the header's Plural-Forms must give nplurals=2: the language file holds a line "
                "for one and a line for any other count");
    }

    void takeEntry(const PoEntry &entry)
    {
        const QString name = QString::fromStdString(entry.context);
        const LanguageLineRole *role = roleNamed(entry.context);
        if (!role) {
            // Without a context there is no role to name, so the quoted msgid tells the translator
            // which entry is meant.
            refuse(name.isEmpty() ? quoted(QString::fromStdString(entry.id)) : name,
                   name.isEmpty() ? QStringLiteral("no role: the entry has no msgctxt")
                                  : QStringLiteral("no such role"));
            return;
        }
        if (role->retired) {
            refuse(name, QStringLiteral("is retired: the game no longer shows it"));
            return;
        }
        if (role->singularOf) {
            refuse(name,
                   QStringLiteral("is the first form of the entry %1")
                       .arg(QLatin1String(roleOfLine(*role->singularOf).name)));
            return;
        }
        // The first entry's text stays in its line; the second is refused before it can overwrite
        // it.
        if (m_given[std::size_t(role->line)]) {
            refuse(name, QStringLiteral("given twice"));
            return;
        }
        // Set before the texts are checked, so that a faulty entry is reported for its fault and
        // not as missing too.
        m_given[std::size_t(role->line)] = true;
        // There is no return here: the texts of a fuzzy entry are still checked, and their
        // problems told in the same run.
        if (entry.fuzzy)
            refuse(name, QStringLiteral("marked fuzzy: its translation waits for a review"));
        const LanguageLineRole *one = singularRoleOf(*role);
        if (one)
            takePlural(name, entry, *one, *role);
        else
            takeSingle(name, entry, *role);
    }

    void takeSingle(const QString &name, const PoEntry &entry, const LanguageLineRole &role)
    {
        if (!entry.idPlural.empty()) {
            refuse(name, QStringLiteral("has a plural, which its line does not take"));
            return;
        }
        // The Spanish text is checked whatever the kind, so a faulty msgid refuses the file even
        // when its translation is sound.
        checkText(name, QStringLiteral("msgid"), entry.id, role);
        take(name, QStringLiteral("msgstr"), entry.id, entry.translations.at(0), role);
    }

    void takePlural(const QString &name, const PoEntry &entry, const LanguageLineRole &one,
                    const LanguageLineRole &many)
    {
        if (entry.idPlural.empty()) {
            refuse(name,
                   QStringLiteral("lacks its plural: the singular and the plural of its "
                                  "text are one entry, msgid and msgid_plural"));
            return;
        }
        // Keeps the two indexes below in range. A template needs both forms as well, though they
        // are empty.
        if (entry.translations.size() != 2) {
            refuse(name, QStringLiteral("has %1 forms, not two").arg(entry.translations.size()));
            return;
        }
        // Each form is held to the placeholder count of its own role, and the two counts may
        // differ.
        checkText(name, QStringLiteral("msgid"), entry.id, one);
        checkText(name, QStringLiteral("msgid_plural"), entry.idPlural, many);
        take(name, QStringLiteral("msgstr[0]"), entry.id, entry.translations[0], one);
        take(name, QStringLiteral("msgstr[1]"), entry.idPlural, entry.translations[1], many);
    }

    // The line of the role, from the Spanish text or its translation as the kind says.
    void take(const QString &name, const QString &field, const std::string &spanish,
              const std::string &translation, const LanguageLineRole &role)
    {
        QString &line = m_result.lines[qsizetype(role.line)];
        if (m_kind == CatalogKind::Template) {
            if (!translation.empty())
                refuse(name, field + QStringLiteral(" is not empty in a template"));
            line = QString::fromStdString(spanish);
            return;
        }
        // Leaves before checkText, so an empty translation is not also said to lack its
        // placeholders.
        if (translation.empty()) {
            refuse(name, field + QStringLiteral(" is not translated"));
            return;
        }
        checkText(name, field, translation, role);
        line = QString::fromStdString(translation);
        // Both texts go in by one call of arg, which replaces in a single pass, so a %1 or %2
        // inside a translation is left as it is.
        if (m_kind == CatalogKind::EnglishDefaults && role.englishDefault
            && line != QString::fromUtf16(role.englishDefault))
            refuse(name,
                   field
                       + QStringLiteral(" %1 is not the reader's English default %2")
                             .arg(quoted(line), quoted(QString::fromUtf16(role.englishDefault))));
    }

    void checkText(const QString &name, const QString &field, const std::string &text,
                   const LanguageLineRole &role)
    {
        const QString line = QString::fromStdString(text);
        for (const QString &problem : problemsOfText(line, role.placeholders))
            refuse(name, field + u' ' + quoted(line) + u' ' + problem);
    }

    static const LanguageLineRole &roleOfLine(LanguageLine line)
    {
        // Relies on the table standing in the order of the LanguageLine values.
        return LanguageLineRoles()[std::size_t(line)];
    }

    void refuse(const QString &name, const QString &problem)
    {
        m_result.refusals << name + QStringLiteral(": ") + problem;
    }

    const PoCatalog &m_catalog;
    CatalogKind m_kind;
    // Starts with an empty string for each line, so that take can write by index in whatever order
    // the entries come.
    LanguageFileLines m_result{QStringList(kLanguageLineCount), {}};
    std::array<bool, kLanguageLineCount> m_given{};
};

} // namespace

LanguageFileLines LinesOfCatalog(const PoCatalog &catalog, CatalogKind kind)
{
    return Conversion(catalog, kind).run();
}
