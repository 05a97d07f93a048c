#include "Monkey.h"

#include <numeric>

#include <fmt/core.h>

#include "Invariants.h"
#include "Session.h"
#include "Settle.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Widgets.h"
#include "game/grid/Direction.h"
#include "game/turns/Settling.h"

namespace playtest {
namespace {

using engine::Control;
using engine::Device;

constexpr std::array PlayKeys{Control::E, Control::E, Control::E, Control::Space, Control::Space, Control::Enter};
constexpr std::array MoveKeys{Control::W, Control::A, Control::S, Control::D};
constexpr std::array Devices{Device::Keyboard, Device::Mouse, Device::Touchscreen, Device::Gamepad, Device::Joystick};

template <class Choices>
auto Pick(Session& session, const Choices& choices) {
    return choices[session.dice.Below(static_cast<int>(std::size(choices)))];
}

glm::vec2 AnyPoint(Session& session) {
    const glm::vec2 size = engine::Screen::Get().Size();
    return {session.dice.Between(0.0f, size.x), session.dice.Between(0.0f, size.y)};
}

void Step(Session& session) {
    // Keeping to one direction for a while gets much farther than a random walk.
    const Control arrow = Hands::ArrowFor(Pick(session, game::GridUtils::GridDirections));
    for (int left = session.dice.Below(3); left >= 0; --left) {
        session.hands.Tap(arrow);
    }
}

void RollKeys(Session& session) {
    const std::array keys{Pick(session, MoveKeys), Pick(session, MoveKeys)};
    for (const auto work : {&Hands::Press, &Hands::Release}) {
        for (const Control key : keys) {
            (session.hands.*work)(key);
        }
    }
}

void TapPlayKey(Session& session) {
    session.hands.Tap(Pick(session, PlayKeys));
}

/// Any control at all, worked and let go within one frame.
void Flick(Session& session) {
    const auto control = static_cast<Control>(session.dice.Below(static_cast<int>(Control::Count)));
    engine::Input::Get().QueueButton(control, true);
    session.hands.Release(control);
}

void PushStick(Session& session) {
    session.hands.Stick({session.dice.Between(-1.0f, 1.0f), session.dice.Between(-1.0f, 1.0f)});
    session.hands.Stick({});
}

void Stroke(Session& session) {
    const auto work = Pick(session, std::array{&Hands::Drag, &Hands::Swipe});
    const glm::vec2 from = AnyPoint(session);
    (session.hands.*work)(from, session.dice.Below(3) == 0 ? from : AnyPoint(session));
}

void WorkWidget(Session& session) {
    if (const std::vector<engine::Widget*> widgets = engine::Widgets::Get().Reachable(); !widgets.empty()) {
        const auto work = Pick(session, std::array{&Hands::Click, &Hands::Touch});
        (session.hands.*work)(Pick(session, widgets)->GetRectangle().ToScreen({}));
    }
}

void LoseDevices(Session& session) {
    session.hands.Press(Pick(session, std::array{Control::W, Control::MouseLeft, Control::TouchPress}));
    for (const Device device : Devices) {
        engine::Input::Get().QueueReset(device);
    }
}

struct Antic {
    int weight;
    void (*perform)(Session&);
};

constexpr Antic Antics[]{
    {36, &Step},       {22, &TapPlayKey},
    {12, &WorkWidget}, {12, &Flick},
    {7, &Stroke},      {5, &PushStick},
    {4, &RollKeys},    {1, [](Session& session) { session.hands.Tap(Control::Escape); }},
    {1, &LoseDevices},
};
constexpr int TotalWeight = std::transform_reduce(std::begin(Antics), std::end(Antics), 0, std::plus{},
                                                  [](const Antic& antic) { return antic.weight; });

void PerformAntic(Session& session) {
    // Lingering in the pause menu would end every level after a few dozen steps.
    if (engine::Clock::Get().TimeScale() == 0.0f && session.dice.Below(4) > 0) {
        session.hands.Tap(Control::Escape);
        return;
    }
    const Antic* antic = Antics;
    for (int roll = session.dice.Below(TotalWeight); roll >= antic->weight; ++antic) {
        roll -= antic->weight;
    }
    antic->perform(session);
}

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
    for (int input = 1; input <= inputs; ++input) {
        try {
            PerformAntic(session);
            LeaveGap(session);
            if (game::IsWorldSettled()) {
                CheckInvariants(session);
            }
        } catch (const Failure& failure) {
            throw Failure{fmt::format("after input {}: {}", input, failure.what())};
        }
    }
    session.RunFrame();
    session.declinesToQuit = false;
}

} // namespace playtest
