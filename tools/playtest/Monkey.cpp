/*
 * Plays at random, drawing each choice from the session's dice. After each input it leaves a
 * random gap and, if the world is settled by then, checks the invariants; a failure is reported
 * with the number of the input that led to it.
 */
#include "Monkey.h"

#include <fmt/core.h>

#include "Invariants.h"
#include "Session.h"
#include "Settle.h"
#include "State.h"
#include "game/turns/Settling.h"
#include "game/ui/UIManager.h"
#include "support/Antics.h"

namespace playtest {
namespace {

using game::UIStateType;

// The gaps range from full settling to none at all, so that inputs also land while earlier ones
// are still being carried out.
void LeaveGap(Session& session) {
    switch (session.dice.Below(4)) {
    case 0: Settle(session); break;
    case 1: session.Wait(session.dice.Between(0.0f, 0.6f)); break;
    case 2: session.Wait(session.dice.Between(0.0f, 0.1f)); break;
    default: break;
    }
}

/// Takes the way back to play from the menus that lead out of the level, if one is open.
bool ReturnToPlay(Session& session) {
    const game::UIManager* ui = game::UIManager::Instance();
    switch (ui ? ui->CurrentStateType() : UIStateType::None) {
    case UIStateType::Paused: session.hands.Tap(engine::Control::Escape); return true;
    case UIStateType::GameEnd:
        if (const auto widgets = ReachableWidgets(); widgets.contains("RestartButton")) {
            session.hands.Click(widgets.at("RestartButton"));
            return true;
        }
        // Without a restart button to reach, the caller makes an ordinary random input instead.
        return false;
    default: return false;
    }
}

} // namespace

void RunMonkey(Session& session, int inputs, Roaming roaming) {
    session.declinesToQuit = true;
    Invariants invariants;
    for (int input = 1; input <= inputs; ++input) {
        try {
            if (roaming == Roaming::Anywhere || !ReturnToPlay(session)) {
                PerformAntic(session.hands, session.dice);
            }
            LeaveGap(session);
            if (game::IsWorldSettled()) {
                invariants.Check(session);
            }
        } catch (const Failure& failure) {
            throw Failure{fmt::format("after input {}: {}", input, failure.what())};
        }
    }
    // Gives a quit asked for by the last input a frame in which to be declined. Otherwise the next
    // command's first frame would throw `GameQuit`.
    session.RunFrame();
    session.declinesToQuit = false;
}

} // namespace playtest
