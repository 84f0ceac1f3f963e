/*
 * Keeps the player's coins, gear, ammunition, grenades, consumables and key in memory, and writes
 * the countable goods to the save as they change. Ammunition lives in two maps, the stock and the
 * carried rounds, and moves between them through `EquipBullets` and `UnequipBullets`; only the
 * carried map counts towards the weight. Changes to the wallet go through `SetCoins`, which raises
 * the event. The small templates at the top do the counting for the maps, and each saver reads the
 * count back after the change, so it must run last.
 */
#include "inventory/model/InventoryModel.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "world/loot/LootableItem.h"

namespace game {
namespace {

// Looks the goods up without `operator[]`, which would add an empty entry and so make a mere
// question change what `contains` answers.
template <class Goods, class Count>
Count CountOf(const std::map<Ref<Goods>, Count>& counts, const Ref<Goods>& goods) {
    const auto entry = counts.find(goods);
    return entry == counts.end() ? 0 : entry->second;
}

/// Gives the new count.
template <class Goods>
int Add(std::map<Ref<Goods>, int>& counts, const Ref<Goods>& goods, int count) {
    int& held = counts[goods];
    return held = Sum(held, count);
}

/// Takes whole units, as many as there are, and leaves no empty entry.
template <class Goods, class Count>
int Take(std::map<Ref<Goods>, Count>& counts, const Ref<Goods>& goods, int wanted) {
    // Throws when there is no entry, so callers check `contains` first. With 30 held and 50 wanted
    // it takes 30, erases the entry and returns 30; with 30 held and 10 wanted, 20 stay.
    Count& held = counts.at(goods);
    const int taken = std::min(ToInt(held), wanted);
    held -= Count(taken);
    if (held <= 0) counts.erase(goods);
    return taken;
}

// The suffix is shared with crafted gear, for which `CraftPanel` stores a string under it, so a
// reader has to know which kind a name belongs to.
void SaveOwnedCount(const std::string& name, int count) {
    SaveData::SaveInt(name + SaveKeys::BUYED_ITEM, count, true);
}

} // namespace

void InventoryModel::AddCoins(int amount) {
    // A negative amount counts as 0, so this can never charge; the event is still raised, with an
    // unchanged total.
    SetCoins(Sum(_coins, std::max(amount, 0)));
}

void InventoryModel::RemoveCoins(int amount) {
    SetCoins(Difference(_coins, std::max(amount, 0)));
}

void InventoryModel::SetCoins(int amount) {
    _coins = amount;
    OnCoinsChanged.Raise(_coins);
}

void InventoryModel::AddItem(Ref<BaseItem> item) {
    if (item && !ContainsItem(item)) Items.push_back(item);
}

void InventoryModel::RemoveItem(Ref<BaseItem> item) {
    std::erase(Items, item);
}

bool InventoryModel::ContainsItem(Ref<BaseItem> item) const {
    return std::find(Items.begin(), Items.end(), item) != Items.end();
}

// Weapons and armors keep their price in different fields of the stats. Other kinds cost 0.
float InventoryModel::UpgradePriceOf(const BaseItem& item) {
    if (dynamic_cast<const WeaponItem*>(&item)) return item.ItemStats->price_level_up;
    if (dynamic_cast<const ArmorItem*>(&item)) return item.ItemStats->priceUpgrade;
    return 0;
}

void InventoryModel::UpgradeItem(Ref<BaseItem> item) {
    if (!ContainsItem(item)) return;
    // The full price is compared but its whole part is paid: at 99.5, a wallet of 99 is refused
    // and one of 100 pays 99. The price is read before `Upgrade`, while it is still that of the
    // present level.
    const float price = UpgradePriceOf(*item);
    if (price > float(_coins)) return;
    RemoveCoins(int(price));
    item->Upgrade();
}

Ref<ArmorItem> InventoryModel::GetDefaultArmor() const {
    for (const auto& item : Items)
        if (item->Name == DEFAULT_ARMOR_NAME) return item.As<ArmorItem>();
    return nullptr;
}

// Compares names rather than references, and is false while the default armor is not owned.
bool InventoryModel::IsDefaultArmor(Ref<ArmorItem> armor) const {
    const auto defaultArmor = GetDefaultArmor();
    return armor && defaultArmor && armor->Name == defaultArmor->Name;
}

void InventoryModel::EquipArmor(Ref<ArmorItem> armor) {
    // Asking for the default armor leaves the worn one on; `UnequipArmor` is the way back to it.
    // Null passes the test and takes the armor off.
    if (!IsDefaultArmor(armor)) EquipedArmor = armor;
}

Ref<ArmorItem> InventoryModel::GetEquipedArmor() const {
    return EquipedArmor ? EquipedArmor : GetDefaultArmor();
}

int InventoryModel::GetCurrentArmorDefense() const {
    return GetDefaultArmor() ? ToInt(GetEquipedArmor()->CurrentDurability) : 0;
}

int InventoryModel::GetMaxArmorDefense() const {
    const auto armor = GetEquipedArmor();
    return armor ? armor->ItemStats->defense : 0;
}

void InventoryModel::SetMaxAmmoWeight(int amount) {
    if (amount > 0) MaxAmmoWeight = float(amount);
}

float InventoryModel::GetEquippedWeight() const {
    float weight = 0;
    for (const auto& [bulletType, count] : _equipedBullets) weight += bulletType->Stats->Weight * count;
    return weight;
}

bool InventoryModel::CanEquipBullets(Ref<BulletModel> bulletType, int count) const {
    // The limit itself is allowed. With an allowance of 60 and 50 carried, 20 rounds of weight 0.5
    // fit exactly, and 21 would make 60.5 and are refused.
    return MaxAmmoWeight >= GetEquippedWeight() + bulletType->Stats->Weight * float(count);
}

void InventoryModel::AddBullets(Ref<BulletModel> bulletType, int count) {
    if (count <= 0 || !bulletType) return;
    // The rounds are added while the arguments are worked out, so listeners receive the new total.
    OnBulletChanged.Raise(bulletType, Add(_bullets, bulletType, count));
    SaveStock(bulletType);
}

// Returns what was really taken, which may be less than asked, and raises no event.
int InventoryModel::TakeBullets(Ref<BulletModel> bulletType, int count) {
    if (count <= 0 || !_bullets.contains(bulletType)) return 0;
    const int taken = Take(_bullets, bulletType, count);
    SaveStock(bulletType);
    return taken;
}

int InventoryModel::GetBulletCount(Ref<BulletModel> bulletType) const {
    return CountOf(_bullets, bulletType);
}

void InventoryModel::EquipBullets(Ref<BulletModel> bulletType, float count, bool takeInInventory) {
    if (count <= 0 || !bulletType || !CanEquipBullets(bulletType, ToInt(count))) return;
    _equipedBullets[bulletType] += count;
    if (takeInInventory) TakeBullets(bulletType, ToInt(count));
    SaveCarried(bulletType);
}

void InventoryModel::RestoreEquipedBullets(Ref<BulletModel> bulletType, int count) {
    if (count <= 0 || !bulletType) return;
    // Adds to what is carried instead of replacing it, so restoring the same save twice would
    // double the rounds.
    _equipedBullets[bulletType] += float(count);
    SaveCarried(bulletType);
}

int InventoryModel::UnequipBullets(Ref<BulletModel> bulletType, int count, bool addToInventory) {
    // Only rounds that were really carried move: with 30 carried, a request for 50 returns 30 and
    // puts 30 in the stock. Without `addToInventory` they leave the model, and the caller has to
    // account for them.
    const int taken = TakeEquipedBullets(bulletType, count);
    if (addToInventory) AddBullets(bulletType, taken);
    return taken;
}

int InventoryModel::TakeEquipedBullets(Ref<BulletModel> bulletType, int count) {
    if (count <= 0 || !_equipedBullets.contains(bulletType)) return 0;
    const int taken = Take(_equipedBullets, bulletType, count);
    SaveCarried(bulletType);
    return taken;
}

int InventoryModel::GetEquipedBulletCount(Ref<BulletModel> bulletType) const {
    return ToInt(CountOf(_equipedBullets, bulletType));
}

void InventoryModel::SaveStock(Ref<BulletModel> bulletType) const {
    // An entry that has been used up reads as 0, so an emptied stock is saved as 0 and does not
    // keep its last count.
    SaveData::SaveInt(bulletType->GetObject().Name + SaveKeys::REMAINING_ITEM_IN_INVENTORY, GetBulletCount(bulletType),
                      true);
}

void InventoryModel::SaveCarried(Ref<BulletModel> bulletType) const {
    SaveData::SaveInt(bulletType->GetObject().Name + SaveKeys::INVENTORY_EQUIPED_BULLET_COUNT,
                      GetEquipedBulletCount(bulletType), true);
}

void InventoryModel::AddGrenade(Ref<BaseGrenade> grenade, int count) {
    if (count > 0 && grenade) SaveOwnedCount(grenade->Name, Add(_equipedGrenades, grenade, count));
}

void InventoryModel::RemoveGrenade(Ref<BaseGrenade> grenade, int count) {
    if (count <= 0 || !grenade) return;
    if (ContainsGrenade(grenade)) Add(_equipedGrenades, grenade, -count);
    SaveOwnedCount(grenade->Name, GetGrenadeCount(grenade));
}

int InventoryModel::GetGrenadeCount(Ref<BaseGrenade> grenade) const {
    return CountOf(_equipedGrenades, grenade);
}

void InventoryModel::AddPMI(Ref<PMIItem> pmi, int count) {
    if (count > 0 && pmi) SaveOwnedCount(pmi->Name, Add(_equipedPMI, pmi, count));
}

void InventoryModel::RemovePMI(Ref<PMIItem> pmi, int count) {
    if (count <= 0 || !pmi) return;
    // `Take` needs an entry, hence the test. The count is saved either way, as 0 when nothing is
    // left.
    if (_equipedPMI.contains(pmi))
        Take(_equipedPMI, pmi, count);
    else
        Log::Warning("[RemovePMI] No entry for '{}' in _equipedPMI.", pmi->Name);
    SaveOwnedCount(pmi->Name, GetPMICount(pmi));
}

int InventoryModel::GetPMICount(Ref<PMIItem> pmi) const {
    return CountOf(_equipedPMI, pmi);
}

void InventoryModel::AddKey(const LootableItem& item) {
    // Sets the number and does not add to it: a pick-up of 3 gives 1, and a second card still
    // leaves 1.
    Key = std::clamp(item.Count, 0, 1);
}

} // namespace game
