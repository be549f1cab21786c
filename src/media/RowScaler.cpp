// Area-averaging reduction of a picture that arrives one row at a time.
#include "media/RowScaler.h"

#include <algorithm>

namespace quilterama {

RowScaler::RowScaler(QSize source, QSize target)
    : m_source(source)
    , m_picture(target, QImage::Format_RGB32)
    , m_row(std::size_t(target.width()) * 3)
    , m_sums(std::size_t(target.width()) * 3)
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

void RowScaler::addRow(const std::uint8_t *rgbx)
{
    if (m_picture.isNull() || m_sourceRow >= m_source.height())
        return;
    float *out = m_row.data();
    for (const Span &span : m_columns) {
        float r = 0, g = 0, b = 0;
        const std::uint8_t *pixel = rgbx + std::size_t(span.first) * 4;
        const float *weight = m_weights.data() + span.weights;
        for (int k = 0; k < span.count; ++k, pixel += 4) {
            r += pixel[0] * weight[k];
            g += pixel[1] * weight[k];
            b += pixel[2] * weight[k];
        }
        *out++ = r;
        *out++ = g;
        *out++ = b;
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
            writeRow();
    }
    ++m_sourceRow;
}

void RowScaler::writeRow()
{
    const float scale = 1.0f / float(m_source.height());
    auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(m_outputRow));
    for (int x = 0; x < m_picture.width(); ++x) {
        const float *sum = &m_sums[std::size_t(x) * 3];
        // The sums are never negative; rounding by adding a half is much quicker than lround.
        const auto channel = [scale](float value) {
            return std::min(int(value * scale + 0.5f), 255);
        };
        line[x] = qRgb(channel(sum[0]), channel(sum[1]), channel(sum[2]));
    }
    std::fill(m_sums.begin(), m_sums.end(), 0.0f);
    ++m_outputRow;
}

QImage RowScaler::picture() const
{
    return m_sourceRow == m_source.height() ? m_picture : QImage();
}

} // namespace quilterama
