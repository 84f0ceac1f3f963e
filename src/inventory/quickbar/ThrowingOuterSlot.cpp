#include "inventory/quickbar/ThrowingOuterSlot.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/weapons/BaseGrenade.h"

namespace game {

void ThrowingOuterSlot::Initialize(Ref<BaseGrenade> grenade, int count) {
    GrenadeItem = grenade;
    SlotIcon->Sprite = grenade->Sprite;
    UpdateCountInSlot(count);
    SaveData::SaveString(SaveKeys::SAVED_OUTER_GRENADE, grenade->Name, true);
}

bool ThrowingOuterSlot::Holds(const BaseGrenade& grenade) const {
    return GrenadeItem && GrenadeItem->Name == grenade.Name;
}

void ThrowingOuterSlot::UpdateCountInSlot(int count) {
    if (count < 0) return;
    CountInSlot = count;
    ShowCount(*CountText, CountInSlot);
}

void ThrowingOuterSlot::UpdateMaxCountInSlot(int count) {
    if (count >= 0) MaxCountInSlot = count;
}

void ThrowingOuterSlot::ReduceCountInSlot(int amount) {
    AddCountInSlot(-amount);
    CountText->SetText(std::to_string(CountInSlot));
    if (CountInSlot == 0) ClearSlot();
}

void ThrowingOuterSlot::AddCountInSlot(int count) {
    CountInSlot = std::clamp(CountInSlot + count, 0, MaxCountInSlot);
}

void ThrowingOuterSlot::ClearSlot() {
    // Not as the scene starts, before the save has been read; and while another kind waits in the window, a restart
    // must not load that one.
    if (GrenadeItem) SaveData::SaveString(SaveKeys::SAVED_OUTER_GRENADE, "", true);
    GrenadeItem = nullptr;
    ShowEmptyStack(*CountText);
}

} // namespace game
