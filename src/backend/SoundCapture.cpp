/*
 * Mixes sound on an OpenAL loopback device, which renders only when asked, and gathers the samples
 * in memory. Record lets the player follow the voices first and then renders the given time, so
 * changes are heard from that stretch on. Take hands the recording over and leaves an empty one.
 */
#include "backend/SoundCapture.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "backend/VoicePlayer.h"
#include "engine/sound/Signal.h"

namespace backend {
namespace {

template <class Integer>
void WriteLittleEndian(std::ostream& out, Integer value) {
    // Lowest byte first on every machine: 0x1234 is written as 34 12.
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte) {
        out.put(static_cast<char>(value >> (8 * byte)));
    }
}

} // namespace

SoundCapture::SoundCapture()
    : player(VoicePlayer::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                               {ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE},
                               ClipStore::Work::OnDemand)) {
    if (!player) {
        throw std::runtime_error{"OpenAL cannot render to memory"};
    }
}

SoundCapture::~SoundCapture() = default;

void SoundCapture::Record(float seconds) {
    player->Follow();
    const std::size_t begin = recorded.size();
    // A sixtieth of a second gives 800 samples for each ear.
    const auto count = static_cast<ALCsizei>(std::lround(seconds * SampleRate));
    recorded.resize(begin + count);
    // The count is in stereo pairs. Each glm::vec2 is one pair of floats, which matches the format
    // that the device was opened with.
    alcRenderSamplesSOFT(player->Device(), recorded.data() + begin, count);
}

SoundCapture::Recording SoundCapture::Take() {
    player->Reset();
    return std::exchange(recorded, {});
}

void SoundCapture::WriteWav(const Recording& recording, const std::string& file) {
    constexpr std::uint16_t Uncompressed = 1;
    constexpr std::uint16_t Channels = 2;
    constexpr std::uint16_t SampleBits = 16;
    constexpr std::uint16_t FrameBytes = Channels * SampleBits / 8;
    constexpr std::uint32_t FormatBytes = 16;
    // The size in the RIFF header leaves out its own first 8 bytes: 4 for "WAVE", 8 + 16 for the
    // format chunk and 8 for the head of the data chunk make 36.
    constexpr std::uint32_t HeaderBytes = 20 + FormatBytes;
    const auto dataBytes = static_cast<std::uint32_t>(recording.size() * FrameBytes);

    std::ofstream out{file, std::ios::binary};
    // Each value takes up the width of its type, so the types of the constants are part of the
    // file's layout.
    const auto write = [&](auto... values) { (WriteLittleEndian(out, values), ...); };
    out << "RIFF";
    write(HeaderBytes + dataBytes);
    out << "WAVEfmt ";
    write(FormatBytes, Uncompressed, Channels, SampleRate, SampleRate * FrameBytes, FrameBytes, SampleBits);
    out << "data";
    write(dataBytes);
    for (const glm::vec2 sample : recording) {
        write(engine::ToSixteenBits(sample.x), engine::ToSixteenBits(sample.y));
    }
    // A failed open or write sticks to the stream, so this one check catches them all.
    if (!out.flush()) {
        throw std::runtime_error{"cannot write " + file};
    }
}

} // namespace backend
