#pragma once

#include "core/Game.h"

#include <optional>

/// The small effects that every screen shares, so that they all move alike. Times are in scaled seconds.
namespace game::TweenAnimationManager {

namespace DefaultSettings {
inline constexpr float ShortDuration = 0.3f;
inline constexpr float MediumDuration = 0.7f;
inline constexpr float LongDuration = 1;
inline constexpr float ScaleMultiplier = 1.1f;
inline constexpr float ShakeDuration = 0.5f;
inline constexpr float ShakeStrength = 0.5f;
inline constexpr int ShakeVibrato = 10;
} // namespace DefaultSettings

Task<> Fade(Ref<Image> image, float targetAlpha, float duration);
Task<> FadeIn(const Ref<Image>& image, float duration);
Task<> FadeOut(const Ref<Image>& image, float duration);
/// Turns the screen black at once, and clears it after `fadeDuration` and `holdTime`. A newer fade takes over from an
/// older one. Nothing happens without an overlay.
Task<> FadeScreen(Ref<Image> screenOverlay, float fadeDuration, float holdTime);

Task<> FloatTextUp(Ref<Object> textTransform, float distance, float duration, bool fadeOut);
/// Flashes red, and then gives the text back the scale and colour that it had. A flash that is still going on ends
/// first, so that the next one finds the text as it was before either.
void AnimateTextError(Graphic& text);
/// The same in green.
void AnimateTextSuccess(Graphic& text);

/// Empties the gauge, and then hides it.
void ReloadAnimation(float reloadTime, Image& reloadImage);
/// Empties the gauge step by step and leaves it showing. Cancelling empties it at once.
Task<> ReloadAnimation(float reloadTime, Ref<Image> reloadImage, CancelToken token);
void InitReloadImage(Image& reloadImage);
void DisableReloadImage(Image& reloadImage);

// These go there and back, and do nothing while their last call is still playing.
void PulseImage(Image& image, Vec2 targetScale, float additionalDuration = 0);
void RecolorImage(Image& image, Color targetColor);
void RecolorImage(Image& image, Color targetColor, float holdTime);

void PopIn(Object& transform, float duration);
void PopOut(Object& transform, float duration);
void Shake(Object& transform);
void SmoothMove(Object& transform, Vec2 targetPosition, float duration);
void SpinIn(Object& transform, float duration);
/// Bobs for ever.
void StartFloating(Object& transform, float amplitude, float duration);
void StopAllAnimations(const Tracked& target);
Task<> BlinkSprite(Ref<SpriteRenderer> spriteRenderer, float blinkInterval, float totalDuration, float minAlpha);

enum class CameraShakeEventType { SmallExplosion, LargeExplosion, PlayerHit, EarthQuake };

/// In a random direction when none is given.
void ShakeCamera(const Ref<ImpulseSource>& source, float strength, std::optional<Vec2> direction = {});
void ShakeCameraEvent(CameraShakeEventType eventType, float baseStrength);

} // namespace game::TweenAnimationManager

namespace game {
using TweenAnimationManager::CameraShakeEventType;
}
