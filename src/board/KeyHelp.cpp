// The key help and its window.
#include "board/KeyHelp.h"

#include "toolkit/Centring.h"
#include "toolkit/Colours.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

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
                {QStringLiteral("← → ↑ ↓"), QStringLiteral("Move the cursor")},
                {QStringLiteral("Shift + ← →"), QStringLiteral("Shift the cursor's row")},
                {QStringLiteral("Shift + ↑ ↓"), QStringLiteral("Shift the cursor's column")},
                {QStringLiteral("Space, Enter"), QStringLiteral("Show or hide the picture")},
                {QStringLiteral("Esc"), QStringLiteral("Hide the picture")},
                {QStringLiteral("Ctrl+Z"), QStringLiteral("Undo")},
                {QStringLiteral("Ctrl+Shift+Z, Ctrl+Y"), QStringLiteral("Redo")},
                {QStringLiteral("Ctrl+N, F2"), QStringLiteral("Shuffle")},
                {QStringLiteral("B"), QStringLiteral("Tile borders on and off")},
                {QStringLiteral("Ctrl+O, Backspace"), QStringLiteral("Change picture")},
                {QStringLiteral("Ctrl+Q"), QStringLiteral("Exit")},
                {QStringLiteral("F1"), QStringLiteral("This help")},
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
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(18, 12, 18, 14);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    grid->addWidget(HelpLabel(this, texts.title, kTitlePoints), 0, 0, 1, 2);
    int row = 1;
    for (const KeyHelpRow &help : texts.rows) {
        grid->addWidget(HelpLabel(this, help.keys, kTextPoints), row, 0);
        grid->addWidget(HelpLabel(this, help.action, kTextPoints), row, 1);
        ++row;
    }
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
