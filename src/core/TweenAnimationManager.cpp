/*
 * Builds the shared effects from tweens and sequences. Most effects first call
 * `StopAllAnimations`, which brings running tweens to their end, and only then read the colour,
 * scale or position that they start from or return to. Tweens are found again by their target:
 * tints belong to the graphic, scales and moves to its object, so stopping one leaves the other
 * running. Effects that return a `Task` can be awaited, and check references that may die while
 * they wait.
 */
#include "core/TweenAnimationManager.h"

#include "core/AdminCmds.h"
#include "engine/animation/Tween.h"
#include "engine/base/AppState.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::TweenAnimationManager {

using namespace DefaultSettings;

namespace {

// One for the whole app, so that a new screen fade can cancel the one before it, whichever overlay
// that used.
struct ScreenFade {
    CancelSource fadeCancellation;
};

// The sequence lasts 0.7 + 0.3 + 0.7 = 1.7 s; the scale grows in the first 0.3 s and shrinks from
// 1.0 to 1.3 s. Its target is the text, so that stopping the text's animations ends the scaling
// too.
void FlashText(Graphic& text, Color flash) {
    StopAllAnimations(text);
    Object& object = text.GetObject();
    // Read after the stop above; in the middle of a flash this would take the flash colour for the
    // text's own.
    const Color ownColor = text.Color;
    const Vec2 ownScale = object.Scale();
    Sequence()
        .SetTarget(text)
        .Append(Tweens::Tint(text, flash, MediumDuration))
        .Join(Tweens::Scale(object, ownScale * ScaleMultiplier, ShortDuration))
        .AppendInterval(ShortDuration)
        .Append(Tweens::Tint(text, ownColor, MediumDuration))
        .Join(Tweens::Scale(object, ownScale, ShortDuration));
}

void ResetReloadImage(Image& reloadImage, bool visible) {
    reloadImage.GetObject().SetActive(visible);
    reloadImage.SetFillAmount(1);
}

// Four downward jolts, at 0, 0.2, 0.35 and 0.65 s, which swell and then die down: with a base of 0
// their strengths are 0.7, 1.0, 1.2 and 0.5.
Task<> Quake(Ref<ImpulseSource> source, float baseStrength) {
    constexpr Vec2 DOWN{0, -1};
    ShakeCamera(source, baseStrength + 0.7f, DOWN);
    co_await Delay(0.2f);
    ShakeCamera(source, baseStrength + 1.0f, DOWN);
    co_await Delay(0.15f);
    ShakeCamera(source, baseStrength + 1.2f, DOWN);
    co_await Delay(0.3f);
    ShakeCamera(source, baseStrength + 0.5f, DOWN);
}

} // namespace

Task<> Fade(Ref<Image> image, float targetAlpha, float duration) {
    co_await Tweens::Fade(*image, targetAlpha, duration).Finished();
}

Task<> FadeIn(const Ref<Image>& image, float duration) {
    return Fade(image, 1, duration);
}

Task<> FadeOut(const Ref<Image>& image, float duration) {
    return Fade(image, 0, duration);
}

Task<> FadeScreen(Ref<Image> screenOverlay, float fadeDuration, float holdTime) {
    if (!screenOverlay) co_return;
    CancelSource& fadeCancellation = AppState<ScreenFade>().fadeCancellation;
    // Cancels the older fade, which then leaves through its catch without hiding the overlay that
    // this one may be using.
    fadeCancellation.Renew();
    const CancelToken token = fadeCancellation.Token();

    StopAllAnimations(*screenOverlay);
    screenOverlay->Color = colors::BLACK;
    screenOverlay->GetObject().SetActive(true);
    try {
        // The overlay is black already, so this only holds it: with a fade of 0.5 s and a hold of
        // 1 s it stays black for 1.5 s and clears in another 0.5 s.
        co_await Tweens::Fade(*screenOverlay, 1, fadeDuration).SetEase(Ease::Linear).Finished(token);
        co_await Delay(holdTime, token);
        co_await Tweens::Fade(*screenOverlay, 0, fadeDuration).SetEase(Ease::Linear).Finished(token);
        if (screenOverlay) screenOverlay->GetObject().SetActive(false);
    } catch (const Cancelled&) {
        // With its own token still valid, the cancellation came from elsewhere and belongs to the
        // caller.
        if (!token.IsCancelled()) throw;
    }
}

