// Stand-in until the toolkit's asset paths land: backslash-led asset names below the program's
// folder.
#pragma once

#include <QDir>
#include <QString>
#include <QStringView>

namespace quilterama {

class AssetPaths
{
public:
    explicit AssetPaths(QString programFolder)
        : m_programFolder(std::move(programFolder))
    { }

    QString path(QStringView relativeName) const
    {
        QString relative = relativeName.toString();
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return QDir::toNativeSeparators(m_programFolder + relative);
    }

private:
    QString m_programFolder;
};

} // namespace quilterama
