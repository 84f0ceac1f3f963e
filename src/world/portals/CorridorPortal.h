#pragma once

#include "world/portals/DoorwayPortal.h"

namespace game {

/// Joins a corridor to the next, to a side corridor or to the shop's lift.
class CorridorPortal final : public DoorwayPortal {
public:
    using DoorwayPortal::DoorwayPortal;

    /// The first click spends a keycard, and the next passes.
    bool NeedKey = false;
    /// The lock, which is hidden when it opens.
    Ref<Object> ClosedDoor;

    void OnClick() override;

private:
    bool LetsZombiesPass() const override;
};

} // namespace game
