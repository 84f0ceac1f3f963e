#include "playtest/monkey/Saves.h"

#include "core/SaveKeys.h"
#include "scenes/templates/Items.h"

namespace playtest {

using namespace game;
using namespace game::SaveKeys;

namespace {

constexpr int WEAPON_SLOTS = 3;

std::vector<ItemListing> Sold(std::vector<ItemListing> listings) {
    std::erase_if(listings, [](const ItemListing& listing) { return listing.Crafted || listing.Price <= 0; });
    return listings;
}

void Equip(StoreEntries& save, const std::string& name, Dice& dice) {
    save[name + BUYED_ITEM] = save[name + EQUIPED_ITEM] = name;
    save[name + ITEM_LEVEL] = dice.Between(1, 5);
    if (dice.OneIn(4)) save[name + ITEM_DURABILITY] = dice.Between(1, 20);
}

void AddGear(StoreEntries& save, Dice& dice) {
    if (!dice.OneIn(5)) Equip(save, dice.AnyOf(Sold(items::Armors())).Name, dice);
    for (int slot = 0; slot < WEAPON_SLOTS; ++slot) {
        const ItemListing weapon = dice.AnyOf(Sold(items::Weapons()));
        if (save.contains(weapon.Name + BUYED_ITEM)) continue;
        Equip(save, weapon.Name, dice);
        save[std::to_string(slot) + SAVED_INVENTORY_SLOT] = weapon.Name;
        if (weapon.Ranged && dice.OneIn(2)) save["AmmoTypeSlot" + weapon.Name + "1"] = 1;
    }
    for (const auto& rounds : items::Ammunition()) {
        save[rounds.Name + REMAINING_ITEM_IN_INVENTORY] = dice.AnyOf({0, 7, 300});
        save[rounds.Name + INVENTORY_EQUIPED_BULLET_COUNT] = dice.AnyOf({0, 1, 2, 2}) * rounds.PackSize;
    }
    for (const auto& kinds : {Sold(items::Grenades()), Sold(items::Consumables())}) {
        for (const auto& stack : kinds) save[stack.Name + BUYED_ITEM] = dice.Between(1, 9);
        for (int i = 0; i < 3; ++i) save[dice.AnyOf(kinds).Name + EQUIPED_ITEM] = 1;
    }
}

} // namespace

StoreEntries RandomSave(Dice& dice, bool favoured) {
    StoreEntries save;
    const int stage = favoured ? dice.Between(1, 8) : dice.AnyOf({1, dice.Between(3, 30), dice.Between(30, 99), 100});
    save[STAGE] = stage;
    if (stage > 1) save[FIRST_OPEN_LIFT_KEY] = 1;
    save[COINS] = dice.AnyOf({0, 30, 800, 20'000, 5'000'000, 5'000'000});
    save[PIECE_COUNT] = dice.AnyOf({0, 10, 500});
    if (favoured || !dice.OneIn(4)) AddGear(save, dice);
    return save;
}

} // namespace playtest
