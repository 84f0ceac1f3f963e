#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

namespace game {

/// The shop's sounds. Any may be left silent.
struct ShopAudioSettings {
    Sound BuySound;
    Sound FreeBuySound;
    Sound UnequipSound;
    Sound RepairSound;
    Sound BuyReject;
    Sound UpgradeSound;
    Sound UpgradeRejectSound;
};

} // namespace game
