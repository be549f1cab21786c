// The temporary program folder.
#include "support/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace quilterama::testing {
namespace {

// Builds a throwaway folder tree for tests and points XDG_CACHE_HOME into it until destruction.
// The constructor makes the asset folders, and the helpers then act on paths that filePath joins
// to the temporary root. addPicture both writes a file and records it in m_pictures; write and
// savePicture leave that list alone. A step that fails its check ends the test program through
// qFatal.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + u'/' + name, to + u'/' + name))
            qFatal("cannot copy %s", qPrintable(name));
}

} // namespace

QByteArray SampleLanguageFile()
{
    return QStringLiteral(
               "¡Enhorabuena!\nColumnas\nFilas\nMuy fácil\nFácil\nNormal\nDifícil\nExperto\n")
        .toUtf8();
}

// Both members read XDG_CACHE_HOME before the body replaces it. The flag keeps an unset variable
// apart from one set to nothing, so the destructor can restore either state.
ProgramFolder::ProgramFolder(Content content)
    : m_cacheWasSet(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
    , m_previousCache(qgetenv("XDG_CACHE_HOME"))
{
    if (!m_root.isValid())
        qFatal("no temporary folder");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(filePath(QStringLiteral("cache"))));
    const QString shipped = QStringLiteral(QUILTERAMA_SHIPPED_ASSETS);
    for (const QString &folder : {QStringLiteral("sonidos"), QStringLiteral("configuracion")}) {
        if (content == Content::Shipped)
            copyFolder(shipped + u'/' + folder, filePath(folder));
        else
            makeFolder(folder);
    }
    makeFolder(QStringLiteral("imagenes"));
}

// Runs before m_root is destroyed and its tree deleted. The variable is process-wide, so folders
// that overlap in life must be destroyed in reverse order of creation, or a stale path is put
// back.
ProgramFolder::~ProgramFolder()
{
    if (m_cacheWasSet)
        qputenv("XDG_CACHE_HOME", m_previousCache);
    else
        qunsetenv("XDG_CACHE_HOME");
}

void ProgramFolder::savePicture(const QString &name, const QImage &image, const char *format) const
{
    if (!image.save(picture(name), format, 90))
        qFatal("cannot save the picture %s", qPrintable(name));
}

void ProgramFolder::writeLanguageFile(const QByteArray &bytes) const
{
    write(QStringLiteral("configuracion/idioma.txt"), bytes);
}

QString ProgramFolder::filePath(const QString &relative) const
{
    return m_root.path() + u'/' + relative;
}

// m_colours counts the colours handed out and is not turned back: calls one to fourteen give
// entries 0 to 13, and a fifteenth stops the program.
QColor ProgramFolder::nextColour()
{
    static const QColor palette[]{
        {220, 30, 30},  {30, 170, 40},  {40, 60, 220},  {235, 215, 30},  {200, 40, 200},
        {30, 200, 210}, {245, 130, 20}, {110, 30, 160}, {120, 70, 30},   {250, 150, 185},
        {15, 25, 90},   {110, 125, 15}, {20, 20, 20},   {250, 250, 250},
    };
    if (m_colours == int(std::size(palette)))
        qFatal("more pictures in one folder than colours to tell them apart");
    return palette[m_colours++];
}

// The bytes are not decoded here, so colour and natural are recorded on the caller's word. write
// makes no folders, so imagenes must still exist.
void ProgramFolder::addPicture(const QString &name, const QByteArray &bytes, QColor colour,
                               QSize natural)
{
    write(QStringLiteral("imagenes/") + name, bytes);
    notePicture({name, colour, natural});
}

void ProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    QFile file(filePath(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

void ProgramFolder::makeFolder(const QString &relative) const
{
    if (!QDir().mkpath(filePath(relative)))
        qFatal("cannot make %s", qPrintable(relative));
}

void ProgramFolder::removeFolder(const QString &relative) const
{
    if (!QDir(filePath(relative)).removeRecursively())
        qFatal("cannot remove %s", qPrintable(relative));
}

void ProgramFolder::remove(const QString &relative) const
{
    if (!QFile::remove(filePath(relative)))
        qFatal("cannot remove %s", qPrintable(relative));
}

void ProgramFolder::link(const QString &relative, const QString &target) const
{
    if (!QFile::link(target, filePath(relative)))
        qFatal("cannot link %s", qPrintable(relative));
}

void ProgramFolder::openToEveryone() const
{
    // QDir::System brings in pipes and dangling links, which the walk would otherwise pass over.
    QDirIterator entries(m_root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
    // The iterator does not give its starting folder, which QTemporaryDir makes for the owner
    // alone; without this entry other users could not get in.
    QStringList paths{m_root.path()};
    while (entries.hasNext())
        paths.append(entries.next());
    for (const QString &path : paths) {
        const QFile::Permissions own = QFile::permissions(path);
        if (!(own & QFile::ReadOwner))
            continue;
        const bool folder = QFileInfo(path).isDir();
        // Bits are only added: a file at 0600 becomes 0644 and a folder at 0700 becomes 0755, as a
        // folder needs execute to be entered.
        QFile::setPermissions(
            path,
            own | QFile::ReadGroup | QFile::ReadOther
                | (folder ? QFile::ExeGroup | QFile::ExeOther : QFile::Permissions()));
    }
}

void ProgramFolder::makeFifo(const QString &relative) const
{
    if (mkfifo(QFile::encodeName(filePath(relative)).constData(), 0644) != 0)
        qFatal("cannot make the pipe %s", qPrintable(relative));
}

} // namespace quilterama::testing
