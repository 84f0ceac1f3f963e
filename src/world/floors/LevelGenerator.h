#pragma once

#include "world/floors/Corridor.h"
#include "world/floors/CorridorSpawnConfig.h"

#include <optional>

namespace game {

class Portal;
class PortalConnectionsVisualizer;

/// Builds the current floor in the scene's first frames: a chain of corridors from the shop's lift to the end lift,
/// with side corridors behind some of their keycard portals.
class LevelGenerator final : public Component {
public:
    using Templates = std::vector<Ref<Corridor>>;

    explicit LevelGenerator(Ref<Object> player) : _player(std::move(player)) {}

    Ref<Corridor> ShopObject;
    /// The first that covers the floor applies.
    std::vector<CorridorSpawnConfig> SpawnConfigs;
    Ref<LiftPortal> LiftTemplate;
    Templates PrisonCorridorTemplates, WalkPrisonCorridorTemplates, TechCorridorTemplates, SlumCorridorTemplates;
    /// Where the next corridor goes. It moves on by `SpawnOffset` after each, and by `SpawnClosedOffset` before a side
    /// corridor.
    Vec2 FirstSpawnPosition{0, 0};
    Vec2 SpawnOffset{0, 0};
    Vec2 SpawnClosedOffset{0, 0};

    std::optional<CorridorSpawnConfig> CurrentConfig;

    CorridorType LevelType() const { return _levelType; }
    /// The parent of all that is generated.
    Object& GetLevelContainer();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _cts.Cancel(); }

    Task<> Generate(float delay);
    bool PlaceFirstCorridor();
    bool PlaceMainCorridors();
    void PlaceMainCorridor(const Corridor& original);
    void AttachSideCorridors(const Corridor& corridor);
    Corridor& Place(const Corridor& original);
    void LinkCorridors();
    void Link(const Ref<Portal>& a, const Ref<Portal>& b);
    void PlacePlayer() const;

    const CorridorSpawnConfig& Config() const;
    Templates ThemeTemplates(bool Corridor::*flag, bool value) const;

    Ref<Object> _player;
    int _currentStage = 0;
    CorridorType _levelType = CorridorType::Prison;
    /// In the order in which the themes take turns.
    std::vector<std::pair<CorridorType, Templates>> _corridorTemplates;
    Ref<Object> _levelContainer;
    /// The main corridors, from first to last.
    std::vector<Ref<Corridor>> _spawnedCorridors;
    int _spawnedClosedCorridorsCount = 0;
    CancelSource _cts;
    Ref<PortalConnectionsVisualizer> _connectionsVisualizer;
};

} // namespace game
