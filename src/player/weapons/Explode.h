#pragma once

#include "core/Game.h"
#include "core/TweenAnimationManager.h"

namespace game {

/// An explosion. It shakes the camera, and for a moment harms all that its circle touches, the player too.
class Explode final : public Component {
public:
    Ref<Collider> circleCollider;
    /// The fuse of a grenade that ends in this, in seconds.
    float Delay = 0;
    float ExplodeRadius = 0;
    float ColliderDisableDelay = 0.4f;
    CameraShakeEventType ShakeType = CameraShakeEventType::SmallExplosion;
    float ShadeStrength = 0.4f;
    float Damage = 0;

private:
    void Awake() override;
    void Start() override { Burst().Forget(); }
    void OnTriggerEnter(Collider& other) override;

    Task<> Burst();
};

} // namespace game
