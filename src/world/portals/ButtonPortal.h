#pragma once

#include "world/portals/Portal.h"

namespace game {

class PlayerCollisionZone;

/// A portal that the player passes only by pressing its own button or the interaction button.
class ButtonPortal : public Portal {
public:
    using Portal::Portal;

    /// On an object of its own, which is shown while he is inside.
    Ref<Button> ClickButton;
    Ref<PlayerCollisionZone> Player;

    virtual void OnClick() = 0;

protected:
    void Start() override;
    void TriggerEnter(Collider& collision) override;
    void TriggerExit(Collider& collision) override;
    /// Whether a zombie that touches it now goes through.
    virtual bool LetsZombiesPass() const = 0;

    void FadeScreen() const;
    /// Moves the player to the target, and forgets him so that a second finger in the same frame does nothing.
    void SendPlayer();
};

} // namespace game
