/*
 * Gives the slots their common base: the item shown, the key it is saved under and the one action
 * of the button. Clearing shows `DefaultItem`, which must be set before `Inject` runs, as the item
 * is used without a null test.
 */
#include "inventory/window/InventorySlot.h"

#include "core/SaveKeys.h"
#include "engine/ui/Controls.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/items/BaseItem.h"

namespace game {

void InventorySlot::Inject(Container& container) {
    ShopPresenter = container.Resolve<game::ShopPresenter>();
    ClearSlot();
}

std::string InventorySlot::SaveKey() const {
    return fmt::format("{}{}", Id, SaveKeys::SAVED_INVENTORY_SLOT);
}

void InventorySlot::ClearSlot() {
    Initialize(DefaultItem);
    ConfigureAction(nullptr);
}

void InventorySlot::Initialize(Ref<BaseItem> item) {
    Item = item;
    ItemImage->Sprite = item->Sprite;
}

void InventorySlot::ConfigureAction(std::function<void()> action) {
    // Without this a refilled slot would still run its former action too.
    ActionButton->OnClick.Clear();
    if (action) ActionButton->OnClick.Subscribe(*this, std::move(action));
}

void InventorySlot::ShowStatsOnTap() {
    ConfigureAction([this] { ShopPresenter->ShowStats(Item); });
}

} // namespace game
