/*
 * Splits the end of a tracked object in two: releasing it cancels its token and turns every `Ref`
 * false, but its memory goes only with the last `Pin`. The `Life` record stays until no handle
 * refers to it.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace detail {

LifeHandle::~LifeHandle() {
    if (_life && --_life->References == 0) delete _life;
}

void ThrowAbsent(bool neverSet) {
    throw std::logic_error(neverSet ? "a reference that is not set was used" : "a destroyed object was used");
}

void Release::operator()(Tracked* tracked) const {
    // Holds off deletion while the cancellation below lets go of other pins. If none are left, the
    // object is deleted as this one leaves scope, after `_released` is set.
    const Pin lastUse(tracked);
    tracked->CancelDestroyToken();
    tracked->EndLife();
    tracked->_released = true;
}

} // namespace detail

Tracked::Tracked() {
    static std::uint64_t lastId = 0;
    _life = detail::LifeHandle(new detail::Life{.Id = ++lastId});
}

Tracked::~Tracked() {
    EndLife();
    if (_pins > 0) {
        Log::Error("An object was freed under one of its own routines: it has to be held by an Owned.");
        std::abort();
    }
}

CancelToken Tracked::DestroyToken() const {
    if (!_destroySource) _destroySource = std::make_unique<CancelSource>();
    // A token first asked for after the cancellation is thus cancelled from the start.
    if (_destroyCancelled) _destroySource->Cancel();
    return _destroySource->Token();
}

void Tracked::CancelDestroyToken() {
    _destroyCancelled = true;
    if (_destroySource) _destroySource->Cancel();
}

void Tracked::EndLife() {
    _life.End();
}

Pin::~Pin() {
    if (_tracked && --_tracked->_pins == 0 && _tracked->_released) delete _tracked;
}

} // namespace engine
