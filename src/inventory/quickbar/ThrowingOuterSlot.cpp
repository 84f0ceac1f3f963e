#include "inventory/quickbar/ThrowingOuterSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/weapons/BaseGrenade.h"

namespace game {

void ThrowingOuterSlot::Initialize(Ref<BaseGrenade> grenade, int count) {
    GrenadeItem = grenade;
    SlotIcon->Sprite = grenade->Sprite;
    UpdateCountInSlot(count);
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
    GrenadeItem = nullptr;
    ShowEmptyStack(*CountText);
}

} // namespace game
