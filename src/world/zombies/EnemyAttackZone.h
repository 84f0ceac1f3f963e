#pragma once

#include "core/CollisionZone.h"
#include "engine/physics/Collider.h"

namespace game {

class EnemyPresenter;

/// The reach of a zombie's blow. It hits once each time that the clip switches it on.
class EnemyAttackZone final : public CollisionZone {
public:
    explicit EnemyAttackZone(Ref<EnemyPresenter> presenter) : _presenter(std::move(presenter)) {}

private:
    void OnEnable() override { onTriggerEnter2D.Subscribe(*this, &EnemyAttackZone::OnPlayerHit); }
    void OnDisable() override { onTriggerEnter2D.Unsubscribe(*this); }
    void OnPlayerHit(Collider& collision);

    Ref<EnemyPresenter> _presenter;
};

} // namespace game
