// A screen: a top-level window with its controls, loaded once and told when it becomes active.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace quilterama {

class Form : public QWidget
{
    Q_OBJECT

public:
    enum class Frame {
        // A fixed size, a thin line for a border and no title bar.
        FixedSingle,
        // The whole screen, with nothing around the client area.
        FullScreen,
    };

    Form(Frame frame, int clientWidth, int clientHeight, std::uint32_t backColor);
    ~Form() override;

    // The parent of the screen's controls; its origin is the client area's top-left corner.
    QWidget *client() const { return m_client; }

    // Modeless: visible, frontmost and active.
    void Show();
    void Move(int left, int top);
    // The window's outer place and size in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // A disabled screen (QWidget::setEnabled) takes no input and cannot become the active screen.
    bool Enabled() const { return isEnabled(); }
    void Refresh();
    // The window manager keeps this screen in front of behind, whichever of the two it is asked
    // to raise, until this is called with null.
    void keepInFrontOf(Form *behind);
    // While this screen is disabled, anything that would make it the active window (a click on
    // it, a window-switching key) brings standIn to the front and makes it active instead.
    void handActivationTo(Form *standIn);
    // Moves the window to the middle of the screen, or where it shows its top-left corner on a
    // screen too small for it.
    void Centre();

    // Run by the owner: the load step once after creation, the unload step before destruction.
    void load();
    void unload();

    // The program's active screen, or none.
    static Form *activeScreen();

signals:
    // The window system asked to close the window; the screen flow decides what that means.
    void closeRequested();

protected:
    // What a screen does at its load step, each time it becomes the active screen, and at its
    // unload step.
    virtual void onLoad() { }
    virtual void onActivate() { }
    virtual void onUnload() { }

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void becameActive();

    void applyStacking();

    Frame m_frame;
    QWidget *m_client;
    QPointer<Form> m_inFrontOf;
    QPointer<Form> m_activationStandIn;
    static Form *s_active;
};

} // namespace quilterama
