// Playing the whole game in-process as a player would: the flow over a program folder, clicks
// at the screens' designed places, and draws that keep a new board as it was built.
#pragma once

#include "shell/ScreenFlow.h"
#include "support/Clicks.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "toolkit/Label.h"

#include <memory>

#include <chrono>

namespace quilterama::robustness {

using namespace quilterama::testing;

// Slides a player could not follow, so a test spends its time on what the game does.
inline constexpr std::chrono::nanoseconds kFastSlide{0};

// Every turn of a shuffle draws the kind that makes no move, so a new board stays solved.
inline std::unique_ptr<RandomSource> NoMoveDraws()
{
    auto random = std::make_unique<ScriptedRandom>();
    random->thenAlways(kNoMoveDraw);
    return random;
}

inline QString WinMessage(const WinDialog &dialog)
{
    const Label *message = ControlAt<Label>(dialog, kWinMessage);
    return message ? message->Caption() : QStringLiteral("(no message label)");
}

} // namespace quilterama::robustness
