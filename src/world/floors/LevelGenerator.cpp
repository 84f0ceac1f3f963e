/*
 * Builds a floor by copying corridor templates of the current stage's theme and linking their
 * portals. Start picks the theme and the size settings; Generate then places the first corridor
 * and the further main ones, and each main corridor gets its side corridors before the next is
 * placed. All placing comes before linking, since the end lift goes to the last main corridor. The
 * next position, the list of main corridors and the count of side corridors carry over from step
 * to step.
 */
#include "world/floors/LevelGenerator.h"

#include "core/AdminCmds.h"
#include "core/CollectionExtension.h"
#include "core/Strings.h"
#include "engine/base/Data.h"
#include "engine/scene/Resources.h"
#include "world/floors/PortalConnectionsVisualizer.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/LiftPortal.h"

namespace game {

using CollectionExtension::GetRandomElement;

namespace {

constexpr Vec2 LIFT_FROM_PORTAL{0, -0.6f};

// Sorts the indices by random keys, so T needs no ordering of its own and the given list stays as
// it is.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& items) {
    std::vector<std::pair<float, std::size_t>> keys;
    for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(Random::Value(), i);
    std::sort(keys.begin(), keys.end());

    std::vector<T> shuffled;
    for (const auto& key : keys) shuffled.push_back(items[key.second]);
    return shuffled;
}

} // namespace

void LevelGenerator::Awake() {
    _connectionsVisualizer = GetObject().Get<PortalConnectionsVisualizer>();
    if (!_connectionsVisualizer) _connectionsVisualizer = GetObject().Add<PortalConnectionsVisualizer>();
}

void LevelGenerator::Start() {
    _corridorTemplates = {{CorridorType::Prison, PrisonCorridorTemplates},
                          {CorridorType::WalkPrison, WalkPrisonCorridorTemplates},
                          {CorridorType::Tech, TechCorridorTemplates},
                          {CorridorType::Slum, SlumCorridorTemplates}};
    _currentStage = AdminCmds::GetCurrentStage();

    const auto row = std::find_if(SpawnConfigs.begin(), SpawnConfigs.end(), [this](const CorridorSpawnConfig& config) {
        return config.MinStage <= _currentStage && _currentStage <= config.MaxStage;
    });
    // When no row covers the stage, CurrentConfig keeps what it had; if that is nothing, Config()
    // throws as soon as a size is needed.
    if (row != SpawnConfigs.end()) CurrentConfig = *row;

    const int themes = static_cast<int>(_corridorTemplates.size());
    // With four themes, stage 1 gives (1 + 4 - 1) % 4 = 0, Prison, stage 4 gives 3, Slum, and
    // stage 5 is Prison again. Adding `themes` before the last % keeps stage 0 from giving a
    // negative index.
    _levelType = _corridorTemplates.at((_currentStage % themes + themes - 1) % themes).first;
    Generate(0).Forget();
}

Object& LevelGenerator::GetLevelContainer() {
    if (!_levelContainer) _levelContainer = GetObject().AddChild("LevelContainer");
    return *_levelContainer;
}

// GatherConnections reads the portals' targets, so it has to follow LinkCorridors. When a placing
// step returns false, nothing is linked and the player stays where he is.
Task<> LevelGenerator::Generate(float delay) {
    co_await Delay(delay, _cts.Token());
    GetLevelContainer();
    if (!PlaceFirstCorridor() || !PlaceMainCorridors()) co_return;
    LinkCorridors();
    PlacePlayer();
    _connectionsVisualizer->GatherConnections(GetLevelContainer());
}

bool LevelGenerator::PlaceFirstCorridor() {
    const Templates candidates = Shuffled(ThemeTemplates(&Corridor::IsStartingCorridor, true));
    if (candidates.empty()) {
        Log::Error("First corridor is null!");
        return false;
    }
    PlaceMainCorridor(*candidates.front());
    return true;
}

bool LevelGenerator::PlaceMainCorridors() {
    Templates pool = Shuffled(ThemeTemplates(&Corridor::IsStartingCorridor, false));
    if (pool.empty()) {
        Log::Error(
            "The level cannot be generated because all rooms are starting rooms or there is not a single starting");
        return false;
    }
    // Side corridors hang on keycard portals and must not enter the main chain. If nothing else is
    // left, the floor is just its first corridor, which counts as success.
    std::erase_if(pool, [](const Ref<Corridor>& corridor) { return corridor->IsClosedCorridor; });
    if (pool.empty()) {
        Log::Info("Nothing to spawn");
        return true;
    }

    const CorridorSpawnConfig& config = Config();
    const int total = Random::Range(config.MinAdditionalCorridorsPerLevel, config.MaxAdditionalCorridorsPerLevel + 1);
    const int mandatory = std::min(config.MinAdditionalCorridorsPerLevel, static_cast<int>(pool.size()));
    for (int placed = 0; placed < total; ++placed) {
        // With a least of 1 and a drawn total of 3, the first is placed without a roll and the
        // other two need one each; the first failed roll ends the chain. The pool is not used up,
        // so a template can come twice.
        if (placed >= mandatory && Random::Value() > config.AdditionalCorridorChance) break;
        PlaceMainCorridor(*GetRandomElement(pool));
    }
    return true;
}

