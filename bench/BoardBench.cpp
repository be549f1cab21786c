// Times the board screen: a build from a large JPEG against a plain full-size decode and stretch
// (time and peak memory, each case in a process of its own), and the time per shift.
#include "board/BoardLayout.h"
#include "board/Form3.h"
#include "core/ClockSeededRandom.h"
#include "support/SoundCueDoubles.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/FormSlot.h"
#include "toolkit/Picture.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

using namespace quilterama;
using quilterama::testing::SilentSoundCues;

namespace {

// The peak resident memory of this process so far, in KiB.
long PeakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

struct Spread
{
    double median;
    double min;
    double max;
    double deviation;
};

Spread SpreadOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    double squares = 0;
    for (double sample : samples)
        squares += (sample - mean) * (sample - mean);
    return {samples[samples.size() / 2], samples.front(), samples.back(),
            std::sqrt(squares / samples.size())};
}

// A photo's worth of detail: a gradient with noise, so the JPEG is as large as a camera's.
void MakeJpeg(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 noise(2026);
    std::uniform_int_distribution<int> grain(-24, 24);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const auto channel = [&](int base) {
                return std::clamp(base + grain(noise), 0, 255);
            };
            line[x] = qRgb(channel(x * 255 / size.width()), channel(y * 255 / size.height()),
                           channel(128));
        }
    }
    if (!image.save(path, "JPEG", 90))
        qFatal("cannot write %s", qPrintable(path));
}

// One board, loaded and shown as the flow does it, with its shuffle timer held off.
struct Board
{
    explicit Board(const QString &picture, int columns, int rows)
        : assets(QStringLiteral("/nonexistent"))
        , slot([this] { return std::make_unique<Form3>(settings, sounds, assets, random); })
    {
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        settings.PicturePath = picture.toStdString();
        slot.get().Show();
        slot.get().Timer1->setEnabled(false);
    }

    // Tears the board down and builds it again from the picture, as a new chosen picture does.
    void rebuild(const QString &picture)
    {
        settings.PicturePath = picture.toStdString();
        settings.RebuildRequested = true;
        other.Show();
        slot.get().Show();
        slot.get().Timer1->setEnabled(false);
    }

    GameSettings settings;
    SilentSoundCues sounds;
    AssetPaths assets;
    ClockSeededRandom random;
    FormSlot<Form3> slot;
    Form other{Form::Frame::FixedSingle, 1500, 1500, 0x00FFFFFF};
};

constexpr int kBuildRuns = 10;
constexpr int kShifts = 20;

// Prints: median ms, min ms, max ms, extra peak KiB over the process before the case, and
// whether every result held a picture.
void Report(const std::vector<double> &millis, long peakBefore, bool pictures)
{
    const Spread spread = SpreadOf(millis);
    std::printf("%.1f %.1f %.1f %ld %d\n", spread.median, spread.min, spread.max,
                PeakKib() - peakBefore, pictures ? 1 : 0);
}

void RunBoardBuild(const QString &jpeg, const QString &small)
{
    Board board(small, 3, 2);
    const long before = PeakKib();
    std::vector<double> millis;
    bool pictures = true;
    for (int run = 0; run < kBuildRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        board.rebuild(jpeg);
        millis.push_back(clock.nsecsElapsed() / 1e6);
        pictures = pictures && board.slot.get().Picture3->Picture().naturalSize().width() > 1;
    }
    Report(millis, before, pictures);
}

