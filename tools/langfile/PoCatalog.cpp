// A translators' file (gettext's PO format) as gettext's own library reads it.
#include "PoCatalog.h"

#include <gettext-po.h>

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// What one read has heard from the library. A fatal problem must not return to it, so the read
// is left by a jump back to where it began; nothing between the two has a destructor to run.
struct Reading
{
    // Lives in the caller of readFile, so what was noted before a jump is still there after it.
    std::vector<std::string> problems;
    std::jmp_buf abandon;
};

// The handlers get no argument of the caller's own, so they find the current read here. One
// pointer a thread keeps reads on different threads apart.
thread_local Reading *t_reading = nullptr;

void noteProblem(int severity, po_message_t, const char *file, size_t line, size_t, int,
                 const char *text)
{
    {
        // The inner block destroys the string before the jump below; a longjmp past a live
        // destructor is undefined in C++.
        std::string problem = file ? std::string(file) + ':' : std::string();
        // A line of size_t(-1) means that none is known. With both known the problem reads
        // "xx.po:12: text", with no file just the text.
        if (file && line != size_t(-1))
            problem += std::to_string(line) + ':';
        problem += (problem.empty() ? "" : " ") + std::string(text);
        while (!problem.empty() && problem.back() == '\n')
            problem.pop_back();
        t_reading->problems.push_back(std::move(problem));
    }
    if (severity == PO_SEVERITY_FATAL_ERROR)
        std::longjmp(t_reading->abandon, 1);
}

void noteProblems(int severity, po_message_t message1, const char *file1, size_t line1,
                  size_t column1, int multiline1, const char *text1, po_message_t,
                  const char *file2, size_t line2, size_t column2, int multiline2,
                  const char *text2)
{
    // Noted as a warning whatever the severity, because a fatal one would jump away before the
    // second half was heard.
    noteProblem(PO_SEVERITY_WARNING, message1, file1, line1, column1, multiline1, text1);
    noteProblem(severity, nullptr, file2, line2, column2, multiline2, text2);
}

const po_xerror_handler kHandler{noteProblem, noteProblems};

po_file_t readFile(const char *path, Reading &reading)
{
    t_reading = &reading;
    // Returns 0 when first called and 1 after the jump from noteProblem. The jump is valid only
    // while this function is still running, which holds for problems met inside po_file_read.
    if (setjmp(reading.abandon) != 0)
        return nullptr;
    return po_file_read(path, &kHandler);
}

struct FileFree
{
    void operator()(po_file_t file) const { po_file_free(file); }
};

std::string headerField(const char *header, const char *name)
{
    // The library hands out an allocated copy, or null for a field the header lacks; free accepts
    // both.
    char *value = po_header_field(header, name);
    const std::string field = value ? value : "";
    std::free(value);
    return field;
}

PoEntry entryOf(po_message_t message)
{
    PoEntry entry;
    const char *context = po_message_msgctxt(message);
    entry.context = context ? context : "";
    entry.id = po_message_msgid(message);
    const char *plural = po_message_msgid_plural(message);
    entry.idPlural = plural ? plural : "";
    if (plural) {
        // The library returns null past the last form, which ends the loop.
        for (int i = 0; const char *form = po_message_msgstr_plural(message, i); ++i)
            entry.translations.emplace_back(form);
    } else {
        // Added even when empty: takeSingle counts on one translation being there.
        entry.translations.emplace_back(po_message_msgstr(message));
    }
    entry.extractedComments = po_message_extracted_comments(message);
    entry.fuzzy = po_message_is_fuzzy(message) != 0;
    return entry;
}

std::string joined(const std::vector<std::string> &problems)
{
    std::string text;
    for (const std::string &problem : problems)
        text += (text.empty() ? "" : "\n") + problem;
    return text;
}

} // namespace

PoCatalog ReadPoCatalog(const std::string &path)
{
    Reading reading;
    // Cleared so that the message below does not tell of an older failure.
    errno = 0;
    const std::unique_ptr<std::remove_pointer_t<po_file_t>, FileFree> file(
        readFile(path.c_str(), reading));
    if (!file && reading.problems.empty())
        reading.problems.push_back(path + ": " + std::strerror(errno));
    if (!reading.problems.empty())
        throw PoReadError(joined(reading.problems));

    PoCatalog catalog;
    po_message_iterator_t messages = po_message_iterator(file.get(), nullptr);
    while (po_message_t message = po_next_message(messages)) {
        if (po_message_is_obsolete(message))
            continue;
        // The header is the entry of no text; po_file_domain_header would hand out a copy of it.
        if (*po_message_msgid(message) == '\0' && !po_message_msgctxt(message)) {
            catalog.contentType = headerField(po_message_msgstr(message), "Content-Type");
            catalog.pluralForms = headerField(po_message_msgstr(message), "Plural-Forms");
        } else {
            catalog.entries.push_back(entryOf(message));
        }
    }
    po_message_iterator_free(messages);
    // The texts were copied into strings, so the catalogue outlives the file, which is freed on
    // return.
    return catalog;
}
