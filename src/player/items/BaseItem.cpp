/*
 * Turns an item's JSON table into level records, puts one of them in force, and saves the level
 * and the durability under keys that begin with the item's name. `Initialize` reads the table,
 * then the saved level, then the stats, and the first successful `LoadStats` also sets the
 * durability. `ItemStats` refers either to a record of the table or, after `ResetStats`, to a
 * working copy that may be changed; the next `LoadStats` points it back at the table. The current
 * durability is kept apart from the records, so swapping them does not repair the item.
 */
#include "player/items/BaseItem.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/base/Data.h"
#include "engine/base/Utf8.h"
#include "engine/platform/System.h"
#include "engine/storage/Store.h"

namespace game {

namespace {

using Level = BaseItem::Level;

// The upper bound in `RemoveDurability`. It is the same for all items and does not depend on the
// level's own durability.
constexpr float MAX_DURABILITY = 10000;

// Ties a member's name in the JSON to the field that takes it, so that reading and copying can
// loop over the fields. It is a template because a pointer to an int field and one to a float
// field are different types.
template <class T>
struct Member {
    std::string_view Name;
    T Level::*Field;
};

// Apart from `level`, these are 0 in the working copy that `ResetStats` makes; `BaseItemStats`
// still has the table's values.
constexpr Member<int> WHOLE_MEMBERS[] = {{"level", &Level::level},
                                         {"defense", &Level::defense},
                                         {"slots_weapons", &Level::slots_weapons},
                                         {"slots_items", &Level::slots_items},
                                         {"items_amount", &Level::items_amount},
                                         {"MaxWeight", &Level::MaxWeight},
                                         {"throwing", &Level::throwing},
                                         {"throwing_slots", &Level::throwing_slots}};

/// Those that `ResetStats` keeps.
constexpr Member<float> ATTACK_MEMBERS[] = {{"damage", &Level::damage},
                                            {"shoot_speed", &Level::shoot_speed},
                                            {"accuracy", &Level::accuracy},
                                            {"reload_speed", &Level::reload_speed},
                                            {"crit_dmg", &Level::crit_dmg},
                                            {"chance_crit", &Level::chance_crit},
                                            {"kill_chance", &Level::kill_chance},
                                            {"tiredness", &Level::tiredness},
                                            {"durability", &Level::durability},
                                            {"strikes_for_level", &Level::strikes_for_level},
                                            {"pushing", &Level::pushing},
                                            {"ammo", &Level::ammo},
                                            {"DPS", &Level::DPS},
                                            {"penetration", &Level::penetration},
                                            {"price_level_up", &Level::price_level_up}};

// `ResetStats` leaves these at 0 in the working copy too.
constexpr Member<float> OTHER_MEMBERS[] = {{"capture", &Level::capture},
                                           {"range", &Level::range},
                                           {"health_resist", &Level::health_resist},
                                           {"armor_resist", &Level::armor_resist},
                                           {"time", &Level::time},
                                           {"priceUpgrade", &Level::priceUpgrade},
                                           {"price", &Level::price}};

// Null means that the name is not in this list, which lets `ReadLevel` go on to the next one. The
// pointer leads into `level` and lives no longer than it does.
template <class T, std::size_t N>
T* FieldNamed(Level& level, const Member<T> (&members)[N], std::string_view name) {
    for (const auto& member : members)
        if (member.Name == name) return &(level.*member.Field);
    return nullptr;
}

/// An absent member is 0, and an unknown one a fault.
Level ReadLevel(const Data& record) {
    Level level;
    for (const auto& [name, value] : record.Members()) {
        if (int* whole = FieldNamed(level, WHOLE_MEMBERS, name))
            *whole = value.Int();
        else if (float* attack = FieldNamed(level, ATTACK_MEMBERS, name))
            *attack = value.Float();
        else if (float* other = FieldNamed(level, OTHER_MEMBERS, name))
            *other = value.Float();
        else
            value.Fail("a level has no such member");
    }
    return level;
}

} // namespace

int BaseItem::GetHashCode() const {
    int sum = 0;
    for (std::string_view rest = Name; !rest.empty();) {
        // "AB" gives 65 + 66 = 131. U+1F600 is the pair D83D DE00: the low byte of the code point,
        // 00, is already that of the second unit, and the extra term adds 3D for the first, so it
        // counts 61.
        const int point = int(TakeLetter(rest));
        sum += point & 0xff;
        // Beyond the basic plane a character is two units; the first holds its upper bits.
        if (point > 0xffff) sum += (point - 0x10000) >> 10 & 0xff;
    }
    return sum;
}

void BaseItem::CopyIDToClipboard() const {
    System::SetClipboard(std::to_string(ID));
    Log::Info("Item: <color=cyan>{0}</color>  -> ID: <color=cyan>{1}</color> copied to clipboard.", Name, ID);
}

void BaseItem::Initialize() {
    LoadTable();
    if (!_itemData) return;
    if (const auto key = Name + SaveKeys::ITEM_LEVEL; Store::HasKey(key)) SetItemLevel(Store::GetInt(key, 1));
    // Needed even after `SetItemLevel`, which loads nothing when the saved level is out of range.
    // With 9 saved and five levels in the table, the level becomes 5 and its stats are loaded
    // here.
    LoadStats();
}

void BaseItem::LoadTable() {
    if (!Json) {
        Log::Info("JSON <color=red>file is missing!</color>, click to find object");
        return;
    }
    // Whoever holds a record of the table keeps a valid one.
    if (_itemData) return;
    // The records gather in a local table that is moved into place when all of them have been
    // read, so an error halfway leaves the item with no table rather than part of one.
    try {
        if (const Data levels = Data::Parse(*Json, Name)["Levels"]) {
            ItemArray table;
            for (const auto& record : levels.Items()) table.Levels.push_back(ReadLevel(record));
            _itemData = std::move(table);
        }
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
    // Reached after a parse error, without a "Levels" member, and with an empty list. In the last
    // case the table exists, so `Initialize` goes on and `LoadStats` finds no record.
    if (GetMaxLevel() == 0) Log::Error("Failed to parse JSON or JSON is empty!");
}

// The number of records serves as the highest level, so the table has to number its levels from 1
// without gaps.
void BaseItem::SetItemLevel(int level) {
    if (level <= 0) return;
    _itemLevel = std::min(level, GetMaxLevel());
    // Tests the level asked for, not the clamped one. An `Upgrade` at level 5 of 5 asks for 6,
    // stays at 5, and keeps the stats in force, working copy included.
    if (level <= GetMaxLevel()) LoadStats();
}

void BaseItem::Upgrade() {
    SetItemLevel(_itemLevel + 1);
    SaveData::SaveInt(Name + SaveKeys::ITEM_LEVEL, _itemLevel, true);
}

void BaseItem::LoadStats() {
    // Drops a working copy, and with it whatever was added to its numbers. If the level has no
    // record, `ItemStats` becomes null while `BaseItemStats` keeps the earlier one.
    ItemStats = GetLevelStats(_itemLevel);
    if (!ItemStats) {
        Log::Info("<color=yellow>Уровень {0} не существует в JSON!</color>", _itemLevel);
        return;
    }
    BaseItemStats = ItemStats;
    // Done once per item, so a later change of level leaves `CurrentDurability` as it was.
    if (!Initialized) SetBaseStats();
}

void BaseItem::SetBaseStats() {
    Initialized = true;
    if (const auto key = Name + SaveKeys::ITEM_DURABILITY; Store::HasKey(key)) {
        CurrentDurability = float(Store::GetInt(key));
        SaveDurability(true);
    } else {
        // A record without a durability falls back on its defense: durability 0 and defense 50
        // start the item at 50.
        CurrentDurability = ItemStats->durability > 0 ? ItemStats->durability : float(ItemStats->defense);
    }
}

void BaseItem::ResetStats(bool resetDurability) {
    if (!BaseItemStats) {
        Log::Warning("Base stats not loaded. Attempting to reload from JSON...");
        BaseItemStats = GetLevelStats(_itemLevel);
    }
    if (!BaseItemStats) {
        Log::Error("Failed to reset stats for item with level {0}. Base stats not found in JSON.", _itemLevel);
        return;
    }
    // Clears what an earlier reset or bonus left behind, so the copy starts from the table's
    // numbers. It is one member reused by each reset, so a reference kept from an earlier reset
    // sees the new numbers.
    _workingStats = {.level = BaseItemStats->level};
    for (const auto& member : ATTACK_MEMBERS) _workingStats.*member.Field = (*BaseItemStats).*member.Field;
    ItemStats = {&_workingStats, *this};
    if (resetDurability) CurrentDurability = BaseItemStats->durability;
}

// Needs loaded stats, since `ItemStats` is read without a check.
void BaseItem::ResetDurability() {
    CurrentDurability = ItemStats->durability != 0 ? ItemStats->durability : float(ItemStats->defense);
    SaveDurability(true);
}

void BaseItem::RemoveDurability(float amount) {
    // Wear stops at 0: 0.4 less 1 leaves 0. A negative amount adds durability, up to the fixed
    // limit.
    CurrentDurability = std::clamp(CurrentDurability - amount, 0.0f, MAX_DURABILITY);
    SaveDurability(false);
}

void BaseItem::SaveDurability(bool saveImmediately) const {
    SaveData::SaveInt(Name + SaveKeys::ITEM_DURABILITY, WholeDurability(CurrentDurability), saveImmediately);
}

int BaseItem::WholeDurability(float durability) {
    // 0.2 becomes 1, and exactly 0 stays 0.
    return ToInt(std::ceil(durability));
}

Ref<const Level> BaseItem::GetLevelStats(int level) const {
    if (!_itemData) {
        Log::Info("RETURN <color=red>null</color> itemdata");
        return nullptr;
    }
    // Searches by the record's own number, not its position, so the order in the table does not
    // matter and the first of two equal levels wins. The result points into the vector, which is
    // why `LoadTable` does not replace a table once it is loaded.
    for (const auto& record : _itemData->Levels)
        if (record.level == level) return {&record, *this};
    return nullptr;
}

int BaseItem::GetMaxLevel() const {
    return _itemData ? int(_itemData->Levels.size()) : 0;
}

} // namespace game
