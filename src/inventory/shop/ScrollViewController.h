#pragma once

#include "core/Game.h"

namespace game {

class AmmoVendingItem;

/// Shows one of the shop's pages at a time. The scene binds its tabs to `ChangePage`.
class ScrollViewController final : public Component {
public:
    static constexpr int AMMO_PAGE = 1;

    /// Each page is the object of its scroll view.
    explicit ScrollViewController(std::vector<Ref<ScrollView>> scrolls) : _scrolls(std::move(scrolls)) {}

    Event<int> OnPageChanged;

    /// On the stats panel, which wires it to lead to the selected ammunition's row.
    Ref<Button> BuyAmmoButton;
    std::vector<Ref<AmmoVendingItem>> AmmoVendingItems;

    void ChangePage(int pageNumber);
    void SetScrollsToStartPosition();
    void SetScrollPosition(int scrollId, float positionX, float positionY);

private:
    bool HasPage(int number) const { return number >= 0 && number < int(_scrolls.size()) && _scrolls[number]; }

    std::vector<Ref<ScrollView>> _scrolls;
};

} // namespace game
