// Asset names to paths below the program's folder. (Stand-in until the sound work lands.)
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

namespace quilterama {

class AssetPaths
{
public:
    explicit AssetPaths(QString programFolder)
        : m_programFolder(std::move(programFolder))
    { }

    static AssetPaths forThisProgram()
    {
        return AssetPaths(QCoreApplication::applicationDirPath());
    }

    QString programFolder() const { return m_programFolder; }

    QString path(QStringView relativeName) const
    {
        QString name = relativeName.toString();
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return m_programFolder + name;
    }

private:
    QString m_programFolder;
};

} // namespace quilterama
