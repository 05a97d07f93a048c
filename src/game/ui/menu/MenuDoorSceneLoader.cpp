/*
 * Checks the player's cell on each frame against a rectangle of approach cells, and tells the
 * door's animator when the player enters or leaves it. Standing on a threshold cell inside that
 * rectangle starts one fade, after which the scene load is requested. From then on `started` halts
 * the frame check, until a failed load comes back through Reopen.
 */
#include "game/ui/menu/MenuDoorSceneLoader.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Guarded.h"
#include "engine/core/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/FadingGroup.h"
#include "game/player/GridCharacterController.h"

namespace game {

ENGINE_COMPONENT(MenuDoorSceneLoader);

void MenuDoorSceneLoader::Describe(engine::Schema<MenuDoorSceneLoader>& schema) {
    schema.Setting("player", &MenuDoorSceneLoader::player);
    schema.Setting("doorAnimator", &MenuDoorSceneLoader::doorAnimator);
    schema.Setting("doorBoolParam", &MenuDoorSceneLoader::doorBoolParam);
    schema.Setting("approachMin", &MenuDoorSceneLoader::approachMin);
    schema.Setting("approachMax", &MenuDoorSceneLoader::approachMax);
    schema.Setting("thresholdTiles", &MenuDoorSceneLoader::thresholdTiles);
    schema.Setting("sceneName", &MenuDoorSceneLoader::sceneName).NamesScene();
    schema.Setting("fadeCanvas", &MenuDoorSceneLoader::fadeCanvas);
    schema.Setting("fadeTime", &MenuDoorSceneLoader::fadeTime).AtLeast(0.0f);
}

void MenuDoorSceneLoader::OnCreate() {
    engine::FindIfUnset(player);
    Uncover();
}

void MenuDoorSceneLoader::OnFrame() {
    if (!player || started) {
        return;
    }
    const Cell cell = player->LocalCoord();
    // The animator is told only on the frame when the answer changes, not on each frame spent
    // inside.
    if (InRect(cell) != inApproach) {
        inApproach = !inApproach;
        SetDoorOpen(inApproach);
    }
    const bool onThreshold = inApproach && std::ranges::count(thresholdTiles, cell) > 0;
    if (onThreshold && !isBarred) {
        started = true;
        StartRoutine(FadeAndLoad());
    }
    // The bar set by Reopen lasts as long as the player stays on the threshold, and falls on the
    // first frame off it.
    isBarred &= onThreshold;
}

bool MenuDoorSceneLoader::InRect(Cell cell) const {
    const auto between = [](int value, int one, int other) {
        // Both ends count: with corners at x 5 and x 2, cells 2, 3, 4 and 5 pass.
        return value >= std::min(one, other) && value <= std::max(one, other);
    };
    return between(cell.x, approachMin.x, approachMax.x) && between(cell.y, approachMin.y, approachMax.y);
}

void MenuDoorSceneLoader::SetDoorOpen(bool open) const {
    if (doorAnimator && !doorBoolParam.empty()) {
        doorAnimator->SetBool(doorBoolParam, open);
    }
}

engine::Routine MenuDoorSceneLoader::FadeAndLoad() {
    if (fadeCanvas) {
        fadeCanvas->Object().SetActive(true);
        // Input is blocked before the fade begins, not only once the scene is covered.
        fadeCanvas->SetBlocksInput(true);
        co_await engine::Tween(fadeTime, [this](float share) {
            // The tween runs on over later frames, so the canvas is checked again at each step.
            if (fadeCanvas) {
                fadeCanvas->SetAlpha(share);
            }
        });
    }
    engine::SceneDirector::Get().RequestLoad(sceneName, engine::Guarded(this, [this] { Reopen(); }));
}

void MenuDoorSceneLoader::Reopen() {
    Uncover();
    started = false;
    // The player still stands on the threshold here. With `started` cleared and no bar, the next
    // frame would begin the same load again.
    isBarred = true;
}

void MenuDoorSceneLoader::Uncover() const {
    if (fadeCanvas) {
        fadeCanvas->Object().SetActive(false);
        fadeCanvas->SetAlpha(0.0f);
        fadeCanvas->SetBlocksInput(false);
    }
}

} // namespace game
