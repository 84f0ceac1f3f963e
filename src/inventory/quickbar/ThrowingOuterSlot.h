#pragma once

#include "inventory/quickbar/OuterSlot.h"

namespace game {

class BaseGrenade;

/// The quick-bar slot for a stack of one kind of grenade.
class ThrowingOuterSlot final : public OuterSlot {
public:
    /// On an object of its own, which is hidden at 0.
    Ref<Text> CountText;
    /// Seconds between the end of a throw and the next.
    float ThrowReloadTime = 0;

    Ref<BaseGrenade> GrenadeItem;
    int CountInSlot = 0;
    /// From the worn armor.
    int MaxCountInSlot = 0;

    void Initialize(Ref<BaseGrenade> grenade, int count);
    bool Holds(const BaseGrenade& grenade) const;
    /// May exceed the limit, until the next throw.
    void UpdateCountInSlot(int count);
    void UpdateMaxCountInSlot(int count);
    void ReduceCountInSlot(int amount);
    void AddCountInSlot(int count);
    void ClearSlot() override;
};

} // namespace game
