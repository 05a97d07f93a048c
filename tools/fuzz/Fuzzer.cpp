#include "Fuzzer.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "Meddling.h"
#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDirector.h"
#include "game/grid/LevelManager.h"
#include "game/grid/SaveManager.h"
#include "support/Antics.h"
#include "support/Hands.h"

namespace fuzz {
namespace {

using engine::SceneDirector;

constexpr int AnticsInACase = 30;
/// Long ones get much done in few frames.
constexpr std::array FrameTimes{1.0f / 60.0f, 0.1f, 0.1f, 0.25f, 0.25f, 0.5f};

/// The files that the engine reads without a scene naming them.
constexpr std::array EngineFiles{"project.json", "sounds/Bank.json", "input/GameActions.json"};

std::vector<std::string> CorpusFolders() {
    return {SourceFolder() + "/tests/fixtures", SourceFolder() + "/assets"};
}

Json RandomLevel(engine::Random& dice) {
    const int longest = Pick(dice, std::array{3, 20, 100});
    const int width = 1 + dice.Below(longest);
    const int height = 1 + dice.Below(longest);
    const int flagValues = Pick(dice, std::array{1, 2, 256});
    Json nodes = Json::array();
    for (int index = 0; index < width * height; ++index) {
        nodes.push_back({{"x", index % width},
                         {"y", index / width},
                         {"gridBufferIndex", index},
                         {"type", OneIn(dice, 4) ? dice.Below(3) : 0},
                         {"bitmask", dice.Below(flagValues)}});
    }
    return {{"scale", 1}, {"width", width}, {"height", height}, {"levelNodes", std::move(nodes)}};
}

} // namespace

Fuzzer::Fuzzer(bool verbose) : corpus(CorpusFolders()) {
    // Errors are the right answer to most cases, and a listener keeps them off the terminal.
    engine::Log::OnLine.Add(this, [verbose](engine::Severity severity, std::string_view line) {
        if ((verbose && severity == engine::Severity::Error) || line.starts_with("Internal error")) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    StartGame();
    for (const std::string& name : corpus.namesByFolder.at("scenes")) {
        scenes.emplace_back(corpus, name);
    }
    game.reset();
}

bool Fuzzer::Run(Target target, std::uint64_t seed) {
    std::filesystem::remove_all(CaseFolder());
    scratch.Write("case/changes.txt", fmt::format("--seed {}\n", seed));
    dice = engine::Random{seed};
    const bool accepted = (this->*target)();
    game.reset();
    return accepted;
}

bool Fuzzer::Scene() try {
    const KnownScene& scene = Pick(dice, scenes);
    const Json& original = corpus.files.at(scene.file);
    Json document = original;
    const int kind = dice.Below(10);
    if (kind < 6) {
        StartGame();
        SceneEditor editor{corpus, scene, dice};
        for (int left = dice.Below(Pick(dice, std::array{8, 25, 60})); left >= 0; --left) {
            editor.Edit(document);
        }
    } else if (kind < 7) {
        StartGame();
        mutator.Mutate(document);
    } else {
        const std::string file = OneIn(dice, 12) ? Pick(dice, EngineFiles) : Pick(dice, scene.filesBehind);
        WriteMutated(file, corpus.files.at(file), 1 + dice.Below(3));
        StartGame();
    }
    Write(scene.file, original, document);
    SceneDirector::Get().Load(CaseFolder() + '/' + scene.file);
    Play();
    return true;
} catch (const engine::DataError& error) {
    engine::Log::Error("{}", error.what());
    return false;
}

bool Fuzzer::Level() {
    StartGame();
    std::erase_if(scenes, [](const KnownScene& scene) { return !scene.owners.contains("LevelManager"); });
    SceneDirector::Get().Load(Pick(dice, scenes).name);
    engine::Require(game::LevelManager::SaveCurrentLevel("Level"), "a level could not be saved");
    Json level =
        OneIn(dice, 2) ? RandomLevel(dice) : Json::parse(std::ifstream{game::SaveManager::GetFilePath("Level")});
    // The few values at the top matter more than their share of the file.
    if (OneIn(dice, 3)) {
        level[Pick(dice, std::array{"scale", "scale", "scale", "width", "height"})] = mutator.Number();
    }
    WriteMutated("LevelData/Level.json", level, dice.Below(3));

    // Often in the middle of play, with things held, gliding and stunned.
    Frolic(OneIn(dice, 2) ? dice.Below(AnticsInACase) : 0);
    if (!game::LevelManager::LoadLevel("Level")) {
        return false;
    }
    Play();
    return true;
}

bool Fuzzer::Preferences() {
    WriteMutated("preferences.json", corpus.files.at("preferences.json"), 1 + dice.Below(12));
    StartGame();
    const bool accepted = std::filesystem::exists(CaseFolder() + "/preferences.json");
    SceneDirector::Get().Load(OneIn(dice, 3) ? Pick(dice, scenes).name : engine::Project::Get().scenes.front());
    Play();
    return accepted;
}

void Fuzzer::StartGame() {
    std::vector<std::string> folders = CorpusFolders();
    folders.insert(folders.begin(), CaseFolder());
    folders.push_back(BuildFolder());
    game.emplace(engine::EngineOptions{.assetFolders = folders, .userFolder = CaseFolder()});
    engine::Screen::Get().ReportSupportedResolutions({{1280, 720}, {844, 390}});
}

void Fuzzer::Write(const std::string& file, const Json& original, const Json& changed) {
    scratch.Write("case/" + file, mutator.Write(changed));
    std::ofstream{CaseFolder() + "/changes.txt", std::ios::app} << file << ": " << Dump(Json::diff(original, changed))
                                                                << '\n';
}

void Fuzzer::WriteMutated(const std::string& file, const Json& original, int mutations) {
    Json changed = original;
    for (int left = mutations; left > 0; --left) {
        mutator.Mutate(changed);
    }
    Write(file, original, changed);
}

void Fuzzer::Frolic(int antics) {
    const Hands hands{[this] { game->RunFrame(Pick(dice, FrameTimes)); }};
    for (int left = antics; left > 0; --left) {
        Meddle(dice);
        PerformAntic(hands, dice);
    }
}

void Fuzzer::Play() {
    constexpr int Pictures = 3;
    engine::DebugDraw::SetOn(OneIn(dice, 3));
    game->Draw();
    for (int picture = 1; picture < Pictures; ++picture) {
        Frolic(AnticsInACase / (Pictures - 1));
        game->Draw();
    }
}

} // namespace fuzz
