// How the browser tests find things on screen. The page hands these out as `deadlift` when opened with `?inspect`.

#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"

#include <emscripten/bind.h>

namespace playtest {
namespace {

using emscripten::val;

val Point(Vec2 point) {
    val result = val::object();
    result.set("x", point.x);
    result.set("y", point.y);
    return result;
}

/// Gives null where there is nothing to see.
template <class Look>
val OrNull(Look look) {
    try {
        return val(look());
    } catch (const Failure&) {
        return val::null();
    }
}

bool Shown(const std::string& name) {
    return IsShown(name);
}

/// In shares of the screen's size.
val TouchPoint(const std::string& name) {
    return OrNull([&] { return Point(RequireTouchPoint(FindNamed(name)) / Screen::Size()); });
}

bool Pressed(const std::string& name) {
    const auto all = FindAllNamed(name);
    return std::any_of(all.begin(), all.end(), [](const Ref<Object>& object) {
        const auto area = object->Get<TouchArea>();
        return area && area->IsPressed();
    });
}

val ShownText(const std::string& name) {
    return OrNull([&] { return TextOf(name); });
}

val Position(const std::string& name) {
    return OrNull([&] { return Point(FindInWorld(name).Position()); });
}

val HeroPosition() {
    return OrNull([] { return Point(Hero().Position()); });
}

std::string Saved(const std::string& key) {
    return Store::Describe(key);
}

/// The one thing here that changes the game, and so only in a debug run: the benchmark needs a crowd.
void SpawnBesideHero(const std::string& path, float dx) {
    if (const auto original = Resources::LoadObject(path); original && Application::IsDebug())
        Instantiate(*original, {.position = Hero().Position() + Vec2{dx, 0}});
}

double TextureMegabytes() {
    return double(LastTextureBytes()) / (1 << 20);
}

} // namespace

EMSCRIPTEN_BINDINGS(inspector) {
    using emscripten::function;
    function("scene", Scenes::ActiveName);
    function("seconds", Time::RealNow);
    function("shown", Shown);
    function("touchPoint", TouchPoint);
    function("pressed", Pressed);
    function("text", ShownText);
    function("position", Position);
    function("hero", HeroPosition);
    function("saved", Saved);
    function("dump", Dump);
    function("spawn", SpawnBesideHero);
    function("textureMb", TextureMegabytes);
}

} // namespace playtest
