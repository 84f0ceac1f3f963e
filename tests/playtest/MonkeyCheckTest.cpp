/*
 * Damages a running game in one known way at a time and demands that the matching check fails with
 * the expected words. The cases stand in three tables, for the checks made after every frame, with
 * no finger down, and over a restart. Each table feeds a parameterized test, which hands its case
 * to ExpectCaught. Damage that the game would repair is repeated by Keep ahead of the checks in
 * each frame. One more test runs the same checks on an unbroken game, so that a check that always
 * fails is noticed too.
 */
#include "engine/Application.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/window/GrenadeSlot.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/WeaponController.h"
#include "playtest/monkey/Checks.h"
#include "playtest/monkey/Situation.h"
#include "support/GameTest.h"
#include "world/zombies/EnemyPresenter.h"

// The monkey finds faults only as well as its checks do. Each case here breaks the real game on purpose, the way a
// fault would, and the check that looks for that has to say so.

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One way to break the game, with the words that the check must use for it. Break is a plain
// function pointer, so the cases cannot capture anything and reach the game through the argument
// or the helpers below.
struct Breakage {
    const char* Name;
    /// Done once the game has opened; it may go on doing it with `Keep`.
    void (*Break)(GameTest& game);
    // Matched as a part of the failure's message, so it can stop short of figures that may vary.
    const char* Violation;
};

// GoogleTest finds this by its name and argument type, and would otherwise print the raw bytes of
// the struct.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.Name;
}

// Becomes the last part of the test's name, so the names within a table must be unique and made of
// letters and digits.
std::string NameOf(const testing::TestParamInfo<Breakage>& info) {
    return info.param.Name;
}

/// Does it now, and again after every frame, before the checks look, so that the game cannot mend it.
void Keep(GameTest& game, std::function<void()> damage) {
    // Runs at once, so that a check that looks before the next frame sees the damage too.
    damage();
    // Goes to the front because the invariants may be watched already. At the back it would run
    // after them, and they would see what the game had mended in that frame. Of two kept damages
    // the later one runs first.
    game.AfterEachFrame.insert(game.AfterEachFrame.begin(), std::move(damage));
}

// Like the helpers below, it looks in the active scene on each call and holds on to nothing, so a
// damage that is kept follows the game into a new scene.
PlayerModel& Player() {
    return *Scenes::ActiveContainer().Resolve<PlayerPresenter>().Model;
}

PlayerAnimationView& HeroView() {
    return Scenes::ActiveContainer().Resolve<PlayerAnimationView>();
}

InventoryPresenter& Inventory() {
    return Scenes::ActiveContainer().Resolve<InventoryPresenter>();
}

PlayerStatsView& Display() {
    return Scenes::ActiveContainer().Resolve<PlayerStatsView>();
}

// Fails on an empty hand, so the cases that use it depend on the gun that SetUp equips.
WeaponItem& Gun() {
    return *Scenes::ActiveContainer().Resolve<WeaponController>().Weapon;
}

// Far enough left to lie outside the walls, and free of NaN, so that it tests the bounds and not
// the check for broken numbers.
constexpr Vec2 BEYOND_THE_WALLS{-500, 0};

class MonkeyCheckTest : public GameTest {
protected:
    // The cases rely on this save: a gun in slot 0 with 10 rounds loaded and 60 in reserve, one
    // pipe bomb, and 500 coins. A change here may call for changes in the expected words of the
    // tables.
    void SetUp() override {
        StartGame({{"Coins", 500},
                   {"StingerSMGBuyed", "StingerSMG"},
                   {"StingerSMGEquiped", "StingerSMG"},
                   {"0SavedInventorySlot", "StingerSMG"},
                   {"StingerSMGBulletName", "SmgBall"},
                   {"StingerSMGBulletCount", 10},
                   {"SmgBallInventoryEquipedBulletCount", 60},
                   {"PipeBombBuyed", 1},
                   {"PipeBombEquiped", 1}});
    }

    /// Breaks the game as the case says; then the check has to fail, in the case's own words.
    template <class Check>
    void ExpectCaught(const Breakage& breakage, Check check) {
        // Done outside the expectation, so a failure while breaking the game is not mistaken for
        // the check's own.
        breakage.Break(*this);
        EXPECT_THAT([&] { check(*this); }, ThrowsMessage<playtest::Failure>(HasSubstr(breakage.Violation)));
    }
};

