#include "State.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneDirector.h"
#include "engine/storage/Screen.h"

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

} // namespace

json ReadState() {
    json state;
    state["scene"] = engine::SceneDirector::Get().ActiveName();
    state["screen"] = ScreenState();
    return state;
}

} // namespace playtest
