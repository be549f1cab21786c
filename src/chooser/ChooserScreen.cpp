// The chooser screen.
#include "chooser/ChooserScreen.h"

#include "chooser/RememberedSettings.h"
#include "chooser/ThumbnailFit.h"
#include "media/AssetPaths.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/PlayerFiles.h"
#include "media/SoundCues.h"
#include "toolkit/ActionControl.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignName.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace quilterama {
namespace {

constexpr std::uint32_t kPaleYellow = 0x00C0FFFF;
constexpr std::uint32_t kDarkBlue = 0x00C00000;
constexpr std::uint32_t kLightRed = 0x008080FF;
constexpr std::uint32_t kLightPink = 0x00C0C0FF;
constexpr std::uint32_t kBlue = 0x00FF0000;

constexpr int kLabelCount = 2;
constexpr int kSelectorCount = 2;
constexpr int kLevelCount = GameSettings::kLevelCount;
constexpr int kPageSize = 9;

// Replaced as it stands: a player's line may hold any other % sign, or none.
const QString kPlaceholder = QStringLiteral("%1");
// A line names this many files at most.
constexpr int kFileNamesShown = 3;
// The focus moves of the arrow keys, in the order of their row of the table.
constexpr FocusDirection kArrowDirections[]
    = {FocusDirection::Left, FocusDirection::Right, FocusDirection::Up, FocusDirection::Down};

// The local files and folders among what is being dragged.
QStringList droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (data) {
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
    }
    return paths;
}

// A further element of a control array that the design holds, shown as designed ones are.
template<class T>
T &loadDesigned(ControlArray<T> &array, int index)
{
    array.Load(index);
    array(index).setVisible(true);
    return array(index);
}

// A paging button: both stand on the bottom line, under the thumbnails.
void designPageButton(CommandButton &button, int left, const char *picture)
{
    button.Move(left, 6480, 1215, 1095);
    button.setBackColor(colour::White);
    button.setPicture(LoadBuiltInPicture(QString::fromLatin1(picture)));
}

// The line with the first few names in place of its %1.
QString namingFiles(const QString &line, const QStringList &names)
{
    QStringList shown = names.mid(0, kFileNamesShown);
    if (names.size() > kFileNamesShown)
        shown.append(QStringLiteral("…"));
    return QString(line).replace(kPlaceholder, shown.join(QStringLiteral(", ")));
}

} // namespace

ChooserScreen::ChooserScreen(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
                             const PlayerFiles &player)
    : Form(Frame::FixedSingle, 10245, 7695, kPaleYellow)
    , m_sizeLabels(DesignNamed(new Label(client()), "Label1"))
    , m_sizeButtons(DesignNamed(new CommandButton(client()), "Command2"),
                    [this](int index) { sizeButtonClicked(index); })
    , m_levelButtons(DesignNamed(new CommandButton(client()), "Command3"),
                     [this](int index) { levelClicked(index); })
    , m_thumbnails(DesignNamed(new ImageControl(client()), "Image1"),
                   [this](int index) { thumbnailClicked(index); })
    , m_nextPageButton(DesignNamed(new CommandButton(client()), "Command1"))
    , m_emptyBrowserLabel(DesignNamed(new Label(client(), Qt::AlignHCenter), "Label2"))
    , m_filesLeftOutLabel(DesignNamed(new Label(client()), "Label3"))
    , m_settings(settings)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
{
    setObjectName(QStringLiteral("Form2"));
    designSettingsPanel();
    designBrowser();
    designMessages();
    orderTabs();
    // Whichever control has the focus, as on every other screen.
    BindActionKeys(this, ActionScreen::Chooser, GameAction::Exit, this,
                   &ChooserScreen::exitRequested);
    // Files dragged from a file manager may land anywhere on the screen.
    setAcceptDrops(true);
    m_thumbnailPages.setBrokenFoundHandler(this, [this] { updateFilesLeftOut(); });
}

