#pragma once

#include "core/CollisionZone.h"
#include "core/IExplodable.h"
#include "core/ITeleportation.h"

namespace game {

class InteractButton;
class PlayerPresenter;

/// The player's identity in every contact: whatever reacts to him looks for this on the other collider's object.
class PlayerCollisionZone final : public CollisionZone, public IExplodable, public ITeleportation {
public:
    Ref<game::InteractButton> InteractButton;
    Ref<PlayerPresenter> Presenter;

    void Construct(PlayerPresenter& presenter);

    game::HitEffectType HitEffectType() const override { return game::HitEffectType::Blood; }
    void PlayHitEffect(Vec2 hitPoint) override;
    void OnExplode(float damage, float killChance, Vec2 explosionCenter, bool stunnded) override;
    void TeleportTo(const Object& destination, Vec2 offset) override;

private:
    void Inject(Container& container) override;
};

} // namespace game
