// Screenshots taken in-process from the screen this program is connected to.
#include "ScreenRecord.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace e2e {

// Needs a running QGuiApplication with a screen. The conversion gives each shot the same pixel
// format, whatever the screen delivers.
QImage ScreenRecord::grab()
{
    // Window 0 is the root window: everything on the screen, whichever program drew it.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// A name kept again replaces its image in place, so its position, and with it the file number in
// save(), stays the same.
void ScreenRecord::keep(const QString &name, const QImage &shot)
{
    const auto same = std::find_if(m_shots.begin(), m_shots.end(),
                                   [&name](const auto &entry) { return entry.first == name; });
    if (same != m_shots.end())
        same->second = shot;
    else
        m_shots.emplace_back(name, shot);
}

const QImage &ScreenRecord::kept(const QString &name) const
{
    // Static, so that the returned reference outlives the call. An unknown name yields this null
    // image.
    static const QImage none;
    const auto found = std::find_if(m_shots.begin(), m_shots.end(),
                                    [&name](const auto &entry) { return entry.first == name; });
    return found != m_shots.end() ? found->second : none;
}

// Returns only the paths that were written.
QStringList ScreenRecord::save(const QString &folder) const
{
    QDir().mkpath(folder);
    QStringList paths;
    for (std::size_t i = 0; i < m_shots.size(); ++i) {
        // Numbered from 01 in the order in which the names were first kept. A shot that fails to
        // save still uses up its number.
        const QString path = QDir(folder).filePath(
            QStringLiteral("%1-%2.png").arg(i + 1, 2, 10, QLatin1Char('0')).arg(m_shots[i].first));
        if (m_shots[i].second.save(path))
            paths.append(path);
    }
    return paths;
}

} // namespace e2e
