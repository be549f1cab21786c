// Timings of the chooser's page fill, nine photos shown as thumbnails: decoded, from the cache and
// made ready in the background, against nine decodes in turn.
#include "chooser/ChooserScreen.h"
#include "chooser/ThumbnailCache.h"
#include "chooser/ThumbnailLoading.h"
#include "core/GameSettings.h"
#include "media/AssetPaths.h"
#include "media/Picture.h"
#include "media/PlayerFiles.h"
#include "support/SoundCueDoubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

using namespace quilterama;
using quilterama::testing::SilentSoundCues;

constexpr int kPageSize = 9;

// A photo-like picture: a diagonal gradient under per-pixel noise, so that its JPEG is as large
// as a camera's (about 3 MB at 4000 x 3000) and decodes as slowly.
QImage photo(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int noise = static_cast<int>(state % 24) - 12;
            line[3 * x] = static_cast<uchar>(qBound(0, x * 255 / width + noise, 255));
            line[3 * x + 1] = static_cast<uchar>(qBound(0, y * 255 / height + noise, 255));
            line[3 * x + 2]
                = static_cast<uchar>(qBound(0, (x + y) * 255 / (width + height) - noise, 255));
        }
    }
    return image;
}

// Nine photos of one width, made once for the whole run: making the big ones takes seconds.
class Photos
{
public:
    explicit Photos(int width)
    {
        for (int k = 0; k < kPageSize; ++k) {
            const QString name = m_folder.filePath(QStringLiteral("a%1.jpg").arg(k));
            if (!photo(width, width * 3 / 4, static_cast<quint32>(k + 1)).save(name, "JPEG", 90))
                qFatal("cannot save %s", qPrintable(name));
            m_paths.append(name);
        }
    }

    const QStringList &paths() const { return m_paths; }

private:
    QTemporaryDir m_folder;
    QStringList m_paths;
};

const Photos &photosOfWidth(int width)
{
    static std::map<int, std::unique_ptr<Photos>> made;
    auto &photos = made[width];
    if (!photos)
        photos = std::make_unique<Photos>(width);
    return *photos;
}

void linkOrDie(const QString &target, const QString &name, bool hard)
{
    const QByteArray from = QFile::encodeName(target);
    const QByteArray to = QFile::encodeName(name);
    if ((hard ? ::link(from.constData(), to.constData())
              : ::symlink(from.constData(), to.constData()))
        != 0)
        qFatal("cannot link %s", qPrintable(name));
}

// A program folder whose pictures folder holds nine photos and, after them, nine links to them,
// so that paging forward and back fills a whole page each time; and after those, small pictures
// up to the given number of files, which only make the folder larger. The files are hard links,
// so that a large folder costs no disk.
class PhotoFolder
{
public:
    PhotoFolder(int width, int files)
    {
        const QString pictures = m_root.filePath(QStringLiteral("imagenes"));
        QDir().mkpath(pictures);
        for (int k = 0; k < kPageSize; ++k) {
            const QString name = pictures + QStringLiteral("/a%1.jpg").arg(k);
            linkOrDie(photosOfWidth(width).paths().at(k), name, true);
            linkOrDie(name, pictures + QStringLiteral("/b%1.jpg").arg(k), false);
            m_photos.append(name);
        }
        const QString small = m_root.filePath(QStringLiteral("small.jpg"));
        if (!photo(64, 48, 1).save(small, "JPEG", 90))
            qFatal("cannot save %s", qPrintable(small));
        for (int k = 2 * kPageSize; k < files; ++k)
            linkOrDie(small, pictures + QStringLiteral("/c%1.jpg").arg(k, 5, 10, QChar(u'0')),
                      true);
    }

    QString path() const { return m_root.path(); }
    const QStringList &photos() const { return m_photos; }

    double averageMegabytes() const
    {
        qint64 bytes = 0;
        for (const QString &name : m_photos)
            bytes += QFileInfo(name).size();
        return static_cast<double>(bytes) / m_photos.size() / 1e6;
    }

private:
    QTemporaryDir m_root;
    QStringList m_photos;
};

// Made once per width and number of files and kept for the whole run.
const PhotoFolder &photoFolder(int width, int files)
{
    static std::map<std::pair<int, int>, std::unique_ptr<PhotoFolder>> folders;
    auto &folder = folders[{width, files}];
    if (!folder)
        folder = std::make_unique<PhotoFolder>(width, files);
    return *folder;
}

// The global thread pool at the benchmark's second argument's size: 2 for what a player meets on a
// machine with two processors, 0 for one thread per core.
class LimitedPool
{
public:
    explicit LimitedPool(const benchmark::State &state)
    {
        QThreadPool::globalInstance()->setMaxThreadCount(
            state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1)));
    }
    ~LimitedPool()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
    }
};

