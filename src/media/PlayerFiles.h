// Where the game keeps the player's own files: settings, language file, pictures, the kept game
// and the solve history.
#pragma once

#include "media/SettingsFile.h"

#include <QString>

namespace quilterama {

// The folders follow the desktop's conventions: the config folder is $XDG_CONFIG_HOME/quilterama
// (by default ~/.config/quilterama), the data folder $XDG_DATA_HOME/quilterama (by default
// ~/.local/share/quilterama) with the pictures folder imagenes in it, and the state folder
// $XDG_STATE_HOME/quilterama (by default ~/.local/state/quilterama). Nothing is created or written
// by asking for a name.
class PlayerFiles
{
public:
    // Folders given outright, as tests give them. An empty folder stands for one the desktop
    // cannot name: its files then have empty names and are never written.
    PlayerFiles(QString configFolder, QString picturesFolder, QString stateFolder = QString(),
                QString dataFolder = QString());

    // The folders of the user running the program, found through QStandardPaths.
    static PlayerFiles forThisPlayer();

    QString configFolder() const { return m_configFolder; }
    // quilterama.conf in the config folder: the remembered settings and the records.
    QString settingsFile() const;
    // The player's own language file, idioma.txt in the config folder.
    QString languageFile() const;
    QString picturesFolder() const { return m_picturesFolder; }
    // Where the game in progress is kept across runs (KeptGame).
    QString stateFolder() const { return m_stateFolder; }
    // history.csv in the data folder: one line for every solve (SolveHistoryFile).
    QString historyFile() const;

    // The settings file, which reads and writes nothing when the config folder cannot be named.
    SettingsFile settings() const { return SettingsFile(settingsFile()); }
    // Makes the pictures folder, and the folders above it, when it is missing. False when it
    // cannot be made or is not a folder.
    bool makePicturesFolder() const;

private:
    QString inConfigFolder(const QString &name) const;

    QString m_configFolder;
    QString m_picturesFolder;
    QString m_stateFolder;
    QString m_dataFolder;
};

} // namespace quilterama
