/*
 * Finds objects by name and tells what a player could see and touch of them. Names are matched
 * from the end of an object's path upwards; FindNamed prefers shown widgets, then active objects
 * in the world, the nearest to the hero first. Whether a widget is shown is read from the
 * placements of its canvas. Whether it can be touched is settled by asking the game's input what
 * lies at a point, so a covered control counts as out of reach.
 */
#include "playtest/Sight.h"

#include "engine/FrameSteps.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "playtest/Failure.h"

namespace playtest {
namespace {

using Objects = std::vector<Ref<Object>>;

// A fainter widget counts as not shown.
constexpr float LEAST_ALPHA = 0.02f;

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

/// How much of the end of `name` is the object's own name, which may itself hold slashes; 0 when it is not there.
std::size_t OwnShareOf(std::string_view name, const Object& object) {
    constexpr std::string_view CLONE = "(Clone)";
    const auto share = [&](std::string_view own) {
        // Only whole segments count: "Menu/Shop" ends in "Shop", but "PetShop" does not.
        const bool whole = name.ends_with(own) && (name == own || name[name.size() - own.size() - 1] == '/');
        return whole ? own.size() : 0;
    };
    const std::string_view own = object.Name;
    // A spawned copy called "Coin(Clone)" also answers to "Coin", with a share of 4.
    return std::max(share(own), own.ends_with(CLONE) ? share(own.substr(0, own.size() - CLONE.size())) : 0);
}

/// How many ancestors the name leaves out between its first segment and the object; nothing when it does not fit.
std::optional<int> GapsIn(std::string_view name, const Object& object) {
    // The object itself must fit the last segment; only ancestors may be left out. For "Menu/Shop"
    // and an object at Canvas/Menu/List/Shop, Shop is cut off the name, List adds a gap and Menu
    // uses up the rest, which gives 1. Canvas is never looked at.
    if (OwnShareOf(name, object) == 0) return std::nullopt;
    int gaps = 0;
    for (const Object* next = &object; next; next = next->Parent().Get()) {
        const std::size_t share = OwnShareOf(name, *next);
        if (share == name.size()) return gaps;
        if (share == 0)
            ++gaps;
        else
            name.remove_suffix(share + 1);
    }
    return std::nullopt;
}

template <class Predicate>
Objects Those(Objects objects, Predicate holds) {
    std::erase_if(objects, [&](const Ref<Object>& object) { return !holds(*object); });
    return objects;
}

Objects ShownAmong(const Objects& objects) {
    return Those(objects, [](const Object& object) { return IsShown(object); });
}

Objects InWorldAmong(const Objects& objects) {
    return Those(objects, [](const Object& object) { return !IsWidget(object) && object.ActiveInHierarchy(); });
}

// Climbs from each animator to an object tagged "Player" whose parent is not tagged so. A tagged
// object with no animator on it or below it is not found.
Ref<Object> FindHero() {
    for (const auto& animator : Scenes::FindAll<Animator>())
        for (Ref<Object> object = animator->GetObject(); object; object = object->Parent())
            if (object->Tag == "Player" && !(object->Parent() && object->Parent()->Tag == "Player")) return object;
    return nullptr;
}

// The list must not be empty, since the result is dereferenced unchecked. Without a hero,
// distances are taken from the origin.
Object& NearestToHero(const Objects& objects) {
    const auto hero = FindHero();
    const Vec2 from = hero ? hero->Position() : Vec2{0, 0};
    return **std::min_element(objects.begin(), objects.end(), [&](const auto& a, const auto& b) {
        return Distance(a->Position(), from) < Distance(b->Position(), from);
    });
}

// Every object passed in has to fit the name. The fewest gaps win, so "Menu/Shop" means Menu/Shop
// rather than Menu/List/Shop; a tie is a `Failure`, because either choice could be the wrong one.
Object& BestFit(const Objects& objects, std::string_view name) {
    int fewest = std::numeric_limits<int>::max();
    for (const auto& object : objects) fewest = std::min(fewest, *GapsIn(name, *object));
    const auto best = Those(objects, [&](const Object& object) { return GapsIn(name, object) == fewest; });
    if (best.size() > 1) throw Failure("\"{}\" may be {} or {}", name, best[0]->Path(), best[1]->Path());
    return *best.front();
}

bool IsSeen(const Canvas& canvas, const Placement& placement) {
    const Rect rect = (canvas.ToScreen() * placement.ToCanvas).Bounds({{0, 0}, placement.Size});
    // For a clipped widget it is the clip that has to be on the screen, not the widget's own
    // rectangle.
    const Rect seen = placement.Clip ? canvas.ToScreen().Bounds(*placement.Clip) : rect;
    // Scaled to nothing along one axis, which leaves no area to see.
    const bool collapsed = placement.ToCanvas.X == Vec2{0, 0} || placement.ToCanvas.Y == Vec2{0, 0};
    return placement.Item && placement.Tint.A >= LEAST_ALPHA && !collapsed &&
           seen.Overlaps(WholeScreen().Grown({-1, -1}));
}

std::optional<Placement> PlacementOf(const Object& object) {
    const auto canvas = object.GetInParent<Canvas>();
    if (!canvas || !canvas->IsRunning() || !object.ActiveInHierarchy()) return std::nullopt;
    canvas->LayOut();
    for (const Placement& placement : canvas->Placements())
        if (IsSeen(*canvas, placement) && &placement.Item->GetObject() == &object) return placement;
    return std::nullopt;
}

bool IsWithin(const Object& inner, const Object& outer) {
    return &inner == &outer || (inner.Parent() && IsWithin(*inner.Parent(), outer));
}

/// A control has to get the touch itself. Anything else stands for the control that it lies on or holds.
bool Reaches(Vec2 point, const Object& target) {
    if (!WholeScreen().Contains(point)) return false;
    const auto hit = Input::ObjectAt(point);
    // Something in the world is within reach when input finds nothing in front of it at that
    // point.
    if (!target.Get<Widget>()) return !hit;
    if (!hit || target.Get<TouchArea>()) return hit.Get() == &target;
    // Either the touched object is part of the target, as a button on a panel, or the target is
    // part of a touched control, as the label on a button.
    return IsWithin(*hit, target) || (IsWithin(target, *hit) && hit->Get<TouchArea>());
}

Rect ScreenRectOf(const Object& object) {
    if (const auto widget = object.Get<Widget>()) return widget->VisibleRect();
    const auto collider = object.Get<Collider>();
    // Without a collider the rectangle has no size, and all the points tried in it are the
    // object's position.
    const Rect bounds = collider ? collider->Bounds() : Rect::Around(object.Position(), {0, 0});
    return Camera::Main()->WorldToScreen().Bounds(bounds);
}

} // namespace

bool IsWidget(const Object& object) {
    return object.Get<Widget>() || object.Get<Canvas>();
}

// A canvas only has to run and a widget needs a visible placement. Anything else has to be active,
// with its sprite enabled if it has one, but may well be off screen.
bool IsShown(const Object& object) {
    if (const auto canvas = object.Get<Canvas>()) return canvas->IsRunning();
    if (object.Get<Widget>()) return PlacementOf(object).has_value();
    const auto picture = object.Get<SpriteRenderer>();
    return object.ActiveInHierarchy() && (!picture || picture->IsEnabled());
}

bool IsShown(std::string_view name) {
    const auto all = FindAllNamed(name);
    const auto widgets = Those(all, IsWidget);
    // Once a widget has the name, only widgets count. An object in the world with the same name
    // cannot make a hidden widget pass as shown.
    return !ShownAmong(widgets.empty() ? all : widgets).empty();
}

Objects FindAllNamed(std::string_view name) {
    Objects found;
    const auto offer = [&](Object& object) {
        if (GapsIn(name, object)) found.emplace_back(object);
    };
    for (const auto& root : Scenes::Roots()) root->ForEach(offer, true);
    return found;
}

Object& FindNamed(std::string_view name) {
    const auto all = FindAllNamed(name);
    if (all.empty()) throw Failure("nothing is called \"{}\"", name);
    if (const auto widgets = ShownAmong(Those(all, IsWidget)); !widgets.empty()) return BestFit(widgets, name);
    const auto inWorld = InWorldAmong(all);
    // With nothing shown or active, the first match is still returned, so that RequireTouchPoint
    // can report it as hidden and not as missing.
    return inWorld.empty() ? *all.front() : NearestToHero(inWorld);
}

Object& FindInWorld(std::string_view name) {
    const auto found = InWorldAmong(FindAllNamed(name));
    if (found.empty()) throw Failure("nothing in the world is called \"{}\"", name);
    return NearestToHero(found);
}

Object& Hero() {
    const auto hero = FindHero();
    if (!hero) throw Failure("there is no hero in the scene \"{}\"", Scenes::ActiveName());
    return *hero;
}

// Null when no shown control has the key, which Walk reports as hidden buttons.
Ref<Object> ControlWithKey(std::string_view key) {
    for (const auto& area : Scenes::FindAll<TouchArea>())
        if (std::count(area->Keys.begin(), area->Keys.end(), key) > 0 && IsShown(area->GetObject()))
            return area->GetObject();
    return nullptr;
}

std::string TextOf(std::string_view name) {
    Object& object = FindNamed(name);
    // The first text that is enabled and shown is the answer; further ones are not added to it.
    for (const auto& text : object.GetAllInChildren<Text>())
        if (text->IsEnabled() && IsShown(text->GetObject())) return text->PlainText();
    throw Failure("{} shows no text", object.Path());
}

// Tries nine points, the middle row first. In a rectangle of 100 by 50 these are (50, 25), (20,
// 25), (80, 25), then (50, 10) and so on, and the first that reaches the object is taken.
std::optional<Vec2> TouchPointOf(const Object& object) {
    if (!IsShown(object)) return std::nullopt;
    const Rect rect = ScreenRectOf(object);
    // Just for widgets: an object in the world without a collider has no size either, yet can be
    // touched.
    if (object.Get<Widget>() && std::min(rect.Size().x, rect.Size().y) <= 0) return std::nullopt;
    // The middle of a card may be taken by one of its buttons.
    for (const float y : {0.5f, 0.2f, 0.8f})
        for (const float x : {0.5f, 0.2f, 0.8f})
            if (const Vec2 point = rect.Min + rect.Size() * Vec2{x, y}; Reaches(point, object)) return point;
    return std::nullopt;
}

Vec2 RequireTouchPoint(const Object& object) {
    if (const auto point = TouchPointOf(object)) return *point;
    // From here on it is only a matter of the reason. The order counts: a hidden object would
    // otherwise be reported as off screen or covered.
    if (!IsShown(object)) throw Failure("{} is hidden", object.Path());
    const Vec2 middle = ScreenRectOf(object).Center();
    if (!WholeScreen().Contains(middle)) throw Failure("{} is off screen", object.Path());
    const auto cover = Input::ObjectAt(middle);
    if (!cover) throw Failure("{} takes no touches", object.Path());
    throw Failure("{} is covered by {}", object.Path(), cover->Path());
}

// A scroll view gets none, even if it lies inside another, and neither does an object that is not
// shown.
Ref<ScrollView> ScrollerOf(const Object& object) {
    const auto placement = PlacementOf(object);
    return placement && !object.Get<ScrollView>() ? placement->Scroller : nullptr;
}

std::vector<Ref<Widget>> ShownWidgets() {
    // Placements are read below, so the layout has to be brought up to date first.
    frame::LayOutWidgets();
    std::vector<Ref<Widget>> shown;
    for (const auto& canvas : Canvas::Shown())
        for (const Placement& placement : canvas->Placements())
            if (IsSeen(*canvas, placement)) shown.push_back(placement.Item);
    return shown;
}

std::vector<std::string> ControlsOverHero() {
    const Rect hero = Camera::Main()->WorldToScreen().Bounds(Hero().Get<SpriteRenderer>()->Bounds());
    std::vector<std::string> met;
    for (const auto& widget : ShownWidgets()) {
        const Object& object = widget->GetObject();
        const auto area = object.Get<TouchArea>();
        // Controls on a canvas that belongs to the world are left out; only those of the interface
        // can be in the hero's way.
        if (area && area->TakesTouches() && !object.GetInParent<Canvas>()->IsWorld() &&
            widget->ScreenRect().Overlaps(hero))
            met.push_back(object.Path());
    }
    return met;
}

std::string Dump() {
    std::string dump = fmt::format("scene {}\nwidgets\n", Scenes::ActiveName());
    for (const auto& widget : ShownWidgets()) {
        const Object& object = widget->GetObject();
        const auto text = object.Get<Text>();
        const auto area = object.Get<TouchArea>();
        const bool isControl = area && area->TakesTouches();
        // Plain pictures and containers would only swell the list.
        if (!text && !isControl) continue;
        dump += "  " + object.Path();
        if (text) dump += fmt::format(" \"{}\"", text->PlainText());
        // Out of reach means that none of the nine points gets through to the control.
        if (isControl) dump += TouchPointOf(object) ? " [control]" : " [control, out of reach]";
        dump += '\n';
    }
    dump += "actors\n";
    for (const auto& animator : Scenes::FindAll<Animator>()) {
        const Object& object = animator->GetObject();
        dump += fmt::format("  {} at {:.2f} {:.2f}\n", object.Path(), object.Position().x, object.Position().y);
    }
    dump += "save\n";
    for (const auto& key : Store::Keys()) dump += fmt::format("  {} = {}\n", key, Store::Describe(key));
    return dump;
}

} // namespace playtest
