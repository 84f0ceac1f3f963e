#pragma once

#include "core/Game.h"

namespace game {

/// One notice of a finished ammunition upgrade.
class UpgradeInfoCell final : public Component {
public:
    /// Unique among the cells: its notice is saved under it.
    int Id = 0;
    /// The weapon over the ammunition.
    Ref<Text> InfoText;
    /// Takes each icon's own size, so it wants a parent that bounds it.
    Ref<engine::Image> Image;
    Ref<engine::Image> Background;

    /// The weapon whose notice was put here in this scene, until it is shown.
    std::string ItemName;
};

} // namespace game
