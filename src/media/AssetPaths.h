// Turns the game's backslash-led asset names into native paths below the program's folder.
#pragma once

#include <QString>
#include <QStringView>

namespace quilterama {

class AssetPaths
{
public:
    // programFolder has no trailing separator, as QCoreApplication::applicationDirPath() gives it.
    explicit AssetPaths(QString programFolder);

    static AssetPaths forThisProgram();

    // relativeName is one of the program's own constants such as "\sonidos\6.wav" or
    // "\imagenes\"; a trailing backslash stays a trailing separator. A name that does not begin
    // with a backslash or that climbs with ".." is a programming error and gives an empty path.
    QString path(QStringView relativeName) const;

private:
    QString m_programFolder;
};

} // namespace quilterama
