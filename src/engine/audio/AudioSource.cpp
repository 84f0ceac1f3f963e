/*
 * Keeps the sounds under way as voices in one mixer, timed by the engine's clock whether or not
 * there are speakers. A source's calls start or stop voices at once; the frame's update then ages
 * them, drops those whose time is up and hands the levels of the rest to the speakers. New voices
 * join at the end of the list, and finding the oldest one-shot rests on that order.
 */
#include "engine/audio/AudioSource.h"

#include "engine/FrameSteps.h"
#include "engine/audio/Speakers.h"
#include "engine/base/AppState.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"

#include <optional>

namespace engine {
namespace {

// Beyond these a new one-shot takes the place of the oldest.
constexpr int MOST_ONE_SHOTS = 24;
constexpr int MOST_OF_ONE_SOUND = 4;
/// How far outside the view, in world units, a spatial sound falls silent.
constexpr float EARSHOT = 8;
constexpr float WIDEST_PAN = 0.4f;
constexpr float LOWEST_PITCH = 0.05f;

/// A sound under way. It is timed by the engine's clock and not by the device.
struct Voice {
    Sound Playing;
    Ref<const AudioSource> Source;
    bool OneShot = false;
    bool Loop = false;
    /// A one-shot that starts during a pause is the interface's, and is heard.
    bool IgnoresPause = false;
    float Volume = 1;
    float Pitch = 1;
    std::optional<Vec2> Position;
    // In seconds of the sound and not of the clock: at pitch 2 a sound of one second is over after
    // half a second.
    float SecondsPlayed = 0;
    // Stays 0 without speakers, for a double, or when the speakers take no more.
    Speakers::ChannelId Channel = 0;

    void CopySettings(const AudioSource& source) {
        Volume = Clamp01(source.Volume);
        // The floor keeps time moving forwards; at pitch 0 the voice would never reach the end of
        // its sound.
        Pitch = std::max(LOWEST_PITCH, source.Pitch);
        Position = source.Spatial ? std::optional(source.GetObject().Position()) : std::nullopt;
    }
};

class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        StopIf([](const Voice&) { return true; });
    }

    void Start(const AudioSource& source, Sound sound, bool oneShot) {
        Voice voice{.Playing = sound,
                    .Source = source,
                    .OneShot = oneShot,
                    .Loop = !oneShot && source.Loop,
                    .IgnoresPause = oneShot && _paused};
        voice.CopySettings(source);
        const auto levels = LevelsOf(voice);
        if (oneShot) {
            // Leaves before room is made, so that a spatial sound out of earshot pushes out no
            // other and raises no event.
            if (voice.Position && levels.Gain <= 0) return;
            // The limit per sound comes first: with 24 one-shots, 4 of them this sound, its oldest
            // copy goes, 23 are left and the second call removes nothing.
            MakeRoom(MOST_OF_ONE_SOUND, [&](const Voice& other) { return other.OneShot && other.Playing == sound; });
            MakeRoom(MOST_ONE_SHOTS, [](const Voice& other) { return other.OneShot; });
        }
        if (auto* speakers = Speakers::Current(); speakers && !Doubles(voice))
            voice.Channel = speakers->Start(sound, voice.Loop, levels);
        _voices.push_back(voice);
        OnPlay.Raise(sound);
    }

    template <class Predicate>
    void StopIf(Predicate matches) {
        // The ids are lost with the voices, so the channels are stopped first. The predicate may
        // be asked twice about a voice and has to answer alike.
        if (auto* speakers = Speakers::Current())
            for (const auto& voice : _voices)
                if (matches(voice)) speakers->Stop(voice.Channel);
        std::erase_if(_voices, matches);
    }

