#include "engine/audio/Speakers.h"

#include "engine/audio/SoundInfo.h"
#include "engine/base/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <AL/al.h>
#include <AL/alc.h>
#include <stb/stb_vorbis.h>

#include <array>
#include <optional>

namespace engine {
namespace {

/// What is longer is decoded as it plays.
constexpr float LONGEST_BUFFERED_SECONDS = 6;
// Together a second and a half, which outlasts a scene load.
constexpr int STREAM_BUFFERS = 16;
constexpr int STREAM_BUFFER_FRAMES = 4096;
/// Reached only when the device stands still, as in a page that has not been touched yet.
constexpr std::size_t MOST_CHANNELS = 48;
/// The rate that sounds are baked at. At any other a browser resamples each buffer of a stream alone, which clicks.
/// Shots, a blast and a crowd together add up to more than full scale, and a browser has no limiter.
constexpr float HEADROOM = 0.65f;
constexpr ALCint CONTEXT_ATTRIBUTES[] = {ALC_FREQUENCY, 44100, 0};

Speakers* current = nullptr;

class Decoder {
public:
    Decoder(const SoundInfo& sound, bool loop) : _sound(sound), _loop(loop) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(sound.File.data());
        _vorbis = stb_vorbis_open_memory(bytes, int(sound.File.size()), nullptr, nullptr);
        if (!_vorbis) Log::Error("The sound {} cannot be decoded.", sound.Name);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { stb_vorbis_close(_vorbis); }

    /// Puts up to that many further frames into the buffer; false when the sound is over.
    bool Fill(ALuint buffer, int frames) {
        if (!_vorbis) return false;
        std::vector<short> samples(std::size_t(frames) * _sound.Channels);
        int count = Read(samples, 0);
        if (_loop && count < int(samples.size())) {
            stb_vorbis_seek_start(_vorbis);
            count += Read(samples, count);
        }
        if (count == 0) return false;
        alBufferData(buffer, _sound.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     count * int(sizeof(short)), _sound.Rate);
        return true;
    }

private:
    int Read(std::vector<short>& samples, int from) {
        const int room = int(samples.size()) - from;
        return _sound.Channels *
               stb_vorbis_get_samples_short_interleaved(_vorbis, _sound.Channels, &samples[from], room);
    }

    const SoundInfo& _sound;
    bool _loop;
    stb_vorbis* _vorbis;
};

} // namespace

struct Speakers::Device {
    Device()
        : Handle(alcOpenDevice(nullptr)), Context(Handle ? alcCreateContext(Handle, CONTEXT_ATTRIBUTES) : nullptr) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Handle) alcCloseDevice(Handle);
    }

    ALCdevice* Handle;
    ALCcontext* Context;
};

class Speakers::Channel {
public:
    /// Streams the sound unless it is given a buffer that holds all of it.
    Channel(const SoundInfo& sound, ALuint whole, bool loop, const Levels& levels) {
        alGenSources(1, &_source);
        if (whole != 0) {
            alSourcei(_source, AL_BUFFER, ALint(whole));
            alSourcei(_source, AL_LOOPING, loop);
        } else {
            _stream.emplace(sound, loop);
            alGenBuffers(STREAM_BUFFERS, _queue.data());
            for (const ALuint buffer : _queue) Queue(buffer);
        }
        Adjust(levels);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteSources(1, &_source);
        if (_stream) alDeleteBuffers(STREAM_BUFFERS, _queue.data());
    }

    void Adjust(const Levels& levels) {
        if (levels == _levels) return;
        alSourcef(_source, AL_GAIN, levels.Gain * HEADROOM);
        alSourcef(_source, AL_PITCH, levels.Pitch);
        alSource3f(_source, AL_POSITION, levels.Pan, 0, -std::sqrt(1 - levels.Pan * levels.Pan));
        if (levels.Held && !_levels.Held) alSourcePause(_source);
        if (!levels.Held && _levels.Held && Query(AL_SOURCE_STATE) != AL_STOPPED) alSourcePlay(_source);
        _levels = levels;
    }

    /// False once the sound has ended.
    bool Update() {
        if (_levels.Held) return true;
        const bool stopped = Query(AL_SOURCE_STATE) == AL_STOPPED;
        if (!_stream) return !stopped;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            Queue(buffer);
        }
        if (Query(AL_BUFFERS_QUEUED) == 0) return false;
        if (stopped) alSourcePlay(_source); // it ran dry during a long frame
        return true;
    }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }
    void Queue(ALuint buffer) {
        if (_stream && _stream->Fill(buffer, STREAM_BUFFER_FRAMES)) alSourceQueueBuffers(_source, 1, &buffer);
    }

    ALuint _source = 0;
    Levels _levels{.Gain = -1, .Held = true};
    std::optional<Decoder> _stream;
    std::array<ALuint, STREAM_BUFFERS> _queue{};
};

std::unique_ptr<Speakers> Speakers::Open() {
    auto device = std::make_unique<Device>();
    if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
    auto speakers = std::make_unique<Speakers>();
    speakers->_device = std::move(device);
    return speakers;
}

Speakers* Speakers::Current() {
    return current;
}

Speakers::Speakers() {
    current = this;
    alDistanceModel(AL_NONE);
}

Speakers::~Speakers() {
    current = nullptr;
    _channels.clear();
    for (const auto& entry : _buffers) alDeleteBuffers(1, &entry.second);
}

Speakers::ChannelId Speakers::Start(Sound sound, bool loop, const Levels& levels) {
    if (_channels.size() >= MOST_CHANNELS && !loop) return 0;
    _channels[++_lastId] = std::make_unique<Channel>(*sound.Info(), BufferOf(sound), loop, levels);
    return _lastId;
}

void Speakers::Adjust(ChannelId id, const Levels& levels) {
    if (const auto found = _channels.find(id); found != _channels.end()) found->second->Adjust(levels);
}

void Speakers::Stop(ChannelId id) {
    _channels.erase(id);
}

void Speakers::Update() {
    std::erase_if(_channels, [](const auto& entry) { return !entry.second->Update(); });
}

void Speakers::Preload(Sound sound) {
    BufferOf(sound);
}

unsigned Speakers::BufferOf(Sound sound) {
    if (sound.Seconds() > LONGEST_BUFFERED_SECONDS) return 0;
    ALuint& buffer = _buffers[sound.Info()];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        Decoder(*sound.Info(), false).Fill(buffer, sound.Info()->Frames);
    }
    return buffer;
}

} // namespace engine
