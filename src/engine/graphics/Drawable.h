#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

/// Anything that shows in the world while it is enabled.
class Drawable : public Component {
public:
    /// Higher is nearer. Of equal ones, the one made later is nearer.
    int SortingOrder = 0;

    /// In the world.
    virtual Rect Bounds() const = 0;
    /// It is not drawn while this lies outside the camera's view.
    virtual Rect CullingBounds() const { return Bounds(); }
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
