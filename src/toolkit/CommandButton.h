// A graphical command button: its back colour, a picture and a caption on a raised face. Its
// accessible name is the caption unless one is set; a set name may hold %1 for the caption, so
// that a selector's name tells its value.
#pragma once

#include "media/LoadedPicture.h"
#include "toolkit/Control.h"

namespace quilterama {

class CommandButton : public Control
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent);

    // What a newly loaded element of a control array copies from element 0.
    void copyDesignFrom(const CommandButton &element0);

    const LoadedPicture &Picture() const { return m_picture; }
    void setPicture(const LoadedPicture &picture);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // A button that stands for one of several options, as a difficulty level does, tells a
    // screen reader whether it is the chosen one; its face shows that by the screen's colours.
    bool IsOption() const { return m_isOption; }
    bool Chosen() const { return m_chosen; }
    void setChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void drawFace(QPainter &painter) const;
    void drawContent(QPainter &painter, QRect area) const;

    LoadedPicture m_picture;
    QString m_caption;
    bool m_down = false;
    bool m_isOption = false;
    bool m_chosen = false;
};

} // namespace quilterama
