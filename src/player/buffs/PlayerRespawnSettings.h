#pragma once

#include "core/Game.h"
#include "player/buffs/Buff.h"

namespace game {

class PlayerBuffController;
class PlayerPresenter;

/// Puts the player back together when a scene starts: his health, his buffs, and the shop's music.
class PlayerRespawnSettings final : public Component {
public:
    Ref<PlayerBuffController> playerBuffController;

    /// The saved buffs that can be read.
    static std::vector<Buff> LoadAllBuffs();

private:
    void Inject(Container& container) override;
    void Start() override { Restore().Forget(); }

    Task<> Restore();
    Task<> LoadMultipliersAsync();
    Task<> LoadBuffs();

    Ref<PlayerPresenter> player;
};

} // namespace game
