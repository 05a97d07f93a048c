/*
 * Shows short messages one at a time, each faded in, held and faded out by a routine. ShowMessage
 * is the way in for both the bus and UpdateContext. With the queue on, a single ProcessQueue works
 * through the waiting messages, and isDisplayingMessage keeps a second one from starting; with it
 * off, a new message stops the running routine and starts its own.
 */
#include "game/ui/hud/FeedbackPanel.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/FadingGroup.h"
#include "engine/widgets/Label.h"
#include "game/ui/UIEventBus.h"

namespace game {

ENGINE_COMPONENT(FeedbackPanel);

void FeedbackPanel::Describe(engine::Schema<FeedbackPanel>& schema) {
    schema.Extends<UIPanel>();
    schema.Setting("messageText", &FeedbackPanel::messageText);
    schema.Setting("canvasGroup", &FeedbackPanel::canvasGroup);
    schema.Setting("fadeInDuration", &FeedbackPanel::fadeInDuration);
    schema.Setting("fadeOutDuration", &FeedbackPanel::fadeOutDuration);
    schema.Setting("useMessageQueue", &FeedbackPanel::useMessageQueue);
    schema.Setting("maxQueueSize", &FeedbackPanel::maxQueueSize);
    schema.Setting("followsPrompt", &FeedbackPanel::followsPrompt);
    schema.Setting("infoColor", &FeedbackPanel::infoColor);
    schema.Setting("successColor", &FeedbackPanel::successColor);
    schema.Setting("warningColor", &FeedbackPanel::warningColor);
    schema.Setting("errorColor", &FeedbackPanel::errorColor);
}

void FeedbackPanel::OnCreate() {
    UIPanel::OnCreate();
    if (!canvasGroup) {
        // Uses the root that the base has just settled, so the base call has to come first.
        canvasGroup = &panelRoot->GetOrAdd<engine::FadingGroup>();
    }
}

void FeedbackPanel::OnDisable() {
    StopRoutine(currentMessageRoutine);
    // A stopped ProcessQueue does not reach its own reset. If the flag stayed set, later messages
    // would be queued with no routine to show them.
    isDisplayingMessage = false;
}

void FeedbackPanel::SubscribeToEvents() {
    eventBus->OnFeedbackRequested.Add(this, &FeedbackPanel::ShowMessage);
}

void FeedbackPanel::UpdateContext(const UIContext& context) {
    if (!followsPrompt || context.currentState != UIStateType::Interaction || !messageText) {
        return;
    }
    // The prompt is remembered even when it is not announced. Going from "Open" to "Close" while
    // the label still shows "Open" brings a new toast; if the label shows some other message, that
    // one is left alone.
    const std::string previous = std::exchange(lastPrompt, context.primaryText);
    const bool showsOtherNews = messageText->IsActiveAndEnabled() && messageText->Text() != previous;
    if (lastPrompt != previous && !lastPrompt.empty() && !showsOtherNews) {
        ShowMessage({lastPrompt, InteractionData::PromptSeconds});
    }
}

void FeedbackPanel::ShowMessage(const FeedbackMessage& message) {
    if (!messageText || !panelRoot) {
        return;
    }
    if (!useMessageQueue) {
        StopRoutine(currentMessageRoutine);
        // The message on show has already left the queue, so a limit of 10 lets ten more wait
        // behind it.
        currentMessageRoutine = StartRoutine(DisplayMessageRoutine(message));
    } else if (std::ssize(messageQueue) >= maxQueueSize) {
        engine::Log::Warning("[FeedbackPanel] Message queue is full ({}). Message dropped: {}", maxQueueSize,
                             message.text);
    } else {
        messageQueue.push(message);
        if (!isDisplayingMessage) {
            currentMessageRoutine = StartRoutine(ProcessQueue());
        }
    }
}

engine::Routine FeedbackPanel::ProcessQueue() {
    isDisplayingMessage = true;
    while (!messageQueue.empty() && messageText) {
        const FeedbackMessage message = messageQueue.front();
        messageQueue.pop();
        // Resumes after the fade-out and Hide, so two messages do not overlap.
        co_await DisplayMessageRoutine(message);
    }
    isDisplayingMessage = false;
}

// Takes its message by value, since the routine lives on across its waits while a caller's
// reference may not.
engine::Routine FeedbackPanel::DisplayMessageRoutine(FeedbackMessage message) {
    // The order has to match the values of the message type, which serves as the index; one above
    // 3 makes at() throw.
    const std::array colors{infoColor, successColor, warningColor, errorColor};
    messageText->SetText(message.text);
    messageText->SetColor(colors.at(static_cast<std::size_t>(message.type)));
    Show();
    co_await Fade(0.0f, 1.0f, fadeInDuration);
    co_await engine::Seconds(message.duration);
    co_await Fade(1.0f, 0.0f, fadeOutDuration);
    Hide();
}

engine::Routine FeedbackPanel::Fade(float start, float end, float duration) {
    const auto show = [&](float share) {
        if (canvasGroup) {
            canvasGroup->SetAlpha(std::lerp(start, end, share));
        }
    };
    co_await engine::Tween(duration, show);
    // Ends exactly on the target, whatever share the tween passed last: a fade from 1 to 0
    // finishes at 0.
    show(1.0f);
}

} // namespace game
