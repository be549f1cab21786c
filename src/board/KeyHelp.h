// The board's key help: the keys and what they do, and the small window that lists them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace quilterama {

class LanguageTexts;

struct KeyHelpTexts
{
    QString title;
    // One line for each key or group of keys, with what it does.
    QStringList lines;
};

// Every key of the board with what it does, in the words of the language file.
KeyHelpTexts KeyHelpFrom(const LanguageTexts &texts);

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
