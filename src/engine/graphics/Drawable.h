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

    /// Draws, from far to near, all that are enabled and reach into this part of the world.
    static void DrawAll(DrawList& list, const Rect& view);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _registryIndex = 0;
};

} // namespace engine
