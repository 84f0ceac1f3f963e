/*
 * Casts a ray to either side at the body's mid-height and turns the distances into the range of x
 * where the body fits.
 */
#include "core/Barriers.h"

#include "engine/physics/Physics.h"

namespace game {

namespace {
LayerMask Barriers() {
    // An open door has switched its leaf off.
    static const LayerMask barriers = Physics::MaskOf({"Walls", "Door"});
    return barriers;
}
} // namespace

ClearSpan ClearSpan::From(float fromX, const Rect& body, float reach) {
    const auto barrier = [&](float direction) {
        const auto hit = Physics::Raycast({fromX, body.Center().y}, {direction, 0}, reach, Barriers());
        return fromX + direction * (hit ? hit->Distance : reach);
    };
    // With the origin at 10, a body from 9.5 to 10.5 and walls at 8 and 13, gives 8.5 to 12.5.
    return {barrier(-1) + (fromX - body.Min.x), barrier(1) - (body.Max.x - fromX)};
}

float ClearSpan::Nearest(float x) const {
    return Least <= Most ? std::clamp(x, Least, Most) : (Least + Most) / 2;
}

} // namespace game
