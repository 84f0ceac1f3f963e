#pragma once

#include "inventory/shop/ShopAudioSettings.h"

namespace game {

class BaseItem;
class InventoryPresenter;

/// The scene's weapons and armors, and what they cost.
class ShopModel : public Tracked {
public:
    explicit ShopModel(std::vector<Ref<BaseItem>> baseItems) : Items(std::move(baseItems)) {}

    /// Every item of the scene that is no pick-up, the placeholder included. Each needs its `ActionButton` and
    /// `StatsButton`, if only hidden ones; a card needs its labels too, and its action button an `Image`.
    const std::vector<Ref<BaseItem>> Items;

    static int PriceOf(const BaseItem& item);
    /// A weapon's full durability or an armor's defense; 0 for anything else.
    static float FullDurabilityOf(const BaseItem& item);
    /// Below 0 for an item that is better than new.
    static int RepairCostOf(const BaseItem& item);

    void BuyItem(Ref<BaseItem> item, InventoryPresenter& inventory, bool isFree,
                 const ShopAudioSettings& audioSettings);
};

} // namespace game
