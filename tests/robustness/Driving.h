// Playing the whole game in-process as a player would: the flow over a program folder, clicks
// at the screens' designed places, and draws that keep a new board as it was built.
#pragma once

#include "core/RandomSource.h"
#include "shell/ScreenFlow.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Twips.h"

#include <QPoint>
#include <QtTest>

#include <chrono>

namespace quilterama::robustness {

// Places on the screens, in twips of their client areas.
inline constexpr QPoint kSplashPicture(3322, 3600);
inline constexpr QPoint kWinMessage(3967, 1027);
inline constexpr QPoint kNewGame(3967, 3787);

// Slides a player could not follow, so a test spends its time on what the game does.
inline constexpr std::chrono::nanoseconds kFastSlide{0};

// Every turn of a shuffle draws the kind that makes no move, so a new board stays solved.
class NoMoveDraws : public RandomSource
{
public:
    void reseedFromClock() override { }
    float next() override { return 0.99f; }
};

inline QPoint ClientPoint(QPoint twips)
{
    return {PixelPosition(twips.x()), PixelPosition(twips.y())};
}

// The control at a place of a screen's client area, if it is of kind T.
template<class T>
T *ControlAt(const Form &form, QPoint twips)
{
    return qobject_cast<T *>(form.client()->childAt(ClientPoint(twips)));
}

// A click on whatever lies at that place of the screen, or on its background.
inline void ClickAt(const Form &form, QPoint twips)
{
    const QPoint point = ClientPoint(twips);
    QWidget *target = form.client()->childAt(point);
    if (!target)
        target = form.client();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.client(), point));
}

inline void ClickCentre(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

inline QString WinMessage(const Form4 &dialog)
{
    const Label *message = ControlAt<Label>(dialog, kWinMessage);
    return message ? message->Caption() : QStringLiteral("(no message label)");
}

} // namespace quilterama::robustness
