// The file list of a folder: the names of its regular files in a stable order, optionally filtered.
#include "toolkit/FileListBox.h"

#include <QDir>

#include <algorithm>
#include <iterator>
#include <utility>

namespace quilterama {
namespace {

bool comesBefore(const QString &a, const QString &b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

void FileListBox::setPath(const QString &path)
{
    m_path = path;
    while (m_path.size() > 1 && (m_path.endsWith(u'/') || m_path.endsWith(QDir::separator())))
        m_path.chop(1);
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

int FileListBox::ListCount() const
{
    return static_cast<int>(m_names.size());
}

QString FileListBox::List(int i) const
{
    return m_names.value(i);
}

QString FileListBox::FilePath(int i) const
{
    return i >= 0 && i < ListCount() ? pathOf(m_names.at(i)) : QString();
}

void FileListBox::RemoveItem(int i)
{
    if (i >= 0 && i < ListCount())
        m_names.removeAt(i);
}

void FileListBox::refresh()
{
    m_names.clear();
    // QDir would read an empty path as the working folder.
    if (m_path.isEmpty())
        return;
    // Without QDir::Hidden and QDir::System, dot-files, broken links and special files stay out.
    const QStringList names = QDir(m_path).entryList(QDir::Files, QDir::Unsorted);
    std::copy_if(names.begin(), names.end(), std::back_inserter(m_names),
                 [this](const QString &name) { return !m_filter || m_filter(pathOf(name)); });
    std::sort(m_names.begin(), m_names.end(), comesBefore);
}

QString FileListBox::pathOf(const QString &name) const
{
    // Joined by hand: QDir::filePath takes a name that begins with ':' for a resource path.
    return m_path.endsWith(QDir::separator()) ? m_path + name : m_path + QDir::separator() + name;
}

} // namespace quilterama
