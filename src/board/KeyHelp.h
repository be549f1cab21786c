// The board's key help: the keys and what they do, and the small window that lists them, keys on
// the left and what they do on the right.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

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
    // The game's shuffle code, under the title; none for a game that has none.
    QString code;
    // The board's actions, then the list's own: how it closes.
    QList<KeyHelpRow> rows;
};

// Every key of the board with what it does, the game's shuffle code unless it is empty, and how
// the list closes, in the words of the language file, as the table of actions has them.
KeyHelpTexts KeyHelpFrom(const LanguageTexts &texts, const QString &shuffleCode);

// The size of the key help's lines on a screen screenHeight twips high: the chooser's captions'
// on the design's screen, 11,520 twips high, and larger in proportion on a higher screen, as the
// board is.
qreal KeyHelpPoints(int screenHeight);

// A frameless window over the board, closed by its keys or a click anywhere, as a popup is; it
// holds the program's other keys and clicks while it is open. It is no popup, since a screen
// reader is never told of a popup's window, but a dialog, whose lines a screen reader reads out
// as it opens.
class KeyHelpWindow : public QDialog
{
    Q_OBJECT

public:
    // Its lines are points large, its title a little larger.
    KeyHelpWindow(QWidget *parent, const KeyHelpTexts &texts, qreal points);

    // Shows the window in the middle of the screen.
    void Show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quilterama
