/*
 * Plays a session of shopping and fighting whose order follows from the seed, and turns the store
 * into maps of text that can be compared. `PrepareSession` writes the keys that `PlaySession`
 * starts from; `ReadSave` and `IsOfTheUnfinishedFrame` then judge what a killed run left behind.
 * `Buy` compares snapshots too, to hold each purchase to a single frame.
 */
#include "playtest/CrashSession.h"

#include "core/TimerRecord.h"
#include "engine/FrameSteps.h"
#include "engine/storage/Store.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/WeaponController.h"
#include "playtest/Script.h"

#include <random>

namespace playtest {
namespace {

/// Before this is over, whatever a purchase does to the store has been done.
constexpr float PURCHASE_SECONDS = 0.3f;

// The StingerSMG has to be owned from the start, for the repair and both upgrades in `PURCHASES`
// open its page in the shop.
constexpr const char* STARTING_SAVE = R"(
    set Coins 500000
    set PieceCount 500
    set Stage 3
    set FstOpenLift 1
    set ExoArmorBuyed ExoArmor
    set ExoArmorEquiped ExoArmor
    set StingerSMGBuyed StingerSMG
    set StingerSMGEquiped StingerSMG
    set 0SavedInventorySlot StingerSMG
    set StingerSMGBulletName SmgBall
    set StingerSMGBulletCount 24
    set StingerSMGItemDurability 250
    set SmgBallInventoryEquipedBulletCount 60
    start game)";

constexpr const char* RIDE = R"(
    walk MainLift
    tap Interact
    wait 1)";

constexpr const char* FIGHT = R"(
    walk LevelLift
    tap Interact
    wait 0.5
    spawn Zombies/decayed 3
    spawn Zombies/girl 4
    spawn Zombies/casual -1
    hold Fire 2.5
    wait 2
    hold Fire 2
    hold WalkRight 0.8)";

// Each row starts from the open shop and leads back to it, because `Shop` shuffles them and any
// row may follow any other. The last one pays in pieces instead of coins.
constexpr Purchase PURCHASES[] = {
    {"tap WeaponsTab", "Shop/Crowbar/Action", "", "CrowbarBuyed"},
    {"tap ArmorTab", "Shop/LeatherJacket/Action", "", "LeatherJacketBuyed"},
    {"tap AmmoTab", "Shop/SmgBall/Buy", "wait 0.6", "SmgBallInventoryEquipedBulletCount"},
    {"tap GrenadesTab", "Shop/PipeBomb/Buy", "tap Shop/PipeBomb/Equip", "PipeBombBuyed"},
    {"tap MedicineTab", "Shop/Bandage/Buy", "tap Shop/Bandage/Equip", "BandageBuyed"},
    {"tap WeaponsTab\n tap Shop/StingerSMG/Info", "Stats/Repair", "tap Stats/Close", "StingerSMGItemDurability"},
    {"tap WeaponsTab\n tap Shop/StingerSMG/Info\n tap Stats/Upgrade", "LevelUpgrade/Pay",
     "tap LevelUpgrade/Close\n tap Stats/Close", "StingerSMGItemLevel"},
    {"tap WeaponsTab\n tap Shop/StingerSMG/Info\n tap Stats/Type1", "AmmoUpgrade/Pay",
     "tap AmmoUpgrade/Close\n tap Stats/Close", "AmmoUpgradeTimerStingerSMGSmgTracer"},
    {"tap CraftTab\n tap CrateArmorRecipe\n tap OpenRecipe", "Stats/Action", "", "CrateArmorCrafted", "PieceCount"},
};

void Shop(Playthrough& game, std::mt19937_64& chance) {
    std::vector<Purchase> purchases(std::begin(PURCHASES), std::end(PURCHASES));
    std::shuffle(purchases.begin(), purchases.end(), chance);
    PlayScript(game, "walk Counter\n tap Interact\n wait 0.5", "to the shop");
    for (const Purchase& purchase : purchases) Buy(game, purchase);
    game.Tap("Shop/Close");
}

} // namespace

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    for (const auto& key : Store::Keys()) snapshot.emplace_hint(snapshot.end(), key, Store::Describe(key));
    return snapshot;
}

