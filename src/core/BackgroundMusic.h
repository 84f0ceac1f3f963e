#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace game {

enum class MusicType { Menu, Shop, Stage };

/// The one music player, which plays on its object's `AudioSource` through all scenes. A later copy destroys itself.
class BackgroundMusic final : public Component {
public:
    Sound shopMusic;
    Sound stageMusic;
    Sound menuMusic;
    float fadeDuration = 1.5f;
    /// The volume that a fade-in reaches.
    float volumeTreshold = 1;

    /// False when there is none.
    static Ref<BackgroundMusic> Instance();

    /// Fades over to the piece, unless it is playing already or on its way. A change under way gives in to this one,
    /// so the piece last asked for is the one that plays.
    void PlayMusic(MusicType type);
    Sound GetClip(MusicType type) const;
    void Stop();
    void Resume();
    Task<> FadeOut();
    Task<> FadeIn();

private:
    void Awake() override;
    Task<> ChangeTo(Sound clip, CancelToken token);
    Task<> Ramp(float from, float to, CancelToken token = {});

    Ref<AudioSource> audioSource;
    /// The change under way, and the piece that it brings; none when the music has settled.
    CancelSource _change;
    Sound _coming;
};

} // namespace game
