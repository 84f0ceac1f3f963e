#pragma once

#include "engine/audio/Sound.h"
#include "inventory/window/AmmoTypeSlot.h"

namespace game {

class ArmorItem;
class BaseItem;
class InventoryPresenter;
class ShopPresenter;
class StatsPanel;
class TimerManager;
class UpgradeInfoPanel;
class WeaponItem;

/// A table of an item's values beside what an upgrade would make of them. The shop has two: one previews the next level
/// of a weapon or armor, and the other sells the timed upgrade that unlocks a gun's next ammunition type.
class AmmoUpgradePanel final : public Component {
public:
    // Any of the table's labels may be unset. A row is the parent of its caption and its two values, and is shown or
    // hidden whole. The level preview rewords most captions; in the ammunition panel, which has no use for the rows
    // of capture, hit speed and range, they stay as the scene words them.
    Ref<Text> DPSText, DamageText, CaptureText, HitSpeedText, RangeText, AmmoText, ShotSpeedText, AccuracyText,
        CritDMGText, ReloadTimeText, CritChanceText, TirednessText, PenetrationText, DurabilityText, PushingText;
    Ref<Text> DPS, Damage, Durability, CritDMG, CritChance, Accuracy, ReloadTime, Tiredness, Pushing, Penetration, Ammo,
        ShotSpeed, KillChance, Capture, Range, HitSpeed;
    Ref<Text> uDPS, uDamage, uDurability, uCritDMG, uCritChance, uAccuracy, uReloadTime, uTiredness, uPushing,
        uPenetration, uAmmo, uShotSpeed, uKillChance, uCapture, uRange, uHitSpeed;
    /// Two lines in the level preview.
    Ref<Text> PanelTitle;
    /// The price or "Max. Level". An error flash leaves it black, so it wants a light ground.
    Ref<Text> UpgradeCost;
    Ref<Button> UpgradeButton;

    // Only the ammunition panel needs these.
    /// Button i stands for bullet type i + 1, and has that as its `Id`.
    AmmoTypeRow AmmoSlots;
    Ref<game::StatsPanel> StatsPanel;
    Ref<game::UpgradeInfoPanel> UpgradeInfoPanel;
    Ref<Text> UpgradeTime;
    Sound upgradeButtonInteractionSound, upgradeRejectButtonInteractSound;

    /// Previews the item's next level.
    void Initialize(Ref<BaseItem> item, InventoryPresenter& inventory);
    /// `upgradeCheck` compares with `bullet` loaded, instead of writing the present values; `weaponUpgrade` compares
    /// with the next level.
    void UpdateWeaponStatTexts(Ref<WeaponItem> item, Ref<BulletModel> bullet, bool upgradeCheck,
                               const std::string& headerText, bool weaponUpgrade);
    void UpdateArmorStatsTexts(Ref<ArmorItem> armor, const std::string& headerText, bool armorUpgrade);
    /// Without `needChooseText` it shows the rows that an armor uses.
    void ToggleStats(bool isRanged, bool needChooseText);

    /// Opens the panel to offer `bullet`, the weapon's first locked type.
    void Initialize(Ref<WeaponItem> weapon, Ref<BulletModel> bullet, int purchasedSlotCount);
    void ChangeAmmoSlots(Ref<WeaponItem> weapon, int purchasedSlotCount);
    void SelectSlot(int slotIndex);
    void ConfigureUpgradeButtonWithTimer(Ref<WeaponItem> weapon, Ref<BulletModel> bullet);
    void TimerStarted(Ref<WeaponItem> weapon, Ref<BulletModel> bullet);
    void TimerEnded(Ref<WeaponItem> weapon, int notPurchasedSlotIndex);

    static std::string TimerKey(const WeaponItem& weapon, const BulletModel& bullet);
    static std::string TimerKey(const std::string& weaponName, const std::string& bulletName);
    /// "01:02:03".
    static std::string FormatTime(float seconds);

private:
    static constexpr float UPDATE_INTERVAL = 1;

    void Inject(Container& container) override;
    void Update() override;
    void ShowPresentValues(const WeaponItem& weapon);
    void CompareWithBullet(const WeaponItem& weapon, const BulletModel& bullet);
    void CompareWithNextLevel(const WeaponItem& weapon);
    void PreviewAmmo(Ref<WeaponItem> weapon, int slotIndex);

    Ref<InventoryPresenter> _inventoryPresenter;
    Ref<ShopPresenter> shopPresenter;
    Ref<TimerManager> _timerManager;
    /// Whose ammunition is on offer.
    Ref<WeaponItem> _weapon;
    int _lastSelectedSlotIndex = 0;
    int _ammoSlotSelected = 0;
    std::string _timerKey;
    double _lastUpdateTime = 0;
};

} // namespace game
