#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class PieMenuSlice;

/// A volume in as many levels as it has indicators. While it is active, dragging up or down steps through them.
class PieMenuVolumeControl : public engine::Component {
public:
    static void Describe(engine::Schema<PieMenuVolumeControl>& schema);

    engine::EventList<float> onVolumeChanged;
    engine::EventList<> onDragStarted;
    engine::EventList<> onDragEnded;

    /// Shows the nearest level, but does not round the volume to it.
    void SetVolume(float volume);
    void SetLevel(int level);
    void IncreaseLevel() { SetLevel(currentLevel + 1); }
    void DecreaseLevel() { SetLevel(currentLevel - 1); }

    /// Only one control is active at a time.
    void Activate();
    void Deactivate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ShowIndicators(); }
    void OnFrame() override;
    void OnDisable() override;

    int MaxLevels() const { return static_cast<int>(volumeIndicators.size()); }
    int NearestLevel(float volume) const;
    void Change(int level, float volume);
    void ShowIndicators() const;
    void DragTo(float pointerHeight);

    static inline engine::Ref<PieMenuVolumeControl> currentlyActiveControl;

    std::vector<engine::Ref<engine::SceneObject>> volumeIndicators;
    /// Pixels to a level.
    float dragSensitivity = 50.0f;
    bool invertDrag = false;
    /// When off, each press and release is also reported as the start and end of a drag.
    bool continuousMode = true;
    bool useSliceHover = true;
    engine::Ref<PieMenuSlice> linkedSliceOverride;
    float initialVolume = 1.0f;

    engine::Ref<PieMenuSlice> linkedSlice;
    int currentLevel = 0;
    bool isDragging = false;
    float lastPointerHeight = 0.0f;
    float accumulatedDelta = 0.0f;
};

} // namespace game
