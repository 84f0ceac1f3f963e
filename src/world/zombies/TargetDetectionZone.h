#pragma once

#include "core/CollisionZone.h"
#include "engine/physics/Collider.h"

namespace game {

class EnemyPresenter;

/// Gives a zombie its target: the player, or else the portal by which he left. Once it has seen the player it stops
/// looking, until the zombie loses him.
class TargetDetectionZone final : public CollisionZone {
public:
    TargetDetectionZone(Ref<EnemyPresenter> presenter, Ref<Collider> detectCollider)
        : _presenter(std::move(presenter)), _detectCollider(std::move(detectCollider)) {}

    void EnableDetection();

private:
    void OnEnable() override { onTriggerEnter2D.Subscribe(*this, &TargetDetectionZone::OnTargetDetected); }
    void OnDisable() override { onTriggerEnter2D.Unsubscribe(*this); }
    void OnTargetDetected(Collider& collision);

    Ref<EnemyPresenter> _presenter;
    Ref<Collider> _detectCollider;
};

} // namespace game
