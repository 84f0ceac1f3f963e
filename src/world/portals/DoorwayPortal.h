#pragma once

#include "engine/audio/AudioSource.h"
#include "world/portals/ButtonPortal.h"

namespace game {

/// A doorway in the back wall. Zombies follow the player through the one by which he last left their room.
class DoorwayPortal : public ButtonPortal {
public:
    explicit DoorwayPortal(Sound openSound = {}, bool isOneWay = false, int maxUses = UNLIMITED)
        : ButtonPortal(isOneWay, maxUses), _openSound(openSound) {}

protected:
    void Awake() override;
    bool LetsZombiesPass() const override { return PlayerIsEntry(); }
    void Pass();

private:
    Task<> AdmitThoseInside();

    Sound _openSound;
    Ref<AudioSource> _audioSource;
};

} // namespace game
