// Turns the game's backslash-led asset names into native paths below the program's folder.
#include "media/AssetPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <utility>

namespace quilterama {

namespace {

bool staysBelowProgramFolder(QStringView relativeName)
{
    // Forward slashes count too: on this system they separate folders just as well.
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return relativeName.startsWith(u'\\')
        && !relativeName.split(separators).contains(QStringLiteral(".."));
}

} // namespace

AssetPaths::AssetPaths(QString programFolder)
    : m_programFolder(std::move(programFolder))
{ }

AssetPaths AssetPaths::forThisProgram()
{
    return AssetPaths(QCoreApplication::applicationDirPath());
}

QString AssetPaths::path(QStringView relativeName) const
{
    const bool allowed = staysBelowProgramFolder(relativeName);
    Q_ASSERT_X(allowed, "AssetPaths::path", "asset names begin with a backslash and never climb");
    if (!allowed)
        return {};
    QString relative = relativeName.toString();
    relative.replace(u'\\', u'/');
    return QDir::toNativeSeparators(m_programFolder + relative);
}

} // namespace quilterama
