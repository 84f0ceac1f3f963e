#pragma once

#include "inventory/window/AmmoTypeSlot.h"

namespace game {

class ADSPanel;
class AmmoUpgradePanel;
class BaseItem;
class InventoryPresenter;
class ScrollViewController;
class WeaponItem;

/// The details of one weapon or armor, with the buttons that act on it. The scene sets every reference.
///
/// A card's stats button opens it, and so does a tap on a weapon or armor slot of the inventory window. It belongs
/// below the shop's panel, so that nothing can be repaired or upgraded away from the shop.
class StatsPanel final : public Component {
public:
    /// The offset and size of a widget's place.
    struct Frame {
        Vec2 position;
        Vec2 size;
    };

    explicit StatsPanel(Ref<ScrollViewController> scrollViewController) : _scrollViewController(scrollViewController) {}

    Event<Ref<BulletModel>> OnBulletSelected;

    /// Shown while an ammunition upgrade of the weapon runs; it opens `ADSPanel`.
    Ref<Button> ADSButton;
    Ref<game::ADSPanel> ADSPanel;
    /// "Remaining" over the time.
    Ref<Text> AdsTimeRemaining;
    /// Opened by the locked ammunition slot.
    Ref<game::AmmoUpgradePanel> AmmoUpgradePanel;
    /// The spare part beside `RepairCost`, which only crafting shows.
    Ref<Image> PieceCraftImage;
    /// Takes each picture's own size, so it wants a parent that bounds it.
    Ref<Image> ItemImage;

    /// The block of stat rows, and where it lies beside a gun's ammunition and without it.
    Ref<Widget> GunPanel;
    Frame NarrowGunPanel{{-128, 215}, {425, 220}};
    Frame WideGunPanel{{-2.5f, 215}, {675, 220}};
    /// Shown for guns only. It holds the ammunition slots, the stock counts and `EquipAmmoButton`.
    Ref<Object> AmmoPanel;

    /// Their click handlers are the shop's alone. `EquipButton` needs its `Image` and a label below it.
    Ref<Button> RepairButton, EquipButton, UpgradeButton, EquipAmmoButton;
    /// A second close button, shown in the absence of `AmmoPanel`. The scene wires it.
    Ref<Button> ButtonExit2;

    /// Captions. Those of tiredness, pushing and penetration, and of the rows without one here, are the scene's to
    /// word.
    Ref<Text> DPSText, DamageText, CritDMGText, CritChanceText, AccuracyText, ReloadTimeText, TirednessText,
        PushingText, PenetrationText, KillChanceText, AmmoText, ShotSpeedText;
    /// Values. The parent of each is its row, which is shown or hidden whole: up to 13 at a time.
    Ref<Text> DPS, Damage, Durability, CritDMG, CritChance, Accuracy, ReloadTime, Tiredness, Pushing, Penetration,
        KillChance, Ammo, ShotSpeed, HitSpeed, Capture, Range;
    /// "Durability: 87.5%".
    Ref<Text> DurabilityText;
    Ref<Slider> DurabilityBar;
    /// White, and not below `RepairButton`: crafting shows its price here with that button hidden.
    Ref<Text> RepairCost;
    Ref<Text> GunName, GunLevel;

    /// Slot i has `Id` i; as many of these, of the images and of the counts as any weapon has bullet types.
    AmmoTypeRow AmmoSlots;
    std::vector<Ref<Image>> AmmoInventoryImages;
    std::vector<Ref<Text>> AmmoInventoryCounts;

    /// Of the item shown.
    std::string ItemName;

    void OpenADSPanel();
    void InitializeAdsPanel(Sprite sprite, std::string itemName, float remainingTime, Ref<BulletModel> bullet,
                            Ref<WeaponItem> weapon);
    void ShowRunningUpgrade(Ref<WeaponItem> weapon, Ref<BulletModel> bullet, float remainingTime);
    void ShowNoRunningUpgrade();

    void ToggleStats(bool isRanged);
    /// A gun's values are compared with what `bullet`, which may be unset, makes of them.
    void UpdateWeaponStatTexts(Ref<BaseItem> item, bool isRanged, Ref<BulletModel> bullet);

    void InitializeAmmoSlots(int purchasedSlotCount, Ref<WeaponItem> weapon, InventoryPresenter& inventory,
                             bool isUpgraded);
    /// Shows the unlocked types, and after them the locked one that is next.
    void EnableAmmoSlots(int purchasedSlotCount, Ref<WeaponItem> weapon);
    void ChangeAmmoSlots(int purchasedSlotCount, Ref<WeaponItem> weapon, bool isUpgraded);
    void EnableOutline(int slotIndex);
    void SetupBuyAmmoButton(Ref<WeaponItem> weapon, int slotIndex);
    void UpdateAmmoInStatsPanel(Ref<WeaponItem> weapon, InventoryPresenter& inventory);

private:
    void Awake() override;
    void ShowArmorStats(const BaseItem& armor);
    void ShowGunStats(const WeaponItem& gun, Ref<BulletModel> bullet);
    void ShowMeleeStats(const BaseItem& weapon);
    void ShowWeaponCaptions();
    void SelectAmmo(Ref<WeaponItem> weapon, int slotIndex);
    void GoToAmmoRow(const BulletModel& bullet);

    Ref<ScrollViewController> _scrollViewController;
    int _lastSelectedSlotIndex = 0;
};

} // namespace game
