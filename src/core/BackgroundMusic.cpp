/*
 * Changes music on a single source by fading the old piece out, swapping the clip and fading the
 * new one in. `PlayMusic` cancels the change under way through `_change` and starts `ChangeTo`,
 * which notes its piece in `_coming` until the volume has settled.
 */
#include "core/BackgroundMusic.h"

#include "core/SingleInstance.h"

namespace game {

Ref<BackgroundMusic> BackgroundMusic::Instance() {
    return SingleInstance::Of<BackgroundMusic>();
}

void BackgroundMusic::PlayMusic(MusicType type) {
    const Sound clip = GetClip(type);
    if (!clip) return;
    // During a change the piece on its way counts, otherwise the one that is playing.
    if (_coming ? _coming == clip : audioSource->Clip == clip && audioSource->IsPlaying()) return;
    _change.Renew();
    ChangeTo(clip, _change.Token()).Forget();
}

Sound BackgroundMusic::GetClip(MusicType type) const {
    switch (type) {
    case MusicType::Menu: return menuMusic;
    case MusicType::Shop: return shopMusic;
    case MusicType::Stage: return stageMusic;
    }
    return {};
}

void BackgroundMusic::Stop() {
    audioSource->Stop();
}

void BackgroundMusic::Resume() {
    if (!audioSource->IsPlaying() && audioSource->Clip) audioSource->Play();
}

Task<> BackgroundMusic::FadeOut() {
    return Ramp(audioSource->Volume, 0);
}

Task<> BackgroundMusic::FadeIn() {
    return Ramp(0, volumeTreshold);
}

void BackgroundMusic::Awake() {
    // A later copy stops here, before it is kept across scenes.
    if (!SingleInstance::Claim(*this)) return;
    audioSource = GetObject().Get<AudioSource>();
    GetObject().KeepAcrossScenes();
}

Task<> BackgroundMusic::ChangeTo(Sound clip, CancelToken token) {
    _coming = clip;
    // Asked for again while it fades out, a piece comes back from where it is instead of starting over.
    if (audioSource->Clip != clip || !audioSource->IsPlaying()) {
        // Starts from the present volume, so an interrupted fade goes on without a jump.
        co_await Ramp(audioSource->Volume, 0, token);
        audioSource->Clip = clip;
        audioSource->Play();
    }
    co_await Ramp(audioSource->Volume, volumeTreshold, token);
    _coming = {};
}

Task<> BackgroundMusic::Ramp(float from, float to, CancelToken token) {
    // A duration of zero skips the loop, and with it the division, and sets the volume at once.
    for (float t = 0; t < fadeDuration;) {
        t += Time::Delta();
        audioSource->Volume = Lerp(from, to, Clamp01(t / fadeDuration));
        co_await NextFrame(token);
    }
    audioSource->Volume = to;
}

} // namespace game
