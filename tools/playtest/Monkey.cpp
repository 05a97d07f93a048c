#include "Monkey.h"

#include <fmt/core.h>

#include "Invariants.h"
#include "Session.h"
#include "Settle.h"
#include "game/turns/Settling.h"
#include "support/Antics.h"

namespace playtest {
namespace {

void LeaveGap(Session& session) {
    switch (session.dice.Below(4)) {
    case 0: Settle(session); break;
    case 1: session.Wait(session.dice.Between(0.0f, 0.6f)); break;
    case 2: session.Wait(session.dice.Between(0.0f, 0.1f)); break;
    default: break;
    }
}

} // namespace

void RunMonkey(Session& session, int inputs) {
    session.declinesToQuit = true;
    Invariants invariants;
    for (int input = 1; input <= inputs; ++input) {
        try {
            PerformAntic(session.hands, session.dice);
            LeaveGap(session);
            if (game::IsWorldSettled()) {
                invariants.Check(session);
            }
        } catch (const Failure& failure) {
            throw Failure{fmt::format("after input {}: {}", input, failure.what())};
        }
    }
    session.RunFrame();
    session.declinesToQuit = false;
}

} // namespace playtest
