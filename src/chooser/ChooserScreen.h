// The chooser screen: the game settings, the paged picture browser and the language file.
#pragma once

#include "chooser/FocusNavigation.h"
#include "chooser/PictureImport.h"
#include "chooser/ThumbnailPages.h"
#include "core/GameSettings.h"
#include "media/FileListBox.h"
#include "media/GameActions.h"
#include "media/LanguageFile.h"
#include "media/LoadedPicture.h"
#include "media/RefusalReason.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"

#include <QList>
#include <QStringList>

#include <cstdint>

namespace quilterama {

class AssetPaths;
class PlayerFiles;
class SoundCues;

class ChooserScreen : public Form
{
    Q_OBJECT

public:
    ChooserScreen(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
                  const PlayerFiles &player);

    // The designed controls, for the flow and the tests. The size labels and buttons are the
    // columns' (0) and the rows' (1); the levels go from the easiest (0) to the hardest (4), the
    // thumbnails from the page's top left (0) along its rows to its bottom right (8).
    const ControlArray<Label> &sizeLabels() const { return m_sizeLabels; }
    const ControlArray<CommandButton> &sizeButtons() const { return m_sizeButtons; }
    const ControlArray<CommandButton> &levelButtons() const { return m_levelButtons; }
    const ControlArray<ImageControl> &thumbnails() const { return m_thumbnails; }
    CommandButton *nextPageButton() const { return m_nextPageButton; }
    CommandButton *previousPageButton() const { return m_previousPageButton; }
    const FileListBox &pictureFiles() const { return m_pictureFiles; }
    Label *emptyBrowserLabel() const { return m_emptyBrowserLabel; }
    Label *filesLeftOutLabel() const { return m_filesLeftOutLabel; }

    // The list index of the picture in the first thumbnail: a multiple of 9.
    int pageOffset() const { return m_pageOffset; }
    // The thumbnails of the shown page and of those beside it.
    ThumbnailPages &thumbnailPages() { return m_thumbnailPages; }

    // A picture named from outside the browser that is none: a line names it, and why.
    void refusePicture(const QString &path, RefusalReason reason);
    // The clicked picture at path started no game: the chooser stays in front, a line names it
    // and why (gone, unreadable, no longer a picture), its thumbnail leaves the page, and the
    // pages beside the shown one go on decoding.
    void pictureNotPlayed(const QString &path);
    // Copies the dropped pictures and folders of pictures into the player's folder and shows the
    // page of the first that arrived; the files that are no pictures, and those that could not be
    // copied, are named in a line.
    void dropPictures(const QStringList &paths);
    // A line of the flow's for the player (a game left that cannot go on, a shuffle code refused
    // or waiting for a picture) beside the files left out, until the next; empty hides it.
    void showNotice(const QString &line);
    // The grid and level buttons show the settings as they stand now, as a code's game set them.
    void showSettings();

signals:
    // The load step has set up the settings: the splash screen goes.
    void splashUnloadDue();
    // A thumbnail was clicked: the screen flow starts a game on that picture if it still decodes.
    void pictureChosen(const QString &path);
    // The chooser was unloaded: the program ends.
    void unloaded();
    // Escape: the player wants back to a game in progress, if there is one.
    void returnToGameRequested();
    // Ctrl+Q: the player ends the program.
    void exitRequested();
    // S: the statistics of the grid and level chosen now.
    void statisticsRequested();
    // D: the player wants the puzzle of the day.
    void dailyPuzzleRequested();
    // Ctrl+V: the player wants the shuffle of the code on the clipboard.
    void pasteCodeRequested();

protected:
    void onLoad() override;
    void onUnload() override;
    void keyPressEvent(QKeyEvent *event) override;
    void onActivate() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void designSettingsPanel();
    void designBrowser();
    void designMessages();
    void bindFileList();
    void refreshFileList();
    void checkListedFiles();
    void restoreSettings();
    void orderTabs();

    void nextPageClicked();
    void previousPageClicked();
    void sizeButtonClicked(int index);
    void sizeButtonSteppedDown(int index);
    void levelClicked(int index);
    void thumbnailClicked(int index);

    bool keyPressed(const ActionKey &found, int key);
    void moveFocus(FocusDirection direction);
    QList<Control *> focusOrder();
    QList<Control *> focusPlaces();
    void turnPageByKey(const CommandButton &button, void (ChooserScreen::*turn)());
    void stepFocusedSizeDown();
    void typeColumnCount(int columns);
    void showSizeCaptions();
    enum class LevelCue { Silent, Played };
    void highlightLevel(int index, LevelCue cue);

    void showThumbnailPage();
    // The thumbnails of the page that starts at list index offset, broken entries dropped.
    QList<LoadedPicture> loadPageThumbnails(int offset);
    void showPage(const QList<LoadedPicture> &page);
    // The entries of the page that starts at offset, as far as the list goes.
    QStringList pagePaths(int offset) const;
    // The pages before and after the shown one made ready in the background.
    void prefetchNeighbours();
    void restBackground();
    void showThumbnail(ImageControl &frame, const LoadedPicture &thumbnail);
    void showEmptyBrowserLine();
    // The page shown again without the picture at path.
    void dropFromPage(const QString &path);
    // The line of the files left out: those of the last pictures dropped or opened that did not
    // arrive, a phrase for each reason, the files of the folders found to be no pictures so far,
    // and a settings file that the load set aside; none hides it.
    void showFilesLeftOut();
    // The line again when the folders' files found to be no pictures are more than it shows.
    void updateFilesLeftOut();
    QString folderLeftOutPhrase() const;
    void loadLanguage();
    void nameControls(const LanguageTexts &texts);
    void setPanelFonts();

    ControlArray<Label> m_sizeLabels;
    ControlArray<CommandButton> m_sizeButtons;
    ControlArray<CommandButton> m_levelButtons;
    ControlArray<ImageControl> m_thumbnails; // one page, three by three
    CommandButton *const m_nextPageButton;
    CommandButton *m_previousPageButton = nullptr; // made after the frames, by designBrowser
    // The program's pictures folder followed by the player's; never shown.
    FileListBox m_pictureFiles;
    // In an empty browser, where the player's pictures go.
    Label *const m_emptyBrowserLabel;
    // What became of the last pictures dropped or opened, when some were refused or could not be
    // copied, and which files of the folders are no pictures.
    Label *const m_filesLeftOutLabel;

    GameSettings &m_settings;
    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    ThumbnailPages m_thumbnailPages;
    // The files of the frames as shown, which the list read again at a page click may no longer
    // hold at the same places.
    QStringList m_shownPaths;
    // Every file of the folders as last listed, pictures or not.
    QStringList m_listedPaths;
    // The last dropped or opened files that were refused, with why, or not copied.
    QList<RefusedFile> m_refused;
    QStringList m_notCopiedNames;
    // How many broken files the pages had found when the line was last shown.
    int m_brokenShown = -1;
    const PlayerFiles &m_player;
    // The language file's lines, whose %1 stands for the player's folder or the names of files.
    LanguageTexts m_texts;
    // The name the load kept an unusable settings file under, if it did.
    QString m_settingsSetAsideAs;
    QString m_notice;
    std::int16_t m_pageOffset = 0;
};

} // namespace quilterama
