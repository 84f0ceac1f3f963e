#include "player/vitals/PlayerCollisionZone.h"

#include "engine/scene/Container.h"
#include "player/effects/HitEffectsManager.h"
#include "player/vitals/PlayerPresenter.h"

namespace game {

void PlayerCollisionZone::Inject(Container& container) {
    Construct(container.Resolve<PlayerPresenter>());
}

void PlayerCollisionZone::Construct(PlayerPresenter& presenter) {
    Presenter = presenter;
}

// The blood shows on the hero himself, wherever the blow came from; his origin is at his feet.
void PlayerCollisionZone::PlayHitEffect(Vec2) {
    constexpr Vec2 CHEST{0, 1.7f};
    HitEffectsManager::Instance()->SpawnHitEffect(HitEffectType(), GetObject().Position() + CHEST);
}

void PlayerCollisionZone::OnExplode(float damage, float, Vec2, bool) {
    Presenter->ReceiveDamage(damage);
}

void PlayerCollisionZone::TeleportTo(const Object& destination, Vec2 offset) {
    GetObject().SetPosition(ArrivalPoint(destination, offset));
}

} // namespace game
