/*
 * Passes the player's weapon, speed and attacks to the animator as parameters, and answers
 * questions about what it is playing. `UpdateAttackSpeedAnimation` sets how fast attacks play, and
 * the time queries divide by the "AttackSpeed" parameter to turn clip lengths into playing time.
 * Names are looked up among the clips first and the parameters second, mostly by a part of the
 * name, so callers need not know the full one.
 */
#include "player/movement/PlayerAnimationView.h"

#include "engine/physics/Body.h"

namespace game {

namespace {

constexpr float SLOWEST_ATTACK = 0.4f;
constexpr float FASTEST_ATTACK = 20;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

PlayerAnimationView::PlayerAnimationView(engine::Animator& animator, Object& playerTransform, Body& playerRigidbody)
    : Animator(animator), PlayerTransform(playerTransform), PlayerRigidbody(playerRigidbody) {}

void PlayerAnimationView::UpdateAnimationState(int weaponID) {
    Animator->SetInteger("WeaponID", weaponID);
}

void PlayerAnimationView::UpdateAttackSpeedAnimation(float shootSpeed, float, bool isRanged) {
    const auto& clips = Animator->Controller()->Clips;
    const auto named =
        std::find_if(clips.begin(), clips.end(),
                     [state = Animator->CurrentState().Name](const Clip* clip) { return clip->Name() == state; });
    // The current state counts if a clip has exactly its name; otherwise the first clip with
    // "Attack" in its name gives the length.
    const Clip* clip = named != clips.end() ? *named : FindClipContaining("Attack");
    if (!clip) {
        Log::Warning("No suitable animation clip found!");
        return;
    }
    // The factor that makes the clip last `shootSpeed` seconds: a clip of 1 s for an attack of 0.5
    // s plays at 2. A clip of 0.1 s for an attack of 1 s would need 0.1 and is held at 0.4.
    Animator->SetFloat(isRanged ? "AttackSpeed" : "MeleeAttackSpeed",
                       std::clamp(clip->Length() / shootSpeed, SLOWEST_ATTACK, FASTEST_ATTACK));
}

void PlayerAnimationView::SetMovementSpeed(int speed) {
    _currentMovementSpeed = float(speed);
    Animator->SetFloat("Speed", _currentMovementSpeed);
}

void PlayerAnimationView::ResetMovementAnimation() {
    // `_currentMovementSpeed` keeps its value; the animator shows 0 until `SetMovementSpeed` is
    // called again.
    Animator->SetFloat("Speed", 0);
}

void PlayerAnimationView::CallAttackAnimation(std::string_view triggerName) {
    ResetMovementAnimation();
    SetTrigger(triggerName);
}

void PlayerAnimationView::ResetAllTriggers() {
    try {
        for (const auto& parameter : Animator->Controller()->Parameters) {
            // Triggers with neither word in their name stay as they are.
            const bool ofCombo = Contains(parameter.Name, "Stage") || Contains(parameter.Name, "StepBack");
            if (parameter.Type == ParameterType::Trigger && ofCombo) Animator->ResetTrigger(parameter.Name);
        }
    } catch (const std::exception& failure) {
        Log::Error("ResetAllTriggers() Exception: {}", failure.what());
    }
}

void PlayerAnimationView::FlipCharacter(bool facingRight) {
    // A negative x mirrors the sprite. Both axes are set outright, so another size given to this
    // object would not survive a call.
    const Vec2 scale{facingRight ? 1 : -1, 1};
    if (PlayerTransform->Scale() != scale) PlayerTransform->SetScale(scale);
}

bool PlayerAnimationView::IsPlayingAnimation(std::string_view animationName) const {
    if (!Animator) return false;
    const auto state = Animator->CurrentState();
    // The tag lets one name stand for a group of states.
    return state.Name == animationName || state.Tag == animationName;
}

float PlayerAnimationView::GetAnimationNormalizedTime(std::string_view animationName) const {
    const auto state = Animator->CurrentState();
    // When another state is playing the answer is 1, the same as for an animation that has run to
    // its end.
    return state.Name == animationName ? state.NormalizedTime : 1;
}

float PlayerAnimationView::GetAnimationTime(std::string_view animationName) const {
    if (!Animator) {
        Log::Info("Animator is null!");
        return 1;
    }
    // A clip of 1.2 s at an attack speed of 2 takes 0.6 s.
    if (const Clip* clip = FindClipContaining(animationName)) return clip->Length() / AttackSpeed();
    // The name may belong to a parameter rather than a clip; then the state playing now supplies
    // the length, so the trigger must already have taken effect.
    if (FindParameterContaining(animationName)) return Animator->CurrentState().Length / AttackSpeed();
    Log::Info("Animation clip containing '{}' not found!", animationName);
    return 1;
}

float PlayerAnimationView::GetRemainingAnimationTime(std::string_view animationName) const {
    if (!Animator) {
        Log::Warning("Animator is null!");
        return 0;
    }
    const auto state = Animator->CurrentState();
    // The whole part of the normalized time counts finished loops and is dropped. At 2.25 with
    // speed 1.5, 0.75 of the clip is left, which gives 0.5; a clip of 2 s then has 1 s to go.
    const float shareLeft = (1 - (state.NormalizedTime - std::floor(state.NormalizedTime))) / AttackSpeed();
    // Once a clip matches, it decides alone: if its state is not playing the answer is 0, and the
    // tag and parameters are not consulted.
    if (const Clip* clip = FindClipContaining(animationName))
        return state.Name == clip->Name() ? clip->Length() * shareLeft : 0;

    const auto* parameter = FindParameterContaining(animationName);
    if (state.Tag == animationName || (parameter && Animator->GetBool(parameter->Name)))
        return state.Length * shareLeft;
    if (!parameter) Log::Warning("Animation containing '{}' not found!", animationName);
    return 0;
}

const Clip* PlayerAnimationView::FindClipContaining(std::string_view text) const {
    // The first match in the controller's order wins, so a short text such as "Attack" may fit
    // several clips and return the earliest.
    for (const Clip* clip : Animator->Controller()->Clips)
        if (Contains(clip->Name(), text)) return clip;
    return nullptr;
}

const AnimatorParameter* PlayerAnimationView::FindParameterContaining(std::string_view text) const {
    for (const auto& parameter : Animator->Controller()->Parameters)
        if (Contains(parameter.Name, text)) return &parameter;
    return nullptr;
}

float PlayerAnimationView::AttackSpeed() const {
    const float speed = Animator->GetFloat("AttackSpeed");
    // The result is used as a divisor, so an unset speed of 0 counts as normal speed.
    return speed != 0 ? speed : 1;
}

} // namespace game
