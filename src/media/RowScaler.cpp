// Area-averaging reduction of a picture that arrives one row at a time.
#include "media/RowScaler.h"

#include <algorithm>

namespace quilterama {

RowScaler::RowScaler(QSize source, QSize target, Pixels pixels, Order order)
    : m_source(source)
    , m_picture(target,
                pixels == Pixels::Rgba ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
    , m_channels(pixels == Pixels::Rgba ? 4 : 3)
    , m_bottomUp(order == Order::BottomUp)
    , m_row(std::size_t(target.width()) * std::size_t(m_channels))
    , m_sums(m_row.size())
{
    // Source pixel i spans [i * target, (i + 1) * target), output pixel j spans
    // [j * source, (j + 1) * source): whole numbers, so the shares add up exactly.
    const std::int64_t from = source.width(), to = target.width();
    m_columns.reserve(std::size_t(to));
    for (std::int64_t j = 0; j < to; ++j) {
        const std::int64_t start = j * from, end = start + from;
        Span span{int(start / to), 0, int(m_weights.size())};
        for (std::int64_t i = span.first; i < from && i * to < end; ++i) {
            const std::int64_t covered = std::min(end, (i + 1) * to) - std::max(start, i * to);
            m_weights.push_back(float(covered) / float(from));
            ++span.count;
        }
        m_columns.push_back(span);
    }
}

void RowScaler::addRow(const std::uint8_t *pixels)
{
    if (m_picture.isNull() || m_sourceRow >= m_source.height())
        return;
    if (m_channels == 4)
        addRowOf<4>(pixels);
    else
        addRowOf<3>(pixels);
    ++m_sourceRow;
}

// The row reduced to the target's width into m_row, with an alpha each colour weighted by it,
// then added to the output rows it covers.
template<int Channels>
void RowScaler::addRowOf(const std::uint8_t *pixels)
{
    float *out = m_row.data();
    for (const Span &span : m_columns) {
        float r = 0, g = 0, b = 0, a = 0;
        const std::uint8_t *pixel = pixels + std::size_t(span.first) * 4;
        const float *weight = m_weights.data() + span.weights;
        for (int k = 0; k < span.count; ++k, pixel += 4) {
            float share = weight[k];
            if constexpr (Channels == 4) {
                a += pixel[3] * share;
                share *= pixel[3] * (1.0f / 255.0f);
            }
            r += pixel[0] * share;
            g += pixel[1] * share;
            b += pixel[2] * share;
        }
        *out++ = r;
        *out++ = g;
        *out++ = b;
        if constexpr (Channels == 4)
            *out++ = a;
    }
    // This source row's span, in the same units as the columns' but down the picture.
    const std::int64_t from = m_source.height(), to = m_picture.height();
    std::int64_t position = m_sourceRow * to;
    const std::int64_t end = position + to;
    while (position < end) {
        const std::int64_t rowEnd = (m_outputRow + 1) * from;
        const float share = float(std::min(end, rowEnd) - position);
        for (std::size_t k = 0; k < m_sums.size(); ++k)
            m_sums[k] += m_row[k] * share;
        position = std::min(end, rowEnd);
        if (position == rowEnd)
            writeRow<Channels>();
    }
}

template<int Channels>
void RowScaler::writeRow()
{
    const float scale = 1.0f / float(m_source.height());
    const int y = m_bottomUp ? m_picture.height() - 1 - m_outputRow : m_outputRow;
    auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
    // The sums are never negative; rounding by adding a half is much quicker than lround.
    const auto channel = [scale](float value, int most) {
        return std::min(int(value * scale + 0.5f), most);
    };
    for (int x = 0; x < m_picture.width(); ++x) {
        const float *sum = &m_sums[std::size_t(x) * Channels];
        if constexpr (Channels == 4) {
            const int alpha = channel(sum[3], 255);
            line[x] = qRgba(channel(sum[0], alpha), channel(sum[1], alpha), channel(sum[2], alpha),
                            alpha);
        } else {
            line[x] = qRgb(channel(sum[0], 255), channel(sum[1], 255), channel(sum[2], 255));
        }
    }
    std::fill(m_sums.begin(), m_sums.end(), 0.0f);
    ++m_outputRow;
}

QImage RowScaler::picture() const
{
    return m_sourceRow == m_source.height() ? m_picture : QImage();
}

} // namespace quilterama
