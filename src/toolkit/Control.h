// What every control of a screen shares: a place and size in twips, visibility, enabled state,
// colours, a caption font and a click.
#pragma once

#include <QWidget>

#include <cstdint>

namespace quilterama {

class Control : public QWidget
{
    Q_OBJECT

public:
    explicit Control(QWidget *parent);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width, int height);

    // The control's own visibility, whether or not its screen is shown.
    bool Visible() const { return !isHidden(); }
    // The control's own enabled state, whether or not its screen is enabled.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t value);
    std::uint32_t ForeColor() const { return m_foreColor; }
    void setForeColor(std::uint32_t value);

    // The caption font: the designed face at a size in points.
    void setFontSize(qreal points);
    qreal FontSize() const { return font().pointSizeF(); }

    // Whether the screen handles this control's click, which makes it an interactive control.
    bool TakesClicks() const;
    // Whether the screen handles the other click, a right-click or a click with Shift held, which
    // the control then gives instead of Click.
    bool TakesAlternateClicks() const;

signals:
    void Click();
    void AlternateClick();

protected:
    // Copies what a newly loaded element of a control array takes from element 0.
    void copyDesignFrom(const Control &element0);
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void fillBackground(QPainter &painter) const;
    // Tells a screen reader that the name it read may have changed with the caption.
    void announceNameChange();

private:
    void applyGeometry();

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t m_backColor;
    std::uint32_t m_foreColor;
    // The button pressed on the control and not yet let go.
    Qt::MouseButton m_pressed = Qt::NoButton;
};

} // namespace quilterama
