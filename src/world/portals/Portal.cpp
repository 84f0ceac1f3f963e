#include "world/portals/Portal.h"

#include "core/ITeleportation.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float ARRIVAL_GRACE_SECONDS = 0.5f;
}

void Portal::Awake() {
    _portalCollider = GetObject().Get<Collider>();
    _portalRenderer = GetObject().Get<SpriteRenderer>();
}

void Portal::SetPortalTarget(const Ref<Portal>& target) {
    if (target) _targetPortal = target;
}

void Portal::OnTriggerEnter(Collider& other) {
    if (!IsUsedUp()) TriggerEnter(other);
}

void Portal::TriggerEnter(Collider& collision) {
    const auto entity = collision.GetObject().Get<ITeleportation>();
    if (!entity || !_targetPortal || _targetPortal->_isOneWay || _recentlyTeleported.contains(collision)) return;

    entity->TeleportTo(_targetPortal->GetObject(), _targetPortal->SpawnOffset);
    _targetPortal->AddToRecentlyTeleportedAsync(collision).Forget();
}

// An arrival is ignored for a moment, or landing inside the portal would send it straight back. The last one that
// the portal takes switches it off.
Task<> Portal::AddToRecentlyTeleportedAsync(Ref<Collider> entity) {
    ++_currentUses;
    if (IsUsedUp()) DisablePortal();
    _recentlyTeleported.insert(entity);
    co_await Delay(ARRIVAL_GRACE_SECONDS, DestroyToken());
    _recentlyTeleported.erase(entity);
}

void Portal::DisablePortal() {
    if (_portalCollider) _portalCollider->SetEnabled(false);
    if (_portalRenderer) _portalRenderer->SetEnabled(false);
}

void LinkPortals(Portal& a, Portal& b) {
    a.SetPortalTarget(b);
    b.SetPortalTarget(a);
}

} // namespace game
