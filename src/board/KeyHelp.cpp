// The key help and its window.
#include "board/KeyHelp.h"

#include "toolkit/Centring.h"
#include "toolkit/Colours.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quilterama {
namespace {

constexpr qreal kTextPoints = 10;
constexpr qreal kTitlePoints = 12;

QLabel *HelpLabel(QWidget *parent, const QString &text, qreal points)
{
    auto *label = new QLabel(text, parent);
    label->setFont(CaptionFont(points));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

KeyHelpTexts EnglishKeyHelp()
{
    return {QStringLiteral("Keys"),
            {
                QStringLiteral("Arrow keys: move the cursor"),
                QStringLiteral("Shift+arrow keys: shift the cursor's row or column"),
                QStringLiteral("Space or Enter: show or hide the whole picture"),
                QStringLiteral("Escape: hide the whole picture"),
                QStringLiteral("Ctrl+Z: undo the last shift"),
                QStringLiteral("Ctrl+Shift+Z or Ctrl+Y: redo"),
                QStringLiteral("Ctrl+N or F2: shuffle"),
                QStringLiteral("B: show or hide the borders"),
                QStringLiteral("Ctrl+O or Backspace: change picture"),
                QStringLiteral("Ctrl+Q: exit"),
                QStringLiteral("F1: this list of keys"),
            }};
}

KeyHelpWindow::KeyHelpWindow(QWidget *parent, const KeyHelpTexts &texts)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, DesignColour(colour::SystemWindow));
    colours.setColor(QPalette::WindowText, DesignColour(colour::SystemWindowText));
    setPalette(colours);
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 12, 18, 14);
    column->setSpacing(4);
    column->addWidget(HelpLabel(this, texts.title, kTitlePoints));
    for (const QString &line : texts.lines)
        column->addWidget(HelpLabel(this, line, kTextPoints));
    adjustSize();
}

void KeyHelpWindow::Show()
{
    move(PixelPosition(CentredPosition(ScreenWidth(), width() * kTwipsPerPixel)),
         PixelPosition(CentredPosition(ScreenHeight(), height() * kTwipsPerPixel)));
    show();
    activateWindow();
}

void KeyHelpWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape)
        close();
}

// A click outside closes a popup by itself; one inside closes it too.
void KeyHelpWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void KeyHelpWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quilterama
