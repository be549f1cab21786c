// The whole game over program folders that players could have: pictures that are broken, odd or
// huge, files that are no pictures, missing asset folders and language files that are not text.
// In every case the game goes on, offers exactly the real pictures, and prints nothing alarming.
#include "BadFolders.h"
#include "Driving.h"
#include "MessageWatch.h"
#include "PictureFixtures.h"
#include "support/CraftedPictures.h"
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"
#include "support/PeakMemory.h"
#include "support/ProgramFolder.h"

#include "shell/StatisticsScreen.h"
#include "sound/QtSoundCues.h"
#include "toolkit/Label.h"
#include "toolkit/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace quilterama;
using namespace std::chrono_literals;
using namespace quilterama::robustness;
using namespace Qt::StringLiterals;

namespace {

using Picture = ProgramFolder::Picture;

// What the language file put on the screens: the chooser's seven captions, and the win message
// once a game has been won.
struct Texts
{
    QStringList captions;
    std::optional<QString> winMessage;
};

// The shipped file's texts: line 1 for the win dialog, lines 2 to 8 for the chooser.
void ShippedTexts(const Texts &texts)
{
    QCOMPARE(
        texts.captions,
        (QStringList{QStringLiteral("Columnas"), QStringLiteral("Filas"),
                     QStringLiteral("Muy fácil"), QStringLiteral("Fácil"), QStringLiteral("Normal"),
                     QStringLiteral("Difícil"), QStringLiteral("Muy difícil")}));
    if (texts.winMessage)
        QCOMPARE(*texts.winMessage, QStringLiteral("¡Enhorabuena!"));
}

void NoTexts(const Texts &texts)
{
    QCOMPARE(texts.captions, QStringList(7, QString()));
    if (texts.winMessage)
        QCOMPARE(*texts.winMessage, QString());
}

struct Case
{
    const char *name;
    std::function<void(ProgramFolder &)> make;
    std::function<void(const Texts &)> checkTexts = ShippedTexts;
    // Whether the files are read as a player's account reads them, not as root does.
    bool asPlayer = false;
    // Whether the folder holds files handed to another account, which only root can do.
    bool asRoot = false;
    // What the folder must hold once the game has run over it.
    std::function<void(const ProgramFolder &)> checkFolder = [](const ProgramFolder &) {
    };
};

const QString kUnreadable = QStringLiteral("imagenes/prohibida.png");

void AddUnreadable(ProgramFolder &folder)
{
    folder.write(kUnreadable, Encoded(FlatPicture(QSize(80, 60), Qt::gray), "PNG"));
    QFile::setPermissions(folder.filePath(kUnreadable), {});
}

// The other account's thumbnails are where they were, as they were, and nothing is beside them.
void ForeignThumbnailsUntouched(const ProgramFolder &folder)
{
    const QDir thumbnails(ForeignThumbnailsFolder(folder));
    const QStringList files = thumbnails.entryList(QDir::Files);
    QCOMPARE(files.size(), folder.pictures().size());
    for (const QString &file : files) {
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(thumbnails.filePath(file)).constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(kForeignAccount));
        QCOMPARE(QImage(thumbnails.filePath(file)).pixelColor(0, 0), QColor(128, 128, 128));
    }
}

