// The board's key help: the keys and what they do, and the small window that lists them.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace quilterama {

class LanguageTexts;

struct KeyHelpTexts
{
    QString title;
    // One line for each key or group of keys, with what it does, then how the list closes.
    QStringList lines;
};

// Every key of the board with what it does, the game's shuffle code unless it is empty, and how
// the list closes, in the words of the language file.
KeyHelpTexts KeyHelpFrom(const LanguageTexts &texts, const QString &shuffleCode);

// The size of the key help's lines on a screen screenHeight twips high: the chooser's captions'
// on the design's screen, 11,520 twips high, and larger in proportion on a higher screen, as the
// board is.
qreal KeyHelpPoints(int screenHeight);

// A frameless window over the board, closed by F1, Escape or a click anywhere, as a popup is; it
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
