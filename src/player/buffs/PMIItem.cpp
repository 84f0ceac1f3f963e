/*
 * Turns a consumable into a fresh buff and offers it to the PlayerBuffController, playing the
 * sound only once it has been handed over.
 */
#include "player/buffs/PMIItem.h"

#include "core/AdminCmds.h"
#include "player/buffs/ModifierFields.h"
#include "player/buffs/PlayerBuffController.h"

namespace game {

bool PMIItem::Use() const {
    const auto buff = std::make_shared<Buff>(MakeBuff());
    auto& buffs = *PlayerBuffController::Instance();
    if (buffs.HasBuff(*buff) && !IsStackable) return false;
    // AddBuff turns a buff down without a word, so the limit is tested here first. A normalizer is
    // refused while no backlash is running.
    if (!buffs.MayAddEffect(*buff) || (IsNormalizer && !buffs.HasDebuff())) return false;

    buffs.AddBuff(buff);
    AdminCmds::PlayOneShotSound(_useSound, true);
    return true;
}

Buff PMIItem::MakeBuff() const {
    // The countdown starts from the full EffectTime; the item's own RemainingTime is not used.
    Buff buff{.Sprite = Sprite,
              .Name = Name,
              .IsStackable = IsStackable,
              .IsNormalizer = IsNormalizer,
              .NormalizerReduceTime = NormalizerReduceTime,
              .MaxStack = MaxStack,
              .EffectTime = EffectTime,
              .RemainingTime = EffectTime,
              .HasBacklash = HasBacklash,
              .BacklashConfig = BacklashConfig};
    for (const auto& field : MODIFIER_FIELDS) buff.*field.InBuff = this->*field.InItem;
    return buff;
}

} // namespace game
