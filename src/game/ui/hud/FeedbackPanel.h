#pragma once

#include <queue>

#include "engine/core/Geometry.h"
#include "game/ui/UIPanel.h"

namespace engine {
class FadingGroup;
class Label;
} // namespace engine

namespace game {

/// Shows the toasts of the bus, fading each in and out on game time. Its root has to lie below its own object,
/// since hiding that object would end its routine.
class FeedbackPanel : public UIPanel {
public:
    static void Describe(engine::Schema<FeedbackPanel>& schema);

    void UpdateContext(const UIContext& context) override;
    bool ShouldShowForState(UIStateType /*state*/) const override { return false; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void SubscribeToEvents() override;

    void ShowMessage(const FeedbackMessage& message);
    engine::Routine ProcessQueue();
    engine::Routine DisplayMessageRoutine(FeedbackMessage message);
    engine::Routine Fade(float start, float end, float duration);

    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::FadingGroup> canvasGroup;
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.3f;
    /// When off, a new message replaces the one on show.
    bool useMessageQueue = true;
    int maxQueueSize = 10;
    /// Also announces an offered interaction that takes the place of another, for which the game asks no toast.
    bool followsPrompt = false;
    engine::Color infoColor{1.0f};
    engine::Color successColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color warningColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};

    std::queue<FeedbackMessage> messageQueue;
    engine::RoutineId currentMessageRoutine{};
    bool isDisplayingMessage = false;
    std::string lastPrompt;
};

} // namespace game