    bool IsPlaying(const AudioSource& source) const {
        return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.Source.Get() == &source; });
    }

    void Update() {
        // Has to precede the loop, which reads a clip's settings through its source.
        StopIf([](const Voice& voice) { return !voice.OneShot && !voice.Source; });
        for (auto& voice : _voices) {
            if (!voice.OneShot) voice.CopySettings(*voice.Source);
            if (!IsHeld(voice)) voice.SecondsPlayed += Time::RealDelta() * voice.Pitch;
        }
        // The device is a little behind, so a voice that ends is left to ring out there.
        std::erase_if(_voices, [](const Voice& v) { return !v.Loop && v.SecondsPlayed >= v.Playing.Seconds(); });
        UpdateSpeakers();
    }

    void Pause(bool paused) {
        _paused = paused;
        UpdateSpeakers();
    }

    Event<Sound> OnPlay;

private:
    bool IsHeld(const Voice& voice) const { return _paused && !voice.IgnoresPause; }

    Speakers::Levels LevelsOf(const Voice& voice) const {
        Speakers::Levels levels{.Gain = voice.Volume, .Pitch = voice.Pitch, .Held = IsHeld(voice)};
        if (const auto camera = Camera::Main(); camera && voice.Position) {
            const Rect view = camera->View();
            const Vec2 offset = *voice.Position - view.Center(), half = view.Size() * 0.5f;
            const float outside = std::max(std::abs(offset.x) - half.x, std::abs(offset.y) - half.y);
            // With half a view of 8 by 5, an offset of 12 to the right is 4 units outside: half
            // the volume is left and the pan is 0.4. Inside the view the distance is negative and
            // the volume stays whole.
            levels.Gain *= Clamp01(1 - outside / EARSHOT);
            levels.Pan = WIDEST_PAN * std::clamp(offset.x / half.x, -1.0f, 1.0f);
        }
        return levels;
    }

    /// Copies of a sound that start together, as when pellets hit, would only add up to one that is too loud.
    bool Doubles(const Voice& voice) const {
        return voice.OneShot && std::any_of(_voices.begin(), _voices.end(), [&](const Voice& other) {
                   // Only a copy with a channel counts. When a fifth copy in one frame has pushed
                   // out the first, which held the channel, the new one gets its own.
                   return other.Playing == voice.Playing && other.SecondsPlayed == 0 && other.Channel != 0;
               });
    }

    template <class Predicate>
    void MakeRoom(int most, Predicate counts) {
        if (std::count_if(_voices.begin(), _voices.end(), counts) < most) return;
        const auto oldest = std::find_if(_voices.begin(), _voices.end(), counts);
        if (auto* speakers = Speakers::Current()) speakers->Stop(oldest->Channel);
        _voices.erase(oldest);
    }

    void UpdateSpeakers() const {
        auto* speakers = Speakers::Current();
        if (!speakers) return;
        // Levels go first, so that a channel knows whether it is held before the update looks for
        // ended ones.
        for (const auto& voice : _voices) speakers->Adjust(voice.Channel, LevelsOf(voice));
        speakers->Update();
    }

    /// Oldest first.
    std::vector<Voice> _voices;
    bool _paused = false;
};

} // namespace

void AudioSource::Play() {
    // A second call starts the clip over instead of layering it; on a disabled source it only
    // stops.
    Stop();
    if (Clip && IsEnabled() && GetObject().ActiveInHierarchy()) AppState<Mixer>().Start(*this, Clip, false);
}

void AudioSource::Stop() {
    AppState<Mixer>().StopIf([this](const Voice& voice) { return !voice.OneShot && voice.Source.Get() == this; });
}

bool AudioSource::IsPlaying() const {
    return AppState<Mixer>().IsPlaying(*this);
}

void AudioSource::PlayOneShot(Sound sound) {
    if (sound) AppState<Mixer>().Start(*this, sound, true);
}

Event<Sound>& AudioSource::OnAnyPlay() {
    return AppState<Mixer>().OnPlay;
}

void frame::UpdateAudio() {
    AppState<Mixer>().Update();
}

void frame::PauseAudio(bool paused) {
    AppState<Mixer>().Pause(paused);
}

} // namespace engine
