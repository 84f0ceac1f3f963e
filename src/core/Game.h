#pragma once

// What nearly every file of the game needs, and the engine's other types by name.

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Button;
class Canvas;
class Graphic;
class Group;
class Image;
class ImpulseSource;
class Rig;
class ScrollView;
class Slider;
class SpriteRenderer;
class Text;
class TouchArea;
class Trail;
class Widget;
} // namespace engine

namespace game {
using namespace engine;
} // namespace game