Task<> FloatTextUp(Ref<Object> textTransform, float distance, float duration, bool fadeOut) {
    StopAllAnimations(*textTransform);
    const Vec2 top = textTransform->Position() + Vec2{0, distance};
    Sequence rise;
    rise.SetTarget(*textTransform).Append(Tweens::Move(*textTransform, top, duration).SetEase(Ease::OutCubic));
    // The fade waits for the first fifth and ends with the rise: over 1 s it runs from 0.2 to 1.0
    // s.
    if (const auto text = textTransform->Get<Text>(); text && fadeOut)
        rise.Join(Tweens::Fade(*text, 0, 0.8f * duration).SetDelay(0.2f * duration));
    co_await rise.Finished();
}

void AnimateTextError(Graphic& text) {
    FlashText(text, colors::RED);
}

void AnimateTextSuccess(Graphic& text) {
    FlashText(text, colors::GREEN);
}

void ReloadAnimation(float reloadTime, Image& reloadImage) {
    InitReloadImage(reloadImage);
    Tweens::Fill(reloadImage, 0, reloadTime).SetEase(Ease::Linear).OnComplete([image = Ref(reloadImage)] {
        DisableReloadImage(*image);
    });
}

Task<> ReloadAnimation(float reloadTime, Ref<Image> reloadImage, CancelToken token) {
    InitReloadImage(*reloadImage);
    // Runs on every way out, whether finished, cancelled or failed, and allows for an image that
    // is gone by then.
    const Finally empty([&] {
        if (reloadImage) reloadImage->SetFillAmount(0);
    });
    for (float elapsed = 0; elapsed < reloadTime;) {
        if (token.IsCancelled()) throw Cancelled{"Reload animation was cancelled."};
        elapsed += Time::Delta();
        // After 0.5 s of 2 the gauge stands at 0.75. The last step may overshoot zero, which
        // `empty` corrects. A reload time of 0 never gets to this division.
        reloadImage->SetFillAmount(1 - elapsed / reloadTime);
        co_await NextPhysicsStep(token);
    }
}

void InitReloadImage(Image& reloadImage) {
    ResetReloadImage(reloadImage, true);
}

void DisableReloadImage(Image& reloadImage) {
    ResetReloadImage(reloadImage, false);
}

void PulseImage(Image& image, Vec2 targetScale, float additionalDuration) {
    // Asks about the object, which carries the scale tween; the stop below ends the tints on the
    // image.
    if (Tweens::IsTweening(image.GetObject())) return;
    StopAllAnimations(image);
    // Each way takes the short duration plus the extra: with 0.2 s more, 0.5 s out and 0.5 s back.
    // A target scale of 1 peaks at 1.1.
    Tweens::Scale(image.GetObject(), targetScale * ScaleMultiplier, ShortDuration + additionalDuration)
        .SetLoops(2, Loop::Yoyo);
}

void RecolorImage(Image& image, Color targetColor) {
    if (!Tweens::IsTweening(image)) Tweens::Tint(image, targetColor, ShortDuration).SetLoops(2, Loop::Yoyo);
}

void RecolorImage(Image& image, Color targetColor, float holdTime) {
    if (Tweens::IsTweening(image)) return;
    // The colour to return to is read while the sequence is built, before the first tint moves it.
    // The check above keeps that from being a half-tinted one.
    Sequence()
        .SetTarget(image)
        .Append(Tweens::Tint(image, targetColor, ShortDuration))
        .AppendInterval(holdTime)
        .Append(Tweens::Tint(image, image.Color, ShortDuration));
}

void PopIn(Object& transform, float duration) {
    StopAllAnimations(transform);
    transform.SetScale({0, 0});
    // This easing overshoots full size a little before it settles.
    Tweens::Scale(transform, {1, 1}, duration).SetEase(Ease::OutBack);
}

void PopOut(Object& transform, float duration) {
    StopAllAnimations(transform);
    // This easing swells a little before it shrinks. The object stays active at scale 0.
    Tweens::Scale(transform, {0, 0}, duration).SetEase(Ease::InBack);
}

