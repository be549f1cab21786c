// Screenshots of the whole X screen, the notable ones kept by name so that a failed run can be
// looked at afterwards.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace e2e {

class ScreenRecord
{
public:
    // The whole screen now, as 32-bit pixels.
    static QImage grab();

    // Keeps the screenshot under the name; a later one of the same name replaces it.
    void keep(const QString &name, const QImage &shot);
    const QImage &kept(const QString &name) const;

    // Writes the kept screenshots as numbered PNG files into the folder and returns their paths.
    QStringList save(const QString &folder) const;

private:
    std::vector<std::pair<QString, QImage>> m_shots;
};

} // namespace e2e
