// The chooser screen.
#include "chooser/Form2.h"

#include "chooser/PictureImport.h"
#include "chooser/RememberedSettings.h"
#include "chooser/ThumbnailFit.h"
#include "media/AssetPaths.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/PlayerFiles.h"
#include "media/SoundCues.h"
#include "toolkit/Colours.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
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

constexpr int kForward = 0;
constexpr int kBack = 1;

// Replaced as it stands: a player's line may hold any other % sign, or none.
const QString kPlaceholder = QStringLiteral("%1");
// A line names this many files at most.
constexpr int kFileNamesShown = 3;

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

// The line with the first few names in place of its %1.
QString namingFiles(const QString &line, const QStringList &names)
{
    QStringList shown = names.mid(0, kFileNamesShown);
    if (names.size() > kFileNamesShown)
        shown.append(QStringLiteral("…"));
    return QString(line).replace(kPlaceholder, shown.join(QStringLiteral(", ")));
}

} // namespace

Form2::Form2(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
             const PlayerFiles &player)
    : Form(Frame::FixedSingle, 10245, 7695, kPaleYellow)
    , Label1(new Label(client()))
    , Command2(new CommandButton(client()), [this](int index) { Command2_Click(index); })
    , Command3(new CommandButton(client()), [this](int index) { Command3_Click(index); })
    , Image1(new ImageControl(client()), [this](int index) { Image1_Click(index); })
    , Command1(new CommandButton(client()), [this](int index) { Command1_Click(index); })
    , Label2(new Label(client(), Qt::AlignHCenter))
    , Label3(new Label(client()))
    , m_settings(settings)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
{
    designSettingsPanel();
    designBrowser();
    designMessages();
    orderTabs();
    // Files dragged from a file manager may land anywhere on the screen.
    setAcceptDrops(true);
}

void Form2::designSettingsPanel()
{
    Label1(0).Move(120, 600, 1815, 495);
    Label1(0).setForeColor(kDarkBlue);
    Label1(0).setFontSize(15.75);
    loadDesigned(Label1, 1).Move(120, 1920, 975, 495);

    Command2(0).Move(1800, 480, 855, 735);
    Command2(0).setBackColor(kLightRed);
    Command2(0).setFontSize(27.75);
    loadDesigned(Command2, 1).setTop(1680);

    Command3(0).Move(120, 2880, 2535, 615);
    Command3(0).setBackColor(kLightPink);
    Command3(0).setFontSize(15.75);
    for (int k = 1; k < kLevelCount; ++k)
        loadDesigned(Command3, k).setTop(2880 + 720 * k);
}

void Form2::designBrowser()
{
    for (int k = 0; k < kPageSize; ++k) {
        ImageControl &frame = k == 0 ? Image1(0) : loadDesigned(Image1, k);
        frame.Move(2880 + 2400 * (k % 3), 360 + 2040 * (k / 3), 2295, 1935);
        frame.setTakesFocus(true);
    }

    Command1(kForward).Move(6600, 6480, 1215, 1095);
    Command1(kForward).setBackColor(colour::White);
    Command1(kForward).setPicture(LoadBuiltInPicture(QStringLiteral(":/chooser/page-forward.png")));
    loadDesigned(Command1, kBack).setLeft(5040);
    Command1(kBack).setPicture(LoadBuiltInPicture(QStringLiteral(":/chooser/page-back.png")));

    // Only what the picture loader can read is a picture to choose from; a file that turned out
    // not to decode stays out when the folder is read again.
    File1.setFilter([this](const QString &path) {
        return IsPictureFile(path) && !m_thumbnails.knownBroken(path);
    });
}

// Both lines stand where no thumbnail does: the empty browser's in the middle of the frames, the
// refusal in the strip above them.
void Form2::designMessages()
{
    Label2->Move(2880, 2760, 7215, 1200);
    Label2->setForeColor(kDarkBlue);
    Label2->setVisible(false);
    Label3->Move(2880, 30, 7215, 330);
    Label3->setForeColor(kDarkBlue);
    Label3->setVisible(false);
}

