#pragma once

#include "inventory/vending/VendingItem.h"
#include "playtest/climb/Navigator.h"

namespace playtest::climb {

/// The taps that each errand in the shop takes. Each begins and ends with the shop's pages open, and fails when it did
/// not have its effect.
class Counter {
public:
    Counter(Senses& senses, Thumbs& thumbs, Navigator& navigator);

    /// Walks there first.
    void Open();
    void Close();
    /// Walks to the coin stand and takes its reward, if it offers one. The shop is left closed.
    bool TakeCoinOffer();

    void Buy(BaseItem& item);
    void Equip(BaseItem& item);
    void Craft(BaseItem& item);
    void Repair(BaseItem& item);
    void Upgrade(BaseItem& item);
    void UnlockNextAmmunition(WeaponItem& gun);

    VendingItem& RowOf(const std::string& goods) const;
    void BuyPack(VendingItem& row);
    /// Taps a row's button to equip or unequip its grenades or consumables.
    void ToggleEquipped(VendingItem& row);
    /// As many rounds of this type of an equipped gun as can be moved from the stock to what he carries, or back.
    void MoveRounds(WeaponItem& gun, int type, bool toCarried);
    void Load(WeaponItem& gun, int type);

private:
    void TurnTo(const std::string& tab);
    void ShowStats(BaseItem& item);
    void DismissNotices();

    Senses& _senses;
    Thumbs& _thumbs;
    Navigator& _navigator;
    std::vector<Ref<VendingItem>> _rows;
    Ref<Component> _notices;
    std::string _page;
    bool _isOpen = false;
};

} // namespace playtest::climb
