/*
 * Reads the state of one loaded scene for the bot. The constructor looks up the fixed objects
 * once, and the queries then narrow those lists to the room around the hero, whose ends are found
 * by casting rays from him. Zombies are listed again every few seconds, but their positions and
 * states are read at each call. Once the scene is replaced the references are dead, so callers
 * check IsCurrent before asking for anything about the hero; IsDead does so itself.
 */
#include "playtest/climb/Senses.h"

#include "core/InteractButton.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/quickbar/OuterSlot.h"
#include "player/hud/PlayerStatsView.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/vitals/PlayerStats.h"
#include "world/floors/LevelGenerator.h"
#include "world/zombies/EnemyView.h"

namespace playtest::climb {
namespace {

// In world units.
constexpr float SIGHT = 9;
// The rays bound a room only sideways; this keeps out what lies on the floors above and below.
constexpr float ROOM_HEIGHT = 5;
constexpr float LONGEST_ROOM = 100;

// A zombie created after a listing can go unnoticed for this long. One that was merely inactive is
// already listed and shows up as soon as it is active.
constexpr double RELIST_SECONDS = 3;

} // namespace

Senses::Senses()
    : Shop(Scenes::ActiveContainer().Resolve<ShopPresenter>()),
      Inventory(Shop->Inventory()),
      Player(Shop->Player),
      Hands(Inventory->GetWeaponController()),
      _interactButton(Scenes::Find<game::InteractButton>(true)->GetObject()),
      _portals(Scenes::FindAll<Portal>()),
      _doors(Scenes::FindAll<Door>()),
      _containers(Scenes::FindAll<LootContainer>()),
      _placedPickUps(Scenes::FindAll<LootableItem>()) {
    // Containers that belong to a zombie are not stops of a room.
    std::erase_if(_containers, [](auto& box) { return bool(box->GetObject().template GetInParent<EnemyPresenter>()); });
    // PickUps finds those at the root of the scene by itself, so keeping them here would list them
    // twice.
    std::erase_if(_placedPickUps, [](auto& pickUp) { return !pickUp->GetObject().Parent(); });
}

bool Senses::IsDead() const {
    return IsCurrent() && Player->Model->Died;
}

bool Senses::CanMove() const {
    return Player->Model->CanMove;
}

Vec2 Senses::Position() const {
    return Player->AnimationView->PlayerTransform->Position();
}

int Senses::Facing() const {
    return Player->AnimationView->Direction.x < 0 ? -1 : 1;
}

float Senses::Health() const {
    return Player->Model->Stats->CurrentHealth;
}

float Senses::Breath() const {
    return PlayerStatsView::MAX_TIREDNESS - Player->View->GetCurrentTiredness();
}

std::vector<Ref<WeaponItem>> Senses::Weapons() const {
    std::vector<Ref<WeaponItem>> weapons;
    for (const auto& slot : Inventory->OuterInventory->OuterSlots)
        if (const auto weapon = slot->Item.As<WeaponItem>(); weapon && slot->GetObject().ActiveSelf())
            weapons.push_back(weapon);
    return weapons;
}

// With 6 rounds in the clip and 24 of the same type carried this gives 30; without a loaded type
// it gives 0, whatever else he carries.
int Senses::RoundsFor(const WeaponItem& gun) const {
    return gun.EquipedBullet ? gun.EquipedBulletCount + Inventory->GetEquipedBulletCount(gun.EquipedBullet) : 0;
}

bool Senses::IsUsable(const WeaponItem& weapon) const {
    return !weapon.IsBroken() && (!weapon.IsRanged() || RoundsFor(weapon) > 0);
}

// Casts one ray to each side, and the first hit on one of the layers ends the stretch: at x = 12,
// with hits 4 to the left and 9 to the right, it is 8 to 21. Without a hit the end lies
// LONGEST_ROOM away.
Stretch Senses::Between(std::initializer_list<std::string_view> layers) const {
    const auto reach = [&](float side) {
        const auto hit = Physics::Raycast(Position() + Vec2{0, 1}, {side, 0}, LONGEST_ROOM, Physics::MaskOf(layers));
        return X() + side * (hit ? hit->Distance : LONGEST_ROOM);
    };
    return {reach(-1), reach(1)};
}

Stretch Senses::Room() const {
    return Between({"Walls"});
}

Stretch Senses::FreeFloor() const {
    return Between({"Walls", "Door"});
}

bool Senses::IsOn(Stretch stretch, const Object& object) const {
    return object.ActiveInHierarchy() && stretch.Contains(object.Position().x) &&
           std::abs(object.Position().y - Position().y) < ROOM_HEIGHT;
}

std::vector<Foe> Senses::FoesOn(Stretch floor) {
    if (Time::Now() > _zombiesListedAt + RELIST_SECONDS) {
        _zombies = Scenes::Find<LevelGenerator>()->GetObject().GetAllInChildren<EnemyPresenter>(true);
        _zombiesListedAt = Time::Now();
    }
    std::vector<Foe> foes;
    for (const auto& zombie : _zombies) {
        // The list may be seconds old, so a zombie can have been destroyed or switched off since.
        if (!zombie || !IsOn(floor, zombie->GetObject())) continue;
        const EnemyStats& stats = zombie->Model->Stats;
        const float offset = XOf(*zombie) - X();
        if (stats.Died || stats.Revived || std::abs(offset) > SIGHT) continue;
        foes.push_back({.Offset = offset,
                        .Health = stats.Health,
                        .Reach = stats.AttackRange,
                        .IsStriking = zombie->View->AnimationIsPlaying("Attack"),
                        .CanBeStunned = zombie->Model->CanBeStunned});
    }
    std::stable_sort(foes.begin(), foes.end(), [](auto& a, auto& b) { return a.Distance() < b.Distance(); });
    return foes;
}

std::vector<Ref<LootableItem>> Senses::PickUps() const {
    auto pickUps = _placedPickUps;
    // Dropped loot lies at the root of the scene and appears during play, so it is looked up at
    // each call, unlike the placed pick-ups.
    for (const auto& root : Scenes::Roots())
        if (const auto dropped = root->Get<LootableItem>()) pickUps.push_back(dropped);
    return InRoom(pickUps);
}

// Navigator compares this text as a whole to learn what the button would do, so a changed label
// needs the same change there.
std::string Senses::Prompt() const {
    if (!_interactButton->ActiveInHierarchy()) return "";
    return _interactButton->GetInChildren<Text>()->PlainText();
}

} // namespace playtest::climb