void RunPlainDecode(const QString &jpeg)
{
    const BoardLayout layout = LayOutBoard(ScreenWidth(), ScreenHeight(), 3, 2);
    const QSize target = DevicePixelSize(layout.boardWidth(), layout.boardHeight(), 1);
    const long before = PeakKib();
    std::vector<double> millis;
    bool pictures = true;
    for (int run = 0; run < kBuildRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QImage full = LoadPicture(jpeg);
        const QImage stretched
            = full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        millis.push_back(clock.nsecsElapsed() / 1e6);
        pictures = pictures && !stretched.isNull();
    }
    Report(millis, before, pictures);
}

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Prints the spread of the time per shift at the player's pace (median, min, max, standard
// deviation in ms), then the median processor time each took, painting included.
void RunShifts(const QString &picture, int columns, int rows)
{
    Board board(picture, columns, rows);
    Form3 &form = board.slot.get();
    // One column moved first, so no run of row shifts can solve the board and stop the arrows.
    emit form.Command1(0).Click();
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    for (int shift = 0; shift < kShifts; ++shift) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = CpuSeconds();
        emit form.Command3(rows - 1).Click();
        cpuMillis.push_back((CpuSeconds() - cpuBefore) * 1e3);
        millis.push_back(clock.nsecsElapsed() / 1e6);
    }
    const Spread spread = SpreadOf(millis);
    std::printf("%.1f %.1f %.1f %.2f %.1f\n", spread.median, spread.min, spread.max,
                spread.deviation, SpreadOf(cpuMillis).median);
}

QStringList RunChild(const QStringList &arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(600'000) || child.exitCode() != 0)
        qFatal("case %s failed: %s", qPrintable(arguments.join(' ')),
               child.readAllStandardError().constData());
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(' ');
}

void RunAll()
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.jpg"));
    MakeJpeg(small, {640, 480});
    QTextStream out(stdout);
    const BoardLayout layout = LayOutBoard(ScreenWidth(), ScreenHeight(), 3, 2);
    out << "Screen " << ScreenWidth() / kTwipsPerPixel << " x " << ScreenHeight() / kTwipsPerPixel
        << " pixels; board of 3 x 2, "
        << DevicePixelSize(layout.boardWidth(), layout.boardHeight(), 1).width() << " x "
        << DevicePixelSize(layout.boardWidth(), layout.boardHeight(), 1).height() << " pixels\n\n";
    out << "| Picture | Case | Median ms | Min ms | Max ms | Extra peak MiB | Result "
           "|\n|---|---|---|---|---|---|---|\n";
    for (const QSize size : {QSize(640, 480), QSize(4000, 3000), QSize(8000, 6000)}) {
        const QString jpeg = folder.filePath(QStringLiteral("photo-%1.jpg").arg(size.width()));
        MakeJpeg(jpeg, size);
        const QString name = QStringLiteral("%1 x %2 JPEG, %3 MB")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(QFileInfo(jpeg).size() / 1e6, 0, 'f', 1);
        const struct
        {
            const char *label;
            QStringList arguments;
        } cases[] = {
            {"board build (scaled decode, stretch, slicing, teardown)", {"--build", jpeg, small}},
            {"plain full-size decode and smooth stretch", {"--plain", jpeg}},
        };
        for (const auto &benchCase : cases) {
            const QStringList figures = RunChild(benchCase.arguments);
            out << "| " << name << " | " << benchCase.label << " | " << figures[0] << " | "
                << figures[1] << " | " << figures[2] << " | "
                << QString::number(figures[3].toDouble() / 1024, 'f', 1) << " | "
                << (figures[4] == "1" ? "picture" : "no picture (decode failed)") << " |\n";
        }
        out.flush();
    }
    out << "\n| Board | Tile pixels | Shifts | Median ms | Min ms | Max ms | Std dev ms | "
           "Processor ms |\n"
           "|---|---|---|---|---|---|---|---|\n";
    for (const QSize grid : {QSize(3, 2), QSize(7, 7)}) {
        const QStringList figures = RunChild(
            {"--shifts", small, QString::number(grid.width()), QString::number(grid.height())});
        const int tile
            = LayOutBoard(ScreenWidth(), ScreenHeight(), grid.width(), grid.height()).tile;
        out << "| " << grid.width() << " x " << grid.height() << " | "
            << QString::number(tile / double(kTwipsPerPixel), 'f', 1) << " | " << kShifts << " | "
            << figures.join(" | ") << " |\n";
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILTERAMA_BENCH_SCREEN);
    qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/liberation2");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == "--build")
        RunBoardBuild(arguments[2], arguments[3]);
    else if (arguments.size() == 3 && arguments[1] == "--plain")
        RunPlainDecode(arguments[2]);
    else if (arguments.size() == 5 && arguments[1] == "--shifts")
        RunShifts(arguments[2], arguments[3].toInt(), arguments[4].toInt());
    else
        RunAll();
    return 0;
}