void ChooserScreen::designSettingsPanel()
{
    m_sizeLabels(0).Move(120, 600, 1815, 495);
    m_sizeLabels(0).setForeColor(kDarkBlue);
    m_sizeLabels(0).setFontSize(15.75);
    loadDesigned(m_sizeLabels, 1).Move(120, 1920, 975, 495);

    m_sizeButtons(0).Move(1800, 480, 855, 735);
    m_sizeButtons(0).setBackColor(kLightRed);
    m_sizeButtons(0).setFontSize(27.75);
    loadDesigned(m_sizeButtons, 1).setTop(1680);
    for (int i = 0; i < kSelectorCount; ++i)
        connect(&m_sizeButtons(i), &Control::AlternateClick, this,
                [this, i] { sizeButtonSteppedDown(i); });

    m_levelButtons(0).Move(120, 2880, 2535, 615);
    m_levelButtons(0).setBackColor(kLightPink);
    m_levelButtons(0).setFontSize(15.75);
    for (int k = 1; k < kLevelCount; ++k)
        loadDesigned(m_levelButtons, k).setTop(2880 + 720 * k);
}

void ChooserScreen::designBrowser()
{
    for (int k = 0; k < kPageSize; ++k) {
        ImageControl &frame = k == 0 ? m_thumbnails(0) : loadDesigned(m_thumbnails, k);
        frame.Move(2880 + 2400 * (k % 3), 360 + 2040 * (k / 3), 2295, 1935);
        frame.setTakesFocus(true);
    }

    designPageButton(*m_nextPageButton, 6600, ":/chooser/page-forward.png");
    // Made after the frames and under the forward button: the tab order starts from the order
    // the controls were made in, which orderTabs cannot change for a frame without a picture.
    m_previousPageButton = DesignNamed(new CommandButton(client()), "Command1");
    m_previousPageButton->stackUnder(m_nextPageButton);
    designPageButton(*m_previousPageButton, 5040, ":/chooser/page-back.png");
    connect(m_nextPageButton, &Control::Click, this, &ChooserScreen::nextPageClicked);
    connect(m_previousPageButton, &Control::Click, this, &ChooserScreen::previousPageClicked);

    // A file found to be no picture, or not to decode, stays out when the folder is read again.
    // The others are looked at only when a page would show them: a page costs the same in a
    // folder of five thousand files as in one of fifty.
    m_pictureFiles.setFilter(
        [this](const QString &path) { return !m_thumbnailPages.knownBroken(path); });
}

// Both lines stand where no thumbnail does: the empty browser's in the middle of the frames, the
// refusal in the strip above them.
void ChooserScreen::designMessages()
{
    m_emptyBrowserLabel->Move(2880, 2760, 7215, 1200);
    m_emptyBrowserLabel->setForeColor(kDarkBlue);
    m_emptyBrowserLabel->setVisible(false);
    m_filesLeftOutLabel->Move(2880, 30, 7215, 330);
    m_filesLeftOutLabel->setForeColor(kDarkBlue);
    m_filesLeftOutLabel->setVisible(false);
}

