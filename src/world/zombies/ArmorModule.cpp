/*
 * Layers breakable armor over a zombie's own health. Initialize sets it up for a life,
 * OnDamageReceived counts hits off it, and the hit that uses it up starts DestroyArmor, which
 * changes the look over time.
 */
#include "world/zombies/ArmorModule.h"

#include "core/Strings.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

namespace {
constexpr float PAUSE_AFTER_BREAK = 0.3f;
}

void ArmorModule::Initialize() {
    EnemyModel& model = *presenter->Model;
    _armorDestroyed = false;
    currentArmorHealth = armorHealth;
    // The presenter resets Stats just before this, so the bonus does not pile up from life to
    // life.
    model.Stats.Health += armorHealth;
    model.Stats.DamageResistance += DamageResistanceCount;
    BaseStunState = model.CanBeStunned;
}

void ArmorModule::UnInitialize() {
    presenter->Model->CanBeStunned = BaseStunState;
    if (BaseAnimationSet) presenter->View->SetNewAnimatorController(*BaseAnimationSet);
}

void ArmorModule::OnDamageReceived(float damage) {
    Log::Info("{}", presenter->Model->Stats.Health);
    if (_armorDestroyed) return;
    currentArmorHealth -= damage;
    // Armor of 50 breaks on hits of 30 and 20, since reaching 0 is enough.
    if (currentArmorHealth <= 0) DestroyArmor().Forget();
}

Task<> ArmorModule::DestroyArmor() {
    // Set before the wait, so that hits during the animation do not start a second break.
    _armorDestroyed = true;
    if (presenter->Model->Stats.Died) co_return;

    if (!Trimmed(AnimationNameOnArmorDestroy).empty()) {
        const float seconds = presenter->View->GetAnimationLength(AnimationNameOnArmorDestroy);
        presenter->View->PlayAnimation(AnimationNameOnArmorDestroy);
        presenter->Model->StopMove();
        co_await Delay(seconds + PAUSE_AFTER_BREAK, presenter->DestroyToken());
        if (presenter->Model->Stats.Died) co_return;
    }
    if (OnArmorDestroyAnimationSet) presenter->View->SetNewAnimatorController(*OnArmorDestroyAnimationSet);
    presenter->Model->ResumeMove();
    presenter->Model->CanBeStunned = true;
}

} // namespace game
