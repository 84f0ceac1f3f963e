#pragma once

#include "engine/base/Data.h"
#include "scenes/templates/Items.h"

// What the builders of the item families share.

namespace game::items {

/// The entries of `assets/data/items/<family>.json`.
Data Family(std::string_view family);
/// Throws when the family has no such entry.
Data Entry(std::string_view family, const std::string& name);
/// The entry's `picture`, or else the one of its name in this folder.
Sprite PictureOf(const Data& entry, std::string_view folder, const std::string& name);

/// A weapon's or an armor's level table as JSON text, from the entry's `stats`.
std::string LevelTable(const Data& entry);

/// Registers a template for each entry, under the prefix and its name.
void RegisterFamily(std::string_view family, const std::string& prefix,
                    void (*build)(Object&, const std::string& name));
void RegisterProjectiles();
void RegisterConsumables();

} // namespace game::items
