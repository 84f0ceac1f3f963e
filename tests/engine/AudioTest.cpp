/*
 * Checks sound sources in two ways: without a device, by how long they count as playing, and with
 * a loopback, by the samples it renders. Listen renders a frame of sound, adds up its energy and
 * then advances the scene by a frame, so sound and game time move together. Tests compare loudness
 * as a ratio and audible time in seconds.
 */
#include "engine/EngineTest.h"
#include "engine/Loopback.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
protected:
    const Sound Effect = Sound::Load(std::string_view("weapons/explosion_large"));
    const Sound Music = Sound::Load(std::string_view("music/shop"));
    AudioSource& Source = Scenes::Create("Source").Add<AudioSource>();
};

/// With a device that renders into memory, one frame's worth at a time.
class HeardAudioTest : public AudioTest {
protected:
    struct Heard {
        float Loudness = 0;
        /// In how much of the time there was any sound.
        float Seconds = 0;
    };
    Heard Listen(float seconds) {
        Heard heard;
        for (long frame = 0; frame < std::lround(seconds / FRAME); ++frame) {
            float energy = 0;
            for (const float sample : _loopback.Render(FRAME)) energy += sample * sample;
            heard.Loudness += energy;
            // Energy this small counts as silence, so rounding noise does not add to the audible
            // time.
            if (energy > 1e-9f) heard.Seconds += FRAME;
            Frames();
        }
        // The root of the summed squares follows the volume: at half volume the energy falls to a
        // quarter and the loudness to a half.
        heard.Loudness = std::sqrt(heard.Loudness);
        return heard;
    }
    Heard ListenToOneShot() {
        Source.PlayOneShot(Effect);
        // The extra second lets the sound end, so the next measurement does not pick up its tail.
        return Listen(Effect.Seconds() + 1);
    }

private:
    Loopback _loopback{1};
};

TEST_F(AudioTest, WithNoDeviceSoundsLastAsLongAsTheyWould) {
    Source.Clip = Effect;
    Source.Pitch = 2;
    Source.Play();
    // Pitch 2 halves the length, and this stops 0.05 s before the end. The paused second must not
    // count, so the sound still plays until the 0.1 s further down carries it over.
    Seconds(Effect.Seconds() / 2 - 0.05f);
    App->SetGamePaused(true);
    Seconds(1);
    App->SetGamePaused(false);
    EXPECT_TRUE(Source.IsPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(Source.IsPlaying());

    Source.Loop = true;
    Source.Play();
    Seconds(Effect.Seconds() * 2);
    EXPECT_TRUE(Source.IsPlaying());
    Source.GetObject().SetActive(false);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioTest, AMissingSoundNamesTheFieldThatAskedForIt) {
    const Data weapon = Data::Parse(R"({"shot": "weapons/none"})", "gun.json");
    EXPECT_THAT([&] { Sound::Load(weapon["shot"]); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("gun.json.*shot.*weapons/none")));
    // A field that is absent gives an empty sound, whereas a name that leads nowhere throws.
    EXPECT_FALSE(Sound::Load(weapon["reload"]));
}

TEST_F(HeardAudioTest, VolumeAndPitchAreHeard) {
    const Heard plain = ListenToOneShot();
    EXPECT_NEAR(plain.Seconds, Effect.Seconds(), 0.06);
    Source.Volume = 0.5f;
    EXPECT_NEAR(ListenToOneShot().Loudness / plain.Loudness, 0.5, 0.02);
    Source.Pitch = 2;
    EXPECT_NEAR(ListenToOneShot().Seconds, Effect.Seconds() / 2, 0.06);
}

TEST_F(HeardAudioTest, AOneShotOutlivesItsSourceAndSoundsOnceHoweverOftenItIsStartedInAFrame) {
    const Heard single = ListenToOneShot();
    // A hundred equal sounds added together would be about a hundred times as loud; the ratio of 1
    // shows that they were merged. The source is destroyed before anything is rendered, so the
    // sound cannot depend on it.
    for (int pellet = 0; pellet < 100; ++pellet) Source.PlayOneShot(Effect);
    Destroy(Source.GetObject());
    EXPECT_NEAR(Listen(Effect.Seconds() + 1).Loudness / single.Loudness, 1, 0.02);
}

TEST_F(HeardAudioTest, ASpatialSoundFadesOutsideTheView) {
    const float edge = Scenes::Create("Camera").Add<Camera>().View().Max.x;
    Frames();
    Source.Spatial = true;
    const float near = ListenToOneShot().Loudness;
    // The fade is measured from the edge of the view: 4 units beyond it leave about half the
    // loudness, and far above the view nothing is heard.
    Source.GetObject().SetPosition({edge + 4, 0});
    EXPECT_NEAR(ListenToOneShot().Loudness / near, 0.5, 0.1);
    Source.GetObject().SetPosition({0, 100});
    EXPECT_EQ(ListenToOneShot().Seconds, 0);
}

TEST_F(HeardAudioTest, MusicStreamsRoundItsLoopAndWaitsOutAPause) {
    Source.Clip = Music;
    Source.Loop = true;
    Source.Pitch = 8;
    Source.Play();
    // Pitch 8 cuts the track to an eighth, so the loop is passed without a long wait. Sound has to
    // fill the whole time but for 0.03 s, which leaves no room for a gap at the seam.
    const float beyondTheEnd = Music.Seconds() / 8 + 2;
    EXPECT_NEAR(Listen(beyondTheEnd).Seconds, beyondTheEnd, 0.03);

    App->SetInBackground(true);
    EXPECT_LT(Listen(1).Seconds, 0.1);
    App->SetInBackground(false);
    EXPECT_NEAR(Listen(1).Seconds, 1, 0.03);
    // The source belongs to the scene and goes with it, so Source must not be used after this.
    ReloadScene();
    EXPECT_LT(Listen(1).Seconds, 0.1);
}

} // namespace
} // namespace engine