Snapshot TakeProgress() {
    Snapshot snapshot = TakeSnapshot();
    // A timer's record opens with its own key and a comma. Putting a fixed text in its place makes
    // two records of a running timer equal, while its start still shows, as a change from no key
    // to "a timer".
    for (auto& [key, value] : snapshot)
        if (value.starts_with(key + ',') && game::TimerRecord::Parse(value)) value = "a timer";
    return snapshot;
}

std::string Differences(const Snapshot& from, const Snapshot& to) {
    const auto valueIn = [](const Snapshot& snapshot, const std::string& key) {
        return snapshot.contains(key) ? snapshot.at(key) : "(absent)";
    };
    // The insertion adds the keys that `from` lacks, and the values are looked up afresh below.
    // Coins 10 against Coins 7 and Stage 3 gives "Coins: 10 -> 7" and "Stage: (absent) -> 3".
    Snapshot both = from;
    both.insert(to.begin(), to.end());
    std::string text;
    for (const auto& [key, unused] : both)
        if (valueIn(from, key) != valueIn(to, key))
            text += fmt::format("\n  {}: {} -> {}", key, valueIn(from, key), valueIn(to, key));
    return text;
}

void Buy(Playthrough& game, const Purchase& purchase) {
    PlayScript(game, purchase.Approach, purchase.Button);
    // Leaving some pages starts a reload, whose end would look like a late half of the purchase.
    game.WaitUntil([gun = Scenes::Find<game::WeaponController>()->Weapon] { return !gun->IsReloading; });
    game.Press(purchase.Button);
    // Funds and goods are read with the finger already down, so the comparison spans the release
    // alone.
    const int funds = Store::GetInt(purchase.Currency);
    Snapshot before = TakeProgress();
    game.Release(purchase.Button);
    Snapshot after = TakeProgress();

    // A key that is absent reads as empty text, so goods missing both before and after count as
    // unchanged and fail. The funds have to fall: a price of zero fails too.
    if (Store::GetInt(purchase.Currency) >= funds || before[purchase.Goods] == after[purchase.Goods])
        throw Failure("{} did not trade {} for {} in one frame:{}", purchase.Button, purchase.Currency, purchase.Goods,
                      Differences(before, after));
    if (!frame::WasSaveAsked()) throw Failure("{} was not saved", purchase.Button);
    game.Wait(PURCHASE_SECONDS);
    if (const Snapshot later = TakeProgress(); later != after)
        throw Failure("{} went on in a later frame:{}", purchase.Button, Differences(after, later));
    PlayScript(game, purchase.Leave, purchase.Button);
}

Snapshot ReadSave(const std::string& path) {
    const Application application({.savePath = path});
    if (Store::TakeTrouble()) throw Failure("the save is damaged or cannot be written");
    return TakeSnapshot();
}

// The finished frame is tested first, so when the unfinished one changed nothing the answer is
// false. With Coins 500 committed and 400 unfinished, a save with 400 gives true and one with 450
// throws.
bool IsOfTheUnfinishedFrame(const Snapshot& save, const Snapshot& committed, const Snapshot& unfinished) {
    if (save == committed) return false;
    if (save == unfinished) return true;
    throw Failure("the save is not what was committed:{}", Differences(committed, save));
}

void PrepareSession(Playthrough& game) {
    PlayScript(game, STARTING_SAVE, "the starting save");
}

void PlaySession(Playthrough& game) {
    std::mt19937_64 chance(game.Settings.seed);
    // Drawn before `Shop` shuffles with the same generator; swapping the two would change the
    // session that a seed gives.
    const bool rideFirst = chance() % 2 == 0;
    game.StartInGame(1);
    if (rideFirst) PlayScript(game, RIDE, "the ride");
    Shop(game, chance);
    if (!rideFirst) PlayScript(game, RIDE, "the ride");
    PlayScript(game, FIGHT, "the fight");
}

} // namespace playtest
