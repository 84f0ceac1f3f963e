#pragma once

#include "engine/scene/Object.h"

namespace engine {

enum class Shape { Box, Circle, Capsule };

struct ColliderSettings {
    Shape shape = Shape::Box;
    /// A circle's diameter is the width. A capsule lies along its longer side.
    Vec2 size{1, 1};
    /// Of the centre, from the object.
    Vec2 offset{0, 0};
    /// A trigger reports what it overlaps and stops nothing.
    bool trigger = false;
    float friction = 0;
    float bounce = 0;
};

/// A shape on its object's layer, which follows the object's position, rotation and scale.
///
/// Two colliders whose layers meet, one of them a trigger, report enter and exit to the components on their own
/// objects, whatever their bodies. Two solid ones report collisions when a dynamic body brings them together. Notices
/// come after each step; only the exits caused by switching a collider off or destroying it come at once.
class Collider final : public Component {
public:
    explicit Collider(const ColliderSettings& settings = {});
    ~Collider() override;

    Shape GetShape() const { return _settings.shape; }
    Vec2 Size() const { return _settings.size; }
    void SetSize(Vec2 size);
    void SetRadius(float radius) { SetSize({2 * radius, 2 * radius}); }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return _settings.trigger; }
    void SetTrigger(bool trigger);

    Rect Bounds() const;
    /// A collider that is switched off contains no point.
    bool OverlapPoint(Vec2 point) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

private:
    friend class Body;
    friend class PhysicsWorld;
    struct Proxy;

    void OnEnable() override;
    void BeforeDisable() override;
    /// The proxy, brought up to date with the object.
    Proxy& Placed() const;
    void Reshape();

    ColliderSettings _settings;
    std::unique_ptr<Proxy> _proxy;
};

} // namespace engine
