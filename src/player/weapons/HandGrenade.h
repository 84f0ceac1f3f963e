#pragma once

#include "player/weapons/BaseGrenade.h"

namespace game {

class Explode;

/// A grenade with a fuse.
class HandGrenade final : public BaseGrenade {
public:
    /// The template of its explosion, which also says how long the fuse burns.
    Ref<game::Explode> ExplodeObject;

    /// Lights the fuse. Cancelling it leaves the grenade lying.
    Task<> Explode(CancelToken token);
};

} // namespace game
