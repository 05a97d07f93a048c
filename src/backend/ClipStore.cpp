/*
 * Turns sounds into OpenAL buffers, either on a worker thread or in the call that asks for them.
 * With a worker, an entry in the map marks a sound as taken: Expect adds it empty and queues the
 * sound, and WorkOffQueue fills it later. One mutex guards the map and the queue, but the worker
 * synthesises without holding it.
 */
#include "backend/ClipStore.h"

#include <AL/al.h>

#include "engine/sound/Signal.h"
#include "engine/sound/SoundBank.h"
#include "engine/sound/Synthesiser.h"

namespace backend {
namespace {

std::vector<ALuint> MakeBuffers(const engine::Sound& sound, const std::stop_token& stop = {}) {
    std::vector<ALuint> made;
    for (const engine::SoundLayer& layer : sound.layers) {
        // Checked before each layer, so that shutting down need not wait for a whole sound.
        if (stop.stop_requested()) {
            break;
        }
        const engine::SoundClip clip = engine::Synthesise(sound, layer);
        alGenBuffers(1, &made.emplace_back());
        alBufferData(made.back(), clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(std::span{clip.samples}.size_bytes()), engine::SynthesisRate);
    }
    return made;
}

} // namespace

ClipStore::ClipStore(Work work) {
    if (work == Work::InBackground) {
        worker = std::jthread{[this](const std::stop_token& stop) { WorkOffQueue(stop); }};
    }
}

ClipStore::~ClipStore() {
    // Assigning an empty thread stops and joins the worker, so no buffers are added while they are
    // deleted.
    worker = {};
    for (const auto& [sound, layers] : buffers) {
        alDeleteBuffers(static_cast<ALsizei>(layers.size()), layers.data());
    }
}

void ClipStore::Expect(const SoundPointer& sound) {
    const std::scoped_lock lock{mutex};
    if (WorksInBackground() && buffers.try_emplace(sound).second) {
        queue.emplace(sound->length, sound);
        queueFilled.notify_one();
    }
}

std::span<const unsigned> ClipStore::BuffersOf(const SoundPointer& sound) {
    Expect(sound);
    const std::scoped_lock lock{mutex};
    // Only true on demand: with a worker, Expect has already made the entry.
    if (!buffers.contains(sound)) {
        buffers.emplace(sound, MakeBuffers(*sound));
    }
    return buffers.at(sound);
}

void ClipStore::WorkOffQueue(const std::stop_token& stop) {
    std::unique_lock lock{mutex};
    while (queueFilled.wait(lock, stop, [this] { return !queue.empty(); })) {
        const SoundPointer sound = queue.extract(queue.begin()).mapped();
        lock.unlock();
        std::vector<ALuint> made = MakeBuffers(*sound, stop);
        lock.lock();
        buffers.at(sound) = std::move(made);
    }
}

} // namespace backend
