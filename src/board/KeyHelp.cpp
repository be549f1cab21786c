// The key help and its window.
#include "board/KeyHelp.h"

#include "media/LanguageFile.h"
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

KeyHelpTexts KeyHelpFrom(const LanguageTexts &texts)
{
    KeyHelpTexts help{texts[LanguageLine::KeyHelpTitle], {}};
    for (int line = int(LanguageLine::KeyHelpCursor); line <= int(LanguageLine::KeyHelpKeys);
         ++line)
        help.lines.append(texts[LanguageLine(line)]);
    help.lines.append(texts[LanguageLine::KeyHelpHint]);
    return help;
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
