#pragma once

#include "core/Game.h"
#include "core/HitEffectType.h"
#include "core/PoolBase.h"

#include <map>
#include <optional>

namespace game {

struct EffectVariation {
    Ref<Object> effectTemplate;
    float weight = 1;
};

/// Shows blood, sparks and floating numbers from pools, to which each returns by itself. Rotations are in degrees. A
/// second manager destroys itself.
class HitEffectsManager final : public Component {
public:
    struct EffectPool {
        HitEffectType type = HitEffectType::Blood;
        /// At least one.
        std::vector<EffectVariation> variations;
        int poolSize = 0;
        // The manager sets these.
        std::string poolName;
        std::shared_ptr<PoolBase<Ref<Object>>> pool;
        float totalWeight = 0;
    };

    /// Floating texts are placed under `effectsCanvas`.
    HitEffectsManager(std::vector<EffectPool> pools, const Ref<Canvas>& effectsCanvas, bool keepAcrossScenes = false);

    /// False when there is none.
    static Ref<HitEffectsManager> Instance();

    void SpawnHitEffect(HitEffectType type, Vec2 position, float rotation = 0);
    /// At the sprite's centre.
    void SpawnHitEffect(HitEffectType type, const SpriteRenderer& sr, float rotation = 0);

    /// Above an actor's feet. A critical hit is bold and larger, and red unless a colour is given.
    Task<> SpawnTextEffect(HitEffectType type, const Object& targetTransform, float rotation, std::string text,
                           bool isCritDmg, std::optional<Color> textColor = {});
    /// The same above a sprite's centre.
    Task<> SpawnTextEffect(HitEffectType type, const Ref<SpriteRenderer>& spriteRenderer, float rotation,
                           std::string text, bool isCritDmg, std::optional<Color> textColor = {});

    /// Takes back at once all that waits for its return.
    void CancelAllEffects();

private:
    void Awake() override;
    void OnDestroy() override;

    void SetUp(EffectPool& effects);
    static Ref<Object> SelectRandomTemplate(const EffectPool& effects);
    /// False when no pool serves the type.
    Ref<Object> Take(HitEffectType type);
    Task<> FloatText(HitEffectType type, Vec2 anchor, float rotation, std::string text, bool isCritDmg,
                     std::optional<Color> textColor);
    Task<> ReturnLater(HitEffectType type, Ref<Object> effect, CancelToken token);

    bool _keepAcrossScenes;
    Ref<Canvas> _effectsCanvas;
    std::vector<EffectPool> effectPools;
    /// Points into `effectPools`.
    std::map<HitEffectType, EffectPool*> effectPoolsMap;
    CancelSource _globalCts;
};

} // namespace game
