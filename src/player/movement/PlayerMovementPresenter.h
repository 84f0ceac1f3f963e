#pragma once

#include "core/Game.h"
#include "engine/scene/Container.h"

namespace game {

class IPlayerInputService;
class PlayerAnimationView;
class PlayerModel;
class PlayerStatsView;

/// Walks, turns and dashes the player, and lets him get his breath back.
class PlayerMovementPresenter final : public Tracked, public ITickable {
public:
    PlayerMovementPresenter(Body& body, PlayerAnimationView& animationView, PlayerStatsView& statsView,
                            PlayerModel& model, IPlayerInputService& inputService);

    const Ref<PlayerAnimationView> AnimationView;
    const Ref<PlayerStatsView> StatsView;
    const Ref<PlayerModel> Model;

    void Tick() override;
    void Move(float directionX);
    void UpdateCharacterDirection(float directionX);
    /// A burst of speed that passes through zombies, at a cost in tiredness.
    Task<> Dash(Vec2 direction);

private:
    void StartWalking(float directionX);
    void StopWalking();
    void TryDash(float directionX);

    Ref<Body> _body;
    /// -1 or 1 while a walk button is held.
    float _movementDirection = 0;
    bool _mayDash = true;
};

} // namespace game
