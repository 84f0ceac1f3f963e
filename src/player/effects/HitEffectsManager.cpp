/*
 * Lends effect objects out of one pool per type and brings each back after a delay. Take fetches
 * an object, the spawn methods place it, and ReturnLater hands it back when its wait ends or is
 * cancelled. The waits share the token of _globalCts, which is how CancelAllEffects reaches them
 * all. The map and the pools' factories refer to entries of effectPools, so that vector must not
 * grow or shrink once Awake has run.
 */
#include "player/effects/HitEffectsManager.h"

#include "core/SingleInstance.h"
#include "core/TweenAnimationManager.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Counts from the spawn for a plain effect, but for a text only from the end of FloatText.
constexpr float RETURN_SECONDS = 1;
constexpr Vec2 ABOVE_FEET{0, 2};
constexpr Vec2 ABOVE_CENTER{0, 1.5f};
constexpr float RISE_HEIGHT = 1.5f;
constexpr float RISE_SECONDS = 1;
constexpr float PAUSE_SECONDS = 0.1f;
constexpr float CRITICAL_SCALE = 1.3f;

} // namespace

// Only stores the settings. The pools are built in Awake, so Take finds nothing before that.
HitEffectsManager::HitEffectsManager(std::vector<EffectPool> pools, const Ref<Canvas>& effectsCanvas,
                                     bool keepAcrossScenes)
    : _keepAcrossScenes(keepAcrossScenes), _effectsCanvas(effectsCanvas), effectPools(std::move(pools)) {}

Ref<HitEffectsManager> HitEffectsManager::Instance() {
    return SingleInstance::Of<HitEffectsManager>();
}

void HitEffectsManager::SpawnHitEffect(HitEffectType type, Vec2 position, float rotation) {
    const auto effect = Take(type);
    if (!effect) {
        Log::Info("Effect pool for type {0} not found!", NameOf(type));
        return;
    }
    effect->SetPosition(position);
    effect->SetRotation(rotation);
    // Not awaited, so the caller goes on at once. The token is taken now, which ties this effect
    // to the next CancelAllEffects.
    ReturnLater(type, effect, _globalCts.Token()).Forget();
}

void HitEffectsManager::SpawnHitEffect(HitEffectType type, const SpriteRenderer& sr, float rotation) {
    SpawnHitEffect(type, sr.Bounds().Center(), rotation);
}

// Not a coroutine itself: the position is read during the call, so the text stays where the target
// stood and does not need it to live on.
Task<> HitEffectsManager::SpawnTextEffect(HitEffectType type, const Object& targetTransform, float rotation,
                                          std::string text, bool isCritDmg, std::optional<Color> textColor) {
    return FloatText(type, targetTransform.Position() + ABOVE_FEET, rotation, std::move(text), isCritDmg, textColor);
}

Task<> HitEffectsManager::SpawnTextEffect(HitEffectType type, const Ref<SpriteRenderer>& spriteRenderer, float rotation,
                                          std::string text, bool isCritDmg, std::optional<Color> textColor) {
    // Without a sprite the text appears above the world's origin instead of failing.
    const Vec2 center = spriteRenderer ? spriteRenderer->Bounds().Center() : Vec2{0, 0};
    return FloatText(type, center + ABOVE_CENTER, rotation, std::move(text), isCritDmg, textColor);
}

void HitEffectsManager::CancelAllEffects() {
    // Ends the waits begun so far and leaves a fresh token, so effects spawned afterwards stay for
    // their full time.
    _globalCts.Renew();
}

// Draws by weight: with weights 1 and 3 the total is 4, a roll of 0.7 takes the first, and a roll
// of 2.5 passes the sum of 1 and takes the second.
Ref<Object> HitEffectsManager::SelectRandomTemplate(const EffectPool& effects) {
    const auto& variations = effects.variations;
    if (variations.empty()) return nullptr;

    const float roll = Random::Cosmetic(0, effects.totalWeight);
    float sum = 0;
    for (const auto& variation : variations) {
        sum += variation.weight;
        if (sum >= roll) return variation.effectTemplate;
    }
    // Reached only if the roll lies above the sum of all weights.
    return variations.front().effectTemplate;
}

