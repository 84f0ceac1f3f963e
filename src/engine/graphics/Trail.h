#pragma once

#include "engine/graphics/Drawable.h"

namespace engine {

struct TrailSettings {
    Sprite sprite;
    /// How long a point of the path stays.
    float seconds = 0.08f;
    float width = 0.08f;
    Color head;
    Color tail{1, 1, 1, 0};
};

/// A ribbon along the path that its object took. Switching it off forgets the path.
class Trail final : public Drawable {
public:
    explicit Trail(const TrailSettings& settings);

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vec2 Position;
        float Age = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;

    TrailSettings _settings;
    /// Oldest first.
    std::vector<Point> _path;
};

} // namespace engine
