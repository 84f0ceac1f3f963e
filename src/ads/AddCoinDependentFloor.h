#pragma once

#include "core/Game.h"

namespace game {

class InventoryModel;
class RewardTable;

/// The coin stand: offers so many coins for each floor climbed, while the wallet holds fewer than that. It must not be
/// on or below the table's object, which it hides.
class AddCoinDependentFloor final : public Component {
public:
    AddCoinDependentFloor(RewardTable& rewardTable, Text& text, int multiplier = 100);

    void Construct(InventoryModel& inventoryModel);

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnChangeFloor(int level);
    void OnCoinsChanged(int coins);
    void OnShowFullVideo(bool isShowFull);

    Ref<RewardTable> _rewardTable;
    Ref<Text> _text;
    int _multiplier;
    Ref<InventoryModel> _inventoryModel;
};

} // namespace game
