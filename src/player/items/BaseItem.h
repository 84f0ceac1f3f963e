#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A piece of equipment. It is known everywhere by its name, and takes its numbers from a table with a record for each
/// level.
class BaseItem : public Component {
public:
    /// One record of the table. The fields are spelt as its members are.
    struct Level {
        int level = 0;
        float damage = 0;
        /// Seconds an attack takes.
        float shoot_speed = 0;
        float accuracy = 0;
        /// Seconds to load a whole clip.
        float reload_speed = 0;
        float crit_dmg = 0;
        float chance_crit = 0;
        /// The percent chance that a felled zombie stays down.
        float kill_chance = 0;
        /// How many attacks fill the tiredness gauge.
        float tiredness = 0;
        float durability = 0;
        float strikes_for_level = 0;
        float pushing = 0;
        /// The clip's size; a weapon with none is a melee weapon.
        float ammo = 0;
        float DPS = 0;
        float penetration = 0;
        float price_level_up = 0;
        /// The most zombies that one strike hits.
        float capture = 0;
        float range = 0;
        /// An armor's full durability.
        int defense = 0;
        /// The shares of a hit that reach the wearer's health and the armor's durability.
        float health_resist = 0;
        float armor_resist = 0;
        int slots_weapons = 0;
        int slots_items = 0;
        int items_amount = 0;
        int MaxWeight = 0;
        int throwing = 0;
        int throwing_slots = 0;
        float time = 0;
        float priceUpgrade = 0;
        float price = 0;
    };

    struct ItemArray {
        std::vector<Level> Levels;
    };

    /// The level table: `{"Levels": [...]}`.
    std::optional<std::string> Json;
    /// Tells the animator which weapon is held.
    int ID = 0;
    /// With 0 or less, the level's `price` is charged.
    int Price = 0;
    int RepairPrice = 0;
    std::string Name;
    engine::Sprite Sprite;
    Ref<Button> ActionButton;
    Ref<Text> ActionButtonText;
    Ref<Button> StatsButton;
    float CurrentDurability = 0;
    bool IsCraftedItem = false;
    /// The record in force; false before `Initialize` and after a failed load.
    Ref<const Level> ItemStats;
    /// The table's own record for the current level.
    Ref<const Level> BaseItemStats;
    bool Initialized = false;

    int ItemLevel() const { return _itemLevel; }
    /// Ignores 0 or less. Above the highest level it becomes that level, and loads nothing.
    void SetItemLevel(int level);

    /// The sum of the low bytes of the name's UTF-16 code units.
    virtual int GetHashCode() const;
    /// Loads the table and the saved level.
    virtual void Initialize();
    virtual void Upgrade();
    virtual void LoadStats();
    /// Takes the saved durability, or else the full one.
    virtual void SetBaseStats();
    virtual void ResetStats(bool resetDurability);
    virtual void ResetDurability();
    virtual Ref<const Level> GetStats() const { return ItemStats; }

    /// False when the table has no such level.
    Ref<const Level> GetLevelStats(int level) const;
    Ref<const Level> GetItemLevel(int level) const { return GetLevelStats(level); }
    int GetMaxLevel() const;
    void RemoveDurability(float amount);
    void CopyIDToClipboard() const;
    /// The whole points that a durability is saved and shown as. Rounded up: 0 stands for broken, and what still
    /// holds by a sliver would otherwise come back from a save broken, an armor worn at nothing or a gun that
    /// will not fire.
    static int WholeDurability(float durability);

protected:
    BaseItem() = default;

    /// What `ItemStats` refers to after `ResetStats`, so that changing it leaves the table alone.
    Level _workingStats;

private:
    void Start() override { ID = GetHashCode(); }
    void LoadTable();
    void SaveDurability(bool saveImmediately) const;

    int _itemLevel = 1;
    std::optional<ItemArray> _itemData;
};

} // namespace game
