#pragma once

#include "core/AdminCmds.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "inventory/InventoryPresenter.h"
#include "player/vitals/PlayerStats.h"
#include "support/GameTest.h"
#include "world/loot/LootableItem.h"
#include "world/loot/LootableItemCollisionZone.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

/// Plays in the real game scene, mostly in the shop room.
class WorldTest : public GameTest {
protected:
    static InventoryPresenter& Inventory() { return Resolve<InventoryPresenter>(); }

    /// Enough health for the blows of any kind.
    static void MakeHeroTough() { First<PlayerStats>().CurrentHealth = First<PlayerStats>().MaxHealth = 1e5f; }

    /// One that has seen the hero, but not yet moved.
    EnemyPresenter& SpawnZombie(const std::string& kind, float dx = 6) {
        EnemyPresenter& zombie = *SpawnBesideHero("Zombies/" + kind, dx).Get<EnemyPresenter>();
        zombie.SetNewTarget(Hero());
        return zombie;
    }

    /// Drops a pick-up before the hero's feet, and waits until it has landed within his reach.
    Ref<LootableItem> DropOnHero(const std::string& path, int count = 1) {
        Object& object = SpawnBesideHero("LootableItems/" + path, 0);
        object.Get<LootableItemCollisionZone>()->Initialize(nullptr, count);
        const auto item = object.Get<LootableItem>();
        item->SetPush(2, 0);
        Wait(0.5f);
        return item;
    }

    /// Puts the hero on the floor at that place, past whatever lies between.
    void StandAt(const Object& place, float dx = 0) {
        const float floor = place.Parent()->Position().y;
        Hero().SetPosition({place.Position().x + dx, floor});
        Step(4);
    }
};

} // namespace game
