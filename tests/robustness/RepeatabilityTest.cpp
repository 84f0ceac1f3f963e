/*
 * Records one game played by a script and a monkey, then replays the monkey's written moves as a
 * script, once without composing frames and once with, and expects the same record each time.
 * Chronicle takes the record from a hook that runs after each frame of the playthrough.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "playtest/Script.h"
#include "playtest/monkey/Monkey.h"
#include "support/GameTest.h"

#include <sstream>

namespace game {
namespace {

using namespace playtest;

constexpr int FRAMES_BETWEEN_LOOKS = 50;
constexpr const char* OPENING = R"(
set Coins 5000
set ExoArmorBuyed x
set ExoArmorEquiped x
set StingerSMGBuyed x
set StingerSMGEquiped x
set 0SavedInventorySlot StingerSMG
set StingerSMGBulletName SmgBall
set StingerSMGBulletCount 20
set SmgBallInventoryEquipedBulletCount 200
start game
spawn Zombies/casual 4
spawn Zombies/cop 6
wait 0.5
hold Fire 2
expect sound hits/flesh
)";

/// The actors' places, the save and the next roll, at intervals.
std::vector<std::string> Chronicle(const std::function<void(Playthrough&)>& play) {
    std::vector<std::string> looks;
    Playthrough game;
    game.AfterEachFrame.emplace_back([&] {
        if (Time::FrameCount() % FRAMES_BETWEEN_LOOKS != 0) return;
        // Taking the value uses up a roll, so looking changes the game too; the runs agree because
        // each looks at the same frames.
        std::string& look = looks.emplace_back(fmt::format("roll {}\n", Random::Value()));
        for (const auto& animator : Scenes::FindAll<Animator>()) {
            const Object& actor = animator->GetObject();
            look += fmt::format("{} {} {}\n", actor.Name, actor.Position().x, actor.Position().y);
        }
        for (const auto& key : Store::Keys()) look += fmt::format("{} {}\n", key, Store::Describe(key));
    });
    play(game);
    game.Finish();
    return looks;
}

TEST(RepeatabilityTest, TheSameSeedAndScriptGiveTheSameGameDrawnOrNot) {
    std::ostringstream script;
    Monkey::Tally tally;
    const auto original = Chronicle([&](Playthrough& game) {
        PlayScript(game, OPENING, "opening");
        // Besides playing, the monkey writes its moves to the script, which the replays below
        // append to the opening.
        Monkey(game, 1, script, tally).PlayFor(40);
    });

    for (const bool drawn : {false, true}) {
        DrawList list;
        const auto again = Chronicle([&](Playthrough& game) {
            if (drawn) game.AfterEachFrame.emplace_back([&] { ComposeFrame(list); });
            PlayScript(game, OPENING + script.str(), "script");
        });
        // Equal sizes have to be assured first, as the loop indexes both records.
        ASSERT_EQ(again.size(), original.size());
        for (std::size_t i = 0; i < again.size(); ++i) ASSERT_EQ(again[i], original[i]) << "drawn " << drawn;
    }
}

} // namespace
} // namespace game
