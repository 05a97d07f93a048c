/*
 * Builds the services and drives them through a frame in a fixed order. Hooks and scheduled work
 * run first, animation follows with what they set, then triggers and widget placement, and only
 * then are objects destroyed and scene requests carried out. Drawing is separate and reads what
 * the frame left.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "engine/sound/Mixer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolder.h"
#include "engine/widgets/Widgets.h"

namespace engine {

// Members are built from the top down and destroyed from the bottom up, so a service may lean on
// those above it.
struct Engine::Services {
    explicit Services(const EngineOptions& options) : userFolder(options.userFolder), assets(options.assetFolders) {}

    Clock clock;
    Input input;
    Screen screen;
    UserFolder userFolder;
    Preferences preferences;

    Scheduler scheduler;

    Assets assets;
    Project project;

    Mixer mixer;
    DrawList drawList;
    Font font;
    Widgets widgets;

    SceneDirector director;

    // Last, so that it goes first and destruction hooks still find every other service.
    Scene scene;
};

Engine::Engine(const EngineOptions& options) : services(std::make_unique<Services>(options)) {
    Random::Rules() = Random{options.seed};
    // A second generator with the inverted seed, so that draws from one leave the other's sequence
    // as it was.
    Random::Looks() = Random{~options.seed};
}

// Defined here, where `Services` is complete, as `unique_ptr` needs to delete it.
Engine::~Engine() = default;

void Engine::RunFrame(float seconds) {
    Scene& scene = services->scene;
    services->clock.BeginFrame(seconds);
    services->input.Update();

    scene.StartPending();
    scene.RunFrameHooks();
    services->scheduler.RunDue();

    // Read after the clock has begun the frame. Animation and particles use this game time, while
    // the mixer gets the frame's own `seconds`.
    const float gameSeconds = services->clock.Delta();
    scene.ForEach<Animator>([=](Animator& animator) { animator.Advance(gameSeconds); });
    scene.ForEach<TimelinePlayer>([=](TimelinePlayer& timeline) { timeline.Advance(gameSeconds); });
    ParticleEffect::StepAll(gameSeconds);

    Physics::UpdateTriggers();
    // Once a frame, so that what follows the frame knows where the panels lie.
    services->widgets.UpdatePlacement();
    scene.RunAfterFrameHooks();
    scene.FinishDestruction();
    services->director.CarryOutRequest();

    services->mixer.Advance(seconds);
}

const DrawList& Engine::Draw() {
    DrawList& list = services->drawList;
    list.CollectWorld();
    services->widgets.Draw(list.OnScreen());
    list.CollectDebugShapes();
    return list;
}

} // namespace engine
