#pragma once

#include "engine/graphics/Drawable.h"

namespace engine {

/// One burst of like particles. A `Vec2` that is no direction is a range from which each particle draws its own value.
struct Burst {
    /// Each particle takes one of these.
    std::vector<Sprite> sprites;
    int count = 1;
    Vec2 delay{0, 0};
    Vec2 life{0.5f, 0.5f};
    /// Particles start within this distance of the object.
    float radius = 0;
    Vec2 speed{0, 0};
    /// Degrees from the object's x axis, mirrored with it.
    Vec2 angle{0, 360};
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};
    /// Turns each particle along its velocity instead.
    bool alongVelocity = false;
    Vec2 scale{1, 1};
    /// What the scale has been multiplied by at the end of life.
    float growth = 1;
    /// Downwards, in units a second squared; smoke has a negative one.
    float gravity = 0;
    float drag = 0;
    Color from;
    Color to{1, 1, 1, 0};

    /// From an object with the members above.
    static Burst Read(const Data& data);
};

/// Throws its bursts from wherever the object stands at the end of the frame in which it was enabled. The particles
/// then fly on in the world, and vanish when it is switched off.
class Particles final : public Drawable {
public:
    explicit Particles(std::vector<Burst> bursts, bool playOnEnable = true);

    /// Throws the bursts again, beside any particles still flying.
    void Play();

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Particle {
        const Burst* Kind;
        Sprite Picture;
        Vec2 Position, Velocity, Scale;
        float Rotation, Spin;
        /// Negative while it waits out its delay.
        float Age;
        float Life;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Throw(const Burst& burst);

    const std::vector<Burst> _bursts;
    std::vector<Particle> _particles;
    bool _playOnEnable;
    bool _aboutToThrow = false;
};

} // namespace engine
