#pragma once

#include "core/Game.h"

namespace game {

class BulletModel;
class InventoryPresenter;

/// Moves rounds of one type between the stock and the carried ammunition. It opens from the stats panel, so it has to
/// be drawn over that. Its object starts inactive, and the scene gives it a button that deactivates it again.
class ExchangeAmmoPanel final : public Component {
public:
    struct Parts {
        /// How many to carry, and how many to put back. Interactable, in whole numbers.
        Ref<Slider> equipSlider;
        Ref<Slider> unequipSlider;
        Ref<Button> equipButton;
        Ref<Button> unequipButton;
        /// "chosen/available".
        Ref<Text> equipAmmoText;
        Ref<Text> unequipAmmoText;
        /// The weight that would be carried against the allowance, in two lines.
        Ref<Text> occupiedAmmoCountText;
    };

    explicit ExchangeAmmoPanel(const Parts& parts);

    Event<> OnPanelClosed;
    /// All show the type's icon.
    std::vector<Ref<Image>> AmmoIcons;

    Ref<BulletModel> LastSelectedBullet;

    void Initialize(Ref<BulletModel> bullet);
    /// Below 0 when more is carried than the armor allows.
    int GetMaxAmmoToEquip() const;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void EquipSliderHandler(float value);
    void UnequipSliderHandler(float value);
    void EquipAmmoHandler();
    void UnequipAmmoHandler();
    void UpdateUI();
    void UpdateEquipUI();
    void UpdateUnequipUI();
    void PreviewWeight(int roundsAdded);

    Ref<Slider> _equipSlider;
    Ref<Slider> _unequipSlider;
    Ref<Button> _equipButton;
    Ref<Button> _unequipButton;
    Ref<Text> _equipAmmoText;
    Ref<Text> _unequipAmmoText;
    Ref<Text> _occupiedAmmoCountText;
    Ref<InventoryPresenter> _inventory;
    int _equipedAmmoCount = 0;
    int _unequipedAmmoCount = 0;
};

} // namespace game
