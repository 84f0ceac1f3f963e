#pragma once

#include "engine/audio/Speakers.h"

#include <cmath>
#include <optional>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

/// Speakers on a device that renders into memory. As in a browser, no limiter tames what is too loud.
class Loopback {
public:
    explicit Loopback(int channels) : _channels(channels) {
        const ALCint layout = channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, layout,        ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY, RATE,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
        _context = alcCreateContext(_device, format);
        alcMakeContextCurrent(_context);
        _speakers.emplace();
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;
    ~Loopback() {
        _speakers.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    /// The next stretch of sound, its channels interleaved.
    std::vector<float> Render(float seconds) {
        const int frames = int(std::lround(RATE * seconds));
        std::vector<float> samples(frames * _channels);
        alcRenderSamplesSOFT(_device, samples.data(), frames);
        return samples;
    }

private:
    static constexpr int RATE = 44100;

    int _channels;
    ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* _context;
    std::optional<Speakers> _speakers;
};

} // namespace engine
