// Folders made one by one from the root down, each 0700 whatever the umask adds.
#include "media/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace quilterama {

bool MakePrivateFolder(const QString &path)
{
    if (path.isEmpty() || QDir::isRelativePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    QString folder;
    for (const QString &name : clean.split(u'/', Qt::SkipEmptyParts)) {
        folder += u'/' + name;
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(clean).isDir();
}

} // namespace quilterama
