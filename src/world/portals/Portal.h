#pragma once

#include "core/Game.h"

#include <set>

namespace game {

/// Moves whoever steps in to the linked portal.
class Portal : public Component {
public:
    static constexpr int UNLIMITED = -1;

    /// Nobody is sent to a one-way portal by mere contact. After `maxUses` such arrivals it ignores everyone, and its
    /// picture and trigger are switched off.
    explicit Portal(bool isOneWay = false, int maxUses = UNLIMITED) : _isOneWay(isOneWay), _maxUses(maxUses) {}

    bool NeedTransitionFade = true;
    /// Of an arrival here.
    Vec2 SpawnOffset{0, 0};

    /// Ignores a missing target.
    virtual void SetPortalTarget(const Ref<Portal>& target);
    virtual Ref<Portal> GetPortalTarget() const { return _targetPortal; }
    /// True while this is the way the player last left the room; zombies follow through it.
    bool PlayerIsEntry() const { return _playerIsEntry; }
    void SetPlayerEntry(bool value) { _playerIsEntry = value; }
    virtual void DisablePortal();

protected:
    void Awake() override;
    virtual void TriggerEnter(Collider& collision);
    virtual void TriggerExit(Collider& collision) {}
    virtual Task<> AddToRecentlyTeleportedAsync(Ref<Collider> entity);

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final { TriggerExit(other); }
    bool IsUsedUp() const { return _maxUses != UNLIMITED && _currentUses >= _maxUses; }

    Ref<Portal> _targetPortal;
    bool _isOneWay;
    int _maxUses;
    int _currentUses = 0;
    bool _playerIsEntry = false;
    Ref<Collider> _portalCollider;
    Ref<SpriteRenderer> _portalRenderer;
    std::set<Ref<Collider>> _recentlyTeleported;
};

/// Makes each the other's target.
void LinkPortals(Portal& a, Portal& b);

} // namespace game
