#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/core/Ref.h"

namespace game {

class GridInteractable;
class ITargetSelectionProvider;

enum class UIStateType {
    None,
    Normal,
    Interaction,
    TargetSelection,
    Dialogue,
    Menu,
    Paused,
    AbilitySelection,
    GameEnd
};
constexpr auto EnumNames(UIStateType /*value*/) {
    return std::array{"None", "Normal", "Interaction",      "TargetSelection", "Dialogue",
                      "Menu", "Paused", "AbilitySelection", "GameEnd"};
}

enum class UIInputType { Confirm, Cancel, NavigateUp, NavigateDown, NavigateLeft, NavigateRight, Wait };

enum class FeedbackMessageType { Info, Success, Warning, Error };

/// What the current state of the interface is about.
struct UIContext {
    static UIContext Empty() { return {}; }

    UIStateType currentState = UIStateType::None;
    std::string primaryText;
    std::string secondaryText;
    int currentIndex = 0;
    int totalCount = 0;
    /// Whether there is more than one option to cycle through.
    bool showNavigation = false;
};

/// The interaction that is on offer, and its place among the available ones.
struct InteractionData {
    /// How long the toast that announces it stays.
    static constexpr float PromptSeconds = 2.0f;

    /// None while the player merely holds an item.
    engine::Ref<GridInteractable> target;
    std::string interactionText;
    int index = 0;
    int totalCount = 0;
};

/// One step of choosing a cell to drop on or to aim at.
struct TargetSelectionData {
    int TotalCount() const { return static_cast<int>(validPositions.size()); }

    engine::Ref<ITargetSelectionProvider> provider;
    std::vector<engine::Cell> validPositions;
    int currentIndex = 0;
    std::string modeName;
    std::string directionText;
};

/// One toast.
struct FeedbackMessage {
    std::string text;
    /// Seconds that it stays fully shown.
    float duration = 0.0f;
    FeedbackMessageType type = FeedbackMessageType::Info;
};

} // namespace game
