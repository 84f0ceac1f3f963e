/*
 * Builds the ready-made tweens on Tween::Custom. Each hands over a function that reads the
 * starting value when the tween begins and returns the one that writes every step, so creating a
 * tween moves nothing yet. All but the shake go through Towards, with either a getter and a setter
 * or a field.
 */
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine::Tweens {

namespace {

/// Takes what `read` gives when the tween starts to `to`, and ends on that very value.
template <class Target, class Value, class Read, class Write>
Tween Towards(Target& target, Value to, float seconds, Read read, Write write) {
    // Captures a Ref and not a plain reference, because the function may be kept longer than the
    // object lives.
    return Tween::Custom(target, seconds, [=, target = Ref(target)]() -> Tween::Apply {
        const Value from = std::invoke(read, *target);
        return [=](float t) { std::invoke(write, *target, t == 1 ? to : Lerp(from, to, t)); };
    });
}

/// The same for a field, to which `field` gives a reference.
template <class Target, class Value, class Field>
Tween Towards(Target& target, Value to, float seconds, Field field) {
    return Towards(target, to, seconds, field,
                   [field](Target& owner, Value value) { std::invoke(field, owner) = value; });
}

} // namespace

Tween Move(Object& object, Vec2 position, float seconds) {
    return Towards(object, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveLocal(Object& object, Vec2 localPosition, float seconds) {
    return Towards(object, localPosition, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Scale(Object& object, Vec2 scale, float seconds) {
    return Towards(object, scale, seconds, &Object::Scale, &Object::SetScale);
}

Tween ShakePosition(Object& object, float seconds, float strength, int vibrato, float randomness) {
    const auto begin = [=, object = Ref(object)]() -> Tween::Apply {
        const int jolts = std::max(int(seconds * float(vibrato)), 2);
        // The first and last points stay at the object's place; at least 2 jolts leave one point
        // between them to move.
        std::vector<Vec2> path(jolts + 1, object->LocalPosition());
        float degrees = Random::Cosmetic(0, 360);
        for (int i = 1; i < jolts; ++i) {
            // Half a second at 10 jolts a second makes 5: points 1 to 4 get 1, 0.8, 0.6 and 0.4 of
            // the strength.
            path[i] += Direction(degrees) * (strength * (1 - float(i - 1) / float(jolts)));
            degrees += 180 + Random::Cosmetic(-randomness, randomness);
        }
        return [=](float t) {
            const float along = Clamp01(t) * float(jolts);
            const int i = int(along);
            // At the very end i is already the last point, so the next index is held there.
            object->SetLocalPosition(Lerp(path[i], path[std::min(i + 1, jolts)], along - float(i)));
        };
    };
    // Keeps the jolts evenly spaced; the default ease would crowd them at the beginning.
    return Tween::Custom(object, seconds, begin).SetEase(Ease::Linear);
}

// Ends on the whole colour, alpha included, so a Fade on the same graphic writes to the same
// value.
Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Towards(graphic, color, seconds, &Graphic::Color);
}

Tween Tint(SpriteRenderer& renderer, Color color, float seconds) {
    return Towards(renderer, color, seconds, &SpriteRenderer::Color);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    // Refers to the alpha alone, so the other channels can change meanwhile.
    return Towards(graphic, alpha, seconds, [](Graphic& owner) -> float& { return owner.Color.A; });
}

Tween Fade(Group& group, float alpha, float seconds) {
    return Towards(group, alpha, seconds, &Group::Alpha);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Towards(image, amount, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

} // namespace engine::Tweens