const QList<Case> &Cases()
{
    static const QList<Case> cases{
        {"cut-off JPEG, PNG and GIF",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddCutOff(f);
         }},
        {"empty, text, folder and pipe named as pictures",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddNotPictures(f);
         }},
        {"CMYK JPEG",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddCmyk(f);
         }},
        {"progressive JPEG",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddProgressive(f);
         }},
        {"16-bit PNG",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddDeepPng(f);
         }},
        {"animated GIF",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddAnimatedGif(f);
         }},
        {"JPEG turned by its EXIF orientation",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddSideways(f);
         }},
        {"1 x 1 picture",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddOnePixel(f);
         }},
        {"20000 x 20000 PNG and a JPEG claiming 65000 x 65000",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddHuge(f);
         }},
        {"PNGs of 48 and 100 megapixels",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddLarge(f);
         }},
        {"headers claiming more than their files hold",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddLyingHeaders(f);
         }},
        {"a cache of PNGs whose text chunks claim 1.5 GB",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             PlantThumbnails(f, testing::PngTextBomb());
         }},
        {"another account's thumbnails in a cache folder everyone may write in",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddForeignThumbnails(f);
         },
         ShippedTexts, false, true, ForeignThumbnailsUntouched},
        {"unreadable picture",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddUnreadable(f);
         },
         ShippedTexts, true},
        {"a link to a pipe named as a picture",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddPipeBehindALink(f);
         }},
        {"pipes at the thumbnails' names in the cache",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddPipesInTheCache(f);
         }},
        {"links to a missing file and to a picture elsewhere",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddLinks(f);
         }},
        {"names with spaces, accents, a leading dash and a backslash",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             AddOddNames(f);
         }},
        {"all of them in one folder", AddEveryKind},
        {"nine pictures, then only cut-off ones",
         [](ProgramFolder &f) {
             for (int k = 0; k < 9; ++k)
                 AddFlat(f, QStringLiteral("foto %1.png").arg(k), "PNG", QSize(90, 60));
             const QByteArray jpeg = Encoded(NoisyPicture(QSize(300, 200)), "JPEG");
             for (int k = 0; k < 3; ++k)
                 f.write(QStringLiteral("imagenes/zeta %1.jpg").arg(k), CutOff(jpeg, 0.4));
         }},
        {"no pictures folder",
         [](ProgramFolder &f) {
             f.removeFolder(QStringLiteral("imagenes"));
         }},
        {"no sounds folder",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             f.removeFolder(QStringLiteral("sonidos"));
         }},
        {"no configuration folder",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             f.removeFolder(QStringLiteral("configuracion"));
         },
         NoTexts},
        {"no asset folders at all",
         [](ProgramFolder &f) {
             for (const char *folder : {"imagenes", "sonidos", "configuracion"})
                 f.removeFolder(QString::fromLatin1(folder));
         },
         NoTexts},
        {"no language file",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             f.remove(QStringLiteral("configuracion/idioma.txt"));
         },
         NoTexts},
        {"binary language file",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             WriteLanguage(f, Encoded(NoisyPicture(QSize(40, 30)), "BMP"));
         },
         [](const Texts &texts) {
             QVERIFY(texts.winMessage.has_value());
         }},
        {"language file of one line of 5 MB",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             WriteLanguage(f, QByteArray(5 << 20, 'a'));
         },
         [](const Texts &texts) {
             // A file of one line gives all seven captions and the message that line.
             QVERIFY(texts.winMessage.has_value());
             QVERIFY(texts.winMessage->startsWith(QStringLiteral("aaaa")));
             QCOMPARE(texts.captions, QStringList(7, *texts.winMessage));
         }},
        {"language file in Latin-1",
         [](ProgramFolder &f) {
             AddGoodPictures(f);
             WriteLanguage(f,
                           QStringLiteral("¡Enhorabuena!\nColumnas\nFilas\nMuy fácil\n"
                                          "Fácil\nNormal\nDifícil\nMuy difícil\n")
                               .toLatin1());
         }},
    };
    return cases;
}

int ColourDistance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

QColor CentreColour(const QImage &pixels)
{
    return pixels.isNull() ? QColor() : pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
}

// The real picture of the folder that shows this colour, if one does.
std::optional<Picture> PictureOfColour(const ProgramFolder &folder, QColor colour)
{
    for (const Picture &picture : folder.pictures())
        if (ColourDistance(picture.colour, colour) <= 40)
            return picture;
    return std::nullopt;
}

// One run of the program over a folder, from its splash screen on.
class Session
{
public:
    explicit Session(const ProgramFolder &folder)
        : m_folder(folder)
        , m_flow(folder.assets(), folder.player(),
                 std::make_unique<QtSoundCues>(folder.assets(), &QApplication::beep), NoMoveDraws())
    { }

