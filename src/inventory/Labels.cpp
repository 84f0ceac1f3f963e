/*
 * Formats figures for the inventory's labels and sets the look of its buttons and rows. The
 * functions keep no state of their own, and several accept a missing label or image and then skip
 * it.
 */
#include "inventory/Labels.h"

#include "core/AdminCmds.h"
#include "core/TweenAnimationManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float SAME_VALUE_TOLERANCE = 0.0001f;
constexpr const char* HIGHER_COLOR = "#7BC7F3";
constexpr const char* LOWER_COLOR = "#F37B7B";
constexpr Color EQUIP_COLOR{0.52f, 0.74f, 0.30f, 1};
constexpr Color UNEQUIP_COLOR{0.23f, 0.78f, 0.81f, 1};

// Two decimals are always printed first, so the point stops the stripping of zeros: 2.50 gives
// "2.5", 3.00 gives "3" and 100.00 keeps its zeros as "100".
std::string UpToTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

void UpdateStatText(const Ref<Text>& text, float value) {
    UpdateStatText(text, fmt::format("{}", value));
}

void UpdateStatText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The colour tells only the direction of the change, not whether it is good: from 10 to 12.5 the
// text is "12.5" in the higher colour, from 10 to 8 it is "8" in the lower one.
std::string CombineStat(float oldValue, float newValue) {
    // Beside the present figure, the same one has to read the same, or it seems to change.
    if (std::abs(newValue - oldValue) < SAME_VALUE_TOLERANCE) return fmt::format("{}", oldValue);
    return fmt::format("<color={}>{}</color>", oldValue < newValue ? HIGHER_COLOR : LOWER_COLOR,
                       UpToTwoDecimals(newValue));
}

// Switches the label's parent, so whatever else stands in that row goes with it.
void ShowRows(std::initializer_list<Ref<Text>> labels, bool shown) {
    for (const auto& label : labels)
        if (label) label->GetObject().Parent()->SetActive(shown);
}

std::string LevelText(int level) {
    return fmt::format("LvL: {}", level);
}

// Only the carried weight is rounded: 12.34 of 30.5 reads "12.3/30.5".
std::string WeightText(float carried, float allowance) {
    return fmt::format("Занято места\n{:.1f}/{}", carried, allowance);
}

void FlashAmmoFigure(Text& text) {
    TweenAnimationManager::AnimateTextError(text);
}

// The caller's text appears only while the item is not equipped.
void ShowEquipState(Button& button, const Ref<Text>& label, bool isEquiped, const std::string& otherwise) {
    UpdateStatText(label, isEquiped ? "Unequip" : otherwise);
    if (button.Image) button.Image->Color = isEquiped ? UNEQUIP_COLOR : EQUIP_COLOR;
}

Ref<Text> LabelOf(const Button& button) {
    return button.GetObject().GetInChildren<Text>(true);
}

void PlayShopSound(Sound sound) {
    if (sound) AdminCmds::PlayOneShotSound(sound, true);
}

} // namespace game
