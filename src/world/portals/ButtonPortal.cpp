/*
 * Makes passing a portal a matter of a press instead of mere contact. Entering the trigger
 * remembers the player and offers him two buttons that both end in OnClick; leaving takes both
 * away. A subclass that fades the screen must do so before SendPlayer, because the fade reads
 * Player and SendPlayer clears it.
 */
#include "world/portals/ButtonPortal.h"

#include "core/InteractButton.h"
#include "core/TweenAnimationManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "player/hud/PlayerStatsView.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "player/vitals/PlayerPresenter.h"
#include "world/portals/Interaction.h"

namespace game {

namespace {
constexpr float FADE_SECONDS = 0.15f;
constexpr float HOLD_SECONDS = 0.05f;
} // namespace

void ButtonPortal::Start() {
    ClickButton->OnClick.Rebind(*this, &ButtonPortal::OnClick);
}

void ButtonPortal::TriggerEnter(Collider& collision) {
    if (const auto player = collision.GetObject().Get<PlayerCollisionZone>()) {
        Player = player;
        ClickButton->GetObject().SetActive(true);
        player->InteractButton->EnableForObject(
            *this, [this] { OnClick(); }, INTERACT_LABEL);
    } else if (LetsZombiesPass()) {
        // The base class sends the zombie on by contact, and still refuses a one-way target or a
        // recent arrival.
        Portal::TriggerEnter(collision);
    }
}

void ButtonPortal::TriggerExit(Collider& collision) {
    const auto player = collision.GetObject().Get<PlayerCollisionZone>();
    // A zombie that leaves must not clear a player who is still inside.
    if (!player) return;
    Player = nullptr;
    ClickButton->GetObject().SetActive(false);
    player->InteractButton->DisableForObject(*this);
}

void ButtonPortal::FadeScreen() const {
    if (!NeedTransitionFade) return;
    TweenAnimationManager::FadeScreen(Player->Presenter->View->GetScreenOverlay(), FADE_SECONDS, HOLD_SECONDS).Forget();
}

void ButtonPortal::SendPlayer() {
    const Portal& target = *GetPortalTarget();
    // Needs a Player and a target. Player is already null when TeleportTo runs.
    std::exchange(Player, nullptr)->TeleportTo(target.GetObject(), target.SpawnOffset);
}

} // namespace game
