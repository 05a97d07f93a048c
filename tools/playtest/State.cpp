#include "State.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Screen.h"
#include "engine/widgets/Widgets.h"
#include "game/audio/GameMusicStateManager.h"

namespace playtest {
namespace {

using nlohmann::json;

json ScreenState() {
    const engine::Screen& screen = engine::Screen::Get();
    return {{"fullScreen", screen.settings.fullScreen},
            {"verticalSync", screen.settings.verticalSync},
            {"frameCap", screen.settings.frameCap},
            {"quality", engine::Screen::QualityNames[screen.QualityLevel()]}};
}

json WidgetNames() {
    json names = json::array();
    for (const engine::Widget* widget : engine::Widgets::Get().Reachable()) {
        names.push_back(widget->Object().Name());
    }
    return names;
}

json MusicState() {
    const auto* music = game::GameMusicStateManager::Instance();
    return music ? json(engine::NameOf(music->CurrentState())) : json{};
}

} // namespace

json ReadState() {
    json state;
    state["scene"] = engine::SceneDirector::Get().ActiveName();
    state["music"] = MusicState();
    state["screen"] = ScreenState();
    state["widgets"] = WidgetNames();
    return state;
}

} // namespace playtest
