#pragma once

#include "inventory/crafting/CraftItem.h"

namespace game {

class BaseItem;
class ShopPresenter;

/// The shop's page that turns spare parts into equipment. It borrows the stats panel to show a recipe's item, and drops
/// what it makes at the player's feet.
class CraftPanel final : public Component {
public:
    /// Not to be changed once the scene is built.
    std::vector<CraftItem> items;
    /// Opens the selected recipe.
    Ref<Button> CraftButton;

    /// One of `items`, or null.
    CraftItem* SelectedItem = nullptr;
    Ref<game::ShopPresenter> ShopPresenter;

    void SubscribeEvents();
    void InitializeItems();
    void DisableAllOutlines();
    void OnItemSelected(CraftItem& selectedItem);
    void OpenInfoPanel();
    /// Turns the stats panel, which shows the item, into the view that crafts it.
    void InitializeInfoPanel(Ref<BaseItem> item);
    void Craft(Ref<BaseItem> item);
    void DropCraftedItem(Ref<BaseItem> item);

private:
    void Inject(Container& container) override;
    void Awake() override { SubscribeEvents(); }
    void OnEnable() override { InitializeItems(); }
};

} // namespace game
