#pragma once

/// The keys of saved progress. Players' saves hold these very letters, so the misspellings have to stay. docs/save.md
/// lists every key that is made of them.
namespace game::SaveKeys {

inline constexpr const char* COINS = "Coins";
inline constexpr const char* STAGE = "Stage";
inline constexpr const char* KILL_COUNT = "KillCount";
inline constexpr const char* PIECE_COUNT = "PieceCount";
inline constexpr const char* PLAYER_HEALTH = "PlayerHealth";
inline constexpr const char* FIRST_OPEN_LIFT_KEY = "FstOpenLift";
inline constexpr const char* UPGRADE_COMPLETE = "UpgradeComplete";
inline constexpr const char* SAVED_BUFF_IDS = "BUFF_ID_LIST";

// These follow an item's name directly.
inline constexpr const char* EQUIPED_ITEM = "Equiped";
inline constexpr const char* BUYED_ITEM = "Buyed";
/// A crafted item's own mark, beside its purchase: it is owned while it has both. A crafted armor's break takes the
/// mark away.
inline constexpr const char* CRAFTED_ITEM = "Crafted";
inline constexpr const char* ITEM_LEVEL = "ItemLevel";
inline constexpr const char* ITEM_DURABILITY = "ItemDurability";
inline constexpr const char* ITEM_STRIKES_FOR_LEVEL = "StirkesForLevel";
inline constexpr const char* ITEM_EQUIPED_BULLET_COUNT = "BulletCount";
inline constexpr const char* ITEM_EQUIPED_BULLET_NAME = "BulletName";
inline constexpr const char* REMAINING_ITEM_IN_VENDING = "RemainingItemInVending";

// These follow the object name of an ammunition template.
inline constexpr const char* REMAINING_ITEM_IN_INVENTORY = "RemainingItemInInventory";
inline constexpr const char* INVENTORY_EQUIPED_BULLET_COUNT = "InventoryEquipedBulletCount";

/// Follows a multiplier's value.
inline constexpr const char* SAVED_MULTIPLIER = "SavedMultiplier";
/// Follows an inventory slot's number: the name of the weapon, grenade or consumable in it. A stack's slot forgets it
/// when it empties.
inline constexpr const char* SAVED_INVENTORY_SLOT = "SavedInventorySlot";
/// The name of the grenade on the quick bar, "" while it holds none. Without it, as in older saves, a restart loads the
/// last grenade it puts back.
inline constexpr const char* SAVED_OUTER_GRENADE = "SavedOuterGrenade";

} // namespace game::SaveKeys
