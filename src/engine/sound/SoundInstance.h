#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

namespace engine {

struct SoundEvent;
struct Voice;

enum class Fade { No, Yes };

/// A handle of one created event. Before creation and after release it is not valid, and its calls do nothing.
class SoundInstance {
public:
    /// An empty or unknown event gives a silent instance; an unknown one also logs an error.
    static SoundInstance Create(const SoundEvent& event);
    /// Plays the event once and keeps nothing.
    static void PlayOneShot(const SoundEvent& event, glm::vec3 position);

    bool IsValid() const { return State() != nullptr; }
    /// None unless valid. Good until the next instance is created or the frame ends.
    const Voice* State() const { return Find(); }

    /// Plays from the beginning, also when it is playing.
    void Start() const;
    void Stop(Fade fade) const;
    /// What is playing goes on to its end; a loop, which nobody could stop any more, fades out.
    void Release() const;

    void SetParameter(std::string_view name, float value) const;
    void SetPosition(glm::vec3 position) const;

private:
    Voice* Find() const;

    std::uint64_t id = 0;
};

} // namespace engine
