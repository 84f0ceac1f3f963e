#pragma once

#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

class Graphic;
class Group;
class Image;
class SpriteRenderer;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InCirc, InBack, OutBack };
enum class Loop { Restart, Yoyo };

struct TweenState;

/// A change over scaled time, as a handle that is safe to use after its end. It starts with the frame's tweens, reads
/// its starting value when its delay is over, and dies with its target.
class Tween {
public:
    /// One that has already ended.
    Tween() = default;

    /// Given the eased progress from 0 to 1.
    using Apply = std::function<void(float)>;
    /// `begin` is called when the tween starts, and returns what is then called every frame.
    static Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin);

    /// `OutQuad` by default.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever. A yoyo of 2 runs forward and back once.
    Tween SetLoops(int count, Loop loop) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// With `complete` it jumps to its end first, and its callback runs.
    void Kill(bool complete = false) const;
    /// Ends when the tween has completed or was killed.
    Task<> Finished(CancelToken token = {}) const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens in a row or side by side. A tween that joins a sequence is the sequence's from then on: `Tweens::Kill` and
/// `Tweens::IsTweening` no longer find it by its target. The sequence belongs to the scene and dies with any of them.
class Sequence : public Tween {
public:
    Sequence();
    Sequence& Append(const Tween& tween);
    /// Starts together with the tween appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Lets the whole sequence be found by this target, and die with it.
    Sequence& SetTarget(const Tracked& target);
};

/// The target of each tween is its first argument.
namespace Tweens {

Tween Move(Object& object, Vec2 position, float seconds);
Tween MoveLocal(Object& object, Vec2 localPosition, float seconds);
Tween Scale(Object& object, Vec2 scale, float seconds);
/// `vibrato` is the number of jolts a second, and `randomness` how many degrees each may stray from the opposite of the
/// last. It fades out, and ends where it began.
Tween ShakePosition(Object& object, float seconds, float strength, int vibrato, float randomness);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Tint(SpriteRenderer& renderer, Color color, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(Group& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

void Kill(const Tracked& target, bool complete);
bool IsTweening(const Tracked& target);

} // namespace Tweens

} // namespace engine