void ChooserScreen::orderTabs()
{
    const QList<Control *> order = focusOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Every control that can ever take the focus, in the order Tab and the arrow keys know them.
// Elements loaded after their array's element 0 would otherwise come last in the tab order.
QList<Control *> ChooserScreen::focusOrder()
{
    QList<Control *> order;
    for (int i = 0; i < kSelectorCount; ++i)
        order.append(&m_sizeButtons(i));
    for (int k = 0; k < kLevelCount; ++k)
        order.append(&m_levelButtons(k));
    for (int s = 0; s < kPageSize; ++s)
        order.append(&m_thumbnails(s));
    order.append(m_previousPageButton);
    order.append(m_nextPageButton);
    return order;
}

void ChooserScreen::onLoad()
{
    Centre();
    bindFileList();
    showThumbnailPage();
    m_pageOffset = 0;
    restoreSettings();
    m_previousPageButton->setEnabled(false);
    emit splashUnloadDue();
    loadLanguage();
    showEmptyBrowserLine();
    showFilesLeftOut();
    setPanelFonts();
}

void ChooserScreen::bindFileList()
{
    m_pictureFiles.setPaths({m_assets.path(u"\\imagenes\\"), m_player.picturesFolder()});
    checkListedFiles();
}

// Each page click looks at the folders, so that a picture added or taken away shows at once; the
// names are read again only when a file came, went or was renamed.
void ChooserScreen::refreshFileList()
{
    if (m_pictureFiles.RefreshIfChanged())
        checkListedFiles();
}

// The count of files left out is completed in the background, never by looking at every file
// before a page shows.
void ChooserScreen::checkListedFiles()
{
    m_listedPaths = m_pictureFiles.ListedFilePaths();
    m_brokenShown = -1;
    m_thumbnailPages.checkInBackground(m_listedPaths);
}

// The settings the player chose last, with the captions and the highlighted level to match.
void ChooserScreen::restoreSettings()
{
    const SettingsFile::Reading file = m_player.settings().read();
    m_settingsSetAsideAs = file.setAsideAs;
    const GameSettings remembered = RememberedSettings(file.text);
    m_settings.ColumnCount = remembered.ColumnCount;
    m_settings.RowCount = remembered.RowCount;
    m_settings.ShuffleMoves = remembered.ShuffleMoves;
    showSettings();
}

// The settings always hold a level's shuffle.
void ChooserScreen::showSettings()
{
    highlightLevel(LevelOfShuffleMoves(m_settings.ShuffleMoves).value_or(0), LevelCue::Silent);
    m_sizeButtons(0).setCaption(QString::number(m_settings.ColumnCount));
    m_sizeButtons(1).setCaption(QString::number(m_settings.RowCount));
}

void ChooserScreen::showNotice(const QString &line)
{
    m_notice = line;
    showFilesLeftOut();
}

void ChooserScreen::onUnload()
{
    emit unloaded();
}

void ChooserScreen::nextPageClicked()
{
    refreshFileList();
    // Forward only onto a page that holds a picture; the last page disables it instead. The
    // entries after this page may all turn out to be broken once they are decoded.
    const int next = m_pageOffset + kPageSize;
    const QList<LoadedPicture> page
        = next < m_pictureFiles.ListCount() ? loadPageThumbnails(next) : QList<LoadedPicture>();
    if (page.isEmpty()) {
        m_nextPageButton->setEnabled(false);
        return;
    }
    m_pageOffset = static_cast<std::int16_t>(next);
    showPage(page);
    m_previousPageButton->setEnabled(true);
    m_sounds.play(SoundCue::PageTurned);
    prefetchNeighbours();
}

void ChooserScreen::previousPageClicked()
{
    refreshFileList();
    if (m_pageOffset > kPageSize - 1) {
        // Pictures taken away since may have emptied the pages in between.
        const int lastPage = std::max(0, m_pictureFiles.ListCount() - 1) / kPageSize * kPageSize;
        m_pageOffset = static_cast<std::int16_t>(std::min(m_pageOffset - kPageSize, lastPage));
        showThumbnailPage();
        m_sounds.play(SoundCue::PageTurned);
        m_nextPageButton->setEnabled(true);
    } else {
        m_previousPageButton->setEnabled(false);
    }
}

void ChooserScreen::sizeButtonClicked(int index)
{
    if (index == 0)
        m_settings.nextColumnCount();
    else
        m_settings.nextRowCount();
    showSizeCaptions();
}

// A right-click, a click with Shift or the minus key: the selector's step the other way.
void ChooserScreen::sizeButtonSteppedDown(int index)
{
    if (index == 0)
        m_settings.previousColumnCount();
    else
        m_settings.previousRowCount();
    showSizeCaptions();
}

void ChooserScreen::showSizeCaptions()
{
    // Every change of the grid size comes here, by click or by key.
    RememberSettings(m_settings, m_player);
    m_sounds.play(SoundCue::GridSizeChanged);
    m_sizeButtons(0).setCaption(QString::number(m_settings.ColumnCount));
    m_sizeButtons(1).setCaption(QString::number(m_settings.RowCount));
}

void ChooserScreen::levelClicked(int index)
{
    m_settings.chooseLevel(index);
    RememberSettings(m_settings, m_player);
    highlightLevel(index, LevelCue::Played);
}

// The chosen level blue and the others light pink, told to a screen reader too. The cue sounds
// while no level is highlighted. The blue's caption is white, which stands out from it by 8.6 : 1
// where the buttons' own black would by 2.4 : 1.
void ChooserScreen::highlightLevel(int index, LevelCue cue)
{
    for (int k = 0; k < kLevelCount; ++k) {
        m_levelButtons(k).setBackColor(kLightPink);
        m_levelButtons(k).setForeColor(colour::SystemButtonText);
    }
    if (cue == LevelCue::Played)
        m_sounds.play(SoundCue::LevelChosen);
    m_levelButtons(index).setBackColor(kBlue);
    m_levelButtons(index).setForeColor(colour::White);
    for (int k = 0; k < kLevelCount; ++k)
        m_levelButtons(k).setChosen(k == index);
}

void ChooserScreen::thumbnailClicked(int index)
{
    // An empty frame has no entry. Whether the picture still decodes is for the board's own
    // decode to tell.
    const QString path = m_shownPaths.value(index);
    if (path.isEmpty())
        return;
    restBackground();
    emit pictureChosen(path);
}

void ChooserScreen::pictureNotPlayed(const QString &path)
{
    // The board's decode said no to a file that may still pass the check: it is no picture.
    refusePicture(path, PictureRefusal(path).value_or(RefusalReason::NotPicture));
    dropFromPage(path);
}

void ChooserScreen::refusePicture(const QString &path, RefusalReason reason)
{
    m_refused = {{QFileInfo(path).fileName(), reason}};
    m_notCopiedNames.clear();
    showFilesLeftOut();
}

// The folders' names may not have changed (a file made unreadable), so the entry is taken out by
// hand too.
void ChooserScreen::dropFromPage(const QString &path)
{
    refreshFileList();
    for (int i = 0; i < m_pictureFiles.ListCount(); ++i) {
        if (m_pictureFiles.FilePath(i) == path) {
            m_pictureFiles.RemoveItem(i);
            break;
        }
    }
    const int lastPage = std::max(0, m_pictureFiles.ListCount() - 1) / kPageSize * kPageSize;
    m_pageOffset = static_cast<std::int16_t>(std::min<int>(m_pageOffset, lastPage));
    showThumbnailPage();
    m_previousPageButton->setEnabled(m_pageOffset > 0);
    showEmptyBrowserLine();
}

void ChooserScreen::dropPictures(const QStringList &paths)
{
    const PictureImport import = ImportPictures(paths, m_player.picturesFolder());
    m_notCopiedNames.clear();
    for (const QString &failed : import.failed) {
        qWarning("quilterama: could not copy %s into %s", qPrintable(failed),
                 qPrintable(m_player.picturesFolder()));
        m_notCopiedNames.append(QFileInfo(failed).fileName());
    }
    m_refused = import.refused;
    showFilesLeftOut();
    if (import.arrived.isEmpty())
        return;
    bindFileList();
    int first = 0;
    while (first < m_pictureFiles.ListCount()
           && m_pictureFiles.FilePath(first) != import.arrived.first())
        ++first;
    if (first == m_pictureFiles.ListCount())
        return;
    m_pageOffset = static_cast<std::int16_t>(first - first % kPageSize);
    showThumbnailPage();
    m_previousPageButton->setEnabled(m_pageOffset > 0);
    m_nextPageButton->setEnabled(true);
    showEmptyBrowserLine();
}

// An entering drag is a drag move too: the same files are welcome.
void ChooserScreen::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void ChooserScreen::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Copied whatever the file manager proposes: the player's files stay where they were.
void ChooserScreen::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    dropPictures(paths);
}

