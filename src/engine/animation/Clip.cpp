/*
 * Turns clip data into curves, sprite keys and events that can be sampled at a time. A curve
 * prepares its keys and slopes once when it is built, so that sampling only finds the two keys
 * around a time and joins them. A clip's tracks are immutable and shared by its copies, including
 * those made for skins. Sets are loaded once and kept, and others hold pointers into them.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

namespace engine {

Curve::Curve(const Data& keys, int values, float period) : _period(period) {
    for (const Data& key : keys.Items()) {
        // A key is its time, its values and an optional join: with two values, as in [0.5, 10, 20,
        // "linear"], the join is at index 3.
        const Data join = key.At(1 + values);
        _keys.push_back({key.At(0).Float(),
                         {key.At(1).Float(), values == 2 ? key.At(2).Float() : 0},
                         {0, 0},
                         join ? Join(join.OneOf({"smooth", "linear", "in", "out", "step"})) : Join::Smooth});
        // Times must rise strictly, or a span between two keys could be 0 and sampling would
        // divide by it.
        if (_keys.size() > 1 && _keys.back().Time <= _keys[_keys.size() - 2].Time)
            key.Fail("must come after the key before it");
    }
    if (_keys.size() < 2) return;

    // A loop gets its first key again at the end, so that there is always a next key.
    if (period > 0 && _keys.back().Time < _keys.front().Time + period - 1e-4f) {
        // A loop of 1 s with keys at 0 and 0.6 gets a third at 1.0. A last key already within
        // 0.0001 s of that place is taken as the end.
        _keys.push_back(_keys.front());
        _keys.back().Time += period;
    }
    const std::size_t last = _keys.size() - 1;
    // An inner key's slope is that of the line between its neighbours: values 0 and 4 at 0 s and 2
    // s give 2 a second. The outer keys of a curve that does not loop keep slope 0.
    for (std::size_t i = 1; i < last; ++i)
        _keys[i].Slope = (_keys[i + 1].Value - _keys[i - 1].Value) / (_keys[i + 1].Time - _keys[i - 1].Time);
    if (period > 0) {
        const Key &first = _keys[0], &second = _keys[1], &lastButOne = _keys[last - 1], &end = _keys[last];
        // Both ends get one slope, measured across the seam, so that a smooth loop has no kink
        // where it restarts.
        _keys[0].Slope = _keys[last].Slope = (second.Value - first.Value + end.Value - lastButOne.Value) /
                                             (second.Time - first.Time + end.Time - lastButOne.Time);
    }
}

Vec2 Curve::At(float time) const {
    // If a loop of 1 s has its first key at 0.2, a time of 0.1 becomes 1.1, between the last key
    // and the copy at 1.2. Without a loop the period is 0 and the first value holds.
    if (time < _keys.front().Time) time += _period;
    const auto next = std::find_if(_keys.begin(), _keys.end(), [&](const Key& key) { return key.Time > time; });
    if (next == _keys.begin()) return next->Value;
    const Key& key = *(next - 1);
    if (next == _keys.end()) return key.Value;

    const float span = next->Time - key.Time;
    const float t = (time - key.Time) / span;
    switch (key.ToNext) {
    case Join::Linear: return Lerp(key.Value, next->Value, t);
    case Join::In: return Lerp(key.Value, next->Value, t * t);
    case Join::Out: return Lerp(key.Value, next->Value, t * (2 - t));
    case Join::Step: return key.Value;
    case Join::Smooth: break;
    }
    // A cubic that meets both values and both slopes, so neighbouring smooth spans join without a
    // jump in speed.
    return Lerp(key.Value, next->Value, t * t * (3 - 2 * t)) +
           (key.Slope * (1 - t) - next->Slope * t) * (span * t * (1 - t));
}

Clip::Clip(const Data& data)
    : _name(data["name"].String()), _length(data["length"].Float()), _loops(data["loop"].Bool(false)) {
    data.AllowOnly({"name", "length", "loop", "bones", "slots", "root", "events"});
    if (_length <= 0) data["length"].Fail("must be above 0");
    const float period = _loops ? _length : 0;

    Tracks tracks;
    for (const auto& [bone, track] : data["bones"].Members()) {
        track.AllowOnly({"position", "rotation", "scale"});
        tracks.Bones.push_back(
            {bone, {track["position"], 2, period}, {track["rotation"], 1, period}, {track["scale"], 2, period}});
    }
    for (const auto& [slot, track] : data["slots"].Members()) {
        track.AllowOnly({"sprite", "alpha"});
        auto& added = tracks.Slots.emplace_back(SlotTrack{slot, {}, {track["alpha"], 1, period}});
        for (const Data& key : track["sprite"].Items())
            added.Sprites.emplace_back(key.At(0).Float(), Sprite::Load(key.At(1)));
    }
    // The root gets no period even in a loop. A copy of the first key at the end would bring the
    // root back to its start, and a round would then add no travel.
    tracks.Root = Curve(data["root"], 2, 0);
    for (const Data& event : data["events"].Items()) {
        event.AllowOnly({"time", "name", "argument"});
        const float time = event["time"].Float();
        if (time < 0 || time > _length) event["time"].Fail("must lie within the clip");
        tracks.Events.push_back({time, event["name"].String(), event["argument"]});
    }
    // Events at the same time stay in file order, which is the order in which they are raised.
    std::stable_sort(tracks.Events.begin(), tracks.Events.end(), [](auto& a, auto& b) { return a.Time < b.Time; });
    _tracks = std::make_shared<const Tracks>(std::move(tracks));
}

const std::vector<Clip>& Clip::LoadSet(std::string_view name) {
    static std::map<std::string, std::vector<Clip>, std::less<>> sets;
    if (const auto found = sets.find(name); found != sets.end()) return found->second;
    std::vector<Clip> clips;
    for (const Data& clip : Data::Load(fmt::format("animation/clips/{}.json", name))["clips"].Items())
        clips.emplace_back(clip);
    return sets.emplace(name, std::move(clips)).first->second;
}

const Clip& Clip::WithSkin(const std::string& skin) const {
    // One copy is kept for each skin, so repeated calls return the same clip, which lives as long
    // as this one keeps it.
    auto& skinned = _skinned[skin];
    if (!skinned) {
        auto copy = std::make_shared<Clip>(*this);
        copy->_skin = skin;
        // The copy would otherwise hold on to the other skins' clips as well.
        copy->_skinned.clear();
        skinned = std::move(copy);
    }
    return *skinned;
}

} // namespace engine
