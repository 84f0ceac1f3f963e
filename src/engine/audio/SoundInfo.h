#pragma once

#include <string>

namespace engine {

/// A sound's Ogg Vorbis file, and what its headers say.
struct SoundInfo {
    std::string Name;
    std::string File;
    int Channels = 1;
    int Rate = 1;
    int Frames = 0;
};

} // namespace engine
