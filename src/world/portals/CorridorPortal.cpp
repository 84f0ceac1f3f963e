/*
 * Answers a click on a corridor doorway by unlocking it or by passing the player, and changes the
 * music when the way led into a lift that is not the main one.
 */
#include "world/portals/CorridorPortal.h"

#include "core/BackgroundMusic.h"
#include "world/portals/Interaction.h"
#include "world/portals/LiftPortal.h"

namespace game {

void CorridorPortal::OnClick() {
    if (!Player) return;
    if (NeedKey) {
        if (!SpendKeycard(*Player)) return;
        ClosedDoor->SetActive(false);
        NeedKey = false;
        return;
    }

    // Pass clears Player, so nothing below may use him.
    Pass();
    const auto lift = GetPortalTarget().As<LiftPortal>();
    const auto music = BackgroundMusic::Instance();
    if (lift && !lift->IsMainLift && music) music->PlayMusic(MusicType::Shop);
}

bool CorridorPortal::LetsZombiesPass() const {
    const auto target = GetPortalTarget();
    // The name decides as well: a target called "Lift 2" keeps zombies out even when the player
    // left this way.
    return PlayerIsEntry() && target && target->GetObject().Name.find("Lift") == std::string::npos;
}

} // namespace game
