/*
 * Restocks consumables, rounds and grenades, in that order, so that grenades are paid from what
 * the others leave. CostOfSupplies estimates the first consumable and the rounds beforehand, using
 * the same ChooseAmmunition and PacksToFill as the purchase, and the shopper's budget for gear
 * leaves that sum alone. Wanted amounts follow from the armor, the gun in use and the weight
 * allowance. What was spent is taken as the drop in coins across all three steps.
 */
#include "core/SaveKeys.h"
#include "engine/storage/Store.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/BulletStats.h"
#include "player/weapons/Explode.h"
#include "player/weapons/HandGrenade.h"
#include "playtest/climb/Shopper.h"
#include "scenes/templates/Items.h"

namespace playtest::climb {
namespace {

constexpr const char* BOOST = "Steroids";
/// What he wants in the quick bar, as far as the armor opens slots.
constexpr const char* CONSUMABLES[] = {"Medkit", "Bandage", BOOST};
/// He carries rounds for this much firing, if they fit.
constexpr float SECONDS_OF_FIRE = 120;
/// The rest is left for the rounds that he finds, and for the clip when he changes types.
constexpr float SHARE_OF_ALLOWANCE = 0.85f;
constexpr float SHARE_WORTH_PUTTING_BACK = 0.05f;
/// Grenades and boosts are luxuries.
constexpr int WALLET_TO_LUXURY = 8;

// The saved count wins; the row's own figure serves until one has been saved.
int StockOf(const VendingItem& row) {
    return Store::GetInt(row.ItemName + SaveKeys::REMAINING_ITEM_IN_VENDING, row.RemainingItemInShop);
}

float SecondsPerRound(const WeaponItem& gun) {
    return gun.ItemStats->shoot_speed / float(gun.AmmoSprayRemove);
}

} // namespace

void Shopper::BuySupplies() {
    const int before = _senses.Coins();
    BuyConsumables();
    if (const auto gun = InUse(Role::Gun).As<WeaponItem>()) BuyAmmunition(*gun);
    BuyGrenades();
    _spentOnUpkeep += before - _senses.Coins();
}

// Covers the first consumable and the rounds, not the other consumables or grenades. Carrying more
// medicine than the armor asks for counts as 0, so a surplus does not lower the cost of the
// rounds.
int Shopper::CostOfSupplies() const {
    const auto& medicine = _counter.RowOf(CONSUMABLES[0]);
    const int lacking = _senses.Inventory->GetEquipedArmor()->ItemStats->items_amount -
                        _senses.Inventory->GetEquipedPMICount(items::Consumable(medicine.ItemName));
    const int cost = std::max(0, lacking) * medicine.Price;
    const auto gun = InUse(Role::Gun).As<WeaponItem>();
    if (!gun) return cost;
    const int type = ChooseAmmunition(*gun);
    return cost + PacksToFill(*gun, type) * _counter.RowOf(gun->BulletTypes[type]->Stats->Name).Price;
}

// Tries the highest unlocked type first and wants more than 60 seconds of firing from rounds
// carried, stored and on sale. At 0.25 seconds a round, 240 are too few and 241 will do. Type 0 is
// the fallback and is not tested.
int Shopper::ChooseAmmunition(const WeaponItem& gun) const {
    for (int type = UnlockedTypes(gun) - 1; type > 0; --type) {
        const auto& round = gun.BulletTypes[type];
        const int obtainable = _senses.Inventory->GetEquipedBulletCount(round) +
                               _senses.Inventory->GetBulletCount(round) + StockOf(_counter.RowOf(round->Stats->Name));
        if (float(obtainable) * SecondsPerRound(gun) > SECONDS_OF_FIRE / 2) return type;
    }
    return 0;
}

// The tightest of need, weight and stock decides, cut down to whole packs: with 130 lacking, room
// for 95 and 200 on sale, packs of 30 give 3. A negative need or room gives 0.
int Shopper::PacksToFill(const WeaponItem& gun, int type) const {
    const InventoryPresenter& inventory = *_senses.Inventory;
    const auto& round = gun.BulletTypes[type];
    const VendingItem& row = _counter.RowOf(round->Stats->Name);
    const float lacking = SECONDS_OF_FIRE / SecondsPerRound(gun) - float(inventory.GetEquipedBulletCount(round));
    const float room =
        (inventory.GetMaxWeight() * SHARE_OF_ALLOWANCE - inventory.GetEquippedWeight()) / round->Stats->Weight;
    return std::max(0, int(std::min({lacking, room, float(StockOf(row))})) / row.BuyItemCount);
}

void Shopper::PutBackRounds(WeaponItem& gun, int exceptType) {
    const InventoryPresenter& inventory = *_senses.Inventory;
    for (int type = 0; type < UnlockedTypes(gun); ++type) {
        const auto& round = gun.BulletTypes[type];
        const float weight = float(inventory.GetEquipedBulletCount(round)) * round->Stats->Weight;
        if (type != exceptType && weight > inventory.GetMaxWeight() * SHARE_WORTH_PUTTING_BACK)
            _counter.MoveRounds(gun, type, false);
    }
}

// The order matters: putting back other types frees weight, then rounds he already owns are taken
// along, and PacksToFill is asked again afterwards so that he pays just for what is still lacking.
void Shopper::BuyAmmunition(WeaponItem& gun) {
    const InventoryPresenter& inventory = *_senses.Inventory;
    const int type = ChooseAmmunition(gun);
    const auto& round = gun.BulletTypes[type];
    VendingItem& row = _counter.RowOf(round->Stats->Name);
    PutBackRounds(gun, type);
    if (inventory.GetBulletCount(round) > 0 && PacksToFill(gun, type) > 0) _counter.MoveRounds(gun, type, true);
    for (int packs = PacksToFill(gun, type); packs > 0 && _senses.Coins() >= row.Price; --packs) _counter.BuyPack(row);

    // The rounds in the clip must fit into the weight he may carry before another type is loaded;
    // with no type loaded there is nothing to fit.
    const bool clipFits = !gun.EquipedBullet || inventory.CanEquipBullets(gun.EquipedBullet, gun.EquipedBulletCount);
    if (gun.EquipedBullet != round && inventory.GetEquipedBulletCount(round) > 0 && clipFits) _counter.Load(gun, type);
}

// `coins` is a spending limit that is counted down here, apart from the wallet. Whole packs may
// overshoot: from 0 owned with 5 wanted, packs of 2 end at 6.
int Shopper::StockUp(VendingItem& row, int owned, int wanted, int coins) {
    for (; owned < wanted && coins >= row.Price && StockOf(row) >= row.BuyItemCount; owned += row.BuyItemCount) {
        _counter.BuyPack(row);
        coins -= row.Price;
    }
    return owned;
}

void Shopper::BuyConsumables() {
    const InventoryPresenter& inventory = *_senses.Inventory;
    const BaseItem::Level& armor = *inventory.GetEquipedArmor()->ItemStats;
    int slots = armor.slots_items;
    for (const char* name : CONSUMABLES) {
        if (slots == 0) return;
        VendingItem& row = _counter.RowOf(name);
        const Ref<PMIItem> item = items::Consumable(name);
        const int coins = _senses.Coins() / (std::string_view(name) == BOOST ? WALLET_TO_LUXURY : 1);
        const int owned = StockUp(row, inventory.GetEquipedPMICount(item), armor.items_amount, coins);
        // Something he has none of takes no slot, which leaves the slot to the next name on the
        // list.
        if (owned == 0) continue;
        --slots;

        // A stack is topped up by equipping it anew.
        const auto slot = inventory.GetOuterPMISlotWithItem(item);
        // `owned` can exceed the armor's limit for a stack, so the smaller of the two tells
        // whether the slot is full enough.
        if (slot && slot->CountInSlot >= std::min(owned, armor.items_amount)) continue;
        if (slot) _counter.ToggleEquipped(row);
        if (!inventory.GetFirstEmptyPMIOuterSlot()) MakeRoomFor(name);
        if (inventory.GetFirstEmptyPMIOuterSlot()) _counter.ToggleEquipped(row);
    }
}

// Puts away one equipped item, sparing those listed before the wanted one. For \"Bandage\" a
// \"Medkit\" stays, while \"Steroids\" or anything unlisted may go.
void Shopper::MakeRoomFor(std::string_view consumable) {
    const auto wantedMore = std::find(std::begin(CONSUMABLES), std::end(CONSUMABLES), consumable);
    for (const auto& row : _senses.Inventory->PMIVendingItems) {
        const bool isKept = std::find(std::begin(CONSUMABLES), wantedMore, row->ItemName) != wantedMore;
        if (!isKept && _senses.Inventory->IsEquiped(row->PMIItem)) return _counter.ToggleEquipped(*row);
    }
}

void Shopper::BuyGrenades() {
    const InventoryPresenter& inventory = *_senses.Inventory;
    const auto gun = InUse(Role::Gun);
    if (!gun) return;
    // The weakest that does what takes the gun two seconds.
    for (const auto& row : inventory.GrenadeVendingItems) {
        // Worth is damage a second, so a gun worth 150 calls for a grenade of at least 300.
        if (row->GrenadeModel.As<HandGrenade>()->ExplodeObject->Damage < 2 * Worth(*gun)) continue;
        const int most = inventory.GetOuterGrenadeSlot()->MaxCountInSlot;
        const int owned =
            StockUp(*row, inventory.GetGrenadeCount(row->GrenadeModel), most, _senses.Coins() / WALLET_TO_LUXURY);
        // Owning none makes the smaller number 0, so this also returns before an empty row is
        // toggled.
        if (row->GetEquippedGrenadeCount() >= std::min(owned, most)) return;
        // Equipped grenades are taken off first, so that the toggle below puts the larger stack
        // on.
        if (inventory.IsEquiped(row->GrenadeModel)) _counter.ToggleEquipped(*row);
        return _counter.ToggleEquipped(*row);
    }
}

} // namespace playtest::climb
