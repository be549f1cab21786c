// Timings of the chooser's page fill, nine photos shown as thumbnails, against nine full decodes.
#include "chooser/Form2.h"
#include "chooser/ThumbnailLoading.h"
#include "core/GameSettings.h"
#include "support/SoundCueDoubles.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/Picture.h"
#include "toolkit/PlayerFiles.h"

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

// A program folder whose pictures folder holds nine photos and, after them, nine links to them,
// so that paging forward and back fills a whole page each time.
class PhotoFolder
{
public:
    explicit PhotoFolder(int width)
    {
        const QString pictures = m_root.filePath(QStringLiteral("imagenes"));
        QDir().mkpath(pictures);
        for (int k = 0; k < kPageSize; ++k) {
            const QString name = pictures + QStringLiteral("/a%1.jpg").arg(k);
            if (!photo(width, width * 3 / 4, static_cast<quint32>(k + 1)).save(name, "JPEG", 90))
                qFatal("cannot save %s", qPrintable(name));
            QFile::link(name, pictures + QStringLiteral("/b%1.jpg").arg(k));
            m_photos.append(name);
        }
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

// Made once per size and kept for the whole run: making the big ones takes seconds.
const PhotoFolder &photosOfWidth(int width)
{
    static std::map<int, std::unique_ptr<PhotoFolder>> folders;
    auto &folder = folders[width];
    if (!folder)
        folder = std::make_unique<PhotoFolder>(width);
    return *folder;
}

// Arguments: the photos' width, and the thread pool's size (0 for one thread per core).
void BM_ChooserPage(benchmark::State &state)
{
    const PhotoFolder &folder = photosOfWidth(static_cast<int>(state.range(0)));
    const int threads
        = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    GameSettings settings;
    SilentSoundCues cues;
    const AssetPaths assets(folder.path());
    // Player's folders that do not exist: only the program's photos are listed.
    const PlayerFiles player(folder.path() + QStringLiteral("/no-player/config"),
                             folder.path() + QStringLiteral("/no-player/imagenes"));
    Form2 form(settings, cues, assets, player);
    form.load();
    int filled = 0;
    for (auto _ : state) {
        // Forward, then back: each click fills the other page from disk.
        const int before = form.PageOffset();
        emit form.Command1(before == 0 ? 0 : 1).Click();
        filled += form.PageOffset() != before ? 1 : 0;
    }
    if (filled != state.iterations())
        state.SkipWithError("a click did not turn the page");
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}
BENCHMARK(BM_ChooserPage)
    ->ArgNames({"width", "threads"})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Args({8000, 0})
    ->Args({8000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same nine thumbnails decoded one after another on the calling thread, without the pool.
void BM_NineThumbnailsInTurn(benchmark::State &state)
{
    const PhotoFolder &folder = photosOfWidth(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const QString &path : folder.photos())
            benchmark::DoNotOptimize(LoadThumbnail(path, 1.0));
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
    const PhotoFolder &folder = photosOfWidth(static_cast<int>(state.range(0)));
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