TEST_F(MonkeyCheckTest, PassWhileNothingIsBroken) {
    // Watching starts first, so the zombie's arrival and the two seconds beside it are covered.
    // The restart comes last, since it replaces the game that the other checks look at.
    playtest::WatchInvariants(*this);
    SpawnBesideHero("Zombies/casual", 6);
    Wait(2);
    playtest::ExpectNothingStuck(*this);
    playtest::ExpectLoadoutSurvivesRestart(*this);
}

// After every frame.

const Breakage EVERY_FRAME[] = {
    {"AnErrorLine", [](GameTest&) { Log::Error("The boiler burst"); }, "unexpected error: The boiler burst"},
    {"Debt", [](GameTest&) { Inventory().Model->SetCoins(-5); }, "the wallet holds -5 coins"},
    {"OverfullClip", [](GameTest&) { Gun().EquipedBulletCount = 999; }, "StingerSMG holds 999 rounds of"},
    {"NegativeClip", [](GameTest&) { Gun().EquipedBulletCount = -1; }, "StingerSMG holds -1 rounds of"},
    {"ArmorWornThrough",
     [](GameTest&) {
         const auto exo = Scenes::ActiveContainer().Resolve<ShopPresenter>().FindItem("ExoArmor").As<ArmorItem>();
         // Worn first and worn out afterwards: setting the durability directly goes around
         // ReceiveDamage, which would break the armor and take it off.
         Inventory().EquipArmor(exo);
         exo->CurrentDurability = 0;
     },
     "ExoArmor is worn at durability 0"},
    {"WornToNaN", [](GameTest& game) { Keep(game, [] { Gun().CurrentDurability = NAN; }); }, "a durability is nan"},
    {"HealthNaN", [](GameTest& game) { Keep(game, [] { Player().Stats->CurrentHealth = NAN; }); },
     "the hero's health is nan"},
    {"FullHealthNaN", [](GameTest& game) { Keep(game, [] { Player().Stats->MaxHealth = NAN; }); },
     "the hero's full health is nan"},
    {"TirednessNaN", [](GameTest& game) { Keep(game, [] { Display().UpdateTiredness(NAN); }); },
     "the hero's tiredness is nan"},
    {"SpeedNaN", [](GameTest& game) { Keep(game, [] { Player().Stats->MoveSpeed = NAN; }); },
     "the hero's speed is nan"},
    {"ZombieHealthNaN",
     [](GameTest& game) {
         // The zombie is spawned once, and only its health is damaged again in each frame.
         // Spawning within Keep would add another zombie every frame.
         game.SpawnBesideHero("Zombies/casual", 6);
         Keep(game, [] { Scenes::Find<EnemyPresenter>()->Model->Stats.Health = NAN; });
     },
     "a zombie's health is nan"},
    {"HeroAtNaN", [](GameTest& game) { Keep(game, [] {
                                           // One broken coordinate is enough, so y stays a sound 0
                                           // and the message shows both.
                                           HeroView().SetPosition({NAN, 0});
                                       }); }, "Player is at nan 0"},
    // Found only by the search of the whole scene.
    {"CounterAtNaN", [](GameTest& game) { Keep(game, [] {
                                              FindInWorld("Counter").SetPosition({0, NAN});
                                          }); },
     "ShopRoom/Counter is at nan"},
    {"HeroOutside", [](GameTest& game) { Keep(game, [] { HeroView().SetPosition(BEYOND_THE_WALLS); }); },
     "Player is outside the walls, at -500.00 0.00"},
    {"ZombieOutside",
     [](GameTest& game) {
         // The reference is copied into the kept function, which goes on running after this one
         // has returned.
         const Ref<Object> zombie = game.SpawnBesideHero("Zombies/casual", 6);
         Keep(game, [zombie] { zombie->SetPosition(BEYOND_THE_WALLS); });
     },
     "casual(Clone) is outside the walls, at -500.00 0.00"},
    {"PickupOutside",
     [](GameTest& game) {
         const Ref<Object> coins = game.SpawnBesideHero("LootableItems/Coins", 6);
         Keep(game, [coins] { coins->SetPosition(BEYOND_THE_WALLS); });
     },
     "Coins(Clone) is outside the walls, at -500.00 0.00"},
};

