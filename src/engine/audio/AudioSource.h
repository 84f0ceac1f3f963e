#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// Plays sounds. It behaves the same with no device, so the game never depends on having one.
class AudioSource final : public Component {
public:
    /// What `Play` plays.
    Sound Clip;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;
    /// Panned, and quieter the further its object is outside the camera's view.
    bool Spatial = false;

    /// Starts `Clip` from its beginning. It stops when the source is disabled.
    void Play();
    /// Stops `Clip`; one-shots ring out.
    void Stop();
    /// Whether `Clip` or a one-shot is sounding.
    bool IsPlaying() const;
    /// Plays a sound over whatever else sounds, at the present volume and pitch, to its end, even if the source is
    /// destroyed meanwhile. Silence is ignored.
    void PlayOneShot(Sound sound);

    /// Raised for every sound that any source starts.
    static Event<Sound>& OnAnyPlay();

private:
    void OnDisable() override { Stop(); }
};

} // namespace engine