void Form2::orderTabs()
{
    const QList<Control *> order = FocusOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Every control that can ever take the focus, in the order Tab and the arrow keys know them.
// Elements loaded after their array's element 0 would otherwise come last in the tab order.
QList<Control *> Form2::FocusOrder()
{
    QList<Control *> order;
    for (int i = 0; i < kSelectorCount; ++i)
        order.append(&Command2(i));
    for (int k = 0; k < kLevelCount; ++k)
        order.append(&Command3(k));
    for (int s = 0; s < kPageSize; ++s)
        order.append(&Image1(s));
    order.append(&Command1(kBack));
    order.append(&Command1(kForward));
    return order;
}

void Form2::onLoad()
{
    Centre();
    bindFileList();
    ShowThumbnailPage();
    m_pageOffset = 0;
    restoreSettings();
    Command1(kBack).setEnabled(false);
    emit splashUnloadDue();
    LoadLanguage();
    showEmptyBrowserLine();
    setPanelFonts();
}

void Form2::bindFileList()
{
    File1.setPaths({m_assets.path(u"\\imagenes\\"), m_player.picturesFolder()});
}

// The settings the player chose last, with the captions and the highlighted level to match.
void Form2::restoreSettings()
{
    const GameSettings remembered = RememberedSettings(m_player);
    // The remembered settings always hold a level's shuffle.
    HighlightLevel(LevelOfShuffleMoves(remembered.ShuffleMoves).value_or(0), LevelCue::Silent);
    Command2(0).setCaption(QString::number(remembered.ColumnCount));
    Command2(1).setCaption(QString::number(remembered.RowCount));
    m_settings.ColumnCount = remembered.ColumnCount;
    m_settings.RowCount = remembered.RowCount;
    m_settings.ShuffleMoves = remembered.ShuffleMoves;
}

void Form2::onUnload()
{
    emit unloaded();
}

void Form2::Command1_Click(int Index)
{
    // The folder is read again at each page, so that a picture added or taken away shows at once.
    File1.Refresh();
    if (Index == kForward) {
        // Forward only onto a page that holds a picture; the last page disables it instead. The
        // entries after this page may all turn out to be broken once they are decoded.
        const int next = m_pageOffset + kPageSize;
        const QList<LoadedPicture> page
            = next < File1.ListCount() ? loadPageThumbnails(next) : QList<LoadedPicture>();
        if (page.isEmpty()) {
            Command1(kForward).setEnabled(false);
            return;
        }
        m_pageOffset = static_cast<std::int16_t>(next);
        showPage(page);
        Command1(kBack).setEnabled(true);
        m_sounds.play(SoundCue::PageTurned);
        prefetchNeighbours();
        return;
    }
    if (m_pageOffset > kPageSize - 1) {
        // Pictures taken away since may have emptied the pages in between.
        const int lastPage = std::max(0, File1.ListCount() - 1) / kPageSize * kPageSize;
        m_pageOffset = static_cast<std::int16_t>(std::min(m_pageOffset - kPageSize, lastPage));
        ShowThumbnailPage();
        m_sounds.play(SoundCue::PageTurned);
        Command1(kForward).setEnabled(true);
    } else {
        Command1(kBack).setEnabled(false);
    }
}

void Form2::Command2_Click(int Index)
{
    if (Index == 0)
        m_settings.nextColumnCount();
    else
        m_settings.nextRowCount();
    ShowSizeCaptions();
}

void Form2::ShowSizeCaptions()
{
    // Every change of the grid size comes here, by click or by key.
    RememberSettings(m_settings, m_player);
    m_sounds.play(SoundCue::GridSizeChanged);
    Command2(0).setCaption(QString::number(m_settings.ColumnCount));
    Command2(1).setCaption(QString::number(m_settings.RowCount));
}

void Form2::Command3_Click(int Index)
{
    m_settings.chooseLevel(Index);
    RememberSettings(m_settings, m_player);
    HighlightLevel(Index, LevelCue::Played);
}

// The chosen level blue and the others light pink, told to a screen reader too. The cue sounds
// while no level is highlighted.
void Form2::HighlightLevel(int Index, LevelCue cue)
{
    for (int k = 0; k < kLevelCount; ++k)
        Command3(k).setBackColor(kLightPink);
    if (cue == LevelCue::Played)
        m_sounds.play(SoundCue::LevelChosen);
    Command3(Index).setBackColor(kBlue);
    for (int k = 0; k < kLevelCount; ++k)
        Command3(k).setChosen(k == Index);
}

void Form2::Image1_Click(int Index)
{
    // An empty frame has no entry. Whether the picture still decodes is for the board's own
    // decode to tell.
    const QString path = m_shownPaths.value(Index);
    if (path.isEmpty())
        return;
    restBackground();
    emit pictureChosen(path);
}

void Form2::PictureNotPlayed()
{
    prefetchNeighbours();
}

void Form2::RefusePicture(const QString &path)
{
    showFilesLeftOut({QFileInfo(path).fileName()}, {});
}

void Form2::DropPictures(const QStringList &paths)
{
    const PictureImport import = ImportPictures(paths, m_player.picturesFolder());
    QStringList notCopied;
    for (const QString &failed : import.failed) {
        qWarning("quilterama: could not copy %s into %s", qPrintable(failed),
                 qPrintable(m_player.picturesFolder()));
        notCopied.append(QFileInfo(failed).fileName());
    }
    showFilesLeftOut(import.refused, notCopied);
    if (import.arrived.isEmpty())
        return;
    bindFileList();
    int first = 0;
    while (first < File1.ListCount() && File1.FilePath(first) != import.arrived.first())
        ++first;
    if (first == File1.ListCount())
        return;
    m_pageOffset = static_cast<std::int16_t>(first - first % kPageSize);
    ShowThumbnailPage();
    Command1(kBack).setEnabled(m_pageOffset > 0);
    Command1(kForward).setEnabled(true);
    showEmptyBrowserLine();
}

// An entering drag is a drag move too: the same files are welcome.
void Form2::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void Form2::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Copied whatever the file manager proposes: the player's files stay where they were.
void Form2::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    DropPictures(paths);
}

