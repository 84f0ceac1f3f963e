#pragma once

#include "engine/base/Random.h"

namespace game::CollectionExtension {

/// Throws for an empty collection.
template <class Collection>
const auto& GetRandomElement(const Collection& collection) {
    return collection.at(engine::Random::Range(0, static_cast<int>(collection.size())));
}

} // namespace game::CollectionExtension