// Runs the cases whose damage has to be noticed while the game simply goes on.
class EveryFrameTest : public MonkeyCheckTest, public testing::WithParamInterface<Breakage> {};

TEST_P(EveryFrameTest, IsCaught) {
    // Set up before the damage, so that Break meets a game already being watched. The check itself
    // then only has to let time pass, and the failure comes out of the wait.
    playtest::WatchInvariants(*this);
    // Long enough for a search of the whole scene.
    ExpectCaught(GetParam(), [](GameTest& game) { game.Wait(2); });
}

// Makes one test of each row, so a new case needs no more than a new line in the table.
INSTANTIATE_TEST_SUITE_P(Breakages, EveryFrameTest, testing::ValuesIn(EVERY_FRAME), NameOf);

// With all fingers lifted.

const Breakage STUCK[] = {
    {"Paused", [](GameTest& game) { Keep(game, [] { Application::Current().SetGamePaused(true); }); },
     "stuck: the game is paused"},
    {"SlowTime", [](GameTest& game) { Keep(game, [] { Time::SetScale(0.5f); }); }, "stuck: time runs at 0.5"},
    {"Dimmed", [](GameTest& game) { Keep(game, [] { Display().GetScreenOverlay()->Color.A = 0.5f; }); },
     "stuck: the screen is dimmed"},
    {"CurtainDown", [](GameTest& game) { Keep(game, [] { FindNamed("Fades/Curtain").SetActive(true); }); },
     "stuck: the curtain is down"},
    {"WindowWithoutClose",
     [](GameTest& game) {
         // Opens the inventory first, then hides its way out. The check names WalkLeft because the
         // window that cannot be closed lies over the controls.
         game.Tap("Backpack");
         Keep(game, [] { FindNamed("Inventory/Window/Header/Close").SetActive(false); });
     },
     "stuck: WalkLeft is covered"},
    {"NoSceneOpens", [](GameTest& game) { game.StartIn([](Container&) {}); }, "stuck: the scene has not opened"},
    {"MenuCovered",
     [](GameTest& game) {
         // Leaves the running game for the menu, where being stuck means that Play cannot be
         // reached.
         game.Start();
         Keep(game, [] { FindNamed("Play").SetActive(false); });
     },
     "stuck: the menu is covered"},
    {"DeadWithoutRetry",
     [](GameTest& game) {
         // The blow of 10000 is far beyond any health in these tests. With Retry kept hidden, the
         // death offers no way on.
         Scenes::ActiveContainer().Resolve<PlayerPresenter>().ReceiveDamage(1e4f);
         Keep(game, [] { FindNamed("Retry").SetActive(false); });
     },
     "stuck: the dead hero is offered no new try"},
    {"WalksOn", [](GameTest& game) { game.Press("WalkLeft"); }, "stuck: the hero walks by himself"},
    {"MayNotMove", [](GameTest& game) { Keep(game, [] { Player().CanMove = false; }); },
     "stuck: the hero may not move"},
    {"MayNotTurn", [](GameTest& game) { Keep(game, [] { Player().Stats->CanRotate = false; }); },
     "stuck: the hero may not turn"},
    {"Lunging", [](GameTest& game) { Keep(game, [] { HeroView().PlayerRigidbody->SetType(BodyType::Kinematic); }); },
     "stuck: the hero is in a lunge"},
    {"Throwing",
     [](GameTest& game) {
         // The animator's weapon number is what tells a throw, so holding it there looks like a
         // throw that never ends.
         Keep(game, [] { HeroView().Animator->SetInteger("WeaponID", PlayerAnimationView::THROWING); });
     },
     "stuck: the hero is in a throw"},
    {"Untouchable",
     [](GameTest&) {
         // Done once and not kept: the layers stay apart until something joins them again, which
         // is how a revived hero's protection would look if it never ended.
         Physics::IgnoreLayerCollision(Physics::LayerNamed("Player"), Physics::LayerNamed("Zombie/ZombieAttackZone"),
                                       true);
     },
     "stuck: the hero does not meet Zombie/ZombieAttackZone"},
    {"Reloading", [](GameTest& game) { Keep(game, [] { Gun().IsReloading = true; }); },
     "stuck: StingerSMG is reloading"},
    {"Swapping",
     [](GameTest& game) { Keep(game, [] { Inventory().OuterInventory->GetMainSlot()->IsSwapping = true; }); },
     "stuck: weapons are being swapped"},
    {"SlotLocked",
     [](GameTest& game) {
         // The first outer slot is the fire button, hence the name in the message.
         Keep(game, [] { Inventory().OuterInventory->OuterSlots[0]->SlotButton->Interactable = false; });
     },
     "stuck: Fire is locked"},
    {"Lame", [](GameTest& game) { Keep(game, [] { Player().Stats->MoveSpeed = 0; }); }, "stuck: the hero cannot walk"},
};

