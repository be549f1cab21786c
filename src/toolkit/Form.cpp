// A screen.
#include "toolkit/Form.h"

#include "toolkit/AccessibleControl.h"
#include "toolkit/Centring.h"
#include "toolkit/Colours.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowStacking.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace quilterama {
namespace {

// The thin line around a fixed window, in pixels.
constexpr int kBorderPixels = 1;

} // namespace

Form *Form::s_active = nullptr;

Form::Form(Frame frame, int clientWidth, int clientHeight, std::uint32_t backColor)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_frame(frame)
    , m_client(new QWidget(this))
{
    InstallAccessibleControls();
    setWindowTitle(QStringLiteral("Quilterama"));
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, DesignColour(backColor));
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
    if (frame != Frame::FullScreen) {
        const QSize client(PixelExtent(clientWidth), PixelExtent(clientHeight));
        m_client->setGeometry(QRect(QPoint(kBorderPixels, kBorderPixels), client));
        setFixedSize(client + QSize(2 * kBorderPixels, 2 * kBorderPixels));
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setGeometry(screen);
        m_client->setGeometry(QRect(QPoint(0, 0), screen.size()));
    }
    // Shown only after the window, by Show(): see there.
    m_client->hide();
}

Form::~Form()
{
    if (s_active == this)
        s_active = nullptr;
}

void Form::Show()
{
    // A dialog's window manager learns which screen it belongs to as the window maps.
    if (windowHandle() && windowHandle()->type() == Qt::Dialog && m_inFrontOf)
        windowHandle()->setTransientParent(m_inFrontOf->windowHandle());
    if (m_frame == Frame::FullScreen)
        showFullScreen();
    else
        show();
    // The first child widget a program shows starts Qt's accessibility bridge, which waits for its
    // connection to the session bus; with the window shown first, its mapping need not wait too.
    m_client->show();
    // Mapping a window clears what the window manager was told about its stacking.
    applyStacking();
    raise();
    activateWindow();
    becameActive();
}

void Form::keepInFrontOf(Form *behind)
{
    const bool changed = behind != m_inFrontOf;
    m_inFrontOf = behind;
    if (!changed || m_frame == Frame::FullScreen) {
        applyStacking();
        return;
    }
    // Window managers place a dialog in front of the window it belongs to as it maps, and some
    // (metacity) only then; a dialog that belongs to none they keep in front of every window of
    // the program. So the screen is a dialog exactly while it is kept in front, and one shown
    // already is shown anew.
    create();
    windowHandle()->setFlags((behind ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint);
    if (behind && isVisible()) {
        hide();
        Show();
        return;
    }
    applyStacking();
}

void Form::applyStacking()
{
    if (isVisible() && (!m_inFrontOf || m_inFrontOf->isVisible()))
        KeepWindowInFrontOf(*this, m_inFrontOf);
}

void Form::handActivationTo(Form *standIn)
{
    m_activationStandIn = standIn;
}

void Form::Move(int left, int top)
{
    move(PixelPosition(left), PixelPosition(top));
}

int Form::Left() const
{
    return x() * kTwipsPerPixel;
}

int Form::Top() const
{
    return y() * kTwipsPerPixel;
}

int Form::Width() const
{
    return width() * kTwipsPerPixel;
}

int Form::Height() const
{
    return height() * kTwipsPerPixel;
}

void Form::Refresh()
{
    repaint();
}

void Form::Centre()
{
    const QRect free = FreeScreenArea();
    Move(FixedWindowPosition(ScreenWidth(), free.left(), free.width(), Width()),
         FixedWindowPosition(ScreenHeight(), free.top(), free.height(), Height()));
}

void Form::load()
{
    onLoad();
}

void Form::unload()
{
    if (s_active == this)
        s_active = nullptr;
    onUnload();
}

Form *Form::activeScreen()
{
    return s_active;
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (!isEnabled() && m_activationStandIn && m_activationStandIn->isVisible()) {
            m_activationStandIn->raise();
            m_activationStandIn->activateWindow();
        }
        becameActive();
    }
    return QWidget::event(event);
}

void Form::becameActive()
{
    // Regaining the focus from another program with this screen still active is no activation.
    if (!isEnabled() || !isVisible() || s_active == this)
        return;
    s_active = this;
    onActivate();
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

void Form::paintEvent(QPaintEvent *)
{
    if (m_frame == Frame::FullScreen)
        return;
    QPainter painter(this);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quilterama
