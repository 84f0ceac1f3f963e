/*
 * Records where the object is drawn in each frame and joins those points into a textured ribbon
 * that fades from head to tail. The late update ages the points, adds the newest and trims the
 * oldest; drawing only reads the path.
 */
#include "engine/graphics/Trail.h"

#include "engine/base/Time.h"
#include "engine/graphics/Atlas.h"

namespace engine {

Trail::Trail(const TrailSettings& settings) : _settings(settings) {}

void Trail::OnDisable() {
    Drawable::OnDisable();
    _path.clear();
}

void Trail::LateUpdate() {
    // While time stands still the path is left alone, or points would pile up on one spot.
    if (Time::Delta() <= 0) return;
    for (Point& point : _path) point.Age += Time::Delta();
    _path.push_back({GetObject().DrawMatrix().Origin});

    while (_path.size() > 1 && _path[1].Age >= _settings.seconds) _path.erase(_path.begin());
    // The tail slides along the oldest stretch, so the ribbon's length does not depend on the frame rate.
    if (Point& tail = _path.front(); _path.size() > 1 && tail.Age > _settings.seconds) {
        // The loop above leaves at most one point past its time, so the divisor is positive. With
        // 0.08 seconds, a tail aged 0.10 and a next point aged 0.06, the excess is 0.5 and the
        // tail moves halfway.
        const float excess = (tail.Age - _settings.seconds) / (tail.Age - _path[1].Age);
        tail = {Lerp(tail.Position, _path[1].Position, excess), _settings.seconds};
    }
}

Rect Trail::Bounds() const {
    Rect bounds = Rect::Around(GetObject().Position(), {0, 0});
    for (const Point& point : _path) bounds = bounds.Joined(Rect::Around(point.Position, Vec2(_settings.width)));
    return bounds;
}

void Trail::Draw(DrawList& list) const {
    if (!_settings.sprite || _path.size() < 2) return;
    const SpriteInfo& sprite = *_settings.sprite.Info();
    // One side of the ribbon at a point, set square to the line between its neighbours; an end
    // point uses itself for the neighbour it lacks. Neighbouring quads get the same corners, so
    // they meet without a gap.
    const auto edge = [&](std::size_t i, float side) {
        const Vec2 ahead = _path[std::min(i + 1, _path.size() - 1)].Position;
        const Vec2 along = Normalized(ahead - _path[i > 0 ? i - 1 : 0].Position);
        const Vec2 position = _path[i].Position + Vec2{-along.y, along.x} * (side * _settings.width);
        const float age = Clamp01(_path[i].Age / _settings.seconds);
        return Vertex{list.View().Point(position), Polygon::Pack(Lerp(_settings.head, _settings.tail, age)),
                      sprite.Uv.Min + sprite.Uv.Size() * Vec2{1 - age, 0.5f - side}};
    };
    for (std::size_t i = 1; i < _path.size(); ++i)
        list.Add(sprite.Page, Polygon({edge(i - 1, 0.5f), edge(i, 0.5f), edge(i, -0.5f), edge(i - 1, -0.5f)}));
}

} // namespace engine
