#pragma once

#include "game/TestLevel.h"
#include "game/interaction/GridInteractable.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIManager.h"

namespace game {

/// A level that is played through the interface's inputs, and that notes what the interface is told.
class InteractionLevel : public TestLevel {
public:
    InteractionLevel(Rows rows) : InteractionLevel(rows, Extras{}) {}
    InteractionLevel(Rows rows, const Extras& extras) : TestLevel(rows, extras) {
        auto& bus = First<UIEventBus>();
        bus.OnFeedbackRequested.Add(&listener,
                                    [this](const FeedbackMessage& message) { toasts.push_back(message.text); });
        bus.OnContextUpdated.Add(&listener, [this](const UIContext& updated) { context = updated; });
    }

    static UIManager& Ui() { return First<UIManager>(); }
    static UIStateType State() { return Ui().CurrentStateType(); }
    static Cell CellOf(std::string_view name) { return Named<GridInteractable>(name).GetGridPosition(); }
    /// Runs no frame.
    static void Send(UIInputType input) { First<UIEventBus>().TriggerInputReceived(input); }

    /// Like `Walk`, with "e" to confirm, "x" to cancel, and "n" and "p" for the next and the previous option.
    void Play(std::string_view inputs) {
        for (const char input : inputs) {
            if (const std::size_t index = std::string_view{"expn"}.find(input); index != std::string_view::npos) {
                Send(static_cast<UIInputType>(index));
                Settle();
            } else {
                Walk({&input, 1});
            }
        }
    }

    /// The marks on a row of cells: "m" for a movable object, "o" for anything else that occupies, "." for nothing.
    static std::string Marks(int y = 0) {
        std::string marks;
        for (int x = 0; x < Map().GridWidth(); ++x) {
            const Node& node = Map().GetNode(x, y);
            marks += node.Occupied() ? (node.MovableEntity() ? 'm' : 'o') : (node.MovableEntity() ? '?' : '.');
        }
        return marks;
    }

    std::vector<std::string> toasts;
    UIContext context;

private:
    /// Ends the subscriptions before the scene is torn down, when the notes are gone already.
    engine::Tracked listener;
};

} // namespace game
