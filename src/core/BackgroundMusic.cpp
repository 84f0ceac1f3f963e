#include "core/BackgroundMusic.h"

#include "core/SingleInstance.h"

namespace game {

Ref<BackgroundMusic> BackgroundMusic::Instance() {
    return SingleInstance::Of<BackgroundMusic>();
}

void BackgroundMusic::PlayMusic(MusicType type) {
    const Sound clip = GetClip(type);
    if (!clip || (_audioSource->Clip == clip && _audioSource->IsPlaying())) return;
    ChangeTo(clip).Forget();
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
    _audioSource->Stop();
}

void BackgroundMusic::Resume() {
    if (!_audioSource->IsPlaying() && _audioSource->Clip) _audioSource->Play();
}

Task<> BackgroundMusic::FadeOut() {
    return Ramp(_audioSource->Volume, 0);
}

Task<> BackgroundMusic::FadeIn() {
    return Ramp(0, volumeTreshold);
}

void BackgroundMusic::Awake() {
    if (!SingleInstance::Claim(*this)) return;
    _audioSource = GetObject().Get<AudioSource>();
    GetObject().KeepAcrossScenes();
}

Task<> BackgroundMusic::ChangeTo(Sound clip) {
    co_await FadeOut();
    _audioSource->Clip = clip;
    _audioSource->Play();
    co_await FadeIn();
}

Task<> BackgroundMusic::Ramp(float from, float to) {
    for (float t = 0; t < fadeDuration;) {
        t += Time::Delta();
        _audioSource->Volume = Lerp(from, to, Clamp01(t / fadeDuration));
        co_await NextFrame();
    }
    _audioSource->Volume = to;
}

} // namespace game
