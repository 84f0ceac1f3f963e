#pragma once

#include "inventory/upgrades/UpgradeInfoCell.h"

namespace game {

/// Lists the saved notices of finished ammunition upgrades whenever it is activated, and then forgets them. Its object
/// starts inactive, and the scene gives it a button that deactivates it again.
class UpgradeInfoPanel final : public Component {
public:
    explicit UpgradeInfoPanel(std::vector<Ref<UpgradeInfoCell>> infocells) : _infocells(std::move(infocells)) {}

    /// Saves a notice for the weapon and the bullet type of these names, if a cell is free.
    void SaveUpgradebleItem(const std::string& itemName, const std::string& key);
    Task<> LoadUpgradableItems(float delay);
    void RemoveItemInCell(int index);

private:
    void OnEnable() override;
    void OnDisable() override { _source.Cancel(); }
    void HideCells();

    std::vector<Ref<UpgradeInfoCell>> _infocells;
    CancelSource _source;
};

} // namespace game
