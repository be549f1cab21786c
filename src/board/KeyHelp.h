// The board's key help: the keys and what they do, and the small window that lists them, keys on
// the left and what they do on the right.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace quilterama {

class LanguageTexts;

// One action of the list: its keys, and what it does.
struct KeyHelpRow
{
    QString keys;
    QString does;

    friend bool operator==(const KeyHelpRow &, const KeyHelpRow &) = default;
};

struct KeyHelpTexts
{
    QString title;
    // The board's actions, then the list's own: how it closes.
    QList<KeyHelpRow> rows;
};

// Every key of the board with what it does, and how the list closes, in the words of the language
// file, as the table of actions has them.
KeyHelpTexts KeyHelpFrom(const LanguageTexts &texts);

// The size of the key help's lines on a screen screenHeight twips high: the chooser's captions'
// on the design's screen, 11,520 twips high, and larger in proportion on a higher screen, as the
// board is.
qreal KeyHelpPoints(int screenHeight);

// A popup over the board, closed by its keys or a click anywhere.
class KeyHelpWindow : public QWidget
{
    Q_OBJECT

public:
    // Its lines are points large, its title a little larger.
    KeyHelpWindow(QWidget *parent, const KeyHelpTexts &texts, qreal points);

    // Shows the window in the middle of the screen.
    void Show();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quilterama