void ChooserScreen::keyPressEvent(QKeyEvent *event)
{
    const std::optional<ActionKey> found
        = ActionOfKey(ActionScreen::Chooser, event->key(), event->modifiers());
    if (!found || !keyPressed(*found, event->key()))
        Form::keyPressEvent(event);
}

// Whether the chooser took the key: Enter and Space are the focused control's, Tab is Qt's own,
// along the tab order, and Ctrl+Q is a shortcut.
bool ChooserScreen::keyPressed(const ActionKey &found, int key)
{
    switch (found.action) {
    case GameAction::MoveFocus:
        if (found.index >= int(std::size(kArrowDirections)))
            return false;
        moveFocus(kArrowDirections[found.index]);
        return true;
    case GameAction::PreviousPage:
        turnPageByKey(*m_previousPageButton, &ChooserScreen::previousPageClicked);
        return true;
    case GameAction::NextPage:
        turnPageByKey(*m_nextPageButton, &ChooserScreen::nextPageClicked);
        return true;
    case GameAction::SetColumns:
        typeColumnCount(key - Qt::Key_0);
        return true;
    case GameAction::SizeDown:
        stepFocusedSizeDown();
        return true;
    case GameAction::BackToGame:
        emit returnToGameRequested();
        return true;
    case GameAction::ShowStatistics:
        emit statisticsRequested();
        return true;
    case GameAction::PlayDaily:
        emit dailyPuzzleRequested();
        return true;
    case GameAction::PasteCode:
        emit pasteCodeRequested();
        return true;
    default:
        return false;
    }
}

