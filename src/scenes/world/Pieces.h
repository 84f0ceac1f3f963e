#pragma once

#include "engine/base/Data.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "scenes/ui/Kit.h"

// What the builders of the tower share. docs/places.md describes the kits and the plans.

namespace game {

/// All of `themes.json`.
Data PlaceKits();

// These put the object on the layer, and give it a box in its own space.
Collider& AddTrigger(Object& object, std::string_view layer, const Rect& box);
Collider& AddSolid(Object& object, std::string_view layer, const Rect& box);
/// From the floor to the ceiling, between the two x of a plan's span.
Rect ReadSpan(const Data& span);

/// A kit's picture: a sprite, or a rig with its animator.
void AddPicture(Object& object, const Data& picture);
/// A child with all of a look's pictures.
Object& AddLook(Object& parent, std::string name, const Data& look, Vec2 localPosition = {0, 0});
void AddShadow(Object& parent, float width);
/// A round button to float over something in the world.
Button& AddPromptButton(Object& canvas, std::string name, const ui::Art& icon);

/// A missing template costs an error line about the data that asked for it, and the game goes on without it.
template <class T>
Ref<T> LoadTemplate(const std::string& path, const Data& source) {
    auto original = Resources::Load<T>(path);
    if (!original) Guarded("loading a template", [&] { source.Fail("there is no template " + path); });
    return original;
}

} // namespace game
