#pragma once

#include "engine/graphics/Sprite.h"

#include <map>

namespace engine {

struct AnimationEvent {
    float Time = 0;
    std::string Name;
    /// Absent, a string or a number.
    Data Argument;
};

/// Keyframes of up to two values over time.
class Curve {
public:
    Curve() = default;
    /// `period` is the length of a looping clip, and 0 for any other.
    Curve(const Data& keys, int values, float period);

    bool Empty() const { return _keys.empty(); }
    Vec2 At(float time) const;

private:
    enum class Join { Smooth, Linear, In, Out, Step };
    struct Key {
        float Time;
        Vec2 Value;
        Vec2 Slope;
        Join ToNext;
    };

    std::vector<Key> _keys;
    float _period = 0;
};

/// A piece of movement for any rig that has its bones. Clips last for the whole process.
class Clip {
public:
    struct BoneTrack {
        std::string Bone;
        Curve Position, Rotation, Scale;
    };
    struct SlotTrack {
        std::string Slot;
        std::vector<std::pair<float, Sprite>> Sprites;
        Curve Alpha;
    };
    struct Tracks {
        std::vector<BoneTrack> Bones;
        std::vector<SlotTrack> Slots;
        Curve Root;
        /// In order of time.
        std::vector<AnimationEvent> Events;
    };

    explicit Clip(const Data& data);
    /// The clips of `animation/clips/<name>.json`.
    static const std::vector<Clip>& LoadSet(std::string_view name);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const Tracks& GetTracks() const { return *_tracks; }

    /// The same movement under the same name, which dresses the rig in one of its skins.
    const Clip& WithSkin(const std::string& skin) const;
    const std::string& Skin() const { return _skin; }

private:
    std::string _name;
    std::string _skin;
    float _length;
    bool _loops;
    std::shared_ptr<const Tracks> _tracks;
    mutable std::map<std::string, std::shared_ptr<const Clip>> _skinned;
};

} // namespace engine
