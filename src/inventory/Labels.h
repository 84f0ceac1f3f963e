#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

namespace game {

// The wording and the colours that the inventory's and the shop's screens share.

/// Whole numbers without a point. A label that is unset is skipped.
void UpdateStatText(const Ref<Text>& text, float value);
void UpdateStatText(const Ref<Text>& text, std::string value);
/// The new value: blue when it is higher than the old one, red when lower, whichever is the better. One that has not
/// changed reads as the old one does.
std::string CombineStat(float oldValue, float newValue);
/// Shows or hides the rows that these labels stand in.
void ShowRows(std::initializer_list<Ref<Text>> labels, bool shown);

std::string LevelText(int level);
std::string WeightText(float carried, float allowance);
/// Flashes one of the grey figures of ammunition.
void FlashAmmoFigure(Text& text);
/// "Unequip" on blue, or `otherwise` on green.
void ShowEquipState(Button& button, const Ref<Text>& label, bool isEquiped, const std::string& otherwise = "Equip");
/// The first text on or below the button; false when it has none.
Ref<Text> LabelOf(const Button& button);

/// At a random pitch. Silence is skipped.
void PlayShopSound(Sound sound);

} // namespace game
