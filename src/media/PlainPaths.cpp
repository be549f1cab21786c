// Names from outside joined as plain file-system paths.
#include "media/PlainPaths.h"

#include <QDir>

namespace quilterama {

QString PathInFolder(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')
        || name.contains(QChar(u'\0')))
        return {};
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString AbsolutePlainPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    // QDir::cleanPath leaves a path that begins with '/' a plain path.
    return QDir::cleanPath(path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path);
}

} // namespace quilterama
