/*
 * Tests the visual effects by looking at them part of the way through and again after their end.
 * The common rule is that an effect gives back the look it found, also when it is repeated,
 * overtaken by another or cancelled. Colors, scales and fill are read straight from the
 * components. The later tests load a scene with the hit effects, whose manager lends out pooled
 * particles and texts.
 */
#include "scenes/game/Effects.h"

#include "core/SpriteOutline.h"
#include "core/TweenAnimationManager.h"
#include "engine/EngineTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/effects/HitEffectsManager.h"

namespace game {
namespace {

namespace effects = TweenAnimationManager;

class EffectsTest : public EngineTest {
protected:
    template <class T>
    T& Make() {
        return Scenes::Create("Thing").Add<T>();
    }
    // The effects are registered before the scene that uses them is loaded. "Fight" stays
    // registered, so a test can load it again as the next floor.
    HitEffectsManager& LoadHitEffects() {
        RegisterEffects();
        Scenes::Register("Fight", [](Container&) { BuildHitEffects(); });
        Scenes::LoadNow("Fight");
        return *HitEffectsManager::Instance();
    }
};

TEST_F(EffectsTest, AFlashedTextGivesBackTheLookThatItHadAlsoWhenFlashedAgainMeanwhile) {
    auto& text = Make<Text>();
    // Neither white nor a flash color, so a text reset to a default would be noticed.
    constexpr Color OWN{0.9f, 0.85f, 0.7f, 1};
    text.Color = OWN;
    text.GetObject().SetScale({2, 2});
    effects::AnimateTextError(text);
    Seconds(0.9f);
    EXPECT_EQ(text.Color, colors::RED);
    // A tenth above its own scale of 2, not above 1.
    EXPECT_FLOAT_EQ(text.GetObject().Scale().x, 2.2f);
    Seconds(0.9f);
    EXPECT_EQ(text.Color, OWN);
    EXPECT_FLOAT_EQ(text.GetObject().Scale().x, 2);

    effects::AnimateTextError(text);
    Seconds(0.5f);
    // The error flash is still under way. The success flash must return to `OWN` and not to the
    // reddened color that it finds.
    effects::AnimateTextSuccess(text);
    Seconds(0.9f);
    EXPECT_EQ(text.Color, colors::GREEN);
    Seconds(0.9f);
    EXPECT_EQ(text.Color, OWN);
    EXPECT_FLOAT_EQ(text.GetObject().Scale().x, 2);
}

TEST_F(EffectsTest, WarningsRepeatedEveryFrameLeaveNoTrace) {
    auto& gauge = Make<Image>();
    auto& card = Make<Image>();
    for (int frame = 0; frame < 20; ++frame) {
        effects::PulseImage(gauge, {1, 1});
        effects::RecolorImage(gauge, colors::RED);
        effects::RecolorImage(card, colors::RED, 0.2f);
        Frames();
    }
    // Asking anew each frame must not keep starting the pulse over, or the gauge would never
    // visibly grow.
    EXPECT_GT(gauge.GetObject().Scale().x, 1.05f);
    EXPECT_EQ(card.Color, colors::RED);
    Seconds(1);
    EXPECT_FLOAT_EQ(gauge.GetObject().Scale().x, 1);
    EXPECT_EQ(gauge.Color, colors::WHITE);
    EXPECT_EQ(card.Color, colors::WHITE);
}

TEST_F(EffectsTest, ANewerScreenFadeTakesOverWithoutAFlicker) {
    auto& overlay = Make<Image>();
    effects::FadeScreen(overlay, 0.1f, 0.3f).Forget();
    Seconds(0.3f);
    // Begins while the first fade still has the screen covered. The first must then neither clear
    // nor hide the overlay when its own time is up.
    effects::FadeScreen(overlay, 0.1f, 1).Forget();
    // A fade without an overlay is accepted and does not disturb the one under way.
    effects::FadeScreen(nullptr, 0.1f, 1).Forget();
    for (int frame = 0; frame < 50; ++frame) {
        Frames();
        ASSERT_TRUE(overlay.GetObject().ActiveSelf() && overlay.Color == colors::BLACK) << frame;
    }
    Seconds(0.4f);
    EXPECT_FALSE(overlay.GetObject().ActiveSelf());
}

TEST_F(EffectsTest, ACancelledReloadLeavesTheGaugeShowingAndEmpty) {
    auto& gauge = Make<Image>();
    CancelSource reload;
    effects::ReloadAnimation(1, gauge, reload.Token()).Forget();
    Seconds(0.5f);
    EXPECT_NEAR(gauge.FillAmount(), 0.5f, 0.03f);
    reload.Cancel();
    // No frame passes between the cancel and this check: the gauge empties at once.
    EXPECT_EQ(gauge.FillAmount(), 0);
    EXPECT_TRUE(gauge.GetObject().ActiveSelf());
}

TEST_F(EffectsTest, BlinkingAndOutliningGiveTheSpriteItsLookBack) {
    auto& sprite = Make<SpriteRenderer>();
    const auto blinking = effects::BlinkSprite(sprite, 0.2f, 0.5f, 0.1f);
    Seconds(0.52f);
    EXPECT_LT(sprite.Color.A, 0.5f) << "the third blink";
    Seconds(0.2f);
    EXPECT_TRUE(blinking.IsDone());
    EXPECT_EQ(sprite.Color, colors::WHITE);

    // The very same material has to come back, so the pointers are compared.
    const auto own = sprite.SharedMaterial = std::make_shared<Material>();
    auto& outline = sprite.GetObject().Add<SpriteOutline>();
    Frames();
    EXPECT_EQ(sprite.SharedMaterial, Material::Load("Sprite-Outline"));
    outline.SetEnabled(false);
    EXPECT_EQ(sprite.SharedMaterial, own);
}

TEST_F(EffectsTest, EachKindOfShakeHasItsOwnStrength) {
    effects::ShakeCameraEvent(CameraShakeEventType::PlayerHit, 0.5f);
    // There is no impulse source yet, which is reported as an error.
    EXPECT_EQ(TakeErrors().size(), 1);

    auto& source = Make<ImpulseSource>();
    effects::ShakeCameraEvent(CameraShakeEventType::PlayerHit, 0.5f);
    // A hit from 0.5 gives 1.5, three times the strength. It may go to either side, hence the
    // absolute value.
    EXPECT_FLOAT_EQ(std::abs(source.LastImpulse().x), 1.5f);
    effects::ShakeCameraEvent(CameraShakeEventType::LargeExplosion, 0.5f);
    EXPECT_NEAR(Length(source.LastImpulse()), 1.1f, 1e-4f);
    // The strength is zero, yet the kicks come: an earthquake has a series of its own.
    effects::ShakeCameraEvent(CameraShakeEventType::EarthQuake, 0);
    for (const float kick : {0.7f, 1.0f, 1.2f, 1.2f, 0.5f}) {
        EXPECT_FLOAT_EQ(source.LastImpulse().y, -kick);
        // Each wait is a little longer than the gap to the next kick, and the gap after the first
        // is the longest.
        Seconds(kick == 0.7f ? 0.26f : 0.16f);
    }
}

TEST_F(EffectsTest, HitEffectsReturnToTheirPoolAndOneOffsDestroyThemselves) {
    auto& manager = LoadHitEffects();
    // True counts inactive particles too, which is where the pool keeps its idle ones.
    const auto pooled = Scenes::FindAll<Particles>(true).size();
    for (int i = 0; i < 3; ++i) manager.SpawnHitEffect(HitEffectType::Blood, {3, 1});
    SpawnEffect("explosion_large", {0, 0});
    Seconds(0.9f);
    EXPECT_EQ(Scenes::FindAll<Particles>().size(), 4);
    Seconds(1);
    EXPECT_EQ(Scenes::FindAll<Particles>().size(), 0);
    // The same number as at the start: the three blood effects are back in the pool, and the
    // explosion is destroyed rather than merely inactive.
    EXPECT_EQ(Scenes::FindAll<Particles>(true).size(), pooled);

    manager.SpawnHitEffect(HitEffectType::Spark, {3, 1});
    manager.CancelAllEffects();
    EXPECT_FALSE(Scenes::Find<Particles>());
}

TEST_F(EffectsTest, ACriticalNumberStandsOutRisesAndComesBackEvenWhenCancelledOrOnTheNextFloor) {
    auto& manager = LoadHitEffects();
    manager.SpawnTextEffect(HitEffectType::Text, Scenes::Create("Zombie", {5, 0}), 0, "38.5", true).Forget();
    const auto text = Scenes::Find<Text>();
    EXPECT_TRUE(text->Bold);
    EXPECT_EQ(text->Color, colors::RED);
    EXPECT_FLOAT_EQ(text->GetObject().Scale().x, 1.3f);

    Seconds(1.04f);
    EXPECT_NEAR(Distance(text->GetObject().Position(), {5, 3.5f}), 0, 1e-4f);
    // Faded out but still active, so the cancel below has something to put away.
    EXPECT_EQ(text->Color.A, 0);
    manager.CancelAllEffects();
    EXPECT_FALSE(text->GetObject().ActiveSelf());

    // The number is shown over the manager's own object, which outlives the scene load that
    // follows.
    manager.SpawnTextEffect(HitEffectType::Text, manager.GetObject(), 0, "MISS", false).Forget();
    const auto miss = Scenes::Find<Text>();
    ASSERT_EQ(miss->GetText(), "MISS");
    Scenes::LoadNow("Fight");
    EXPECT_EQ(HitEffectsManager::Instance().Get(), &manager) << "the next floor's manager gives way";
    Seconds(2.5f);
    EXPECT_EQ(Scenes::FindAll<HitEffectsManager>().size(), 1);
    EXPECT_FALSE(miss->GetObject().ActiveSelf());
    // The manager that stayed can still hand out effects after the load.
    manager.SpawnHitEffect(HitEffectType::Blood, {0, 0});
    EXPECT_TRUE(Scenes::Find<Particles>());
}

} // namespace
} // namespace game
