// Area-averaging reduction of a picture that arrives one row at a time.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace quilterama {

// Shrinks rows of source.width() pixels of four bytes each into a picture of target size, each
// side independently, so only the result and two rows of sums are ever held. Every output pixel
// is the mean of the source area it covers, partly covered source pixels counting by their share.
// Neither side of target may exceed the source's.
class RowScaler
{
public:
    // What the four bytes of a source pixel hold: red, green, blue and one unused (the picture is
    // RGB32), or red, green, blue and a straight alpha (the picture is premultiplied ARGB32, so
    // that a transparent pixel's colour counts for nothing in the mean).
    enum class Pixels { Rgbx, Rgba };
    // The order the source rows come in; a BMP stores its bottom row first.
    enum class Order { TopDown, BottomUp };

    RowScaler(QSize source, QSize target, Pixels pixels = Pixels::Rgbx,
              Order order = Order::TopDown);

    // Adds the next source row; after source.height() of them the picture is complete.
    void addRow(const std::uint8_t *pixels);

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

    template<int Channels>
    void addRowOf(const std::uint8_t *pixels);
    template<int Channels>
    void writeRow();

    QSize m_source;
    QImage m_picture;
    int m_channels;
    bool m_bottomUp;
    std::vector<Span> m_columns;
    std::vector<float> m_weights;
    std::vector<float> m_row; // the current source row reduced to the target's width
    std::vector<float> m_sums; // the output row being filled, weighted by source row shares
    int m_sourceRow = 0;
    int m_outputRow = 0;
};

} // namespace quilterama
