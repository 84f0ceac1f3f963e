/*
 * Builds the templates of the consumables from their data entries. `RegisterConsumables` registers
 * `BuildConsumable` for each entry; that fills a `PMIItem`, its effects and, where one is named,
 * the backlash, which is an entry of another family. Item and backlash read their effects through
 * the same two helpers.
 */
#include "player/buffs/ModifierFields.h"
#include "scenes/templates/ItemData.h"

namespace game::items {
namespace {

// The first kind found wins, in the order percent, multiply, periodic, add, so an entry should
// hold one of them. `undo` counts for periodic and add alone: {"add": 5, "undo": true} gives Add,
// 5 and `RemoveAdd`.
StatModifier ReadModifier(const Data& data) {
    data.AllowOnly({"add", "percent", "multiply", "periodic", "undo"});
    const bool undo = data["undo"].Bool(false);
    if (data["percent"]) return {OperationType::PercentAdd, data["percent"].Float()};
    if (data["multiply"]) return {OperationType::Multiply, data["multiply"].Float()};
    if (data["periodic"])
        return {.Operation = OperationType::PeriodicAdd, .Value = data["periodic"].Float(), .RemovePeriodicAdd = undo};
    return {.Operation = OperationType::Add, .Value = data["add"].Float(), .RemoveAdd = undo};
}

// One table of names serves items and backlashes. `place` picks the column, `InItem` or
// `InBacklash`, and what stands there is itself a pointer to a member of the target, hence the two
// steps in `target.*(field->*place)`.
template <class T>
void ReadEffects(const Data& effects, T& target, StatModifier T::*ModifierField::*place) {
    for (const auto& effect : effects.Members()) {
        const auto* field = std::find_if(std::begin(MODIFIER_FIELDS), std::end(MODIFIER_FIELDS),
                                         [&](const ModifierField& f) { return f.Name == effect.first; });
        if (field == std::end(MODIFIER_FIELDS)) effect.second.Fail("there is no such modifier");
        target.*(field->*place) = ReadModifier(effect.second);
    }
}

BacklashSettings ReadBacklash(const std::string& name) {
    const Data entry = Entry("backlashes", name);
    entry.AllowOnly({"seconds", "effects"});
    BacklashSettings backlash{.BacklashSprite = Sprite::Load("buffs/" + name),
                              .Name = name,
                              .BacklashTime = entry["seconds"].Float(),
                              .MaxStack = 1};
    ReadEffects(entry["effects"], backlash, &ModifierField::InBacklash);
    return backlash;
}

void BuildConsumable(Object& object, const std::string& name) {
    const Data entry = Entry("consumables", name);
    entry.AllowOnly({"title", "description", "picture", "sound", "price", "pack", "stock", "seconds", "effects",
                     "stacks", "backlash", "shortensBacklashes"});
    auto& item = object.Add<PMIItem>(Sound::Load(entry["sound"].String("consumables/" + name)));
    item.Name = name;
    item.Sprite = PictureOf(entry, "consumables", name);
    item.EffectTime = entry["seconds"].Float(0);
    // One key does two jobs here: its presence makes the item stackable and its number is the
    // limit. "stacks": 3 allows 3, and without the key the limit is 1.
    item.IsStackable = bool(entry["stacks"]);
    item.MaxStack = entry["stacks"].Float(1);
    item.IsNormalizer = bool(entry["shortensBacklashes"]);
    // Falls back on the value the item already has, so the class's own default holds when the key
    // is missing.
    item.NormalizerReduceTime = entry["shortensBacklashes"].Float(item.NormalizerReduceTime);
    item.HasBacklash = bool(entry["backlash"]);
    if (item.HasBacklash) item.BacklashConfig = ReadBacklash(entry["backlash"].String());
    ReadEffects(entry["effects"], item, &ModifierField::InItem);
}

} // namespace

void RegisterConsumables() {
    RegisterFamily("consumables", "Consumables/", BuildConsumable);
}

} // namespace game::items
