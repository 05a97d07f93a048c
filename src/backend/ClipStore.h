#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace engine {
struct Sound;
}

namespace backend {

/// Synthesises each sound once, and keeps its layers as buffers of the current OpenAL context.
class ClipStore {
public:
    using SoundPointer = std::shared_ptr<const engine::Sound>;

    /// In the background no frame waits for a sound; on demand no sound is late.
    enum class Work { InBackground, OnDemand };

    explicit ClipStore(Work work);
    ~ClipStore();
    ClipStore(const ClipStore&) = delete;
    ClipStore& operator=(const ClipStore&) = delete;

    bool WorksInBackground() const { return worker.joinable(); }
    /// Tells the background that the sound will be asked for.
    void Expect(const SoundPointer& sound);
    /// One for each layer; none while the background has not got to the sound.
    std::span<const unsigned> BuffersOf(const SoundPointer& sound);

private:
    void WorkOffQueue(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any queueFilled;
    /// By length: the many short sounds must not wait for the music, which fades in anyway.
    std::multimap<float, SoundPointer> queue;
    std::map<SoundPointer, std::vector<unsigned>> buffers;
    std::jthread worker;
};

} // namespace backend
