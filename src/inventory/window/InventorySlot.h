#pragma once

#include "core/Game.h"

namespace game {

class BaseGrenade;
class BaseItem;
class InventoryPresenter;
class PMIItem;
class ShopPresenter;

/// A slot of the inventory window. It empties itself when the scene starts, and the worn armor shows or hides its
/// object.
class InventorySlot : public Component {
public:
    /// 0 is the main weapon, 1 and 2 the others, 3 the armor; consumables count from 4 and grenades from 8.
    int Id = 0;
    /// What it shows when empty: the shop's `DefaultItem`, or in the armor slot the default armor.
    Ref<BaseItem> DefaultItem;
    Ref<Image> ItemImage;
    /// Its click handlers are the slot's alone.
    Ref<Button> ActionButton;

    /// The placeholder when empty. Slots for stacks do not use it.
    Ref<BaseItem> Item;
    Ref<game::ShopPresenter> ShopPresenter;

    /// Where the name of what it holds is saved.
    std::string SaveKey() const;

    virtual void ClearSlot();
    // Each kind of slot takes one of these three, and ignores the others.
    virtual void Initialize(Ref<BaseGrenade> grenade, InventoryPresenter& inventory, int count) {}
    virtual void Initialize(Ref<PMIItem> item, InventoryPresenter& inventory, int count) {}
    virtual void Initialize(Ref<BaseItem> item, InventoryPresenter& inventory) {}
    /// Only shows the item.
    void Initialize(Ref<BaseItem> item);
    /// Makes this, which may be empty, all that a tap does.
    void ConfigureAction(std::function<void()> action);

protected:
    InventorySlot() = default;
    void Inject(Container& container) override;
    void ShowStatsOnTap();
};

} // namespace game
