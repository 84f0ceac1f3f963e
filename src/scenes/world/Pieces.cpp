/*
 * Small builders shared by the code that puts rooms, pick-ups and zombies together: boxes on a
 * physics layer, spans, pictures, shadows and buttons. They add to the object they are given or to
 * a new child of it, and report malformed data through the entry that holds it.
 */
#include "scenes/world/Pieces.h"

#include "engine/animation/Animator.h"
#include "scenes/Orders.h"

namespace game {

namespace {

constexpr float CEILING = 6;

// The layer belongs to the whole object, so a second box added with another layer would move the
// first one to that layer too. Boxes for different layers therefore go on different children. A
// box from (-1, 0) to (1, 3) becomes a collider of size 2 by 3 with its centre at (0, 1.5).
Collider& AddBox(Object& object, std::string_view layer, const Rect& box, bool trigger) {
    object.SetLayer(Physics::LayerNamed(layer));
    return object.Add<Collider>(ColliderSettings{.size = box.Size(), .offset = box.Center(), .trigger = trigger});
}

} // namespace

Data PlaceKits() {
    return Data::Load("data/places/themes.json");
}

Collider& AddTrigger(Object& object, std::string_view layer, const Rect& box) {
    return AddBox(object, layer, box, true);
}

Collider& AddSolid(Object& object, std::string_view layer, const Rect& box) {
    return AddBox(object, layer, box, false);
}

// A span of [4, 9] becomes the box from (4, 0) to (9, 6), and equal ends are refused. The result
// is in the coordinates of the plan, so for an object that stands elsewhere the caller has to
// subtract its position.
Rect ReadSpan(const Data& span) {
    const Vec2 ends = span.Vector();
    if (ends.x >= ends.y) span.Fail("has to run from left to right");
    return {{ends.x, 0}, {ends.y, CEILING}};
}

// When an entry has both a controller and a sprite, the controller wins.
void AddPicture(Object& object, const Data& picture) {
    picture.AllowOnly({"sprite", "controller", "order"});
    if (const Data controller = picture["controller"])
        Animator::AddWithRig(object, controller.String(), picture["order"].Int());
    else
        object.Add<SpriteRenderer>(Sprite::Load(picture["sprite"]), picture["order"].Int());
}

// Even a single picture has to come in a list. The child is returned so that callers can add
// colliders in its space.
Object& AddLook(Object& parent, std::string name, const Data& look, Vec2 localPosition) {
    if (!look.IsArray()) look.Fail("has to be a list of pictures");
    Object& object = parent.AddChild(std::move(name), localPosition);
    // An animator finds its rig on its own object, so each rig needs one.
    for (const Data& picture : look.Items())
        AddPicture(picture["controller"] ? object.AddChild("Rig") : object, picture);
    return object;
}

// One factor scales both axes, so a wider shadow is also taller in proportion.
void AddShadow(Object& parent, float width) {
    const Sprite sprite = Sprite::Load("effects/shadow");
    Object& shadow = parent.AddChild("Shadow");
    shadow.SetScale(Vec2(width / sprite.Bounds().Size().x));
    shadow.Add<SpriteRenderer>(sprite, orders::SHADOW);
}

Button& AddPromptButton(Object& canvas, std::string name, const ui::Art& icon) {
    return ui::RoundButton(canvas, std::move(name), icon, {.size = {84, 84}});
}

} // namespace game