    void toChooser()
    {
        m_flow.start();
        QVERIFY(m_flow.splash() && m_flow.splash()->isVisible());
        ClickAt(*m_flow.splash(), kSplashPicture);
        QVERIFY(m_flow.chooser());
        QCOMPARE(Form::activeScreen(), m_flow.chooser());
    }

    // Clicks every frame of every page. A frame that shows a picture starts a game on it, and
    // the change-picture button comes back; an empty frame does nothing.
    void clickEveryFrame()
    {
        ChooserScreen &chooser = *m_flow.chooser();
        QSignalSpy chosen(&chooser, &ChooserScreen::pictureChosen);
        for (;;) {
            bool emptyFrameSeen = false;
            for (int s = 0; s < 9; ++s) {
                ImageControl &frame = chooser.thumbnails()(s);
                const bool shows = !frame.Picture().isNull();
                QVERIFY2(!shows || !emptyFrameSeen,
                         qPrintable(QStringLiteral("page %1 has a hole before frame %2")
                                        .arg(chooser.pageOffset())
                                        .arg(s)));
                emptyFrameSeen = emptyFrameSeen || !shows;
                const qsizetype before = chosen.count();
                ClickCentre(frame);
                if (!shows) {
                    QCOMPARE(chosen.count(), before);
                    continue;
                }
                QCOMPARE(chosen.count(), before + 1);
                checkChosenGame(frame);
                if (QTest::currentTestFailed())
                    return;
                ClickCentre(*m_flow.board()->changePictureButton());
                QCOMPARE(Form::activeScreen(), &chooser);
            }
            const int offset = chooser.pageOffset();
            ClickCentre(*chooser.nextPageButton());
            if (chooser.pageOffset() == offset)
                break;
            QVERIFY2(!chooser.thumbnails()(0).Picture().isNull(),
                     qPrintable(QStringLiteral("page %1 shows no picture").arg(offset + 9)));
        }
    }

    // Back on the first page, the first picture once more, won with two shifts of its first
    // column; the win dialog's new-game button leads back to the chooser.
    void winAGame()
    {
        ChooserScreen &chooser = *m_flow.chooser();
        while (chooser.pageOffset() > 0)
            ClickCentre(*chooser.previousPageButton());
        ClickCentre(chooser.thumbnails()(0));
        BoardScreen &board = *m_flow.board();
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        ClickCentre(board.upArrows()(0));
        ClickCentre(board.upArrows()(0));
        QTRY_VERIFY(m_flow.winDialog());
        m_texts.winMessage = WinMessage(*m_flow.winDialog());
        ClickAt(*m_flow.winDialog(), kNewGame);
        QCOMPARE(Form::activeScreen(), &chooser);
    }

    Texts texts()
    {
        const ChooserScreen &chooser = *m_flow.chooser();
        m_texts.captions
            = QStringList{chooser.sizeLabels()(0).Caption(), chooser.sizeLabels()(1).Caption()};
        for (int k = 0; k < 5; ++k)
            m_texts.captions.append(chooser.levelButtons()(k).Caption());
        return m_texts;
    }

    // S on the chooser: the statistics of its grid and level, once their history has been read.
    StatisticsScreen *statistics()
    {
        QTest::keyClick(m_flow.chooser(), Qt::Key_S);
        StatisticsScreen *statistics = m_flow.statistics();
        if (!statistics || !QTest::qWaitFor([&] { return statistics->historyShown(); }))
            return nullptr;
        return statistics;
    }
    ScreenFlow &flow() { return m_flow; }

    const QStringList &offered() const { return m_offered; }
    ChooserScreen &chooser() const { return *m_flow.chooser(); }

    void waitForBackground() { m_flow.chooser()->thumbnailPages().waitForBackground(); }

