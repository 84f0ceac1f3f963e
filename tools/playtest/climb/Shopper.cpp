/*
 * Spends the coins of a shop visit in a fixed order: repairs, better gear, repairs again, then
 * supplies. Improve collects offers for the three roles, passes the one with the most gain per
 * coin to Accept, and starts over, since a purchase changes both the gear in use and the budget.
 * Budget holds back the cost of supplies, so gear cannot use up the coins meant for medicine and
 * rounds. State is read through _senses, purchases go through _counter, and the counter is closed
 * at the end of a visit.
 */
#include "playtest/climb/Shopper.h"

#include "core/AdminCmds.h"
#include "engine/storage/Store.h"
#include "inventory/crafting/CraftPanel.h"
#include "inventory/shop/ShopModel.h"
#include "player/items/ArmorItem.h"
#include "player/items/DefaultItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/BulletStats.h"

namespace playtest::climb {
namespace {

constexpr Role ROLES[] = {Role::Armor, Role::Melee, Role::Gun};
/// Less is not worth the change.
constexpr float LEAST_GAIN_OF_NEW_GEAR = 0.05f;
constexpr float GAIN_OF_A_FIRST_WEAPON = 2;
constexpr float WEAPON_WEAR_TO_REPAIR = 0.3f;
constexpr float ARMOR_WEAR_TO_REPAIR = 0.1f;

float Importance(Role role) {
    return role == Role::Melee ? 1 : 2;
}

std::optional<int> PartsFor(const BaseItem& item) {
    for (const CraftItem& recipe : Scenes::Find<CraftPanel>(true)->items)
        if (recipe.Name == item.Name) return recipe.PriceCount + item.ItemLevel() + 5;
    return std::nullopt;
}

// The key ends in the index of the next type: with two types unlocked it ends in 2. While it
// exists, Offers proposes no further unlock.
bool IsBeingUnlocked(const WeaponItem& gun) {
    return Store::HasKey(fmt::format("AmmoTypeSlotUpgrade{}{}", gun.Name, UnlockedTypes(gun)));
}

} // namespace

int Shopper::Shop() {
    const bool tookOffer = _counter.TakeCoinOffer();
    Repair();
    Improve();
    // A second try, made if the first gave nothing and the supplies cannot be paid. The repair
    // after it can then cover what was too dear before.
    if (!tookOffer && _senses.Coins() < CostOfSupplies()) _counter.TakeCoinOffer();
    Repair();
    BuySupplies();
    _counter.Close();
    return std::exchange(_spentOnUpkeep, 0);
}

int Shopper::OnlyRepair() {
    Repair();
    _counter.Close();
    return std::exchange(_spentOnUpkeep, 0);
}

Ref<BaseItem> Shopper::InUse(Role role) const {
    if (role == Role::Armor) return _senses.Inventory->GetEquipedArmor();
    for (const auto& weapon : _senses.Weapons())
        if (RoleOf(*weapon) == role) return weapon;
    return nullptr;
}

// Gains are logarithms, so equal ratios count the same at any level: a gun going from 100 to 150
// gains 2 * ln 1.5, about 0.81, and a melee weapon half that.
float Shopper::GainFrom(Role role, float worth) const {
    const auto present = InUse(role);
    return present ? Importance(role) * std::log(worth / Worth(*present)) : GAIN_OF_A_FIRST_WEAPON;
}

// Compares both at level 1 with their first ammunition, so that upgrades already paid for do not
// count against a new item.
float Shopper::PromiseOf(const BaseItem& item) const {
    const auto present = InUse(RoleOf(item));
    if (!present) return GAIN_OF_A_FIRST_WEAPON;
    return Importance(RoleOf(item)) * std::log(Worth(item, 1, 0) / Worth(*present, 1, 0));
}

std::optional<int> Shopper::PriceToAcquire(BaseItem& item) const {
    if (_senses.Inventory->ContainsItem(item)) return 0;
    if (!item.IsCraftedItem) return ShopModel::PriceOf(item);
    return AdminCmds::PieceCount() >= PartsFor(item) ? std::optional(0) : std::nullopt;
}

int Shopper::Budget() const {
    return std::max(0, _senses.Coins() - CostOfSupplies());
}

std::vector<Shopper::Offer> Shopper::Offers(Role role) const {
    // Of new things he considers the best within his means, or else the cheapest that he could save up for.
    std::optional<Offer> withinMeans, toSaveFor;
    const int budget = Budget();
    for (const auto& item : _senses.Shop->Model->Items) {
        if (item.As<DefaultItem>() || RoleOf(*item) != role || item == InUse(role)) continue;
        const auto price = PriceToAcquire(*item);
        if (!price || GainFrom(role, Worth(*item)) < LEAST_GAIN_OF_NEW_GEAR) continue;
        const Offer offer{Offer::Kind::Acquire, item, *price, PromiseOf(*item)};
        if (offer.Price <= budget && (!withinMeans || Worth(*item) > Worth(*withinMeans->Item))) withinMeans = offer;
        if (!toSaveFor || offer.Price < toSaveFor->Price) toSaveFor = offer;
    }
    // An affordable better item hides the upgrades of the present one, so no coins go into
    // something about to be replaced.
    if (withinMeans) return {*withinMeans};

    std::vector<Offer> offers;
    if (toSaveFor) offers.push_back(*toSaveFor);
    const auto item = InUse(role);
    if (!item || !_senses.Inventory->ContainsItem(item)) return offers;
    // For a gun, types is also the index of the next locked type. For armor and melee it is 0, and
    // Worth ignores the -1 that then results from types - 1.
    const int level = item->ItemLevel(), types = UnlockedTypes(*item);
    if (level < item->GetMaxLevel())
        offers.push_back({Offer::Kind::Upgrade, item, int(InventoryModel::UpgradePriceOf(*item)),
                          GainFrom(role, Worth(*item, level + 1, types - 1))});
    if (const auto gun = item.As<WeaponItem>(); gun && types < int(gun->BulletTypes.size()) && !IsBeingUnlocked(*gun))
        offers.push_back({Offer::Kind::Unlock, item, gun->BulletTypes[types]->Stats->UpgradePrice,
                          GainFrom(role, Worth(*item, level, types))});
    return offers;
}

void Shopper::Improve() {
    for (;;) {
        // Value divides the gain by at least 1 coin: a gain of 0.5 counts 0.5 for an owned item
        // priced 0, but 0.005 at 100 coins.
        std::optional<Offer> best;
        for (const Role role : ROLES)
            for (const Offer& offer : Offers(role))
                if (!best || offer.Value() > best->Value()) best = offer;
        // When the best offer is beyond the budget he stops and saves for it, instead of spending
        // on a lesser one.
        if (!best || best->Price > Budget()) return;
        Accept(*best);
    }
}

// The -1 given to PutBackRounds matches no type, so none is exempt. That step has to precede
// Equip, while InUse still gives the old gun.
void Shopper::Accept(const Offer& offer) {
    BaseItem& item = *offer.Item;
    if (offer.What == Offer::Kind::Upgrade) return _counter.Upgrade(item);
    if (offer.What == Offer::Kind::Unlock) return _counter.UnlockNextAmmunition(*offer.Item.As<WeaponItem>());

    // Only an equipped gun's rounds can be put back.
    if (RoleOf(item) == Role::Gun && InUse(Role::Gun)) PutBackRounds(*InUse(Role::Gun).As<WeaponItem>(), -1);
    if (!_senses.Inventory->ContainsItem(item)) {
        if (item.IsCraftedItem) return _counter.Craft(item);
        _counter.Buy(item);
    }
    _counter.Equip(item);
}

void Shopper::Repair() {
    for (const Role role : ROLES) {
        const auto item = InUse(role);
        if (!item || item->Name == ArmorItem::DEFAULT_ARMOR_NAME) continue;
        // Wear is the share lost: a gun at 65 of 100 has 0.35 and is due, armor at 95 of 100 has
        // 0.05 and waits.
        const float wear = 1 - item->CurrentDurability / ShopModel::FullDurabilityOf(*item);
        const int cost = ShopModel::RepairCostOf(*item);
        if (wear < (role == Role::Armor ? ARMOR_WEAR_TO_REPAIR : WEAPON_WEAR_TO_REPAIR) || cost > _senses.Coins())
            continue;
        // On a later floor the stick has to be claimed again, and a crafted armor worn unowned made anew.
        if (!_senses.Inventory->ContainsItem(item)) {
            if (item->IsCraftedItem || ShopModel::PriceOf(*item) + cost > _senses.Coins()) continue;
            _counter.Buy(*item);
        }
        _counter.Repair(*item);
        // Counts the repair alone; the price of buying the piece again is not upkeep.
        _spentOnUpkeep += cost;
    }
}

} // namespace playtest::climb