void Shake(Object& transform) {
    constexpr float RANDOMNESS = 90;
    StopAllAnimations(transform);
    Tweens::ShakePosition(transform, ShakeDuration, ShakeStrength, ShakeVibrato, RANDOMNESS);
}

void SmoothMove(Object& transform, Vec2 targetPosition, float duration) {
    StopAllAnimations(transform);
    Tweens::Move(transform, targetPosition, duration).SetEase(Ease::InOutQuad);
}

void SpinIn(Object& transform, float duration) {
    StopAllAnimations(transform);
    transform.SetScale({0, 0});
    // Seen from the front, a turn about the upright axis only narrows and mirrors.
    Tween::Custom(transform, duration, [object = Ref(transform)]() -> Tween::Apply {
        // The width passes through 0 at a quarter, is mirrored at -0.5 by half, and ends at 1,
        // while the height grows evenly.
        return [object](float t) { object->SetScale({t * std::cos(2 * PI * t), t}); };
    });
}

void StartFloating(Object& transform, float amplitude, float duration) {
    StopAllAnimations(transform);
    const auto begin = [object = Ref(transform), amplitude]() -> Tween::Apply {
        // The resting height is read once, but x anew at each step, so that sideways moves made by
        // others last while vertical ones are overwritten.
        return [object, amplitude, rest = object->LocalPosition().y](float t) {
            object->SetLocalPosition({object->LocalPosition().x, rest + amplitude * t});
        };
    };
    // One way takes `duration`, so a whole bob takes twice that. It swings between rest and rest
    // plus amplitude, not around rest.
    Tween::Custom(transform, duration, begin).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
}

void StopAllAnimations(const Tracked& target) {
    // True finishes the tweens at their end values instead of leaving them halfway; the effects
    // above rely on it.
    Tweens::Kill(target, true);
}

Task<> BlinkSprite(Ref<SpriteRenderer> spriteRenderer, float blinkInterval, float totalDuration, float minAlpha) {
    StopAllAnimations(*spriteRenderer);
    const Color color = spriteRenderer->Color;
    // Only whole blinks are played: an interval of 0.4 s and a total of 1 s give three, or 1.2 s.
    // The interval must be above 0 for the count to reach the total. The sprite may be destroyed
    // during a blink, hence the check in each round.
    for (int blinks = 0; spriteRenderer && static_cast<float>(blinks) * blinkInterval < totalDuration; ++blinks) {
        Sequence blink;
        blink.SetTarget(*spriteRenderer)
            .Append(Tweens::Tint(*spriteRenderer, color.WithAlpha(minAlpha), blinkInterval / 2))
            .Append(Tweens::Tint(*spriteRenderer, color, blinkInterval / 2));
        co_await blink.Finished();
    }
}

void ShakeCamera(const Ref<ImpulseSource>& source, float strength, std::optional<Vec2> direction) {
    if (!source) {
        Log::Error("The camera's impulse source was not found.");
        return;
    }
    // Normalized, so that the strength alone sets the force.
    if (!direction) direction = Normalized({Random::Cosmetic(-1, 1), Random::Cosmetic(-1, 1)});
    source->GenerateImpulse(*direction * strength);
}

void ShakeCameraEvent(CameraShakeEventType eventType, float baseStrength) {
    const auto source = AdminCmds::GetImpulseSource();
    switch (eventType) {
    case CameraShakeEventType::SmallExplosion: return ShakeCamera(source, baseStrength + 0.2f);
    case CameraShakeEventType::LargeExplosion: return ShakeCamera(source, baseStrength + 0.6f);
    case CameraShakeEventType::PlayerHit:
        // Sideways, left or right by an even chance.
        return ShakeCamera(source, baseStrength + 1, Vec2{Random::Cosmetic(0, 1) > 0.5f ? 1 : -1, 0});
    // Left to run by itself, so the caller does not wait for the later jolts.
    case CameraShakeEventType::EarthQuake: return Quake(source, baseStrength).Forget();
    }
    ShakeCamera(source, baseStrength);
}

} // namespace game::TweenAnimationManager
