/*
 * Runs the game from its Startup scene and checks that the menu, its music and the version label
 * appear once and outlast later scene loads. The fixture registers the game before it loads the
 * scene, then waits until the music exists, so each test begins with the menu piece playing.
 */
#include "core/BackgroundMusic.h"
#include "core/menu/GameVersionInfo.h"
#include "engine/EngineTest.h"
#include "scenes/Setup.h"

namespace game {
namespace {

class StartupTest : public EngineTest {
protected:
    StartupTest() {
        RegisterGame();
        Scenes::LoadNow("Startup");
        Seconds(3.2f);
        music = BackgroundMusic::Instance();
        source = music->GetObject().Get<AudioSource>();
    }

    Ref<BackgroundMusic> music;
    Ref<AudioSource> source;
};

TEST_F(StartupTest, ReachesTheMenuWithItsMusicAndASecondStartDoublesNothing) {
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(source->Clip.Name(), "music/menu");

    const auto label = GameVersionInfo::Instance();
    Scenes::LoadNow("Startup");
    Seconds(1);
    EXPECT_THAT(Scenes::FindAll<GameVersionInfo>(), testing::ElementsAre(label));
    EXPECT_THAT(Scenes::FindAll<BackgroundMusic>(), testing::ElementsAre(music));
    EXPECT_EQ(source->Volume, 1) << "the menu asked for the piece that was playing";
}

TEST_F(StartupTest, AChangeOfMusicFadesOutAndInAcrossASceneLoad) {
    music->PlayMusic(MusicType::Stage);
    // A fade takes about 1.5 s each way: the old piece is near half volume after 0.74 s, and 1.5 s
    // later the new one is near half on its way up. The reload in between must not restart either.
    Seconds(0.74f);
    EXPECT_EQ(source->Clip.Name(), "music/menu");
    EXPECT_NEAR(source->Volume, 0.5f, 0.03f);

    ReloadScene();
    Seconds(1.5f);
    EXPECT_EQ(source->Clip.Name(), "music/stage");
    EXPECT_NEAR(source->Volume, 0.5f, 0.05f);

    music->Stop();
    music->Resume();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(StartupTest, APieceAskedForAgainWhileItFadesOutComesBackWithNoOtherInBetween) {
    music->PlayMusic(MusicType::Stage);
    Seconds(0.5f);
    music->PlayMusic(MusicType::Menu);
    // Three seconds in steps of a tenth are enough for a whole fade out and in, so even a short
    // switch to the stage piece would be caught.
    for (int tenth = 0; tenth < 30; ++tenth) {
        Seconds(0.1f);
        ASSERT_EQ(source->Clip.Name(), "music/menu") << tenth;
    }
    EXPECT_EQ(source->Volume, 1);
}

} // namespace
} // namespace game
