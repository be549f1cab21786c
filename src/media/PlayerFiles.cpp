// Where the game keeps the player's own files: settings, language file, pictures, the kept game
// and the solve history.
#include "media/PlayerFiles.h"

#include "media/PlainPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace quilterama {
namespace {

// Below a folder the desktop names, or empty when it names none. Qt takes a relative value of
// the variable as it stands, which would put the files in the working folder; the desktop's rule
// is to ignore such a value and use the default below HOME.
QString below(QString base, const QString &homeDefault, const QString &relative)
{
    if (!base.isEmpty() && QDir::isRelativePath(base))
        base = QDir::homePath() + homeDefault;
    return base.isEmpty() ? QString() : QDir::cleanPath(base + u'/' + relative);
}

QString below(QStandardPaths::StandardLocation location, const QString &homeDefault,
              const QString &relative)
{
    return below(QStandardPaths::writableLocation(location), homeDefault, relative);
}

// Qt 6.4 has no name for the state folder: the standard's variable, or its default below HOME
// where it is unset or empty.
QString stateHome()
{
    const QString variable = qEnvironmentVariable("XDG_STATE_HOME");
    return variable.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : variable;
}

} // namespace

PlayerFiles::PlayerFiles(QString configFolder, QString picturesFolder, QString stateFolder,
                         QString dataFolder)
    : m_configFolder(std::move(configFolder))
    , m_picturesFolder(std::move(picturesFolder))
    , m_stateFolder(std::move(stateFolder))
    , m_dataFolder(std::move(dataFolder))
{ }

PlayerFiles PlayerFiles::forThisPlayer()
{
    // The generic locations, so that the names do not hang on the application's own names.
    return PlayerFiles(
        below(QStandardPaths::GenericConfigLocation, QStringLiteral("/.config"),
              QStringLiteral("quilterama")),
        below(QStandardPaths::GenericDataLocation, QStringLiteral("/.local/share"),
              QStringLiteral("quilterama/imagenes")),
        below(stateHome(), QStringLiteral("/.local/state"), QStringLiteral("quilterama")),
        below(QStandardPaths::GenericDataLocation, QStringLiteral("/.local/share"),
              QStringLiteral("quilterama")));
}

QString PlayerFiles::settingsFile() const
{
    return inConfigFolder(QStringLiteral("quilterama.conf"));
}

QString PlayerFiles::languageFile() const
{
    return inConfigFolder(QStringLiteral("idioma.txt"));
}

QString PlayerFiles::historyFile() const
{
    return m_dataFolder.isEmpty() ? QString() : m_dataFolder + QStringLiteral("/history.csv");
}

bool PlayerFiles::makePicturesFolder() const
{
    if (m_picturesFolder.isEmpty())
        return false;
    return QDir().mkpath(m_picturesFolder) && QFileInfo(m_picturesFolder).isDir();
}

QString PlayerFiles::inConfigFolder(const QString &name) const
{
    // Never a bare name, which would be taken from the working folder.
    return PathInFolder(m_configFolder, name);
}

} // namespace quilterama
