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
    void PassThroughZombies(bool pass) const;

    Ref<Body> _body;
    Vec2 _movementDirection{0, 0};
    bool _isMovingLeft = false;
    bool _isMovingRight = false;
    IPlayerInputService& _inputService;
    CancelSource _soruce;
    const Layer playerLayer;
    const Layer enemyColliderLayer;
    bool _mayDash = true;
};

} // namespace game
