// A dropped file's name from any bytes, as the import names and joins it: never a crash or a
// hang, a name joined to a folder stays one entry of that folder, and the name the copy takes is
// free and plain.
#include "chooser/PictureImport.h"
#include "media/PlainPaths.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// A pictures folder with the names a player's folder often holds, made once.
const QTemporaryDir &picturesFolder()
{
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        for (const char *name : {"foto.png", "foto (2).png", ":foto.png", ".png", "sin", "a.b.c"})
            QFile(made.path() + u'/' + QString::fromLatin1(name)).open(QIODevice::WriteOnly);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    const QString folder = picturesFolder().path();
    const QString name
        = QFile::decodeName(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString joined = PathInFolder(folder, name);
    if (!joined.isEmpty() && (joined != folder + u'/' + name || QFileInfo(joined).path() != folder))
        std::abort();
    if (joined.isEmpty() && !NameRefusal(name))
        std::abort();
    const QString free = FreeName(folder, name);
    if (free.isEmpty() != joined.isEmpty())
        std::abort();
    if (!free.isEmpty()
        && (PathInFolder(folder, free).isEmpty() || QFileInfo::exists(PathInFolder(folder, free))))
        std::abort();
    const QString absolute = AbsolutePlainPath(name);
    if (!name.isEmpty() && !absolute.startsWith(u'/'))
        std::abort();
    return 0;
}
