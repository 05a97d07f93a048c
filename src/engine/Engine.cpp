#include "engine/Engine.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "engine/sound/Mixer.h"

namespace engine {

struct Engine::Services {
    explicit Services(const EngineOptions& options) : assets(options.assetFolders) {}

    Clock clock;

    Scheduler scheduler;

    Assets assets;
    Project project;

    Mixer mixer;

    SceneDirector director;

    // Last, so that it goes first and destruction hooks still find every other service.
    Scene scene;
};

Engine::Engine(const EngineOptions& options) : services(std::make_unique<Services>(options)) {
    Random::Rules() = Random{options.seed};
    Random::Looks() = Random{~options.seed};
}

Engine::~Engine() = default;

void Engine::RunFrame(float seconds) {
    Scene& scene = services->scene;
    services->clock.BeginFrame(seconds);

    scene.StartPending();
    scene.RunFrameHooks();
    services->scheduler.RunDue();

    scene.RunAfterFrameHooks();
    scene.FinishDestruction();
    services->director.CarryOutRequest();

    services->mixer.Advance(seconds);
}

} // namespace engine
