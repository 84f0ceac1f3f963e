#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;
class Container;
class Object;

/// Two solid colliders that touch, as seen from the one on the receiving object.
struct Collision {
    Collider& Other;
};

/// A piece of behaviour on an object. Whoever builds the object sets the component's public fields after `Add`; no
/// callback runs until the whole scene or template is built and injected.
class Component : public Tracked {
public:
    /// Throws once the object is destroyed. Not yet there in the constructor.
    Object& GetObject() const { return *_object; }

    /// The component's own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsRunning() const { return _running; }
    /// For frame-stepped routines: cancelled when the object is next deactivated or is destroyed.
    CancelToken ActiveToken() const;
    bool OutlivesScenes() const override;

protected:
    /// Takes what it needs from the scene's container: before any other callback, and on inactive objects too.
    virtual void Inject(Container& container) {}
    /// When the object first becomes active. Of objects activated together, all awake before any is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component meets its first physics step or `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. All that is destroyed together with this still exists.
    virtual void OnDestroy() {}
    /// The game went to the background or behind an advertisement, or came back.
    virtual void OnApplicationPause(bool paused) {}

    // Contacts of the colliders on this component's own object.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    /// Comes before the `OnDisable` of everything that stops together with this, while all of it still listens.
    virtual void BeforeDisable() {}
    /// Whether its switch and its objects ask for it to run; `IsRunning` follows.
    bool WillRun() const;

private:
    friend class Container;
    friend class Object;
    friend class PhysicsWorld;
    friend class SceneGraph;

    // A component that overrides neither is dropped from the frame's lists by these.
    /// Every frame.
    virtual void Update() { _updates = false; }
    /// Every frame, after animators and tweens: for what follows something else, such as the camera.
    virtual void LateUpdate() { _lateUpdates = false; }

    Ref<Object> _object;
    bool _enabled = true;
    bool _injected = false;
    bool _awake = false;
    bool _running = false;
    /// From `BeforeDisable` to the `OnDisable` that always follows it.
    bool _stopping = false;
    bool _started = false;
    bool _dying = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;
};

} // namespace engine
