// The file list of a folder, or of several one after the other: the names of their regular files
// in a stable order, optionally filtered.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>

namespace quilterama {

// Lists the folder when it is bound, when the filter changes, at Refresh and at RefreshIfChanged
// when the folder has changed, not on each read. Entries are the folder's regular files and links
// to them; folders, hidden dot-files, broken links and special files are left out. The order
// ignores case first and then respects it, so it is total and the same on every run. A missing
// folder gives an empty list. Bound to several folders, the list holds the first folder's entries,
// then the second's, each in that order; a folder named twice is listed once.
class FileListBox
{
public:
    using Filter = std::function<bool(const QString &fullPath)>;

    void setPath(const QString &path);
    void setPaths(const QStringList &paths);
    void setFilter(Filter filter);
    // Lists the folder again, so that files added or taken away since show.
    void Refresh();
    // Lists the folders again only when a file may have been added, taken away or renamed in one
    // of them since they were last listed, as their modification times tell; true when it did.
    // A file changed in place changes no folder and keeps its entry.
    bool RefreshIfChanged();

    // The (first) folder as bound, without trailing separator.
    QString Path() const { return m_paths.value(0); }
    int ListCount() const;
    // The bare file name of entry i; empty when i is out of range.
    QString List(int i) const;
    // The entry's folder, the separator and the name of entry i, the name taken literally.
    QString FilePath(int i) const;
    // Drops entry i, as when it turns out not to be readable; later entries move up by one.
    // Nothing happens when i is out of range. The folder itself is not touched.
    void RemoveItem(int i);
    // The paths of every file the folders held at the last listing, in the entries' order, those
    // that the filter refused and those removed since included.
    QStringList ListedFilePaths() const;

private:
    struct Entry
    {
        qsizetype folder;
        QString name;
    };

    // A folder's modification time when it was last listed, and whether a change after the
    // listing could still leave it the same: file systems keep the time in steps of up to two
    // seconds, and the clock ticks coarsely, so a change within a step of the listing is trusted
    // only once a listing comes after that step.
    struct Seen
    {
        std::optional<std::filesystem::file_time_type> modified;
        bool settled = false;
    };

    void refresh();
    void listFolder(qsizetype folder);
    QString pathOf(const Entry &entry) const;
    bool changedSinceListed(qsizetype folder) const;

    QStringList m_paths;
    Filter m_filter;
    QList<Entry> m_listed;
    QList<Entry> m_entries;
    QList<Seen> m_seen;
};

} // namespace quilterama
