/*
 * Opens a door on a press and keeps its picture, block, triggers and button in step. The player's
 * contact shows the button and arms the interaction button, and both lead to OnClick, which takes
 * a keycard if one is needed and then opens. SetOpen applies either state from one flag.
 */
#include "world/portals/Door.h"

#include "core/InteractButton.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "world/portals/Interaction.h"

namespace game {

void Door::Awake() {
    // Solid colliders are left out, so the loop in SetOpen switches triggers alone.
    for (const auto& collider : GetObject().GetAll<Collider>())
        if (collider->IsTrigger()) _triggers.push_back(collider);
    if (Type == DoorType::Lattice) {
        _animator = GetObject().Get<Animator>();
        if (!_animator) _animator = GetObject().Add<Animator>();
    }
    _openSoundSource = GetObject().Get<AudioSource>();
}

void Door::Start() {
    // The closed position has to be read before OpenDoor can move the door. Read afterwards it
    // would be the open one, and closing would change nothing.
    if (_doorObject) _basePosition = _doorObject->GetObject().LocalPosition();
    // A door set open that also needs a key stays shut until a click spends a keycard.
    if (IsOpen && !NeedKey) OpenDoor();
    ClickButton->OnClick.Rebind(*this, &Door::OnClick);
}

void Door::OnTriggerEnter(Collider& other) {
    const auto player = other.GetObject().Get<PlayerCollisionZone>();
    if (!player) return;
    Player = player;
    ClickButton->GetObject().SetActive(true);
    player->InteractButton->EnableForObject(
        *this, [this] { OnClick(); }, INTERACT_LABEL);
}

void Door::OnTriggerExit(Collider& other) {
    const auto player = other.GetObject().Get<PlayerCollisionZone>();
    if (!player) return;
    ClickButton->GetObject().SetActive(false);
    player->InteractButton->DisableForObject(*this);
}

void Door::OnClick() {
    if (NeedKey) {
        if (!Player || !SpendKeycard(*Player)) return;
        // The key is asked for once: a door that is closed again later opens without a second
        // card.
        NeedKey = false;
        if (Lock) Lock->SetActive(false);
    }
    OpenDoor();
}

void Door::OpenDoor() {
    SetOpen(true);
    if (_openSoundSource) _openSoundSource->PlayOneShot(_openSound);
}

void Door::SetOpen(bool open) {
    if (Type == DoorType::Lattice) {
        _animator->SetTrigger(open ? "Open" : "Close");
    } else {
        _doorObject->Sprite = open ? FrontSprite : BackSprite;
        _doorObject->GetObject().SetLocalPosition(open ? OpenPosition : _basePosition);
    }
    IsOpen = open;
    // A lattice's clips only move its picture, so its block follows the state as a side door's does.
    BlockCollider->SetEnabled(!open);
    // With its triggers off, an open door offers no new contact; closing it turns them on again.
    for (const auto& trigger : _triggers) trigger->SetEnabled(!open);
    ClickButton->GetObject().SetActive(!open);
}

} // namespace game
