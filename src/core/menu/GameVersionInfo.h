#pragma once

#include "core/Game.h"

namespace game {

/// The label with the game's and the engine's versions, which stays through all scenes. A later copy destroys itself.
class GameVersionInfo final : public Component {
public:
    explicit GameVersionInfo(Text& label);

    /// False when there is none.
    static Ref<GameVersionInfo> Instance();

private:
    void Awake() override;

    Ref<Text> versionText;
};

} // namespace game
