/*
 * Throws bursts of sprites and moves them until their life ends. `Burst::Read` fills a burst from
 * data, and `Play` only asks for a throw, which the next `LateUpdate` carries out after moving the
 * older particles. Each particle is placed in the world when thrown, so it does not follow the
 * object afterwards. Where it goes, `Draw` and `Bounds` work out from its age and its burst.
 */
#include "engine/graphics/Particles.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace engine {

namespace {

/// From `[least, most]`, or one number for both.
Vec2 ReadRange(const Data& data, Vec2 absent) {
    return data.IsNumber() ? Vec2(data.Float()) : data.Vector(absent);
}

float Within(Vec2 range) {
    return Random::Cosmetic(range.x, range.y);
}

} // namespace

Burst Burst::Read(const Data& data) {
    data.AllowOnly({"sprites", "count", "delay", "life", "radius", "speed", "angle", "rotation", "spin",
                    "alongVelocity", "scale", "growth", "gravity", "drag", "from", "to"});
    // Keys left out keep the values that a new burst starts with.
    Burst burst;
    for (const Data& name : data["sprites"].Items()) burst.sprites.push_back(Sprite::Load(name));
    if (burst.sprites.empty()) data["sprites"].Fail("needs at least one picture");
    burst.count = data["count"].Int(burst.count);
    burst.delay = ReadRange(data["delay"], burst.delay);
    burst.life = ReadRange(data["life"], burst.life);
    burst.radius = data["radius"].Float(burst.radius);
    burst.speed = ReadRange(data["speed"], burst.speed);
    burst.angle = ReadRange(data["angle"], burst.angle);
    burst.rotation = ReadRange(data["rotation"], burst.rotation);
    burst.spin = ReadRange(data["spin"], burst.spin);
    burst.alongVelocity = data["alongVelocity"].Bool(burst.alongVelocity);
    burst.scale = ReadRange(data["scale"], burst.scale);
    burst.growth = data["growth"].Float(burst.growth);
    burst.gravity = data["gravity"].Float(burst.gravity);
    burst.drag = data["drag"].Float(burst.drag);
    burst.from = data["from"].Colour(burst.from);
    // Needs `from` to be read first: without a `to`, the particles fade to a transparent version
    // of that colour.
    burst.to = data["to"].Colour(burst.from.WithAlpha(0));
    return burst;
}

Particles::Particles(std::vector<Burst> bursts, bool playOnEnable)
    : _bursts(std::move(bursts)), _playOnEnable(playOnEnable) {}

void Particles::Play() {
    // Several calls before the next `LateUpdate` make one throw.
    _aboutToThrow = true;
}

void Particles::OnEnable() {
    // The base class enters it in the list of drawables, without which nothing would be drawn.
    Drawable::OnEnable();
    if (_playOnEnable) Play();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    _particles.clear();
    // A throw still waiting is dropped, so it does not go off when the object is enabled again.
    _aboutToThrow = false;
}

void Particles::LateUpdate() {
    const float seconds = Time::Delta();
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // A negative age is a delay still running, during which the particle stays where it was
        // thrown.
        if (particle.Age < 0) continue;
        particle.Velocity.y -= particle.Kind->gravity * seconds;
        // Dividing slows a particle without ever turning it round, however long the frame: a drag
        // of 5 over 0.1 seconds takes a speed of 3 to 2.
        particle.Velocity /= 1 + particle.Kind->drag * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (!std::exchange(_aboutToThrow, false)) return;
    for (const Burst& burst : _bursts) Throw(burst);
}

void Particles::Throw(const Burst& burst) {
    if (burst.sprites.empty()) return;
    const Affine source = GetObject().DrawMatrix();
    // Compares the two halves of the determinant, which is negative when the object is flipped.
    // With X at (-1, 0) and Y at (0, 1), -1 < 0 gives -1, and the rotation, the spin and the
    // sprite's own y are flipped to match.
    const float mirror = source.X.x * source.Y.y < source.X.y * source.Y.x ? -1 : 1;
    for (int i = 0; i < burst.count; ++i) {
        // The number may come out as the upper limit itself, so the index is capped below.
        const auto pick = std::size_t(Random::Cosmetic(0, float(burst.sprites.size())));
        // The square root below spreads the particles evenly over the disc: a draw of 0.25 lands
        // at half the radius, and that inner circle holds a quarter of the area.
        const Vec2 away = Direction(Random::Cosmetic(0, 360));
        const Vec2 heading = Direction(Within(burst.angle));
        // `Kind` points at the burst in `_bursts`, so that list must stay put while particles
        // live. The delay is stored as a negative age.
        _particles.push_back({
            .Kind = &burst,
            .Picture = burst.sprites[std::min(pick, burst.sprites.size() - 1)],
            .Position = source.Point(away * (burst.radius * std::sqrt(Random::Cosmetic(0, 1)))),
            .Velocity = source.Vector(heading) * Within(burst.speed),
            .Scale = Vec2{1, mirror} * (Length(source.X) * Within(burst.scale)),
            .Rotation = Heading(source.X) + mirror * Within(burst.rotation),
            .Spin = mirror * Within(burst.spin),
            .Age = -Within(burst.delay),
            .Life = Within(burst.life),
        });
    }
}

Rect Particles::Bounds() const {
    // Starts as a point at the object, so there is a valid rectangle even without particles.
    Rect bounds = Rect::Around(GetObject().Position(), {0, 0});
    for (const Particle& particle : _particles) {
        const float scale = particle.Scale.x * std::max(particle.Kind->growth, 1.0f);
        // The whole diagonal at the largest scale is enough for any rotation. It is generous, but
        // culling then does not cut off a particle that still shows.
        const float reach = Length(particle.Picture.Bounds().Size()) * scale;
        bounds = bounds.Joined(Rect::Around(particle.Position, Vec2(2 * reach)));
    }
    return bounds;
}

void Particles::Draw(DrawList& list) const {
    for (const Particle& particle : _particles) {
        // A life of zero would be divided by below.
        if (particle.Age < 0 || particle.Life <= 0) continue;
        const Burst& burst = *particle.Kind;
        const float t = particle.Age / particle.Life;
        // A particle at rest has no heading, so it falls back on its own rotation.
        const bool turned = burst.alongVelocity && particle.Velocity != Vec2{0, 0};
        const float degrees = turned ? Heading(particle.Velocity) : particle.Rotation + particle.Spin * particle.Age;
        // Growing early and fading late is what makes a burst look sudden.
        const Vec2 scale = particle.Scale * Lerp(1.0f, burst.growth, t * (2 - t));
        // At half its life a particle has done 0.75 of its growth, but only 0.25 of its change of
        // colour.
        list.AddSprite(particle.Picture, Affine::From(particle.Position, degrees, scale),
                       Lerp(burst.from, burst.to, t * t));
    }
}

} // namespace engine