    int offeredOnFirstPage() const
    {
        int shown = 0;
        for (int s = 0; s < 9; ++s)
            shown += m_flow.chooser()->thumbnails()(s).Picture().isNull() ? 0 : 1;
        return shown;
    }

private:
    // The frame's picture is a real one of the folder, the game is on that file, and its board
    // shows it.
    void checkChosenGame(const ImageControl &frame)
    {
        const std::optional<Picture> picture
            = PictureOfColour(m_folder, CentreColour(frame.Picture().pixels()));
        const QString path = QString::fromStdString(m_flow.settings().PicturePath);
        QVERIFY2(picture, qPrintable(path + QStringLiteral(" is offered, but is no real picture")));
        QCOMPARE(frame.Picture().naturalSize(), picture->natural);
        QCOMPARE(path, m_folder.filePath(QStringLiteral("imagenes/") + picture->name));
        BoardScreen *board = m_flow.board();
        QVERIFY(board && board->isVisible());
        QCOMPARE(Form::activeScreen(), board);
        board->setSlideDuration(kFastSlide);
        board->shuffleTimer()->setInterval(1);
        board->winTimer()->setInterval(1);
        QCOMPARE(board->tiles().count(), 6);
        QCOMPARE(
            PictureOfColour(m_folder, CentreColour(board->preview()->Picture().pixels()))->name,
            picture->name);
        m_offered.append(picture->name);
    }

    const ProgramFolder &m_folder;
    ScreenFlow m_flow;
    QStringList m_offered;
    Texts m_texts;
};

