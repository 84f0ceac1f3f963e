#pragma once

#include "playtest/climb/Counter.h"
#include "playtest/climb/Worth.h"

namespace playtest::climb {

/// Spends the coins: on repairs, then on whatever adds the most worth for its price, then on supplies. It knows no
/// item's place in the game, so what it buys was the best buy at that moment.
class Shopper {
public:
    Shopper(Senses& senses, Thumbs& thumbs, Navigator& navigator)
        : _senses(senses), _counter(senses, thumbs, navigator) {}

    /// One visit, from anywhere in the shop room. Gives the coins that went on repairs and supplies.
    int Shop();
    int OnlyRepair();

private:
    struct Offer {
        enum class Kind { Acquire, Upgrade, Unlock } What;
        Ref<BaseItem> Item;
        int Price = 0;
        /// The logarithm of how many times better it makes its role.
        float Gain = 0;

        float Value() const { return Gain / float(std::max(Price, 1)); }
    };

    Ref<BaseItem> InUse(Role role) const;
    float GainFrom(Role role, float worth) const;
    /// The gain from a new item once it has been given the levels that the present one has had.
    float PromiseOf(const BaseItem& item) const;
    /// Nothing for what cannot be had now: a recipe for which parts are lacking.
    std::optional<int> PriceToAcquire(BaseItem& item) const;
    std::vector<Offer> Offers(Role role) const;
    int Budget() const;
    void Improve();
    void Accept(const Offer& offer);
    void Repair();

    // ShopperSupplies.cpp
    void BuySupplies();
    int CostOfSupplies() const;
    int ChooseAmmunition(const WeaponItem& gun) const;
    int PacksToFill(const WeaponItem& gun, int type) const;
    void BuyAmmunition(WeaponItem& gun);
    void PutBackRounds(WeaponItem& gun, int exceptType);
    void BuyConsumables();
    void MakeRoomFor(std::string_view consumable);
    void BuyGrenades();
    /// Buys up to `wanted`, as far as `coins` go, and gives how many he owns then.
    int StockUp(VendingItem& row, int owned, int wanted, int coins);

    Senses& _senses;
    Counter _counter;
    int _spentOnUpkeep = 0;
};

} // namespace playtest::climb
