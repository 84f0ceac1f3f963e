#include "engine/physics/Body.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerModel.h"
#include "playtest/monkey/Checks.h"
#include "playtest/monkey/Situation.h"
#include "world/loot/LootableItem.h"
#include "world/zombies/EnemyPresenter.h"

namespace playtest {

using namespace game;

namespace {

/// Searching the whole scene costs more than a frame of the game does.
constexpr int FRAMES_BETWEEN_SEARCHES = 60;
/// A room reaches one unit into each end wall.
constexpr float INSIDE_A_WALL = 0.8f;

void RequireNumber(float value, std::string_view what) {
    if (!std::isfinite(value)) throw Failure("{} is {}", what, value);
}

void RequirePlace(const Object& object) {
    const Vec2 place = object.Position();
    if (!std::isfinite(place.x + place.y)) throw Failure("{} is at {} {}", object.Path(), place.x, place.y);
}

void CheckBelongings() {
    if (const int coins = Service<InventoryPresenter>().Model->Coins(); coins < 0)
        throw Failure("the wallet holds {} coins", coins);
    // A hit that wears it to nothing breaks it in the same frame.
    if (const auto armor = Service<InventoryPresenter>().GetEquipedArmor();
        armor && !armor->IsDefault() && armor->CurrentDurability <= 0)
        throw Failure("{} is worn at durability {}", armor->Name, armor->CurrentDurability);
    for (const auto& item : Service<ShopPresenter>().Model->Items) {
        RequireNumber(item->CurrentDurability, "a durability");
        const auto gun = item.As<WeaponItem>();
        if (gun && (gun->EquipedBulletCount < 0 || float(gun->EquipedBulletCount) > gun->ItemStats->ammo))
            throw Failure("{} holds {} rounds of {}", gun->Name, gun->EquipedBulletCount, gun->ItemStats->ammo);
    }
}

void CheckVitals() {
    const PlayerStats& stats = *Service<PlayerModel>().Stats;
    RequireNumber(stats.CurrentHealth, "the hero's health");
    RequireNumber(stats.MaxHealth, "the hero's full health");
    RequireNumber(stats.MoveSpeed, "the hero's speed");
    RequireNumber(Service<PlayerStatsView>().GetCurrentTiredness(), "the hero's tiredness");
}

class Watch {
public:
    void operator()() {
        if (!IsInPlay()) return;
        CheckBelongings();
        CheckVitals();
        if (!_hero || Time::FrameCount() % FRAMES_BETWEEN_SEARCHES == 0) Search();
        CheckIndoors(*_hero);
        for (const auto& zombie : _zombies) {
            if (!zombie || !zombie->IsRunning()) continue;
            RequireNumber(zombie->Model->Stats.Health, "a zombie's health");
            CheckIndoors(zombie->GetObject());
        }
        for (const auto& pickup : _pickups)
            if (pickup && pickup->IsRunning()) CheckIndoors(pickup->GetObject());
    }

private:
    void Search() {
        _hero = Service<PlayerModel>().Stats->GetObject();
        _zombies = Scenes::FindAll<EnemyPresenter>(true);
        _pickups = Scenes::FindAll<LootableItem>();
        _rooms.clear();
        for (const auto& room : Scenes::FindAll<Room>()) _rooms.push_back(room->Bounds().Grown({-INSIDE_A_WALL, 0}));
        for (const auto& root : Scenes::Roots()) root->ForEach(RequirePlace);
    }

    void CheckIndoors(const Object& object) const {
        RequirePlace(object);
        const Vec2 place = object.Position();
        // What is thrown may rise above the picture, though never as far as the next storey.
        const auto holds = [&](const Rect& room) { return room.Joined(room.Moved({0, 10})).Contains(place); };
        if (std::none_of(_rooms.begin(), _rooms.end(), holds))
            throw Failure("{} is outside the walls, at {:.2f} {:.2f}", object.Path(), place.x, place.y);
    }

    Ref<Object> _hero;
    std::vector<Ref<EnemyPresenter>> _zombies;
    std::vector<Ref<LootableItem>> _pickups;
    std::vector<Rect> _rooms;
};

} // namespace

void WatchInvariants(Playthrough& game) {
    game.AfterEachFrame.emplace_back(Watch());
}

} // namespace playtest
