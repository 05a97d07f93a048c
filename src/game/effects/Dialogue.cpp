/*
 * Shows a speech bubble that springs open, types its text out, waits and shrinks away. Setting
 * trigger starts it: OnFrame consumes the flag, opens the scale spring and starts TypeText, which
 * sets secondsLeft when the text is complete. OnFrame then counts that down and closes the bubble.
 * Every frame also turns the bubble with the camera and slides it back inside the screen.
 */
#include "game/effects/Dialogue.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/WorldText.h"
#include "engine/scene/Schema.h"
#include "game/effects/Billboard.h"
#include "game/effects/SpringTransformChange.h"

namespace game {
namespace {

/// Moves a cut in the text on past the rest of a multi-byte character, and past the mark-up tags that begin there.
std::size_t NextClearCut(std::string_view text, std::size_t cut) {
    // Loops because tags and characters can follow each other directly. In "a<b>c" a cut at 1
    // moves to 4, just past the tag. A '<' that is never closed counts as an ordinary character.
    while (cut < text.size()) {
        const std::size_t tagEnd = text[cut] == '<' ? text.find('>', cut) : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            cut = tagEnd + 1;
        } else if ((static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
            ++cut;
        } else {
            break;
        }
    }
    return cut;
}

} // namespace

ENGINE_COMPONENT(Dialogue);

void Dialogue::Describe(engine::Schema<Dialogue>& schema) {
    schema.Setting("itemInfo", &Dialogue::itemInfo);
    schema.Setting("currentDisplayText", &Dialogue::currentDisplayText).AtLeast(0);
    schema.Setting("secondsPerCharacter", &Dialogue::secondsPerCharacter).AtLeast(0.0f);
    schema.Setting("trigger", &Dialogue::trigger);
    schema.Setting("duration", &Dialogue::duration).AtLeast(0.0f);
    schema.Action("SetTrigger", &Dialogue::SetTrigger);
}

void Dialogue::OnStart() {
    itemInfoText = Object().GetInChildren<engine::WorldText>();
    // KeepOnScreen returns to this place every frame, so later changes to the local position do
    // not last.
    placeAboveSpeaker = Object().LocalPosition();
    ScaleSpring().SetDefaultValue(0.0f, 0.0f).SetFrequency(20.0f).SetDampingAmount(0.4f);
}

SpringTransformChange& Dialogue::ScaleSpring() const {
    return Object().GetOrAdd<SpringTransformChange>().SetProperty(SpringProperties::Transform::Scale);
}

void Dialogue::OnFrame() {
    if (std::exchange(trigger, false)) {
        // A negative number turns into a huge index and ends in the error below, like one past the
        // end.
        if (const auto index = static_cast<std::size_t>(currentDisplayText); index < itemInfo.size()) {
            ScaleSpring().SetGoalValue(1.0f, 1.0f);
            // Drops the countdown of an earlier text, which would otherwise close the bubble while
            // the new one is being typed.
            secondsLeft.reset();
            StartRoutine(TypeText(itemInfo[index]));
        } else {
            engine::Log::Error("[Dialogue] {} has no text {}", Object().Name(), index);
        }
    }
    if (secondsLeft && (*secondsLeft -= engine::Clock::Get().Delta()) <= 0.0f) {
        secondsLeft.reset();
        ScaleSpring().SetGoalValue(0.0f, 0.0f);
    }
    // Turned first, because the bounds that KeepOnScreen measures depend on the rotation.
    Billboard::Update(Object(), true);
    KeepOnScreen();
}

void Dialogue::KeepOnScreen() {
    // Starts from the resting place each time, so that slides do not add up and the bubble returns
    // once there is room.
    Object().SetLocalPosition(placeAboveSpeaker);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !itemInfoText) {
        return;
    }
    const glm::vec2 screen = engine::Screen::Get().Size();
    const engine::Bounds inView = itemInfoText->WorldBounds().Transformed(camera->ViewProjection());
    // Maps the camera's range of -1 to 1 onto pixels: on a screen 1920 wide, -1 gives 0, 0 gives
    // 960 and 1 gives 1920. If the left edge comes out at -30, the slide is 30 to the right.
    const glm::vec2 low = (glm::vec2{inView.min} + 1.0f) * 0.5f * screen;
    const glm::vec2 high = (glm::vec2{inView.max} + 1.0f) * 0.5f * screen;
    // One that is larger than the screen keeps its lower left in view.
    const glm::vec2 slide = glm::max(-low, 0.0f) + glm::min(screen - high, 0.0f) * glm::step(high - low, screen);
    if (slide != glm::vec2{0.0f}) {
        // Turns pixels into world units along the camera's own axes. A view 16 units wide on 1920
        // pixels makes a slide of 30 pixels 0.25 units.
        const glm::vec2 worldPerPixel = camera->ViewSize() / screen;
        const glm::quat turn = camera->Object().Rotation();
        Object().SetPosition(Object().Position() + turn * glm::vec3{slide * worldPerPixel, 0.0f});
    }
}

// Deactivation ends the typing, so a bubble that was cut short begins again when it is next shown.
void Dialogue::OnDisable() {
    // Clears isTyping here because the stopped routine never reaches the line that does so. A text
    // that was already complete is not typed again.
    if (!Object().IsActiveInHierarchy() && std::exchange(isTyping, false)) {
        trigger = true;
    }
}

// Takes the text by value, so the routine owns its copy while it is suspended between characters.
engine::Routine Dialogue::TypeText(std::string text) {
    isTyping = true;
    for (std::size_t length = 0; itemInfoText; ++length) {
        // Read before the cut is moved on, so a cut that jumps to the end over a closing tag still
        // gets its wait, and the loop ends on the next pass.
        const bool isLastStep = length >= text.size();
        length = NextClearCut(text, length);
        itemInfoText->SetText(std::string_view{text}.substr(0, length));
        if (isLastStep) {
            break;
        }
        co_await engine::Seconds(secondsPerCharacter);
    }
    isTyping = false;
    // Starts the countdown in OnFrame, so duration is counted from the end of the typing and not
    // from the trigger.
    secondsLeft = duration;
}

} // namespace game
