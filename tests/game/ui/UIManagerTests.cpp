/*
 * Drives the interface's state machine through small levels and checks what each state lets
 * through: which panel shows, whether time runs and whether input still costs actions. States are
 * reached either by playing input letters or directly through the manager, while events are
 * announced on the level's UIEventBus. The player's movement lock hangs on that same bus, so the
 * pause and resume events matter as well as the final state. The audio test uses the bus too, but
 * reads recorded sound names.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"
#include "game/interaction/InteractionLevel.h"
#include "game/ui/UIPanel.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = UIStateType;

class InteractionProbePanel : public UIPanel {
public:
    void UpdateContext(const UIContext& context) override { text = context.primaryText; }
    bool ShouldShowForState(State state) const override { return state == State::Interaction; }

    std::string text;
    bool hasSubscribed = false;

private:
    void SubscribeToEvents() override { hasSubscribed = true; }
};
// Lets the level's JSON below create the panel by its type name.
ENGINE_COMPONENT(InteractionProbePanel);

/// As the pause menu does.
void LockWhilePaused(InteractionLevel& level) {
    level.First<UIEventBus>().OnGamePaused.Add(&level.Player(), &GridCharacterController::LockMovement);
    level.First<UIEventBus>().OnGameResumed.Add(&level.Player(), &GridCharacterController::UnlockMovement);
}

TEST(UIManager, ShowsAPanelInItsStateEvenIfItHidItselfAtTheStart) {
    InteractionLevel level{{"@.b"}, {.objects = R"({"name": "Probe", "InteractionProbePanel": {}})"}};
    const auto& panel = level.First<InteractionProbePanel>();
    // The subscription must have happened although the panel is inactive, or nothing could bring
    // it back.
    EXPECT_TRUE(panel.hasSubscribed);
    EXPECT_FALSE(panel.Object().IsActive());
    level.Play("R");
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(panel.text, "Grab Barrel");
    level.Play("L");
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST(UIManager, APauseStopsTimeAndInputAndResumesWhatItInterrupted) {
    for (const auto& [inputs, state] :
         {std::pair{"", State::Normal}, {"R", State::Interaction}, {"Ree", State::TargetSelection}}) {
        InteractionLevel level{"@.u"};
        level.Play(inputs);
        // Counted after the inputs, so that the actions spent on reaching the state are left out.
        const int actions = level.ActionCount();
        level.Ui().ChangeState(State::Paused);
        level.Send(UIInputType::Confirm);
        level.Frames(60);
        EXPECT_EQ(engine::Clock::Get().TimeScale(), 0.0f);
        EXPECT_EQ(level.ActionCount(), actions);
        level.Play("x");
        EXPECT_EQ(engine::Clock::Get().TimeScale(), 1.0f);
        EXPECT_EQ(level.State(), state);
    }
}

TEST(UIManager, GameEndIsFinal) {
    InteractionLevel level{"@b"};
    LockWhilePaused(level);
    level.Ui().ChangeState(State::Paused);
    level.Ui().ChangeState(State::GameEnd);
    // Leaving Paused for GameEnd must not raise OnGameResumed, which would unlock the player here.
    EXPECT_TRUE(level.Player().IsMovementLocked());

    level.First<UIEventBus>().TriggerInteractionAvailable({});
    level.First<UIEventBus>().TriggerTargetSelectionStarted({});
    level.Ui().ChangeState(State::Paused);
    level.Ui().ChangeState(State::Normal);
    level.Play("e");
    EXPECT_EQ(level.State(), State::GameEnd);
    EXPECT_EQ(level.ActionCount(), 0);
    // The end was entered from a pause, where the scale was 0, so time has to be set running
    // again.
    EXPECT_EQ(engine::Clock::Get().TimeScale(), 1.0f);
}

TEST(UIManager, TheAbilityChoiceCannotBeLost) {
    InteractionLevel level{"@b"};
    LockWhilePaused(level);
    const auto& bus = level.First<UIEventBus>();
    const auto disturb = [&] {
        bus.TriggerInteractionAvailable({});
        bus.TriggerTargetSelectionStarted({});
        bus.TriggerTargetSelectionEnded();
    };
    level.Ui().ChangeState(State::AbilitySelection);
    disturb();
    level.Play("xe");
    EXPECT_EQ(level.State(), State::AbilitySelection);

    level.Ui().ChangeState(State::Paused);
    // Events during the pause must not replace the state that the pause returns to, which the "x"
    // below brings back.
    disturb();
    EXPECT_EQ(level.State(), State::Paused);
    level.Play("x");
    EXPECT_EQ(level.State(), State::AbilitySelection);
    EXPECT_TRUE(level.Player().IsMovementLocked());

    level.Ui().ChangeState(State::Paused);
    level.Ui().CloseAbilitySelection();
    // Closing under the pause ends the pause too. The state is Interaction and not Normal because
    // the player stands next to the "b".
    EXPECT_EQ(level.State(), State::Interaction);
}

TEST(UIAudioManager, SoundsInputsStatesAndFeedback) {
    InteractionLevel level{{"@"}, {.objects = R"("GameAudio")"}};
    const auto& bus = level.First<UIEventBus>();
    SoundRecorder sounds;
    // A warning makes no sound, whereas the error below plays "buttonBlocked".
    bus.TriggerFeedbackRequested({.text = "", .type = FeedbackMessageType::Warning});
    EXPECT_THAT(sounds.TakeNames(), IsEmpty());

    level.Send(UIInputType::Confirm);
    level.Send(UIInputType::Cancel);
    bus.TriggerFeedbackRequested({.text = "", .type = FeedbackMessageType::Error});
    level.Ui().ChangeState(State::AbilitySelection);
    level.Ui().ChangeState(State::Paused);
    EXPECT_THAT(sounds.TakeNames(),
                ElementsAre("buttonClick", "buttonClickBack", "buttonBlocked", "buttonChooseEvolution", "buttonPause"));
}

} // namespace
} // namespace game
