#pragma once

#include <optional>

#include "SceneEditor.h"
#include "engine/Engine.h"
#include "engine/core/Tracked.h"
#include "support/Folders.h"

namespace fuzz {

/// Makes the case of a seed, writes it to a folder and plays it in the real game. Finding fault is left to the
/// sanitizers.
class Fuzzer : public engine::Tracked {
public:
    /// Tells whether the reader accepted the file.
    using Target = bool (Fuzzer::*)();

    /// Unless verbose, it keeps the errors that the game logs to itself.
    explicit Fuzzer(bool verbose);

    bool Run(Target target, std::uint64_t seed);

    bool Scene();
    bool Level();
    bool Preferences();

    /// Where the files of a case are written. It is the first asset folder, and also the user's.
    std::string CaseFolder() const { return scratch.Path() + "/case"; }

private:
    void StartGame();
    void Write(const std::string& file, const Json& original, const Json& changed);
    void WriteMutated(const std::string& file, const Json& original, int mutations);
    void Frolic(int antics);
    void Play();

    TemporaryFolder scratch;
    Corpus corpus;
    engine::Random dice;
    Mutator mutator{corpus, dice};
    std::optional<engine::Engine> game;
    std::vector<KnownScene> scenes;
};

} // namespace fuzz
