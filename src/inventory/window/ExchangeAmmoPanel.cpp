/*
 * Lets the player choose with two sliders how many rounds of one type to take up or put back, and
 * passes the choice to the inventory. `Initialize` picks the type; each slider handler turns its
 * value into a bounded count and refreshes its half of the panel, and the buttons act on those
 * counts. Each transfer ends in `UpdateUI`, which resets both sliders, since it changes the limits
 * of both.
 */
#include "inventory/window/ExchangeAmmoPanel.h"

#include "engine/scene/Container.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/window/WeaponSlot.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"

namespace game {

ExchangeAmmoPanel::ExchangeAmmoPanel(const Parts& parts)
    : _equipSlider(parts.equipSlider),
      _unequipSlider(parts.unequipSlider),
      _equipButton(parts.equipButton),
      _unequipButton(parts.unequipButton),
      _equipAmmoText(parts.equipAmmoText),
      _unequipAmmoText(parts.unequipAmmoText),
      _occupiedAmmoCountText(parts.occupiedAmmoCountText) {}

void ExchangeAmmoPanel::Inject(Container& container) {
    _inventory = container.Resolve<InventoryPresenter>();
}

void ExchangeAmmoPanel::OnEnable() {
    _equipSlider->OnValueChanged.Subscribe(*this, &ExchangeAmmoPanel::EquipSliderHandler);
    _unequipSlider->OnValueChanged.Subscribe(*this, &ExchangeAmmoPanel::UnequipSliderHandler);
    _equipButton->OnClick.Subscribe(*this, &ExchangeAmmoPanel::EquipAmmoHandler);
    _unequipButton->OnClick.Subscribe(*this, &ExchangeAmmoPanel::UnequipAmmoHandler);
}

void ExchangeAmmoPanel::OnDisable() {
    _equipSlider->OnValueChanged.Unsubscribe(*this);
    _unequipSlider->OnValueChanged.Unsubscribe(*this);
    _equipButton->OnClick.Unsubscribe(*this);
    _unequipButton->OnClick.Unsubscribe(*this);
    OnPanelClosed.Raise();
}

void ExchangeAmmoPanel::Initialize(Ref<BulletModel> bullet) {
    GetObject().SetActive(true);
    LastSelectedBullet = bullet;
    UpdateUI();
}

// The whole stock if it fits, or else as many rounds as the free weight holds. With 100 in stock
// at 0.5 each, and 12 carried of 30, that is 18 / 0.5 = 36.
int ExchangeAmmoPanel::GetMaxAmmoToEquip() const {
    const int stock = _inventory->GetBulletCount(LastSelectedBullet);
    if (_inventory->CanEquipBullets(LastSelectedBullet, stock)) return stock;
    const float weight = LastSelectedBullet->Stats->Weight;
    // Guards the division below; weightless rounds that were refused above get no room.
    if (weight <= 0) return 0;
    const int fitting = ToInt(std::floor((_inventory->GetMaxWeight() - _inventory->GetEquippedWeight()) / weight));
    // The division may round up to one more than the inventory's own test lets through.
    return fitting > 0 && !_inventory->CanEquipBullets(LastSelectedBullet, fitting) ? fitting - 1 : fitting;
}

void ExchangeAmmoPanel::UpdateUI() {
    for (const auto& icon : AmmoIcons) icon->Sprite = LastSelectedBullet->Stats->Icon;
    // Set silently, so the handlers don't run and the counts are zeroed by hand below.
    _equipSlider->SetValueWithoutNotify(0);
    _unequipSlider->SetValueWithoutNotify(0);
    _equipSlider->SetMaxValue(float(std::max(GetMaxAmmoToEquip(), 0)));
    _unequipSlider->SetMaxValue(float(_inventory->GetEquipedBulletCount(LastSelectedBullet)));
    _equipedAmmoCount = _unequipedAmmoCount = 0;
    UpdateEquipUI();
    UpdateUnequipUI();
}

void ExchangeAmmoPanel::EquipSliderHandler(float value) {
    if (!LastSelectedBullet) return;
    // The limit can be negative, and `std::clamp` requires that its lower bound not exceed the
    // upper one, so this takes the min and then the max: a limit of -4 gives 0.
    _equipedAmmoCount = std::max(0, std::min(GetMaxAmmoToEquip(), ToInt(value)));
    UpdateEquipUI();
}

void ExchangeAmmoPanel::UnequipSliderHandler(float value) {
    if (!LastSelectedBullet) return;
    _unequipedAmmoCount = std::clamp(ToInt(value), 0, _inventory->GetEquipedBulletCount(LastSelectedBullet));
    UpdateUnequipUI();
}

void ExchangeAmmoPanel::UpdateEquipUI() {
    _equipButton->Interactable = _equipedAmmoCount > 0;
    _equipAmmoText->SetText(fmt::format("{}/{}", _equipedAmmoCount, _inventory->GetBulletCount(LastSelectedBullet)));
    PreviewWeight(_equipedAmmoCount);

    const auto slot = _inventory->View->GetMainSlot().As<WeaponSlot>();
    if (const auto gun = slot->Gun(); gun && gun->EquipedBullet)
        slot->UpdateAmmoUI(gun, *_inventory, gun->EquipedBullet, WeaponSlot::LoadedTypeIndex(*gun));
}

void ExchangeAmmoPanel::UpdateUnequipUI() {
    _unequipButton->Interactable = _unequipedAmmoCount > 0;
    _unequipAmmoText->SetText(
        fmt::format("{}/{}", _unequipedAmmoCount, _inventory->GetEquipedBulletCount(LastSelectedBullet)));
    // Both halves write the same weight label, so it shows the effect of the slider moved last,
    // not of both together.
    PreviewWeight(-_unequipedAmmoCount);
}

void ExchangeAmmoPanel::PreviewWeight(int roundsAdded) {
    // With 12 carried and rounds of 0.5, taking up 20 shows 22 and putting back 10 shows 7.
    const float weight = _inventory->GetEquippedWeight() + LastSelectedBullet->Stats->Weight * float(roundsAdded);
    _occupiedAmmoCountText->SetText(WeightText(std::max(weight, 0.0f), _inventory->GetMaxWeight()));
}

void ExchangeAmmoPanel::EquipAmmoHandler() {
    if (!LastSelectedBullet) return;
    // The limit is worked out afresh, as the count dates from the last slider move.
    _inventory->EquipBullets(LastSelectedBullet, float(std::min(_equipedAmmoCount, GetMaxAmmoToEquip())), true);
    WeaponController& controller = _inventory->GetWeaponController();
    controller.ReloadByButton = true;
    // Started after the transfer, so that the reload comes when the new rounds are carried;
    // nothing here waits for it to end.
    controller.StartReload(0, 0).Forget();
    UpdateUI();
}

void ExchangeAmmoPanel::UnequipAmmoHandler() {
    if (!LastSelectedBullet) return;
    _inventory->UnequipBullets(LastSelectedBullet, _unequipedAmmoCount, true);
    UpdateUI();
}

} // namespace game
