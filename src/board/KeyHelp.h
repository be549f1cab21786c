// The board's key help: the keys and what they do, and the small window that lists them.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace quilterama {

struct KeyHelpRow
{
    QString keys;
    QString action;
};

struct KeyHelpTexts
{
    QString title;
    std::vector<KeyHelpRow> rows;
};

// Every key of the board with its action in English. The keys' names are the same in every
// language, as on the keycaps.
KeyHelpTexts EnglishKeyHelp();

// A popup over the board, closed by Escape or by a click anywhere.
class KeyHelpWindow : public QWidget
{
    Q_OBJECT

public:
    KeyHelpWindow(QWidget *parent, const KeyHelpTexts &texts);

    // Shows the window in the middle of the screen.
    void Show();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quilterama