// Player's folders that do not exist: only the program's photos are listed.
PlayerFiles noPlayer(const PhotoFolder &folder)
{
    return PlayerFiles(folder.path() + QStringLiteral("/no-player/config"),
                       folder.path() + QStringLiteral("/no-player/imagenes"));
}

// What each page benchmark runs the chooser over: the photos of the first argument's width, the
// pool at the second's size, a folder of the third's number of files, and no player's folders.
struct PageRun
{
    explicit PageRun(const benchmark::State &state)
        : folder(photoFolder(static_cast<int>(state.range(0)), static_cast<int>(state.range(2))))
        , pool(state)
        , assets(folder.path())
        , player(noPlayer(folder))
    { }

    std::unique_ptr<ChooserScreen> chooser()
    {
        return std::make_unique<ChooserScreen>(settings, cues, assets, player);
    }

    // The chooser made and loaded, which fills the first page.
    std::unique_ptr<ChooserScreen> loadedChooser()
    {
        auto form = chooser();
        form->load();
        return form;
    }

    // Times the load step alone: making and destroying the chooser, and what is to be done
    // before each load, are left out.
    template<typename BeforeEach>
    void timeLoads(benchmark::State &state, BeforeEach beforeEach)
    {
        for (auto _ : state) {
            state.PauseTiming();
            beforeEach();
            auto form = chooser();
            state.ResumeTiming();
            form->load();
            state.PauseTiming();
            form.reset();
            state.ResumeTiming();
        }
    }

    const PhotoFolder &folder;
    const LimitedPool pool;
    GameSettings settings;
    SilentSoundCues cues;
    const AssetPaths assets;
    const PlayerFiles player;
};

void EmptyTheCache()
{
    QDir(ThumbnailCache::DefaultRoot()).removeRecursively();
}

// The first page filled by the chooser's load step, nothing held and nothing in the cache: every
// thumbnail decoded from its photo, and kept in the cache.
void BM_PageFirstTime(benchmark::State &state)
{
    PageRun run(state);
    run.timeLoads(state, EmptyTheCache);
}

// The same in a later run of the program: nothing held, every thumbnail in the cache.
void BM_PageFromCache(benchmark::State &state)
{
    PageRun run(state);
    run.loadedChooser();
    run.timeLoads(state, [] {});
}

// A page click, forward and back in turn, once the background has made the page ready.
void BM_PageAfterBackground(benchmark::State &state)
{
    PageRun run(state);
    EmptyTheCache();
    const auto form = run.loadedChooser();
    int filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->thumbnailPages().waitForBackground();
        const int before = form->pageOffset();
        state.ResumeTiming();
        emit(before == 0 ? form->nextPageButton() : form->previousPageButton())->Click();
        filled += form->pageOffset() != before ? 1 : 0;
    }
    if (filled != state.iterations())
        state.SkipWithError("a click did not turn the page");
}

// Side by side in one run, each with the pool at two threads and at one a core, in a folder of
// 50 files and of 5,000.
void PageArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"width", "threads", "files"});
    for (const int files : {50, 5000}) {
        for (const int threads : {2, 0})
            benchmark->Args({8000, threads, files});
    }
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_PageFirstTime)->Apply(PageArguments);
BENCHMARK(BM_PageFromCache)->Apply(PageArguments);
BENCHMARK(BM_PageAfterBackground)->Apply(PageArguments);

// The same nine thumbnails decoded one after another on the calling thread, without the pool.
void BM_NineThumbnailsInTurn(benchmark::State &state)
{
    const PhotoFolder &folder = photoFolder(static_cast<int>(state.range(0)), 2 * kPageSize);
    for (auto _ : state) {
        for (const QString &path : folder.photos())
            benchmark::DoNotOptimize(LoadThumbnail(path, 1.0, ThumbnailCache(QString())));
    }
}
BENCHMARK(BM_NineThumbnailsInTurn)
    ->ArgName("width")
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

// Nine decodes at full size, one after another. An 8000 x 6000 photo is over Qt's allocation
// limit, so the limit is lifted here to see what decoding it whole would cost.
void BM_NineFullDecodesInTurn(benchmark::State &state)
{
    const PhotoFolder &folder = photoFolder(static_cast<int>(state.range(0)), 2 * kPageSize);
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    for (auto _ : state) {
        for (const QString &path : folder.photos()) {
            const QImage whole = LoadPicture(path);
            if (whole.isNull())
                state.SkipWithError("a photo did not decode");
            benchmark::DoNotOptimize(whole);
        }
    }
    QImageReader::setAllocationLimit(limit);
    state.counters["file_MB"] = folder.averageMegabytes();
}
BENCHMARK(BM_NineFullDecodesInTurn)
    ->ArgName("width")
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The chooser is a widget screen; it needs an application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Thumbnails go to a cache of the benchmark's own, never the user's.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
