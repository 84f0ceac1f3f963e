#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

#include <string>
#include <vector>

namespace game {

class ArmorItem;
class BaseGrenade;
class BulletModel;
class DefaultItem;
class PMIItem;
class WeaponItem;

/// What a shop card or a pick-up shows of an item.
struct ItemListing {
    /// The name in the code and the save.
    std::string Name;
    /// What the player reads. For a weapon, an armor or a grenade it is the name with spaces put in.
    std::string Title;
    std::string Description;
    Sprite Picture;
    /// In coins: of the item, or of one pack.
    int Price = 0;
    /// For weapons and armors: made from spare parts, and not sold.
    bool Crafted = false;
    /// For weapons.
    bool Ranged = false;
    /// For what vending rows sell: the units in a pack, and in a full stock. Both are 0 for what is not sold.
    int PackSize = 0;
    int Stock = 0;
};

/// The things of `assets/data/items`. An unknown name throws a `DataError`.
namespace items {

// In the order of their files.
std::vector<ItemListing> Weapons();
/// The Bum's Jersey comes first.
std::vector<ItemListing> Armors();
std::vector<ItemListing> Ammunition();
std::vector<ItemListing> Grenades();
/// The rest spot's "Rested" and "HotMeal" are among them.
std::vector<ItemListing> Consumables();

// These set everything but the controls of the item's card. The game scene gives weapons their `ActionPoint`.
WeaponItem& AddWeapon(Object& object, const std::string& name);
ArmorItem& AddArmor(Object& object, const std::string& name);
/// It has no picture.
DefaultItem& AddPlaceholder(Object& object);

// The templates under "SavedUpgradableItems/", "Grenades/" and "Consumables/".
BulletModel& Bullet(const std::string& name);
BaseGrenade& Grenade(const std::string& name);
PMIItem& Consumable(const std::string& name);

/// Registers those, and the explosions under "Explosions/".
void RegisterTemplates();

} // namespace items

} // namespace game
