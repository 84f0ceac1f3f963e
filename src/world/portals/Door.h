#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Sprite.h"

namespace game {

class PlayerCollisionZone;

/// Stands across the way until the player opens it, by the triggers on its own object.
class Door final : public Component {
public:
    /// A side door swings open by changing its sprite; a lattice is raised by its animator.
    enum class DoorType { Side, Lattice };

    /// Only a side door has a `doorObject`.
    Door(DoorType type, Ref<SpriteRenderer> doorObject, Sound openSound)
        : Type(type), _doorObject(std::move(doorObject)), _openSound(openSound) {}

    const DoorType Type;
    Ref<Collider> BlockCollider;
    /// On an object of its own, which is shown while the player is near.
    Ref<Button> ClickButton;
    /// Set beforehand, it opens an unlocked door when the scene starts.
    bool IsOpen = false;
    bool NeedKey = false;
    /// Hidden by the keycard; may be unset.
    Ref<Object> Lock;
    /// Of a side door, closed and open.
    Sprite BackSprite, FrontSprite;
    Vec2 OpenPosition{0, 0};
    Ref<PlayerCollisionZone> Player;

    void OnClick();
    void OpenDoor();
    void CloseDoor() { SetOpen(false); }

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetOpen(bool open);

    Ref<SpriteRenderer> _doorObject;
    Vec2 _basePosition{0, 0};
    std::vector<Ref<Collider>> _triggers;
    Ref<Animator> _animator;
    Sound _openSound;
    Ref<AudioSource> _openSoundSource;
};

} // namespace game
