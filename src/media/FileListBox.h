// The file list of a folder, or of several one after the other: the names of their regular files
// in a stable order, optionally filtered.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quilterama {

// Lists the folder when it is bound, when the filter changes and at Refresh, not on each read.
// Entries are the folder's regular files and links to them; folders, hidden dot-files, broken
// links and special files are left out. The order ignores case first and then respects it, so
// it is total and the same on every run. A missing folder gives an empty list. Bound to several
// folders, the list holds the first folder's entries, then the second's, each in that order; a
// folder named twice is listed once.
class FileListBox
{
public:
    using Filter = std::function<bool(const QString &fullPath)>;

    void setPath(const QString &path);
    void setPaths(const QStringList &paths);
    void setFilter(Filter filter);
    // Lists the folder again, so that files added or taken away since show.
    void Refresh();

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

private:
    struct Entry
    {
        qsizetype folder;
        QString name;
    };

    void refresh();
    void listFolder(qsizetype folder);
    QString pathOf(const Entry &entry) const;

    QStringList m_paths;
    Filter m_filter;
    QList<Entry> m_entries;
};

} // namespace quilterama
