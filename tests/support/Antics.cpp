/*
 * Plays the game at random through the same devices a player has. PerformAntic draws one entry
 * from a weighted table and lets it work the controls through Hands, which runs a frame after each
 * change. All choices come from the Random that is passed in, so one seed gives one sequence of
 * antics; a new entry, another weight or one more draw changes what a seed plays.
 */
#include "support/Antics.h"

#include <numeric>

#include "engine/core/Clock.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Widgets.h"
#include "support/Hands.h"

namespace {

using engine::Control;
using engine::Device;
using engine::Random;

// Repeats serve as weights: E comes up three times in six, Space twice and Enter once.
constexpr std::array PlayKeys{Control::E, Control::E, Control::E, Control::Space, Control::Space, Control::Enter};
constexpr std::array Arrows{Control::Up, Control::Right, Control::Down, Control::Left};
constexpr std::array MoveKeys{Control::W, Control::A, Control::S, Control::D};
constexpr std::array Devices{Device::Keyboard, Device::Mouse, Device::Touchscreen, Device::Gamepad, Device::Joystick};

glm::vec2 AnyPoint(Random& dice) {
    const glm::vec2 size = engine::Screen::Get().Size();
    return {dice.Between(0.0f, size.x), dice.Between(0.0f, size.y)};
}

void Step(const Hands& hands, Random& dice) {
    // Keeping to one direction for a while gets much farther than a random walk.
    const Control arrow = Pick(dice, Arrows);
    // Below(3) gives 0 to 2, so the arrow is tapped one to three times.
    for (int left = dice.Below(3); left >= 0; --left) {
        hands.Tap(arrow);
    }
}

void RollKeys(const Hands& hands, Random& dice) {
    const std::array keys{Pick(dice, MoveKeys), Pick(dice, MoveKeys)};
    // Both keys go down before either is let go, so that they overlap. The two picks may be the
    // same key, which is then pressed twice and released twice.
    for (const auto work : {&Hands::Press, &Hands::Release}) {
        for (const Control key : keys) {
            (hands.*work)(key);
        }
    }
}

void TapPlayKey(const Hands& hands, Random& dice) {
    hands.Tap(Pick(dice, PlayKeys));
}

/// Any control at all, worked and let go within one frame.
void Flick(const Hands& hands, Random& dice) {
    const auto control = static_cast<Control>(dice.Below(static_cast<int>(Control::Count)));
    // Queued directly because Hands::Press would run a frame at once. Release then queues its own
    // change and runs the one frame that sees both.
    engine::Input::Get().QueueButton(control, true);
    hands.Release(control);
}

void PushStick(const Hands& hands, Random& dice) {
    hands.Stick({dice.Between(-1.0f, 1.0f), dice.Between(-1.0f, 1.0f)});
    // Centres the stick again, or it would stay deflected during the antics that follow.
    hands.Stick({});
}

void Stroke(const Hands& hands, Random& dice) {
    // Pick refers into the temporary array, so `work` has to be a copy. One time in three the
    // stroke ends where it began, which makes it a click or a touch.
    const auto work = Pick(dice, std::array{&Hands::Drag, &Hands::Swipe});
    const glm::vec2 from = AnyPoint(dice);
    (hands.*work)(from, OneIn(dice, 3) ? from : AnyPoint(dice));
}

void WorkWidget(const Hands& hands, Random& dice) {
    // Pick needs at least one choice; with no widget in reach this antic does nothing and runs no
    // frame.
    if (const std::vector<engine::Widget*> widgets = engine::Widgets::Get().Reachable(); !widgets.empty()) {
        const auto work = Pick(dice, std::array{&Hands::Click, &Hands::Touch});
        (hands.*work)(Pick(dice, widgets)->GetRectangle().ToScreen({}));
    }
}

// The button is never released here: the resets have to let go of it. They are only queued, and
// wait for the next frame that something else runs.
void LoseDevices(const Hands& hands, Random& dice) {
    hands.Press(Pick(dice, std::array{Control::W, Control::MouseLeft, Control::TouchPress}));
    for (const Device device : Devices) {
        engine::Input::Get().QueueReset(device);
    }
}

struct Antic {
    int weight;
    void (*perform)(const Hands&, Random&);
};

constexpr Antic Antics[]{
    {36, &Step},       {22, &TapPlayKey},
    {12, &WorkWidget}, {12, &Flick},
    {7, &Stroke},      {5, &PushStick},
    {4, &RollKeys},    {1, [](const Hands& hands, Random& /*dice*/) { hands.Tap(Control::Escape); }},
    {1, &LoseDevices},
};
// The weights add up to 100 at present, so they read as percentages, but nothing depends on that.
constexpr int TotalWeight = std::transform_reduce(std::begin(Antics), std::end(Antics), 0, std::plus{},
                                                  [](const Antic& antic) { return antic.weight; });

} // namespace

void PerformAntic(const Hands& hands, Random& dice) {
    // Lingering in the pause menu would end every level after a few dozen steps.
    if (engine::Clock::Get().TimeScale() == 0.0f && !OneIn(dice, 4)) {
        hands.Tap(Control::Escape);
        return;
    }
    const Antic* antic = Antics;
    // Takes off weights until the roll falls within an entry. A roll of 60 becomes 24 after Step
    // and 2 after TapPlayKey, which is below 12, so WorkWidget is chosen. As the roll is below the
    // total, the walk cannot leave the table.
    for (int roll = dice.Below(TotalWeight); roll >= antic->weight; ++antic) {
        roll -= antic->weight;
    }
    antic->perform(hands, dice);
}
