#pragma once

#include "world/portals/DoorwayPortal.h"

namespace game {

/// Joins two rooms of one corridor.
class RoomPortal final : public DoorwayPortal {
public:
    using DoorwayPortal::DoorwayPortal;

    void OnClick() override {
        if (Player) Pass();
    }
};

} // namespace game
