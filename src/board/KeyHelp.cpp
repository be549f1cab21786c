// The key help, made from the table of actions, and its window.
#include "board/KeyHelp.h"

#include "media/GameActions.h"
#include "media/LanguageFile.h"
#include "toolkit/Centring.h"
#include "toolkit/Colours.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace quilterama {
namespace {

// The chooser's size and level captions.
constexpr qreal kChooserCaptionPoints = 14;
constexpr int kDesignScreenHeight = 11520;
constexpr qreal kTitleScale = 1.2;

QLabel *HelpLabel(QWidget *parent, const QString &text, qreal points)
{
    auto *label = new QLabel(text, parent);
    label->setFont(CaptionFont(points));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

KeyHelpTexts KeyHelpFrom(const LanguageTexts &texts, const QString &shuffleCode)
{
    KeyHelpTexts help{texts[LanguageLine::KeyHelpTitle],
                      shuffleCode.isEmpty()
                          ? QString()
                          : LanguageTexts::filled(texts[LanguageLine::KeyHelpCode], {shuffleCode}),
                      {}};
    for (const ActionRow &row : ActionRows()) {
        if (row.screen != ActionScreen::Board && row.screen != ActionScreen::HeldLine
            && row.screen != ActionScreen::KeyHelp)
            continue;
        QString keys = KeysPhrase(row, texts);
        // "arrow keys" begins a line of the list.
        if (!keys.isEmpty())
            keys[0] = keys.at(0).toUpper();
        help.rows.append({keys, texts[row.line]});
    }
    return help;
}

qreal KeyHelpPoints(int screenHeight)
{
    return std::max(kChooserCaptionPoints,
                    kChooserCaptionPoints * screenHeight / kDesignScreenHeight);
}

KeyHelpWindow::KeyHelpWindow(QWidget *parent, const KeyHelpTexts &texts, qreal points)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(texts.title);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, DesignColour(colour::SystemWindow));
    colours.setColor(QPalette::WindowText, DesignColour(colour::SystemWindowText));
    setPalette(colours);
    setAutoFillBackground(true);
    auto *grid = new QGridLayout(this);
    // The margins and the spacing grow with the text: 4 pixels for the chooser's captions.
    const int unit = qRound(points * 4 / kChooserCaptionPoints);
    grid->setContentsMargins(4 * unit, 3 * unit, 4 * unit, 3 * unit);
    grid->setVerticalSpacing(unit);
    grid->setHorizontalSpacing(4 * unit);
    grid->addWidget(HelpLabel(this, texts.title, points * kTitleScale), 0, 0, 1, 2);
    if (!texts.code.isEmpty())
        grid->addWidget(HelpLabel(this, texts.code, points), 1, 0, 1, 2);
    const int first = grid->rowCount();
    for (int i = 0; i < int(texts.rows.size()); ++i) {
        grid->addWidget(HelpLabel(this, texts.rows.at(i).keys, points), first + i, 0);
        grid->addWidget(HelpLabel(this, texts.rows.at(i).does, points), first + i, 1);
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

// What goes to the program's other windows while the list is open: a click closes it, as one
// outside a popup does, and a key is the list's own.
bool KeyHelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || widget->window() == this)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        close();
        return true;
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return false;
    }
}

// Another program taken to the front closes the list, as it closes a popup.
void KeyHelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()
        && QApplication::activeWindow() == nullptr)
        close();
    QDialog::changeEvent(event);
}

void KeyHelpWindow::showEvent(QShowEvent *event)
{
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void KeyHelpWindow::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void KeyHelpWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (ActionOfKey(ActionScreen::KeyHelp, event->key(), event->modifiers()))
        close();
}

// A click outside closes the list through the filter; one inside closes it too.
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