// Tab is Qt's own, along the tab order; Enter and Space belong to the focused control.
void Form2::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & ~Qt::KeypadModifier) {
        Form::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Left)
        MoveFocus(FocusDirection::Left);
    else if (key == Qt::Key_Right)
        MoveFocus(FocusDirection::Right);
    else if (key == Qt::Key_Up)
        MoveFocus(FocusDirection::Up);
    else if (key == Qt::Key_Down)
        MoveFocus(FocusDirection::Down);
    else if (key == Qt::Key_PageUp)
        TurnPageByKey(kBack);
    else if (key == Qt::Key_PageDown)
        TurnPageByKey(kForward);
    else if (key >= Qt::Key_2 && key <= Qt::Key_7)
        TypeColumnCount(key - Qt::Key_0);
    else if (key == Qt::Key_Escape)
        emit returnToGameRequested();
    else
        Form::keyPressEvent(event);
}

void Form2::MoveFocus(FocusDirection direction)
{
    const QList<Control *> places = FocusPlaces();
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
QList<Control *> Form2::FocusPlaces()
{
    QList<Control *> places = FocusOrder();
    places.removeIf([](const Control *place) {
        return !place->Visible() || !place->Enabled() || !(place->focusPolicy() & Qt::TabFocus);
    });
    return places;
}

// As a click on the paging button, which a disabled one does not take. A focused thumbnail frame
// keeps the focus across the page, or the page's last picture takes it when the frame is empty.
void Form2::TurnPageByKey(int Index)
{
    if (!Command1(Index).Enabled())
        return;
    int focusedFrame = -1;
    for (int s = 0; s < kPageSize; ++s) {
        if (focusWidget() == &Image1(s))
            focusedFrame = s;
    }
    Command1_Click(Index);
    if (focusedFrame < 0)
        return;
    for (int s = focusedFrame; s >= 0; --s) {
        if (!Image1(s).Picture().isNull()) {
            Image1(s).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// As a step of the column selector, to the typed count.
void Form2::TypeColumnCount(int columns)
{
    if (m_settings.typeColumnCount(columns))
        ShowSizeCaptions();
}

void Form2::ShowThumbnailPage()
{
    showPage(loadPageThumbnails(m_pageOffset));
    prefetchNeighbours();
}

void Form2::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    prefetchNeighbours();
}

// Back in front of the board.
void Form2::onActivate()
{
    prefetchNeighbours();
}

void Form2::hideEvent(QHideEvent *event)
{
    restBackground();
    Form::hideEvent(event);
}

// While the board is up the background rests, keeping what it has; the board's own decode then
// has the processor and the memory to itself, and no picture decoded whole for a thumbnail adds
// to the board's.
void Form2::restBackground()
{
    m_thumbnails.prefetch({},
                          pagePaths(m_pageOffset - kPageSize) + pagePaths(m_pageOffset)
                              + pagePaths(m_pageOffset + kPageSize),
                          devicePixelRatioF());
}

QStringList Form2::pagePaths(int offset) const
{
    QStringList paths;
    for (int i = std::max(0, offset); i < std::min(offset + kPageSize, File1.ListCount()); ++i)
        paths.append(File1.FilePath(i));
    return paths;
}

void Form2::prefetchNeighbours()
{
    // The next page first: paging forward is the more common way.
    const QStringList next = pagePaths(m_pageOffset + kPageSize);
    const QStringList previous = pagePaths(m_pageOffset - kPageSize);
    m_thumbnails.prefetch(next + previous, pagePaths(m_pageOffset), devicePixelRatioF());
}

void Form2::showPage(const QList<LoadedPicture> &page)
{
    m_shownPaths = pagePaths(m_pageOffset);
    for (int s = 0; s < kPageSize; ++s) {
        Image1(s).setAccessibleName(s < page.size() ? File1.List(m_pageOffset + s) : QString());
        if (s < page.size())
            showThumbnail(Image1(s), page.at(s));
        else
            Image1(s).setPicture(LoadedPicture());
    }
}

QList<LoadedPicture> Form2::loadPageThumbnails(int offset)
{
    // An entry whose header passed but which does not decode (a cut-off file) leaves the list, and
    // the entries after it move up, so a page has no hole in it.
    QList<LoadedPicture> page;
    int next = offset;
    while (page.size() < kPageSize && next < File1.ListCount()) {
        const int wanted
            = std::min(kPageSize - static_cast<int>(page.size()), File1.ListCount() - next);
        QStringList paths;
        for (int j = 0; j < wanted; ++j)
            paths.append(File1.FilePath(next + j));
        for (const LoadedPicture &thumbnail : m_thumbnails.load(paths, devicePixelRatioF())) {
            if (thumbnail.isNull()) {
                File1.RemoveItem(next);
            } else {
                page.append(thumbnail);
                ++next;
            }
        }
    }
    return page;
}

void Form2::showThumbnail(ImageControl &frame, const LoadedPicture &thumbnail)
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

void Form2::showEmptyBrowserLine()
{
    // The folder on a line of its own: a wrap inside it would split it at a separator.
    const QString folder = QDir::toNativeSeparators(m_player.picturesFolder());
    Label2->setCaption(QString(m_emptyBrowserText).replace(kPlaceholder, u'\n' + folder));
    Label2->setVisible(File1.ListCount() == 0);
}

// Both reasons share the one line, joined as the win dialog's score line joins its phrases.
void Form2::showFilesLeftOut(const QStringList &refused, const QStringList &notCopied)
{
    QStringList phrases;
    if (!refused.isEmpty())
        phrases.append(namingFiles(m_refusedText, refused));
    if (!notCopied.isEmpty())
        phrases.append(namingFiles(m_copyFailedText, notCopied));
    if (phrases.isEmpty()) {
        Label3->setVisible(false);
        return;
    }
    Label3->setCaption(phrases.join(QStringLiteral(" — ")));
    Label3->setVisible(true);
}

void Form2::LoadLanguage()
{
    const LanguageTexts texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    Label1(0).setCaption(texts[LanguageLine::ColumnsLabel]);
    Label1(1).setCaption(texts[LanguageLine::RowsLabel]);
    for (int k = 0; k < kLevelCount; ++k)
        Command3(k).setCaption(texts[LanguageLine(int(LanguageLine::Level1) + k)]);
    m_emptyBrowserText = texts[LanguageLine::EmptyBrowser];
    m_refusedText = texts[LanguageLine::RefusedFile];
    m_copyFailedText = texts[LanguageLine::CopyFailed];
    NameControls(texts);
}

// For a screen reader; a level without a caption is named by its number.
void Form2::NameControls(const LanguageTexts &texts)
{
    Command2(0).setAccessibleName(texts[LanguageLine::ColumnsSelector]);
    Command2(0).setAccessibleDescription(texts[LanguageLine::ColumnsDescription]);
    Command2(1).setAccessibleName(texts[LanguageLine::RowsSelector]);
    Command2(1).setAccessibleDescription(texts[LanguageLine::RowsDescription]);
    for (int k = 0; k < kLevelCount; ++k) {
        CommandButton &level = Command3(k);
        level.setAccessibleName(level.Caption().isEmpty()
                                    ? texts.withNumber(LanguageLine::LevelName, k + 1)
                                    : QString());
        level.setAccessibleDescription(
            texts.withNumber(LanguageLine::LevelDescription, ShuffleMovesOfLevel(k)));
    }
    Command1(kBack).setAccessibleName(texts[LanguageLine::PreviousPage]);
    Command1(kForward).setAccessibleName(texts[LanguageLine::NextPage]);
    for (int s = 0; s < kPageSize; ++s)
        Image1(s).setAccessibleDescription(texts[LanguageLine::ThumbnailDescription]);
}

void Form2::setPanelFonts()
{
    for (int i = 0; i < kLabelCount; ++i)
        Label1(i).setFontSize(14);
    for (int k = 0; k < kLevelCount; ++k)
        Command3(k).setFontSize(14);
    for (int i = 0; i < kSelectorCount; ++i)
        Command2(i).setFontSize(24);
    Label2->setFontSize(12);
    Label3->setFontSize(9);
}

} // namespace quilterama
