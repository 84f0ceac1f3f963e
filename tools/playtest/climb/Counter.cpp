/*
 * Works the shop for the hero by tapping through the game's own windows, then compares his state
 * with what the errand should have changed. Errands at the pages go through TurnTo, which opens
 * the shop if need be, clears a notice away and taps the tab unless it is already turned to. The
 * open flag and the page name spare needless walks and taps, so the shop has to be opened and
 * closed through Open and Close to keep them true. Craft and Load leave the shop closed, and the
 * next errand opens it again.
 */
#include "playtest/climb/Counter.h"

#include "ads/AddCoinDependentFloor.h"
#include "ads/RewardTable.h"
#include "core/TimerManager.h"
#include "engine/scene/Container.h"
#include "inventory/shop/ShopCollisionZone.h"
#include "inventory/shop/ShopModel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/upgrades/UpgradeInfoPanel.h"
#include "inventory/vending/AmmoVendingItem.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/window/WeaponSlot.h"
#include "playtest/climb/Worth.h"

namespace playtest::climb {
namespace {

// In seconds.
constexpr float WINDOW_OPENS = 0.3f;
constexpr float LONGEST_RELOAD = 8;
constexpr float LONGEST_ERRAND = 12;

// Expect(false, "Medkit", "sold") fails with "Medkit was not sold".
void Expect(bool holds, std::string_view name, std::string_view done) {
    if (!holds) throw Failure("{} was not {}", name, done);
}

const char* TabOf(const BaseItem& item) {
    return RoleOf(item) == Role::Armor ? "ArmorTab" : "WeaponsTab";
}

const char* TabOf(const VendingItem& row) {
    if (dynamic_cast<const AmmoVendingItem*>(&row)) return "AmmoTab";
    return dynamic_cast<const GrenadeVendingItem*>(&row) ? "GrenadesTab" : "MedicineTab";
}

} // namespace

// The rows and the notice panel are looked up once, so a Counter serves the scene in which it was
// made.
Counter::Counter(Senses& senses, Thumbs& thumbs, Navigator& navigator)
    : _senses(senses),
      _thumbs(thumbs),
      _navigator(navigator),
      _rows(Scenes::FindAll<VendingItem>(true)),
      _notices(Scenes::Find<UpgradeInfoPanel>(true)) {}

void Counter::Open() {
    if (std::exchange(_isOpen, true)) return;
    _navigator.WalkTo(XOf(*Scenes::Find<ShopCollisionZone>()));
    _thumbs.Wait(WINDOW_OPENS);
    _thumbs.Tap("OpenShop");
    _thumbs.Wait(WINDOW_OPENS);
    // Forgetting the page makes the next TurnTo tap its tab, whichever page the shop opens on.
    _page.clear();
}

void Counter::Close() {
    if (!std::exchange(_isOpen, false)) return;
    DismissNotices();
    _thumbs.Tap("Shop/Close");
    _thumbs.Wait(WINDOW_OPENS);
}

bool Counter::TakeCoinOffer() {
    const auto stand = Scenes::Find<AddCoinDependentFloor>();
    const auto sign = stand->GetObject().GetInChildren<RewardTable>();
    // Without an offer he walks nowhere and the shop stays as it was.
    if (!sign) return false;
    Close();
    _navigator.WalkTo(XOf(*stand));
    _thumbs.Wait(WINDOW_OPENS);
    // Read after the walk, so that coins gained on the way do not pass for the reward.
    const int before = _senses.Coins();
    _thumbs.Tap(*sign);
    _thumbs.WatchAdvertisement();
    Expect(_senses.Coins() > before, "the coin stand's reward", "paid");
    return true;
}

// A finished upgrade announces itself over whatever he is doing, so he waits for one that is about to.
void Counter::DismissNotices() {
    const auto& timers = Scenes::ActiveContainer().Resolve<TimerManager>();
    for (const auto& item : _senses.Shop->Model->Items) {
        const auto weapon = item.As<WeaponItem>();
        if (!weapon) continue;
        for (const auto& round : weapon->BulletTypes) {
            const std::string key = AmmoUpgradePanel::TimerKey(*weapon, *round);
            // With 5 seconds left he waits 5.3, and with 20 he does not wait. The time is read
            // anew after each wait, so a second timer that had 7 seconds adds about 2 more.
            if (timers.IsTimerRunning(key) && timers.GetRemainingTime(key) < LONGEST_ERRAND)
                _thumbs.Wait(timers.GetRemainingTime(key) + WINDOW_OPENS);
        }
    }
    // Looked at after the waits, so that a notice which came up during them is closed too.
    if (_notices->GetObject().ActiveInHierarchy()) _thumbs.Tap("Notices/Close");
}

void Counter::TurnTo(const std::string& tab) {
    Open();
    DismissNotices();
    // Open has to come before this comparison, because it clears the page when it opens the shop.
    if (std::exchange(_page, tab) != tab) _thumbs.Tap(tab);
}

// Leaves the stats window open; the caller has to tap "Stats/Close".
void Counter::ShowStats(BaseItem& item) {
    TurnTo(TabOf(item));
    _thumbs.Tap(*item.StatsButton);
}

void Counter::Buy(BaseItem& item) {
    TurnTo(TabOf(item));
    _thumbs.Tap(*item.ActionButton);
    Expect(_senses.Inventory->ContainsItem(item), item.Name, "bought");
}

void Counter::Equip(BaseItem& item) {
    TurnTo(TabOf(item));
    _thumbs.Tap(*item.ActionButton);
    // Armor yields no weapon here and needs no slot chosen.
    if (const auto weapon = Ref(item).As<WeaponItem>()) _navigator.ChooseSlotFor(*weapon);
    Expect(_senses.Inventory->IsEquiped(Ref(item)), item.Name, "equipped");
}

void Counter::Craft(BaseItem& item) {
    TurnTo("CraftTab");
    _thumbs.Tap(item.Name + "Recipe");
    _thumbs.Tap("OpenRecipe");
    _thumbs.Tap("Stats/Action");
    Close();
    _navigator.TakeBetterGear();
    // Being equipped is the proof, so this has to follow TakeBetterGear.
    Expect(_senses.Inventory->IsEquiped(Ref(item)), item.Name, "crafted and taken up");
}

void Counter::Repair(BaseItem& item) {
    ShowStats(item);
    _thumbs.Tap("Stats/Repair");
    _thumbs.Tap("Stats/Close");
    Expect(item.CurrentDurability >= ShopModel::FullDurabilityOf(item), item.Name, "repaired");
}

void Counter::Upgrade(BaseItem& item) {
    const int level = item.ItemLevel();
    ShowStats(item);
    for (const char* control : {"Stats/Actions/Upgrade", "LevelUpgrade/Pay", "LevelUpgrade/Close", "Stats/Close"})
        _thumbs.Tap(control);
    Expect(item.ItemLevel() == level + 1, item.Name, "upgraded");
}

void Counter::UnlockNextAmmunition(WeaponItem& gun) {
    const int before = _senses.Coins();
    ShowStats(gun);
    // The count of unlocked types serves as the number of the next: with 2 unlocked he taps
    // "Stats/Type2".
    _thumbs.Tap(fmt::format("Stats/Type{}", UnlockedTypes(gun)));
    for (const char* control : {"AmmoUpgrade/Pay", "AmmoUpgrade/Close", "Stats/Close"}) _thumbs.Tap(control);
    // The upgrade itself runs on a timer, so the coins spent are what can be checked at once.
    Expect(_senses.Coins() < before, gun.Name, "given its next ammunition");
}

VendingItem& Counter::RowOf(const std::string& goods) const {
    for (const auto& row : _rows)
        if (row->ItemName == goods) return *row;
    throw Failure("the shop has no row for {}", goods);
}

// Too little stock is no failure: with 20 left and packs of 30 he returns without buying, and the
// caller is not told.
void Counter::BuyPack(VendingItem& row) {
    TurnTo(TabOf(row));
    // A row learns its saved stock only when it is shown.
    if (row.RemainingItemInShop < row.BuyItemCount) return;
    const int before = _senses.Coins();
    _thumbs.Tap(*row.BuyButton);
    Expect(_senses.Coins() == before - row.Price, row.ItemName, "sold");
}

// Which way it goes depends on the present state, and the outcome is not checked.
void Counter::ToggleEquipped(VendingItem& row) {
    TurnTo(TabOf(row));
    _thumbs.Tap(fmt::format("Shop/{}/Equip", row.ItemName));
}

void Counter::MoveRounds(WeaponItem& gun, int type, bool toCarried) {
    const std::string way = toCarried ? "Exchange/Take" : "Exchange/Leave";
    ShowStats(gun);
    _thumbs.Tap(fmt::format("Stats/Type{}", type));
    _thumbs.Tap("CarryAmmo");
    _thumbs.SlideToEnd(way + "/Slider");
    _thumbs.Tap(way + "/Confirm");
    _thumbs.Tap("Exchange/Close");
    _thumbs.Tap("Stats/Close");
}

void Counter::Load(WeaponItem& gun, int type) {
    const auto isReloading = [&] { return WeaponSlot::IsAnyWeaponReloading(*_senses.Inventory); };
    Close();
    // A reload under way has to end before he picks the rounds; the second wait is for the reload
    // that the pick sets off. Running out of time is not a failure in itself, as the check at the
    // end decides.
    _thumbs.WaitUntil([&] { return !isReloading(); }, LONGEST_RELOAD);
    _thumbs.Tap("Backpack");
    _thumbs.Wait(WINDOW_OPENS);
    _thumbs.Tap(*_senses.Inventory->GetSlotWithItem(gun).As<WeaponSlot>()->AmmoInvSlots.at(type));
    _thumbs.Tap("Inventory/Close");
    _thumbs.WaitUntil([&] { return !isReloading(); }, LONGEST_RELOAD);
    Expect(gun.EquipedBullet == gun.BulletTypes[type], gun.Name, "loaded with the chosen ammunition");
}

} // namespace playtest::climb