void ChooserScreen::moveFocus(FocusDirection direction)
{
    const QList<Control *> places = focusPlaces();
    const int current = static_cast<int>(places.indexOf(focusWidget()));
    if (current < 0) {
        places.first()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QList<QRect> rects;
    for (const Control *place : places)
        rects.append(QRect(place->Left(), place->Top(), place->Width(), place->Height()));
    places.at(NextFocus(rects, current, direction))->setFocus(Qt::OtherFocusReason);
}

// The controls that Tab would stop at now: an empty frame or a disabled button is none.
QList<Control *> ChooserScreen::focusPlaces()
{
    QList<Control *> places = focusOrder();
    places.removeIf([](const Control *place) {
        return !place->Visible() || !place->Enabled() || !(place->focusPolicy() & Qt::TabFocus);
    });
    return places;
}

// As a click on the paging button, which a disabled one does not take. A focused thumbnail frame
// keeps the focus across the page, or the page's last picture takes it when the frame is empty.
void ChooserScreen::turnPageByKey(const CommandButton &button, void (ChooserScreen::*turn)())
{
    if (!button.Enabled())
        return;
    int focusedFrame = -1;
    for (int s = 0; s < kPageSize; ++s) {
        if (focusWidget() == &m_thumbnails(s))
            focusedFrame = s;
    }
    (this->*turn)();
    if (focusedFrame < 0)
        return;
    for (int s = focusedFrame; s >= 0; --s) {
        if (!m_thumbnails(s).Picture().isNull()) {
            m_thumbnails(s).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ChooserScreen::stepFocusedSizeDown()
{
    for (int i = 0; i < kSelectorCount; ++i) {
        if (focusWidget() == &m_sizeButtons(i))
            sizeButtonSteppedDown(i);
    }
}

// As a step of the column selector, to the typed count.
void ChooserScreen::typeColumnCount(int columns)
{
    if (m_settings.typeColumnCount(columns))
        showSizeCaptions();
}

void ChooserScreen::showThumbnailPage()
{
    showPage(loadPageThumbnails(m_pageOffset));
    prefetchNeighbours();
}

void ChooserScreen::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    prefetchNeighbours();
}

// Back in front of the board.
void ChooserScreen::onActivate()
{
    prefetchNeighbours();
}

void ChooserScreen::hideEvent(QHideEvent *event)
{
    restBackground();
    Form::hideEvent(event);
}

// While the board is up the background rests, keeping what it has; the board's own decode then
// has the processor and the memory to itself, and no picture decoded whole for a thumbnail adds
// to the board's.
void ChooserScreen::restBackground()
{
    m_thumbnailPages.restCheck();
    m_thumbnailPages.prefetch({},
                              pagePaths(m_pageOffset - kPageSize) + pagePaths(m_pageOffset)
                                  + pagePaths(m_pageOffset + kPageSize),
                              devicePixelRatioF());
}

QStringList ChooserScreen::pagePaths(int offset) const
{
    QStringList paths;
    for (int i = std::max(0, offset); i < std::min(offset + kPageSize, m_pictureFiles.ListCount());
         ++i)
        paths.append(m_pictureFiles.FilePath(i));
    return paths;
}

void ChooserScreen::prefetchNeighbours()
{
    // The next page first: paging forward is the more common way.
    const QStringList next = pagePaths(m_pageOffset + kPageSize);
    const QStringList previous = pagePaths(m_pageOffset - kPageSize);
    m_thumbnailPages.prefetch(next + previous, pagePaths(m_pageOffset), devicePixelRatioF());
    m_thumbnailPages.resumeCheck();
}

void ChooserScreen::showPage(const QList<LoadedPicture> &page)
{
    m_shownPaths = pagePaths(m_pageOffset);
    for (int s = 0; s < kPageSize; ++s) {
        m_thumbnails(s).setAccessibleName(s < page.size() ? m_pictureFiles.List(m_pageOffset + s)
                                                          : QString());
        if (s < page.size())
            showThumbnail(m_thumbnails(s), page.at(s));
        else
            m_thumbnails(s).setPicture(LoadedPicture());
    }
    // The page's own look may have found files that are no pictures.
    updateFilesLeftOut();
}

QList<LoadedPicture> ChooserScreen::loadPageThumbnails(int offset)
{
    // An entry whose header passed but which does not decode (a cut-off file) leaves the list, and
    // the entries after it move up, so a page has no hole in it.
    QList<LoadedPicture> page;
    int next = offset;
    while (page.size() < kPageSize && next < m_pictureFiles.ListCount()) {
        const int wanted = std::min(kPageSize - static_cast<int>(page.size()),
                                    m_pictureFiles.ListCount() - next);
        QStringList paths;
        for (int j = 0; j < wanted; ++j)
            paths.append(m_pictureFiles.FilePath(next + j));
        for (const LoadedPicture &thumbnail : m_thumbnailPages.load(paths, devicePixelRatioF())) {
            if (thumbnail.isNull()) {
                m_pictureFiles.RemoveItem(next);
            } else {
                page.append(thumbnail);
                ++next;
            }
        }
    }
    return page;
}

void ChooserScreen::showThumbnail(ImageControl &frame, const LoadedPicture &thumbnail)
{
    frame.setVisible(false);
    frame.setStretch(false);
    frame.setPicture(thumbnail);
    frame.setStretch(true);
    const QSize fitted = FitThumbnail(QSize(frame.Width(), frame.Height()));
    frame.setWidth(fitted.width());
    frame.setHeight(fitted.height());
    frame.setVisible(true);
}

void ChooserScreen::showEmptyBrowserLine()
{
    // The folder on a line of its own: a wrap inside it would split it at a separator.
    const QString folder = QDir::toNativeSeparators(m_player.picturesFolder());
    m_emptyBrowserLabel->setCaption(
        QString(m_texts[LanguageLine::EmptyBrowser]).replace(kPlaceholder, u'\n' + folder));
    m_emptyBrowserLabel->setVisible(m_pictureFiles.ListCount() == 0);
}

// Every reason shares the one line, in the order the files came, joined as the win dialog's
// score line joins its phrases.
void ChooserScreen::showFilesLeftOut()
{
    m_brokenShown = m_thumbnailPages.brokenFound();
    QList<RefusalReason> reasons;
    QHash<RefusalReason, QStringList> names;
    for (const RefusedFile &file : std::as_const(m_refused)) {
        if (!names.contains(file.reason))
            reasons.append(file.reason);
        names[file.reason].append(file.name);
    }
    QStringList phrases;
    for (const RefusalReason reason : std::as_const(reasons))
        phrases.append(namingFiles(m_texts[LineOfReason(reason)], names.value(reason)));
    if (!m_notCopiedNames.isEmpty())
        phrases.append(namingFiles(m_texts[LanguageLine::CopyFailed], m_notCopiedNames));
    if (const QString folder = folderLeftOutPhrase(); !folder.isEmpty())
        phrases.append(folder);
    // The settings file set aside at the load is named where the player looks for what was left
    // out.
    if (!m_settingsSetAsideAs.isEmpty())
        phrases.append(namingFiles(m_texts[LanguageLine::SettingsSetAside],
                                   {QFileInfo(m_settingsSetAsideAs).fileName()}));
    if (!m_notice.isEmpty())
        phrases.prepend(m_notice);
    if (phrases.isEmpty()) {
        m_filesLeftOutLabel->setVisible(false);
        return;
    }
    m_filesLeftOutLabel->setCaption(phrases.join(QStringLiteral(" — ")));
    m_filesLeftOutLabel->setVisible(true);
}

void ChooserScreen::updateFilesLeftOut()
{
    if (m_thumbnailPages.brokenFound() != m_brokenShown)
        showFilesLeftOut();
}

// How many files of the folders were left out and the first of them in the list's order.
QString ChooserScreen::folderLeftOutPhrase() const
{
    const ThumbnailPages::Broken broken = m_thumbnailPages.brokenAmong(m_listedPaths);
    const QString first = QFileInfo(broken.first).fileName();
    if (broken.count == 0)
        return {};
    if (broken.count == 1)
        return LanguageTexts::filled(m_texts[LanguageLine::OneFileLeftOut], {first});
    return LanguageTexts::filled(m_texts[LanguageLine::FilesLeftOut],
                                 {QString::number(broken.count), first});
}

void ChooserScreen::loadLanguage()
{
    m_texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    const LanguageTexts &texts = m_texts;
    m_sizeLabels(0).setCaption(texts[LanguageLine::ColumnsLabel]);
    m_sizeLabels(1).setCaption(texts[LanguageLine::RowsLabel]);
    for (int k = 0; k < kLevelCount; ++k)
        m_levelButtons(k).setCaption(texts[LanguageLine(int(LanguageLine::Level1) + k)]);
    nameControls(texts);
}

// For a screen reader, and tooltips for what a click and a key do; a level without a caption is
// named by its number.
void ChooserScreen::nameControls(const LanguageTexts &texts)
{
    // The keys of a puzzle, which no control of the chooser plays.
    setAccessibleDescription(
        ActionTip(ActionScreen::Chooser, {GameAction::PlayDaily, GameAction::PasteCode}, texts));
    m_sizeButtons(0).setAccessibleName(texts[LanguageLine::ColumnsSelector]);
    m_sizeButtons(0).setAccessibleDescription(texts[LanguageLine::ColumnsDescription]);
    m_sizeButtons(1).setAccessibleName(texts[LanguageLine::RowsSelector]);
    m_sizeButtons(1).setAccessibleDescription(texts[LanguageLine::RowsDescription]);
    for (int k = 0; k < kLevelCount; ++k) {
        CommandButton &level = m_levelButtons(k);
        level.setAccessibleName(level.Caption().isEmpty()
                                    ? texts.withNumber(LanguageLine::LevelName, k + 1)
                                    : QString());
        level.setAccessibleDescription(
            texts.withNumber(LanguageLine::LevelDescription, ShuffleMovesOfLevel(k)));
    }
    NameByAction(*m_previousPageButton, ActionScreen::Chooser, {GameAction::PreviousPage}, texts);
    NameByAction(*m_nextPageButton, ActionScreen::Chooser, {GameAction::NextPage}, texts);
    // A selector's name says its value, and its tooltip how it changes.
    using enum GameAction;
    m_sizeButtons(0).setToolTip(
        ActionTip(ActionScreen::Chooser, {SizeUp, SizeDown, SetColumns}, texts));
    m_sizeButtons(1).setToolTip(ActionTip(ActionScreen::Chooser, {SizeUp, SizeDown}, texts));
    for (int s = 0; s < kPageSize; ++s)
        m_thumbnails(s).setAccessibleDescription(texts[LanguageLine::ThumbnailDescription]);
}

void ChooserScreen::setPanelFonts()
{
    for (int i = 0; i < kLabelCount; ++i)
        m_sizeLabels(i).setFontSize(14);
    for (int k = 0; k < kLevelCount; ++k)
        m_levelButtons(k).setFontSize(14);
    for (int i = 0; i < kSelectorCount; ++i)
        m_sizeButtons(i).setFontSize(24);
    m_emptyBrowserLabel->setFontSize(12);
    m_filesLeftOutLabel->setFontSize(9);
}

} // namespace quilterama
