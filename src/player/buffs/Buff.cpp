/*
 * Turns buffs into saved JSON records and back, and builds the debuff that follows a buff. Each
 * modifier is reached through the MODIFIER_FIELDS table, so writing, reading and MakeBacklash
 * cover the same set. Icons are stored by name and looked up again on reading.
 */
#include "player/buffs/Buff.h"

#include "engine/base/Data.h"
#include "player/buffs/ModifierFields.h"

namespace game {

namespace {

// The operation is saved as its number, so the order of OperationType is part of the save format:
// Add is 0 and PeriodicAdd is 3. Reordering it would change the meaning of existing records.
Record Write(const StatModifier& modifier) {
    return Record()
        .Set("Operation", int(modifier.Operation))
        .Set("Value", modifier.Value)
        .Set("RemovePeriodicAdd", modifier.RemovePeriodicAdd)
        .Set("RemoveAdd", modifier.RemoveAdd);
}

StatModifier ReadModifier(const Data& data) {
    // A modifier absent from the record becomes the default, an Add of 0, which changes nothing.
    if (!data) return {};
    const int operation = data["Operation"].Int();
    // Checked before the cast, so 4 or -1 is reported as bad data instead of becoming an
    // OperationType without a name.
    if (operation < 0 || operation > int(OperationType::PeriodicAdd))
        data["Operation"].Fail("there is no such operation");
    return {OperationType(operation), data["Value"].Float(), data["RemovePeriodicAdd"].Bool(false),
            data["RemoveAdd"].Bool(false)};
}

Record Write(const BacklashSettings& backlash) {
    Record record;
    record.Set("BacklashSprite", backlash.BacklashSprite.Name())
        .Set("Name", backlash.Name)
        .Set("BacklashTime", backlash.BacklashTime);
    for (const auto& field : MODIFIER_FIELDS) record.Set(field.BacklashName, Write(backlash.*field.InBacklash));
    return record.Set("IsStackable", backlash.IsStackable)
        .Set("IsNormalizer", backlash.IsNormalizer)
        .Set("MaxStack", backlash.MaxStack);
}

BacklashSettings ReadBacklash(const Data& data) {
    BacklashSettings backlash{.BacklashSprite = Sprite::Find(data["BacklashSprite"].String("")),
                              .Name = data["Name"].String(""),
                              .BacklashTime = data["BacklashTime"].Float(),
                              .IsStackable = data["IsStackable"].Bool(false),
                              .IsNormalizer = data["IsNormalizer"].Bool(false),
                              .MaxStack = data["MaxStack"].Float(0)};
    // The modifiers are filled in after the plain fields, as the table reaches them by member
    // pointer.
    for (const auto& field : MODIFIER_FIELDS) backlash.*field.InBacklash = ReadModifier(data[field.BacklashName]);
    return backlash;
}

} // namespace

Buff Buff::MakeBacklash() const {
    // Throws std::bad_optional_access when there is no config, so callers check BacklashConfig
    // first, as ApplyBuff does.
    const BacklashSettings& settings = BacklashConfig.value();
    // HasBacklash stays false and IsBackslash is set, so a backlash brings no further one.
    // UniqueId stays empty until AddBuff admits it. A buff named X whose settings have no name
    // gives "Откат: X".
    Buff debuff{.Sprite = settings.BacklashSprite,
                .Name = settings.Name.empty() ? "Откат: " + Name : settings.Name,
                .IsStackable = settings.IsStackable,
                .IsNormalizer = settings.IsNormalizer,
                .MaxStack = settings.MaxStack,
                .EffectTime = settings.BacklashTime,
                .RemainingTime = settings.BacklashTime,
                .IsBackslash = true};
    for (const auto& field : MODIFIER_FIELDS) debuff.*field.InBuff = settings.*field.InBacklash;
    return debuff;
}

std::string Buff::ToJson() const {
    Record record;
    record.Set("Sprite", Sprite.Name()).Set("Name", Name).Set("UniqueId", UniqueId);
    for (const auto& field : MODIFIER_FIELDS) record.Set(field.Name, Write(this->*field.InBuff));
    // Both times are kept: EffectTime is the full length and RemainingTime what is left, so a buff
    // of 60 saved after 20 seconds has 60 and 40. A buff without a config still writes a default
    // one, and HasBacklash tells the reader to ignore it.
    record.Set("IsStackable", IsStackable)
        .Set("IsNormalizer", IsNormalizer)
        .Set("NormalizerReduceTime", NormalizerReduceTime)
        .Set("MaxStack", MaxStack)
        .Set("EffectTime", EffectTime)
        .Set("RemainingTime", RemainingTime)
        .Set("HasBacklash", HasBacklash)
        .Set("IsBackslash", IsBackslash)
        .Set("BacklashConfig", Write(BacklashConfig.value_or(BacklashSettings{})));
    return record.Text();
}

Buff Buff::FromJson(std::string_view text, std::string_view source) {
    const Data data = Data::Parse(text, source);
    // Name, UniqueId and the two times are read with no fallback, unlike the icon, the flags and
    // the stack limit.
    Buff buff{.Sprite = engine::Sprite::Find(data["Sprite"].String("")),
              .Name = data["Name"].String(),
              .UniqueId = data["UniqueId"].String(),
              .IsStackable = data["IsStackable"].Bool(false),
              .IsNormalizer = data["IsNormalizer"].Bool(false),
              .NormalizerReduceTime = data["NormalizerReduceTime"].Float(2),
              .MaxStack = data["MaxStack"].Float(2),
              .EffectTime = data["EffectTime"].Float(),
              .RemainingTime = data["RemainingTime"].Float(),
              .HasBacklash = data["HasBacklash"].Bool(false),
              .IsBackslash = data["IsBackslash"].Bool(false)};
    for (const auto& field : MODIFIER_FIELDS) buff.*field.InBuff = ReadModifier(data[field.Name]);
    // Needs both the flag and the settings; otherwise BacklashConfig stays empty and no backlash
    // follows.
    if (buff.HasBacklash && data["BacklashConfig"]) buff.BacklashConfig = ReadBacklash(data["BacklashConfig"]);
    return buff;
}

} // namespace game
