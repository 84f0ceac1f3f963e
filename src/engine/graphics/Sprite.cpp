/*
 * Looks pictures up by name in the atlas's table and hands out handles that are a single pointer
 * into it. Both loaders go through the same search and differ in how they treat a missing name,
 * and the getters answer an empty handle with empty values.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Atlas.h"

#include <fmt/core.h>

namespace engine {

Sprite Sprite::Load(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw DataError(fmt::format("art/{}.svg: there is no such picture", name));
    return sprite;
}

Sprite Sprite::Load(const Data& name) {
    if (!name) return {};
    const Sprite sprite = Find(name.String());
    if (!sprite) name.Fail(fmt::format("there is no picture \"{}\"", name.String()));
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = Atlas::Get().Sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : Sprite(&found->second);
}

const std::string& Sprite::Name() const {
    // Returned by reference, so it has to outlive the call.
    static const std::string none;
    return _info ? _info->Name : none;
}

Vec2 Sprite::Size() const {
    return _info ? _info->Size : Vec2{0, 0};
}

Rect Sprite::Bounds() const {
    return _info ? _info->Bounds : Rect{};
}

Sprite Sprite::Silhouette() const {
    return Sprite(_info ? _info->Silhouette : nullptr);
}

} // namespace engine
