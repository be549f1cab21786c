// Area-averaging reduction of a picture that arrives one row at a time.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace quilterama {

// Shrinks rows of source.width() RGBX pixels (four bytes each, the fourth unused) into an RGB32
// picture of target size, each side independently, so only the result and two rows of sums are
// ever held. Every output pixel is the mean of the source area it covers, partly covered source
// pixels counting by their share. Neither side of target may exceed the source's.
class RowScaler
{
public:
    RowScaler(QSize source, QSize target);

    // Adds the next source row; after source.height() of them the picture is complete.
    void addRow(const std::uint8_t *rgbx);

    // The picture, null until it is complete.
    QImage picture() const;

private:
    // One output column or row: the source pixels it covers and the share of each.
    struct Span
    {
        int first = 0;
        int count = 0;
        int weights = 0; // index of the first weight in m_weights
    };

    void writeRow();

    QSize m_source;
    QImage m_picture;
    std::vector<Span> m_columns;
    std::vector<float> m_weights;
    std::vector<float> m_row; // the current source row reduced to the target's width
    std::vector<float> m_sums; // the output row being filled, weighted by source row shares
    int m_sourceRow = 0;
    int m_outputRow = 0;
};

} // namespace quilterama
