// A caption on a transparent background.
#pragma once

#include "toolkit/Control.h"

namespace quilterama {

class Label : public Control
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft);

    // What a newly loaded element of a control array copies from element 0.
    void copyDesignFrom(const Label &element0);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The caption's size: the largest, in half points from largest down to smallest, at which the
    // caption, wrapped at its spaces, fits the label; smallest when none does.
    void setFontSizeToFit(qreal largest, qreal smallest);
    // Whether the caption, wrapped, fits the label at its size.
    bool CaptionFits() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment;
};

} // namespace quilterama
