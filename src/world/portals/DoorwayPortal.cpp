#include "world/portals/DoorwayPortal.h"

#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float HEAD_START_SECONDS = 1.2f;
}

void DoorwayPortal::Awake() {
    _audioSource = GetObject().Get<AudioSource>();
}

void DoorwayPortal::Pass() {
    FadeScreen();
    SendPlayer();

    const bool wasEntry = PlayerIsEntry();
    SetPlayerEntry(!wasEntry);
    GetPortalTarget()->SetPlayerEntry(wasEntry);

    if (_audioSource) _audioSource->PlayOneShot(_openSound);
    AdmitThoseInside().Forget();
}

// A zombie that was at the player's heels touches the doorway already, and would stand in it for ever waiting for a
// first contact. Switching the trigger off and on makes every contact a new one.
Task<> DoorwayPortal::AdmitThoseInside() {
    co_await Delay(HEAD_START_SECONDS, DestroyToken());
    const auto trigger = GetObject().Get<Collider>();
    if (!trigger || !LetsZombiesPass()) co_return;
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
}

} // namespace game
