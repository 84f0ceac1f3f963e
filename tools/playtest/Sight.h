#pragma once

#include "engine/ui/Controls.h"

#include <optional>

/// Reads the running scene as a person would see it, and changes nothing.
///
/// A name is an object's name, with or without "(Clone)", after those of any of its ancestors: "Shop/Magnum/Action".
namespace playtest {

using namespace engine;

bool IsWidget(const Object& object);
/// A widget is shown when it is active, not faded out, and on screen or in a scroll view; any other object when it is
/// active and its own picture, if it has one, is not switched off.
bool IsShown(const Object& object);
/// Whether something of that name is shown. Where widgets bear the name, only they count.
bool IsShown(std::string_view name);

/// All of that name, hidden ones too.
std::vector<Ref<Object>> FindAllNamed(std::string_view name);
/// The shown widget of that name, or else the world's object nearest to the hero, or else a hidden one. Fails when
/// there is none, or when several widgets fit equally well.
Object& FindNamed(std::string_view name);
/// The active one nearest to the hero that is no widget.
Object& FindInWorld(std::string_view name);
/// Fails outside the game scene.
Object& Hero();
/// The shown control that this key works; false when there is none.
Ref<Object> ControlWithKey(std::string_view key);

/// Without tags: the object's own text, or else the first shown one below it.
std::string TextOf(std::string_view name);
/// Where a finger would come down on the object; nothing when it is hidden, covered or off screen.
std::optional<Vec2> TouchPointOf(const Object& object);
/// The same, failing with the reason.
Vec2 RequireTouchPoint(const Object& object);
/// The scroll view that a shown widget lies in; false when there is none.
Ref<ScrollView> ScrollerOf(const Object& object);
/// All that is shown on canvases, from far to near.
std::vector<Ref<Widget>> ShownWidgets();
/// The shown controls on the screen whose boxes the hero's figure meets, by their paths.
std::vector<std::string> ControlsOverHero();

/// The shown controls and texts, the actors, and the save.
std::string Dump();

} // namespace playtest
