// A caption on a transparent background.
#include "toolkit/Label.h"

#include "toolkit/Colours.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quilterama {

// Draws a word-wrapped caption and can pick a font size for it. CaptionFits() measures with the
// same font, alignment and wrapping that paintEvent() draws with, so these must change together.
Label::Label(QWidget *parent, Qt::Alignment alignment)
    : Control(parent)
    , m_alignment(alignment | Qt::AlignTop)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Label::copyDesignFrom(const Label &element0)
{
    Control::copyDesignFrom(element0);
    m_caption = element0.m_caption;
    m_alignment = element0.m_alignment;
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
    announceNameChange();
}

void Label::setFontSizeToFit(qreal largest, qreal smallest)
{
    // The size is set before each test because CaptionFits() measures the current font. From 12
    // down to 10 it tries 12, 11.5, 11 and 10.5, then settles on 10 without measuring.
    for (qreal points = largest; points > smallest; points -= 0.5) {
        setFontSize(points);
        if (CaptionFits())
            return;
    }
    setFontSize(smallest);
}

bool Label::CaptionFits() const
{
    // Measured for the label's own screen, as it is drawn.
    const QRectF needed
        = QFontMetricsF(font(), this)
              .boundingRect(QRectF(rect()), static_cast<int>(m_alignment) | Qt::TextWordWrap,
                            m_caption);
    // Width is checked too, since a single word wider than the label cannot be wrapped.
    return needed.width() <= width() && needed.height() <= height();
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(DesignColour(ForeColor()));
    painter.setFont(font());
    painter.drawText(rect(), static_cast<int>(m_alignment) | Qt::TextWordWrap, m_caption);
}

} // namespace quilterama
