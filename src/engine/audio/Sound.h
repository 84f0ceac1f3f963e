#pragma once

#include "engine/base/Data.h"

#include <string>
#include <string_view>

namespace engine {

struct SoundInfo;

/// A baked sound: a handle that stays valid for the whole process, and needs no device.
class Sound {
public:
    /// Silence.
    Sound() = default;
    /// Throws a `DataError` when there is none of that name.
    static Sound Load(std::string_view name);
    /// The sound that a data field names; a fault names that field. An absent field gives silence.
    static Sound Load(const Data& name);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sound&) const = default;
    const std::string& Name() const;
    float Seconds() const;
    /// For the speakers.
    const SoundInfo* Info() const { return _info; }

private:
    explicit Sound(const SoundInfo* info) : _info(info) {}

    const SoundInfo* _info = nullptr;
};

} // namespace engine
