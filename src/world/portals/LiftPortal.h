#pragma once

#include "world/portals/ButtonPortal.h"

namespace game {

/// A lift. The main one goes a floor down, one that leads to another lift goes a floor up, and any other only carries
/// the player to its target.
class LiftPortal final : public ButtonPortal {
public:
    using ButtonPortal::ButtonPortal;

    /// The main lift opens once the first floor has been left.
    bool Open = false;
    bool IsMainLift = false;

    void OnClick() override;
    void SaveLiftOpenState() const;

private:
    void Awake() override;
    void Start() override;
    bool LetsZombiesPass() const override { return false; }

    Ref<Animator> animator;
};

} // namespace game
