#pragma once

#include "world/zombies/EnemyBehaviorModule.h"

namespace engine {
struct AnimatorController;
}

namespace game {

/// Armor that adds health and resistance. It breaks once the zombie has taken that much damage, which changes its look
/// and lets it be stunned.
class ArmorModule final : public EnemyBehaviorModule {
public:
    ArmorModule(Ref<EnemyPresenter> zombie, float health)
        : EnemyBehaviorModule(std::move(zombie)), armorHealth(health) {}

    float DamageResistanceCount = 0;
    /// This and the next two may be left out.
    const AnimatorController* OnArmorDestroyAnimationSet = nullptr;
    const AnimatorController* BaseAnimationSet = nullptr;
    /// Played before the controllers are swapped. The zombie stands still from its start until its new look is on,
    /// since the last pose is held until then.
    std::string AnimationNameOnArmorDestroy;
    /// Whether its wearer may rise after a fall.
    bool CanBeRaise = false;

    bool ArmorDestroyed() const { return _armorDestroyed; }

    void Initialize() override;
    void UnInitialize() override;
    void OnDamageReceived(float damage) override;

private:
    Task<> DestroyArmor();

    float armorHealth;
    float currentArmorHealth = 0;
    bool BaseStunState = false;
    bool _armorDestroyed = false;
};

} // namespace game
