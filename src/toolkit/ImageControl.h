// An image control: a picture shown at its natural size, or stretched over the control. One that a
// screen lets take the focus takes it while it shows a picture, shows a frame while it has it, and
// is clicked by Enter or Space.
#pragma once

#include "media/LoadedPicture.h"
#include "toolkit/Control.h"

namespace quilterama {

class ImageControl : public Control
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent);

    // What a newly loaded element of a control array copies from element 0.
    void copyDesignFrom(const ImageControl &element0);

    const LoadedPicture &Picture() const { return m_picture; }
    // With stretching off the control takes the picture's natural size.
    void setPicture(const LoadedPicture &picture);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    void setTakesFocus(bool takesFocus);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void updateFocusPolicy();

    LoadedPicture m_picture;
    bool m_stretch = false;
    bool m_takesFocus = false;
    bool m_spaceDown = false;
};

} // namespace quilterama
