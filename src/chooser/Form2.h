// The chooser screen: the game settings, the paged picture browser and the language file.
#pragma once

#include "chooser/FocusNavigation.h"
#include "chooser/ThumbnailPages.h"
#include "core/GameSettings.h"
#include "media/FileListBox.h"
#include "media/LoadedPicture.h"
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
class LanguageTexts;
class PlayerFiles;
class SoundCues;

class Form2 : public Form
{
    Q_OBJECT

public:
    Form2(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
          const PlayerFiles &player);

    // The controls as designed, reachable from outside as a screen's controls are.
    // Label1(0), Label1(1): the labels of the column and row selectors.
    ControlArray<Label> Label1;
    // Command2(0) columns, Command2(1) rows.
    ControlArray<CommandButton> Command2;
    // Command3(0) to Command3(4): the difficulty levels, easiest first.
    ControlArray<CommandButton> Command3;
    // Image1(0) to Image1(8): one page of thumbnails, three by three.
    ControlArray<ImageControl> Image1;
    // Command1(0) forward, Command1(1) back.
    ControlArray<CommandButton> Command1;
    // The program's pictures folder followed by the player's; never shown.
    FileListBox File1;
    // Label2: in an empty browser, where the player's pictures go. Label3: what became of the
    // last pictures dropped or opened, when some were refused or could not be copied.
    Label *Label2;
    Label *Label3;

    // The list index of the picture in Image1(0): a multiple of 9.
    int PageOffset() const { return m_pageOffset; }
    // The thumbnails of the shown page and of those beside it.
    ThumbnailPages &thumbnailPages() { return m_thumbnails; }

    // A picture named from outside the browser that is none: a line names it.
    void RefusePicture(const QString &path);
    // The clicked picture started no game: the chooser stays in front, and the pages beside the
    // shown one go on decoding.
    void PictureNotPlayed();
    // Copies the dropped pictures and folders of pictures into the player's folder and shows the
    // page of the first that arrived; the files that are no pictures, and those that could not be
    // copied, are named in a line.
    void DropPictures(const QStringList &paths);

signals:
    // The load step has set up the settings: the splash screen goes.
    void splashUnloadDue();
    // A thumbnail was clicked: the screen flow starts a game on that picture if it still decodes.
    void pictureChosen(const QString &path);
    // The chooser was unloaded: the program ends.
    void unloaded();
    // Escape: the player wants back to a game in progress, if there is one.
    void returnToGameRequested();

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
    void restoreSettings();
    void orderTabs();

    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void Image1_Click(int Index);

    void MoveFocus(FocusDirection direction);
    QList<Control *> FocusOrder();
    QList<Control *> FocusPlaces();
    void TurnPageByKey(int Index);
    void TypeColumnCount(int columns);
    void ShowSizeCaptions();
    enum class LevelCue { Silent, Played };
    void HighlightLevel(int Index, LevelCue cue);

    void ShowThumbnailPage();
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
    // The bare names of the files that did not arrive, by why; both empty hides the line.
    void showFilesLeftOut(const QStringList &refused, const QStringList &notCopied);
    void LoadLanguage();
    void NameControls(const LanguageTexts &texts);
    void setPanelFonts();

    GameSettings &m_settings;
    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    ThumbnailPages m_thumbnails;
    // The files of the frames as shown, which the list read again at a page click may no longer
    // hold at the same places.
    QStringList m_shownPaths;
    const PlayerFiles &m_player;
    // Lines 12, 13 and 53 of the language file, with %1 for the player's folder and for the names.
    QString m_emptyBrowserText;
    QString m_refusedText;
    QString m_copyFailedText;
    std::int16_t m_pageOffset = 0;
};

} // namespace quilterama