void LevelGenerator::PlaceMainCorridor(const Corridor& original) {
    Corridor& corridor = Place(original);
    _spawnedCorridors.emplace_back(corridor);
    AttachSideCorridors(corridor);
}

void LevelGenerator::AttachSideCorridors(const Corridor& corridor) {
    const CorridorSpawnConfig& config = Config();
    const int room = config.MaxClosedCorridorsPerLevel - _spawnedClosedCorridorsCount;
    if (room <= 0) return;

    auto keyPortals = corridor.GetObject().GetAllInChildren<CorridorPortal>(true);
    std::erase_if(keyPortals, [](const Ref<CorridorPortal>& portal) { return !portal->NeedKey; });
    if (keyPortals.empty()) return;

    // With a least of 2, a most of 3 and 1 placed so far, `room` is 2 and `needed` is 1, so 1 or 2
    // portals are chosen, if the corridor has that many. The return above keeps `room` positive,
    // so the bounds given to std::clamp are in order.
    const int needed = std::clamp(config.MinClosedCorridorsPerLevel - _spawnedClosedCorridorsCount, 0, room);
    const int chosen = std::min(Random::Range(needed, room + 1), static_cast<int>(keyPortals.size()));
    if (chosen <= 0) return;
    keyPortals = Shuffled(keyPortals);
    keyPortals.resize(chosen);

    const Templates sideTemplates = ThemeTemplates(&Corridor::IsClosedCorridor, true);
    if (sideTemplates.empty()) return;
    for (const auto& portal : keyPortals) {
        const bool mandatory = _spawnedClosedCorridorsCount < config.MinClosedCorridorsPerLevel;
        // The count runs over the whole floor, so earlier main corridors draw on the allowance
        // first. A failed roll skips this portal alone and the loop goes on.
        if (!mandatory && Random::Value() > config.ClosedCorridorChance) continue;
        portal->GetObject().SetActive(true);
        Link(portal, Place(*GetRandomElement(sideTemplates)).StartCorridorPortal);
        ++_spawnedClosedCorridorsCount;
    }
}

// With a SpawnOffset of (100, 0) and a SpawnClosedOffset of (0, -50), a main corridor at (0, 0) is
// followed by a side corridor at (100, -50) and the next main one at (200, -50): the closed offset
// is not taken back.
Corridor& LevelGenerator::Place(const Corridor& original) {
    if (original.IsClosedCorridor) FirstSpawnPosition += SpawnClosedOffset;
    Corridor& corridor = Instantiate(original, {.position = FirstSpawnPosition, .parent = GetLevelContainer()});
    FirstSpawnPosition += SpawnOffset;
    return corridor;
}

void LevelGenerator::LinkCorridors() {
    Link(ShopObject->LevelLift, _spawnedCorridors.front()->StartCorridorPortal);
    for (std::size_t i = 1; i < _spawnedCorridors.size(); ++i)
        Link(_spawnedCorridors[i - 1]->EndCorridorPortal, _spawnedCorridors[i]->StartCorridorPortal);

    const Corridor& last = *_spawnedCorridors.back();
    // The lift takes the place of the last end portal, which is switched off. Without that portal
    // there is no spot for it, and the floor would have no way back to the shop.
    if (!last.EndCorridorPortal) throw DataError(last.GetObject().Name + " has no end portal to put the lift at");
    Object& end = last.EndCorridorPortal->GetObject();
    end.SetActive(false);
    Link(Instantiate(*LiftTemplate, {.position = end.Position() + LIFT_FROM_PORTAL, .parent = GetLevelContainer()}),
         ShopObject->ShopLift);
}

// A missing portal on either side leaves the two unlinked without an error.
void LevelGenerator::Link(const Ref<Portal>& a, const Ref<Portal>& b) {
    if (!a || !b) return;
    LinkPortals(*a, *b);
    _connectionsVisualizer->AddConnection(*a, *b);
}

void LevelGenerator::PlacePlayer() const {
    Ref<Object> spawnPoint;
    ShopObject->GetObject().ForEach([&](Object& object) {
        // The first match counts, in any case of letters. Without one the player is not moved.
        if (!spawnPoint && ContainsIgnoringCase(object.Name, "spawnpoint")) spawnPoint = object;
    });
    if (spawnPoint) AdminCmds::TeleportTargetToPosition(*_player, *spawnPoint, false);
}

const CorridorSpawnConfig& LevelGenerator::Config() const {
    if (!CurrentConfig) throw DataError(fmt::format("no generation settings cover floor {}", _currentStage));
    return *CurrentConfig;
}

// Looks only at the current floor's theme and passes over empty entries, so callers may
// dereference what they get. The member pointer lets one search serve both corridor flags.
LevelGenerator::Templates LevelGenerator::ThemeTemplates(bool Corridor::*flag, bool value) const {
    Templates matching;
    for (const auto& [theme, templates] : _corridorTemplates) {
        if (theme != _levelType) continue;
        for (const auto& corridor : templates)
            if (corridor && (*corridor).*flag == value) matching.push_back(corridor);
    }
    return matching;
}

} // namespace game
