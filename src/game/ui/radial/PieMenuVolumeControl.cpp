/*
 * Turns vertical pointer movement into steps of a volume that a row of indicators shows. A static
 * reference names the one active control, and OnFrame returns at once on the others. Hovering the
 * linked slice activates the control and leaving it deactivates it. In between, a held press runs
 * from OnFrame through DragTo to SetLevel. Both setters end in Change, which stores the level,
 * updates the indicators and reports the volume.
 */
#include "game/ui/radial/PieMenuVolumeControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "game/ui/radial/PieMenuSlice.h"

namespace game {
namespace {

using engine::Control;

// In pixels for one frame. A smaller movement counts as none.
constexpr float SmallestMovement = 0.5f;

} // namespace

ENGINE_COMPONENT(PieMenuVolumeControl);

void PieMenuVolumeControl::Describe(engine::Schema<PieMenuVolumeControl>& schema) {
    schema.Setting("volumeIndicators", &PieMenuVolumeControl::volumeIndicators);
    schema.Setting("dragSensitivity", &PieMenuVolumeControl::dragSensitivity).AtLeast(1.0f);
    schema.Setting("invertDrag", &PieMenuVolumeControl::invertDrag);
    schema.Setting("continuousMode", &PieMenuVolumeControl::continuousMode);
    schema.Setting("useSliceHover", &PieMenuVolumeControl::useSliceHover);
    schema.Setting("linkedSliceOverride", &PieMenuVolumeControl::linkedSliceOverride);
    schema.Setting("initialVolume", &PieMenuVolumeControl::initialVolume).Between(0.0f, 1.0f);
    schema.Setting("onVolumeChanged", &PieMenuVolumeControl::onVolumeChanged);
    schema.Setting("onDragStarted", &PieMenuVolumeControl::onDragStarted);
    schema.Setting("onDragEnded", &PieMenuVolumeControl::onDragEnded);
    schema.Action("SetVolume", &PieMenuVolumeControl::SetVolume);
    schema.Action("SetLevel", &PieMenuVolumeControl::SetLevel);
    schema.Action("IncreaseLevel", &PieMenuVolumeControl::IncreaseLevel);
    schema.Action("DecreaseLevel", &PieMenuVolumeControl::DecreaseLevel);
    schema.Action("Activate", &PieMenuVolumeControl::Activate);
    schema.Action("Deactivate", &PieMenuVolumeControl::Deactivate);
}

void PieMenuVolumeControl::OnCreate() {
    // Sets the level without raising onVolumeChanged. The indicators follow in OnStart.
    currentLevel = NearestLevel(initialVolume);
    if (useSliceHover) {
        linkedSlice = linkedSliceOverride ? linkedSliceOverride.Get() : Object().GetInParents<PieMenuSlice>();
    }
}

void PieMenuVolumeControl::OnEnable() {
    if (linkedSlice) {
        linkedSlice->OnHoverEnter.Add(this, [this](PieMenuSlice& /*slice*/) { Activate(); });
        linkedSlice->OnHoverExit.Add(this, [this](PieMenuSlice& /*slice*/) { Deactivate(); });
    }
}

void PieMenuVolumeControl::OnDisable() {
    if (linkedSlice) {
        linkedSlice->OnHoverEnter.RemoveAll(this);
        linkedSlice->OnHoverExit.RemoveAll(this);
    }
    // Without this the static reference would go on naming a disabled control.
    Deactivate();
}

void PieMenuVolumeControl::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // With 4 indicators, a volume of 0.6 gives 2.4 and so shows level 2, while listeners still
    // receive 0.6.
    Change(NearestLevel(volume), volume);
}

void PieMenuVolumeControl::SetLevel(int level) {
    level = std::clamp(level, 0, MaxLevels());
    // Level 3 of 4 reports 0.75. With no indicators the level is clamped to 0, and the divisor of
    // 1 avoids a division by zero.
    Change(level, static_cast<float>(level) / static_cast<float>(std::max(MaxLevels(), 1)));
}

void PieMenuVolumeControl::Activate() {
    if (currentlyActiveControl == this) {
        return;
    }
    if (currentlyActiveControl) {
        engine::Log::Info("[PieMenuVolumeControl] Deactivating previous control '{}' before activating '{}'",
                          currentlyActiveControl->Object().Name(), Object().Name());
        // The previous control goes first, so its onDragEnded comes before this one's
        // onDragStarted. Its Deactivate also clears the static reference, which must therefore be
        // set afterwards.
        currentlyActiveControl->Deactivate();
    }
    currentlyActiveControl = this;
    // A button that is already held now counts as a new press in the next OnFrame, which takes a
    // fresh pointer height. Otherwise the first step would be measured from an old one.
    isDragging = false;
    onDragStarted.Raise();
}

void PieMenuVolumeControl::Deactivate() {
    // A late call on a control that was already replaced must not end its successor's turn.
    if (currentlyActiveControl == this) {
        currentlyActiveControl = nullptr;
        onDragEnded.Raise();
    }
}

void PieMenuVolumeControl::OnFrame() {
    if (currentlyActiveControl != this) {
        return;
    }
    const engine::Input& input = engine::Input::Get();
    const bool isTouched = input.IsPressed(Control::TouchPress);
    const bool isPressed = isTouched || input.IsPressed(Control::MouseLeft);
    const float height = input.Value(isTouched ? Control::TouchPosition : Control::MousePosition).y;
    // A press or release only restarts the measurement. No drag happens in that frame, so the jump
    // from the last pointer position to the new one is not counted.
    if (std::exchange(isDragging, isPressed) != isPressed) {
        lastPointerHeight = height;
        accumulatedDelta = 0.0f;
        if (!continuousMode) {
            (isPressed ? onDragStarted : onDragEnded).Raise();
        }
    } else if (isPressed) {
        DragTo(height);
    }
}

void PieMenuVolumeControl::DragTo(float pointerHeight) {
    const float rise = pointerHeight - std::exchange(lastPointerHeight, pointerHeight);
    if (std::abs(rise) < SmallestMovement) {
        return;
    }
    accumulatedDelta += invertDrag ? -rise : rise;
    // The cast rounds towards zero, and the rest is kept with its sign for later frames. At 50
    // pixels to a level, 120 gives 2 steps and leaves 20, and -70 gives -1 and leaves -20.
    const int steps = static_cast<int>(accumulatedDelta / dragSensitivity);
    accumulatedDelta -= dragSensitivity * static_cast<float>(steps);
    // At either end the steps are spent without an event, so a long pull past the end need not be
    // undone before dragging back takes effect.
    if (std::clamp(currentLevel + steps, 0, MaxLevels()) != currentLevel) {
        SetLevel(currentLevel + steps);
    }
}

int PieMenuVolumeControl::NearestLevel(float volume) const {
    return engine::RoundToInt(volume * static_cast<float>(MaxLevels()));
}

// Raises the event even when the level is unchanged, since the exact volume may differ. The event
// comes last, so listeners find the new level already shown.
void PieMenuVolumeControl::Change(int level, float volume) {
    currentLevel = level;
    ShowIndicators();
    onVolumeChanged.Raise(volume);
}

void PieMenuVolumeControl::ShowIndicators() const {
    for (int index = 0; index < MaxLevels(); ++index) {
        // An empty entry is skipped but still counts as a level.
        if (volumeIndicators[index]) {
            volumeIndicators[index]->SetActive(index < currentLevel);
        }
    }
}

} // namespace game