QStringList Names(const QList<Picture> &pictures)
{
    QStringList names;
    for (const Picture &picture : pictures)
        names.append(picture.name);
    return names;
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WatchMessages();
        setEndProgramHandler([this] { ++m_ends; });
    }

    void init()
    {
        m_ends = 0;
        TakeAlarmingMessages();
    }

    // Each of these once held the game in open(2), or put a file where it does not belong; now
    // the chooser names them at once and copies only the pictures, into the player's folder.
    void dropsTheGameCannotUse_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("copied");
        QTest::newRow("a pipe") << QStringList{u"tubo.png"_s}
                                << u"No es un archivo normal: tubo.png"_s << QStringList();
        // Left out as the chooser's listing leaves special files out.
        QTest::newRow("a pipe in a dropped folder")
            << QStringList{u"album"_s} << QString() << QStringList{u"gato.png"_s};
        QTest::newRow("a name like a resource")
            << QStringList{u":foto.png"_s} << QString() << QStringList{u":foto.png"_s};
        QTest::newRow("dot-files")
            << QStringList{u".oculta.png"_s, u"..png"_s}
            << u"Archivo oculto, no se copia: .oculta.png, ..png"_s << QStringList();
    }

    void dropsTheGameCannotUse()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, line);
        QFETCH(QStringList, copied);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        AddGoodPictures(folder);
        const QByteArray picture = Encoded(FlatPicture(QSize(60, 40), Qt::red), "PNG");
        folder.makeFolder(u"fuera/album"_s);
        for (const QString &name : {u":foto.png"_s, u".oculta.png"_s, u"..png"_s})
            folder.write(u"fuera/"_s + name, picture);
        folder.makeFifo(u"fuera/tubo.png"_s);
        folder.write(u"fuera/album/gato.png"_s, picture);
        folder.link(u"fuera/album/tubo.png"_s, u"../tubo.png"_s);
        QStringList paths;
        for (const QString &name : dropped)
            paths.append(folder.filePath(u"fuera/"_s + name));

        Session session(folder);
        session.toChooser();
        if (QTest::currentTestFailed())
            return;
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.filePath(u"fuera"_s)));
        session.chooser().dropPictures(paths);
        QDir::setCurrent(workingFolder);
        QCOMPARE(session.chooser().filesLeftOutLabel()->Visible(), !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(session.chooser().filesLeftOutLabel()->Caption(), line);
        QCOMPARE(QDir(folder.player().picturesFolder())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 copied);
        // Nothing lands in the working folder, whatever the names; pipes are listed as System.
        QCOMPARE(
            QDir(folder.filePath(u"fuera"_s))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name),
            (QStringList{u"..png"_s, u".oculta.png"_s, u":foto.png"_s, u"album"_s, u"tubo.png"_s}));
        const QStringList alarming = TakeAlarmingMessages();
        QVERIFY2(alarming.isEmpty(), qPrintable(alarming.join(u'\n')));
    }

    // The settings file as players' editors and disks leave it: the game starts with what it can
    // use, a grid change costs what the game's own keys cost, the player's lines stay, and a file
    // the game cannot use is kept under a name that the chooser's line gives.
    void settingsFilesOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QByteArray>("afterAClick");
        QTest::addColumn<QString>("reason");
        QByteArray huge = "# notes of years\n[settings]\ncolumns=6\nrows=3\nlevel=2\n";
        while (huge.size() < 100 << 20)
            huge += "# " + QByteArray(1000, 'x') + "\n";
        QTest::newRow("100 MB") << huge << false << "[settings]\ncolumns=4\nrows=2\nlevel=1\n"_ba
                                << u"too large"_s;
        QTest::newRow("comments kept through a change")
            << "# mine\n[settings]\ncolumns=6\n; why six\nrows=3\nlevel=2\n[other]\nx=1\n"_ba
            << false
            << "# mine\n[settings]\ncolumns=7\n; why six\nrows=3\nlevel=2\n[other]\nx=1\n"_ba
            << QString();
        QTest::newRow("unreadable")
            << "[settings]\ncolumns=6\nrows=3\n"_ba << true
            << "[settings]\ncolumns=4\nrows=2\nlevel=1\n"_ba << u"cannot be read"_s;
    }

    void settingsFilesOfEveryKind()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, unreadable);
        QFETCH(QByteArray, afterAClick);
        QFETCH(QString, reason);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        AddGoodPictures(folder);
        const QString settings = folder.player().settingsFile();
        QDir().mkpath(folder.player().configFolder());
        WriteAll(settings, file);
        std::optional<OpeningAsPlayer> player;
        if (unreadable) {
            QVERIFY(QFile::setPermissions(settings, QFile::WriteOwner));
            folder.openToEveryone();
            // The account's group is root's, whose bits count before the others' do.
            QVERIFY(chmod(QFile::encodeName(folder.player().configFolder()).constData(), 0777)
                    == 0);
            player.emplace();
        }

        Session session(folder);
        session.toChooser();
        if (QTest::currentTestFailed())
            return;
        ChooserScreen &chooser = session.chooser();
        const QStringList aside = QDir(folder.player().configFolder())
                                      .entryList({u"quilterama.conf.unreadable-*"_s}, QDir::Files);
        QCOMPARE(aside.size(), reason.isEmpty() ? 0 : 1);
        QCOMPARE(chooser.filesLeftOutLabel()->Visible(), !reason.isEmpty());
        if (!reason.isEmpty()) {
            QCOMPARE(chooser.filesLeftOutLabel()->Caption(),
                     u"No se pudo usar el archivo de ajustes; se guarda como "_s + aside.first());
            QCOMPARE(QFileInfo(folder.player().configFolder() + u'/' + aside.first()).size(),
                     file.size());
        }
        ClickCentre(chooser.sizeButtons()(0));
        player.reset();
        QCOMPARE(ReadAll(settings), afterAClick);
        QStringList alarming = TakeAlarmingMessages();
        if (!reason.isEmpty()) {
            QCOMPARE(alarming.size(), 1);
            QVERIFY2(
                alarming.first().contains(u"could not be used (%1); it is kept as"_s.arg(reason)),
                qPrintable(alarming.first()));
            alarming.clear();
        }
        QVERIFY2(alarming.isEmpty(), qPrintable(alarming.join(u'\n')));
    }

    void gameGoesOnWithWhatItCanUse_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases().at(i).name) << i;
    }

    void gameGoesOnWithWhatItCanUse()
    {
        QFETCH(int, index);
        const Case &row = Cases().at(index);
        if (row.asRoot && geteuid() != 0)
            QSKIP("only root can hand files to another account");
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        row.make(folder);
        if (QTest::currentTestFailed())
            return;
        // This thread lists the pictures folder and checks each file, so it is the one that must
        // be refused; the folder is opened to every user first.
        std::unique_ptr<OpeningAsPlayer> player;
        if (row.asPlayer) {
            folder.openToEveryone();
            player = std::make_unique<OpeningAsPlayer>();
            if (QFile(folder.filePath(kUnreadable)).open(QIODevice::ReadOnly))
                QSKIP("this account reads files whatever their permissions");
        }

        Session session(folder);
        session.toChooser();
        if (QTest::currentTestFailed())
            return;
        session.clickEveryFrame();
        if (QTest::currentTestFailed())
            return;
        QStringList offered = session.offered();
        QStringList real = Names(folder.pictures());
        offered.sort();
        real.sort();
        QCOMPARE(offered, real);
        // The game is won as the player whose folder it is, who may write the solve's history.
        player.reset();
        if (!real.isEmpty())
            session.winAGame();
        if (QTest::currentTestFailed())
            return;
        const Texts texts = session.texts();
        row.checkTexts(texts);
        row.checkFolder(folder);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_ends, 0);
        const QStringList alarming = TakeAlarmingMessages();
        QVERIFY2(alarming.isEmpty(), qPrintable(alarming.join(u'\n')));
    }

    // The history as crashes, other programs, years of play and a player's mistakes leave it: the
    // statistics screen shows what reads and says what did not, and Escape goes back.
    void statisticsOverBadHistories_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("solves");
        QTest::newRow("a line cut short") << u"cut"_s << 1;
        QTest::newRow("another program's line") << u"foreign"_s << 1;
        QTest::newRow("40 MB of lines") << u"huge"_s << 1;
        QTest::newRow("a folder at its name") << u"folder"_s << 0;
        QTest::newRow("a pipe at its name") << u"pipe"_s << 0;
    }

    void statisticsOverBadHistories()
    {
        QFETCH(QString, kind);
        QFETCH(int, solves);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        AddGoodPictures(folder);
        Session session(folder);
        session.toChooser();
        const GameSettings &settings = session.flow().settings();
        const RecordBoard board{settings.ColumnCount, settings.RowCount, settings.ShuffleMoves};
        const QByteArray good = QByteArray::fromStdString(
            WriteHistoryLine({"2026-12-31T17:05:09+01:00",
                              {board, 20'000ms, 9, 0, false},
                              "faro.bmp",
                              {},
                              {},
                              {},
                              {{PlayerMove::single({Shift::Direction::ColumnUp, 0}), 0ms}}}));
        const QString history = QDir(folder.path()).relativeFilePath(folder.player().historyFile());
        folder.makeFolder(QFileInfo(history).path());
        if (kind == u"cut")
            folder.write(history, good + good.left(good.size() / 2));
        else if (kind == u"foreign")
            folder.write(history, "when,what\r\n" + good + "yesterday,a game of chess\r\n");
        else if (kind == u"huge")
            folder.write(history, QByteArray(1000, 'x').append('\n').repeated(40'000) + good);
        else if (kind == u"folder")
            folder.makeFolder(history);
        else
            folder.makeFifo(history);

        StatisticsScreen *statistics = session.statistics();
        QVERIFY(statistics);
        QCOMPARE(statistics->figureValues().front()->Caption(), QString::number(solves));
        QVERIFY(!statistics->statusLine().Caption().isEmpty());
        QTRY_COMPARE(Form::activeScreen(), statistics);
        QTest::keyClick(statistics, Qt::Key_Escape);
        QVERIFY(!session.flow().statistics());
        QTRY_COMPARE(Form::activeScreen(), session.flow().chooser());
        QCOMPARE(m_ends, 0);
    }

    // A folder of nine files and a cache of thumbnails whose text chunks each claim 1.5 GB, the
    // chooser's page and the next one made: the game's peak memory stays where a page of
    // thumbnails puts it.
    void bombsCostNoMemory()
    {
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        AddGoodPictures(folder);
        PlantThumbnails(folder, testing::PngTextBomb());
        for (int k = 0; k < 9; ++k)
            folder.write(QStringLiteral("imagenes/bomba %1.png").arg(k), testing::PngTextBomb());
        Session session(folder);
        const double rise = testing::PeakRiseMiB([&session] {
            session.toChooser();
            session.waitForBackground();
        });
        QVERIFY2(rise < 64, qPrintable(QString::number(rise)));
        QCOMPARE(session.offeredOnFirstPage(), 2);
    }

private:
    int m_ends = 0;
};

QTEST_MAIN(BadInputTest)
#include "BadInputTest.moc"
