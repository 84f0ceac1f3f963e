#pragma once

#include "engine/audio/Sound.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

/// What makes sounds audible, through OpenAL. While one exists the running application is heard on it; nothing that
/// happens here has any effect on the game.
class Speakers {
public:
    /// Names a sound under way. That of one which has ended, and 0, are ignored.
    using ChannelId = std::uint64_t;
    struct Levels {
        float Gain = 1;
        float Pitch = 1;
        /// From -1 at the left to 1.
        float Pan = 0;
        bool Held = false;

        bool operator==(const Levels&) const = default;
    };

    /// The system's default device; null when there is none.
    static std::unique_ptr<Speakers> Open();
    /// Null when there are none.
    static Speakers* Current();

    /// Plays on OpenAL's current context, which has to outlast this.
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    ChannelId Start(Sound sound, bool loop, const Levels& levels);
    void Adjust(ChannelId id, const Levels& levels);
    void Stop(ChannelId id);
    /// Feeds the streams and frees the channels that have ended.
    void Update();
    /// A short sound is otherwise decoded when it is first played, which takes a few milliseconds.
    void Preload(Sound sound);

private:
    class Channel;
    struct Device;

    /// 0 for a sound that is streamed.
    unsigned BufferOf(Sound sound);

    std::unique_ptr<Device> _device;
    std::map<const SoundInfo*, unsigned> _buffers;
    std::map<ChannelId, std::unique_ptr<Channel>> _channels;
    ChannelId _lastId = 0;
};

} // namespace engine
