// Reading a GIF's first frame through giflib, a few rows at a time.
#include "media/GifReading.h"

#include "media/RowScaler.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gif_lib.h>

namespace quilterama {
namespace {

// LZW codes of 12 bits, each at most the 4096 pixels of the longest string its table holds.
constexpr qint64 kMostLzwPixelsPerByte = 2731;

using Rgba = std::array<std::uint8_t, 4>;

// Where each pass of an interlaced frame starts and how many rows it steps.
constexpr std::pair<int, int> kInterlacePasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

int readFromDevice(GifFileType *gif, GifByteType *buffer, int length)
{
    const qint64 count
        = static_cast<QIODevice *>(gif->UserData)->read(reinterpret_cast<char *>(buffer), length);
    return count < 0 ? 0 : int(count);
}

struct CloseGif
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, CloseGif>;

// The canvas and the first frame, as the records before that frame's pixels describe them.
struct FirstFrame
{
    GifFile gif;
    QSize canvas;
    // On the canvas, cut to it.
    QRect placed;
    int transparent = NO_TRANSPARENT_COLOR;
};

// The records up to the first frame: an extension's graphics control block gives its transparent
// colour; the device is then at the frame's pixels.
std::optional<FirstFrame> firstFrameOf(QIODevice &device)
{
    if (!device.seek(0))
        return std::nullopt;
    int error = 0;
    FirstFrame frame{
        GifFile(DGifOpen(&device, readFromDevice, &error)), {}, {}, NO_TRANSPARENT_COLOR};
    if (!frame.gif)
        return std::nullopt;
    GifFileType *gif = frame.gif.get();
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return std::nullopt;
        if (type == IMAGE_DESC_RECORD_TYPE)
            break;
        if (type != EXTENSION_RECORD_TYPE)
            return std::nullopt;
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return std::nullopt;
        GraphicsControlBlock control{};
        if (code == GRAPHICS_EXT_FUNC_CODE && block
            && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            frame.transparent = control.TransparentColor;
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return std::nullopt;
    }
    if (DGifGetImageDesc(gif) == GIF_ERROR || gif->Image.Width <= 0 || gif->Image.Height <= 0
        || (!gif->Image.ColorMap && !gif->SColorMap))
        return std::nullopt;
    const QRect image(gif->Image.Left, gif->Image.Top, gif->Image.Width, gif->Image.Height);
    // Some writers leave the canvas's size at nought: the frame then sets it.
    frame.canvas = gif->SWidth > 0 && gif->SHeight > 0
        ? QSize(gif->SWidth, gif->SHeight)
        : QSize(image.right() + 1, image.bottom() + 1);
    frame.placed = image & QRect(QPoint(0, 0), frame.canvas);
    return frame;
}

PictureHeader checkFirstFrame(QIODevice &device, const std::optional<FirstFrame> &frame)
{
    if (!frame)
        return {PictureCheck::Damaged, {}};
    const PictureCheck bounds = CheckPictureSize(frame->canvas);
    if (bounds != PictureCheck::Playable)
        return {bounds, frame->canvas};
    if (qint64(frame->canvas.width()) * frame->canvas.height() / kMostLzwPixelsPerByte
        > device.size())
        return {PictureCheck::Damaged, frame->canvas};
    const GifImageDesc &image = frame->gif->Image;
    if (image.Interlace && qint64(image.Width) * image.Height > MostPixelsHeld())
        return {PictureCheck::TooLarge, frame->canvas};
    return {PictureCheck::Playable, frame->canvas};
}

// What each colour index shows; an index past the palette shows black, as Qt's reader shows it.
std::array<Rgba, 256> coloursOf(const FirstFrame &frame)
{
    const GifFileType *gif = frame.gif.get();
    const ColorMapObject *map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    std::array<Rgba, 256> colours;
    colours.fill(Rgba{0, 0, 0, 255});
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i)
        colours[std::size_t(i)]
            = Rgba{map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue, 255};
    if (frame.transparent >= 0 && frame.transparent < 256)
        colours[std::size_t(frame.transparent)] = Rgba{0, 0, 0, 0};
    return colours;
}

// The frame's rows in the order they are shown: as they come, or all of them first when they
// come interlaced (every 8th from the first, every 8th from the fifth, every 4th from the third,
// every 2nd from the second).
class FrameRows
{
public:
    explicit FrameRows(GifFileType *gif)
        : m_gif(gif)
        , m_width(gif->Image.Width)
        , m_height(gif->Image.Height)
    { }

    bool readAll()
    {
        if (!m_gif->Image.Interlace)
            return true;
        m_whole.resize(std::size_t(m_width) * std::size_t(m_height));
        for (const auto &[first, step] : kInterlacePasses)
            for (int y = first; y < m_height; y += step)
                if (DGifGetLine(m_gif, m_whole.data() + std::size_t(y) * std::size_t(m_width),
                                m_width)
                    == GIF_ERROR)
                    return false;
        return true;
    }

    // Row y of the frame, y counting up from 0 in calls; null when the file ends before it.
    const GifPixelType *row(int y)
    {
        if (m_gif->Image.Interlace)
            return m_whole.data() + std::size_t(y) * std::size_t(m_width);
        m_line.resize(std::size_t(m_width));
        return DGifGetLine(m_gif, m_line.data(), m_width) == GIF_ERROR ? nullptr : m_line.data();
    }

private:
    GifFileType *m_gif;
    int m_width;
    int m_height;
    std::vector<GifPixelType> m_whole;
    std::vector<GifPixelType> m_line;
};

} // namespace

PictureHeader ReadGifHeader(QIODevice &device)
{
    return checkFirstFrame(device, firstFrameOf(device));
}

QImage DecodeGifScaled(QIODevice &device, QSize target)
{
    std::optional<FirstFrame> frame = firstFrameOf(device);
    if (checkFirstFrame(device, frame).check != PictureCheck::Playable || target.isEmpty())
        return {};
    const std::array<Rgba, 256> colours = coloursOf(*frame);
    const QRect canvas(QPoint(0, 0), frame->canvas);
    const bool alpha = frame->transparent >= 0 || frame->placed != canvas;
    RowScaler scaler(frame->canvas, target.boundedTo(frame->canvas),
                     alpha ? RowScaler::Pixels::Rgba : RowScaler::Pixels::Rgbx);
    FrameRows rows(frame->gif.get());
    if (!rows.readAll())
        return {};
    const int left = frame->gif->Image.Left;
    // Outside the frame the canvas stays transparent.
    std::vector<std::uint8_t> line(std::size_t(canvas.width()) * 4, 0);
    for (int y = 0; y < canvas.height(); ++y) {
        if (y >= frame->placed.top() && y <= frame->placed.bottom()) {
            const GifPixelType *indices = rows.row(y - frame->gif->Image.Top);
            if (!indices)
                return {};
            for (int x = frame->placed.left(); x <= frame->placed.right(); ++x)
                std::copy_n(colours[indices[x - left]].data(), 4, &line[std::size_t(x) * 4]);
        } else if (y == frame->placed.bottom() + 1) {
            std::fill(line.begin(), line.end(), std::uint8_t(0));
        }
        scaler.addRow(line.data());
    }
    return scaler.picture();
}

} // namespace quilterama
