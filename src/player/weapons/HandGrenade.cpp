/*
 * Waits out the fuse, then puts the explosion where the grenade lies by that time and destroys the
 * grenade; without a template it only logs.
 */
#include "player/weapons/HandGrenade.h"

#include "engine/scene/Resources.h"
#include "player/weapons/Explode.h"

namespace game {

Task<> HandGrenade::Explode(CancelToken token) {
    if (!ExplodeObject) {
        Log::Info("Explode is null!");
        co_return;
    }
    co_await Delay(ExplodeObject->Delay, token);
    Instantiate(*ExplodeObject, {.position = GetObject().Position()});
    Destroy(GetObject());
}

} // namespace game
