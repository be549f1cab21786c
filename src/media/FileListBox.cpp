// The file list of a folder, or of several one after the other.
#include "media/FileListBox.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace quilterama {
namespace {

using FileTime = std::filesystem::file_time_type;

// The coarsest step a file system keeps modification times in (FAT's two seconds).
constexpr auto kCoarsestTimeStep = std::chrono::seconds(2);

// The folder's modification time, or none when it cannot be read.
std::optional<FileTime> modificationTimeOf(const QString &folder)
{
    std::error_code error;
    const FileTime modified = std::filesystem::last_write_time(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    return error ? std::nullopt : std::optional<FileTime>(modified);
}

// The names of the folder's regular files and of links to them, dot-files left out. A directory
// entry tells a regular file by its type, so only links are looked at.
QStringList regularFileNames(const QString &folder)
{
    QStringList names;
    std::error_code error;
    std::filesystem::directory_iterator entry(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        std::error_code typeError;
        if (!name.starts_with('.') && entry->is_regular_file(typeError))
            names.append(QFile::decodeName(QByteArray::fromStdString(name)));
    }
    return names;
}

// Case ignored first and then respected. Each name is folded once, not at every comparison.
void sortNames(QStringList &names)
{
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString &name : names)
        keyed.append({name.toCaseFolded(), std::move(name)});
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto &[folded, name] : keyed)
        names.append(std::move(name));
}

} // namespace

void FileListBox::setPath(const QString &path)
{
    setPaths({path});
}

void FileListBox::setPaths(const QStringList &paths)
{
    m_paths.clear();
    for (QString path : paths) {
        while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(QDir::separator())))
            path.chop(1);
        if (!m_paths.contains(path))
            m_paths.append(path);
    }
    refresh();
}

void FileListBox::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    refresh();
}

void FileListBox::Refresh()
{
    refresh();
}

bool FileListBox::RefreshIfChanged()
{
    for (qsizetype folder = 0; folder < m_paths.size(); ++folder) {
        if (changedSinceListed(folder)) {
            refresh();
            return true;
        }
    }
    return false;
}

bool FileListBox::changedSinceListed(qsizetype folder) const
{
    const Seen &seen = m_seen.at(folder);
    return !seen.settled || modificationTimeOf(m_paths.at(folder)) != seen.modified;
}

int FileListBox::ListCount() const
{
    return static_cast<int>(m_entries.size());
}

QString FileListBox::List(int i) const
{
    return i >= 0 && i < ListCount() ? m_entries.at(i).name : QString();
}

QString FileListBox::FilePath(int i) const
{
    return i >= 0 && i < ListCount() ? pathOf(m_entries.at(i)) : QString();
}

void FileListBox::RemoveItem(int i)
{
    if (i >= 0 && i < ListCount())
        m_entries.removeAt(i);
}

QStringList FileListBox::ListedFilePaths() const
{
    QStringList paths;
    paths.reserve(m_listed.size());
    for (const Entry &entry : m_listed)
        paths.append(pathOf(entry));
    return paths;
}

void FileListBox::refresh()
{
    m_listed.clear();
    m_entries.clear();
    m_seen.clear();
    for (qsizetype folder = 0; folder < m_paths.size(); ++folder)
        listFolder(folder);
}

void FileListBox::listFolder(qsizetype folder)
{
    // Taken before the folder is read, so that a change while it is read counts as one after.
    const FileTime listedAt = FileTime::clock::now();
    Seen &seen = m_seen.emplace_back();
    seen.modified = modificationTimeOf(m_paths.at(folder));
    seen.settled = !seen.modified || *seen.modified + kCoarsestTimeStep < listedAt;
    // QDir would read an empty path as the working folder.
    if (m_paths.at(folder).isEmpty())
        return;
    // Dot-files, broken links and special files stay out.
    QStringList names = regularFileNames(m_paths.at(folder));
    sortNames(names);
    for (const QString &name : names) {
        const Entry entry{folder, name};
        m_listed.append(entry);
        if (!m_filter || m_filter(pathOf(entry)))
            m_entries.append(entry);
    }
}

QString FileListBox::pathOf(const Entry &entry) const
{
    // Joined by hand: QDir::filePath takes a name that begins with ':' for a resource path.
    const QString &path = m_paths.at(entry.folder);
    return path.endsWith(QDir::separator()) ? path + entry.name
                                            : path + QDir::separator() + entry.name;
}

} // namespace quilterama
