// An outline drawn over a screen's background; it takes no clicks.
#pragma once

#include "toolkit/Control.h"

namespace quilterama {

class Shape : public Control
{
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundedRectangle };
    Shape(QWidget *parent, Kind kind, std::uint32_t borderColor, int borderWidthPixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    int m_borderWidth;
};

} // namespace quilterama