void HitEffectsManager::Awake() {
    // A manager that loses the claim stops here, before it builds any pools.
    if (!SingleInstance::Claim(*this)) return;
    if (_keepAcrossScenes) GetObject().KeepAcrossScenes();
    for (EffectPool& effects : effectPools) SetUp(effects);
}

void HitEffectsManager::OnDestroy() {
    CancelAllEffects();
    // A second manager that was turned away must not clear the entry of the one in charge.
    if (Instance().Get() == this) SingleInstance::Of<HitEffectsManager>() = nullptr;
}

void HitEffectsManager::SetUp(EffectPool& effects) {
    effects.poolName = fmt::format("{0} pool", NameOf(effects.type));
    // Has to be summed before the factory below runs, since SelectRandomTemplate rolls against the
    // total.
    for (const auto& variation : effects.variations) effects.totalWeight += variation.weight;
    // The variation is drawn when an object is made, not when it is spawned, so a reused object
    // keeps its look. Objects start inactive, and the pool switches them on and off as they go out
    // and come back.
    const auto make = [this, &effects] {
        return Ref(Instantiate(*SelectRandomTemplate(effects), {.parent = GetObject(), .active = false}));
    };
    effects.pool = std::make_shared<PoolBase<Ref<Object>>>(
        make, [](const Ref<Object>& effect) { effect->SetActive(true); },
        [](const Ref<Object>& effect) { effect->SetActive(false); },
        [](const Ref<Object>& effect) { Destroy(*effect); }, effects.poolSize);
    // If two pools serve the same type, the later one takes the place of the earlier.
    effectPoolsMap[effects.type] = &effects;
}

Ref<Object> HitEffectsManager::Take(HitEffectType type) {
    const auto found = effectPoolsMap.find(type);
    return found == effectPoolsMap.end() ? nullptr : found->second->pool->Get();
}

Task<> HitEffectsManager::FloatText(HitEffectType type, Vec2 anchor, float rotation, std::string text, bool isCritDmg,
                                    std::optional<Color> textColor) {
    const auto effect = Take(type);
    if (!effect) co_return;
    // Taken before the first wait, so a CancelAllEffects during the rise also cuts short the
    // return that giveBack starts.
    const CancelToken token = _globalCts.Token();
    // Started however this ends, or a cancelled text would never come back.
    const Finally giveBack([&] { ReturnLater(type, effect, token).Forget(); });

    if (_effectsCanvas && _effectsCanvas->IsWorld()) {
        // The parent comes first, since the position and rotation set afterwards are the ones that
        // have to hold.
        effect->SetParent(_effectsCanvas->GetObject(), false);
        effect->SetPosition(anchor);
        effect->SetRotation(rotation);
    }
    const auto label = effect->Get<Text>();
    if (!label) co_return;

    label->SetText(std::move(text));
    // A pooled object still carries the looks of its last use, so colour, boldness and scale are
    // set for normal hits as well as critical ones.
    label->Color = textColor.value_or(isCritDmg ? colors::RED : colors::WHITE);
    label->Bold = isCritDmg;
    effect->SetScale(Vec2(isCritDmg ? CRITICAL_SCALE : 1));
    co_await TweenAnimationManager::FloatTextUp(effect, RISE_HEIGHT, RISE_SECONDS, true);
    co_await Delay(PAUSE_SECONDS, token);
}

Task<> HitEffectsManager::ReturnLater(HitEffectType type, Ref<Object> effect, CancelToken token) {
    // Runs on a normal end and on cancellation alike. The manager or the effect may be gone by
    // then, so both are checked; the map entry exists because Take found it earlier.
    const Finally giveBack([&] {
        if (!IsDestroyed() && effect) effectPoolsMap.at(type)->pool->Return(effect);
    });
    co_await Delay(RETURN_SECONDS, token);
}

} // namespace game