// Runs the cases in which the game goes on but the player can no longer do something.
class StuckTest : public MonkeyCheckTest, public testing::WithParamInterface<Breakage> {};

// The invariants are not watched here, so the failure has to come from the search for stuck states
// itself.
TEST_P(StuckTest, IsCaught) {
    ExpectCaught(GetParam(), [](GameTest& game) { playtest::ExpectNothingStuck(game); });
}

INSTANTIATE_TEST_SUITE_P(Breakages, StuckTest, testing::ValuesIn(STUCK), NameOf);

// Over a restart. The save is changed behind the back of the game, which shows the old loadout until it starts anew.

/// Writes the save, and has it committed.
void Rewrite(GameTest& game, const char* key, StoreValue value) {
    // Changes the stored value alone. The running game keeps its old loadout in memory, and the
    // difference shows when it starts from the save.
    game.SetKey(key, std::move(value));
    Store::Save();
}

// The expected words begin with "into", so they describe the loadout after the restart and not the
// one before. The last case works the other way round: it leaves the save alone and hides the
// frame on screen, which the restart then puts back around the pipe bomb.
const Breakage RESTART[] = {
    {"CoinsChange", [](GameTest& game) { Rewrite(game, "Coins", 7); }, "into \"7 coins"},
    {"GunLevelsUp", [](GameTest& game) { Rewrite(game, "StingerSMGItemLevel", 4); },
     "into \"StingerSMG: owned true, level 4"},
    {"SlotEmpties", [](GameTest& game) { Rewrite(game, "0SavedInventorySlot", ""); }, "into \"slot 0: \""},
    {"RoundsGo", [](GameTest& game) { Rewrite(game, "SmgBallInventoryEquipedBulletCount", 0); },
     "into \"SmgBall: 0 + "},
    {"QuickBarEmpties", [](GameTest& game) { Rewrite(game, "SavedOuterGrenade", ""); },
     "into \"quick bar: StingerSMG - - -"},
    {"FrameMoves", [](GameTest&) { Inventory().GetFirstSlotWithGrenade()->Outline->GetObject().SetActive(false); },
     "into \"the window frames PipeBomb"},
};

// Runs the cases in which the loadout before a restart differs from the one after it.
class RestartTest : public MonkeyCheckTest, public testing::WithParamInterface<Breakage> {};

// The check restarts the game by itself, so the damage must be complete before it begins.
TEST_P(RestartTest, IsCaught) {
    ExpectCaught(GetParam(), [](GameTest& game) { playtest::ExpectLoadoutSurvivesRestart(game); });
}

INSTANTIATE_TEST_SUITE_P(Breakages, RestartTest, testing::ValuesIn(RESTART), NameOf);

// Shows that the comparison notices a change made by an early touch, when the save itself was
// sound.
TEST_F(MonkeyCheckTest, ARestartIsComparedAfterFingersInItsFirstFrames) {
    // Taken before the restart, as the state that the new game is measured against.
    const std::string before = playtest::Loadout();
    StartInGame(0);
    // As a curtain would that let fingers through while the loadout comes back.
    FindNamed("Fades/Curtain").Get<Image>()->BlocksTouches = false;
    // Two frames in, the game is still opening. A tap that gets through now empties slot 0, and
    // the comparison must report that.
    Step(2);
    Tap("QuickWeapon1");
    EXPECT_THAT([&] { playtest::ExpectLoadout(*this, before); },
                ThrowsMessage<playtest::Failure>(HasSubstr("into \"slot 0: \"")));
}

} // namespace
} // namespace game
