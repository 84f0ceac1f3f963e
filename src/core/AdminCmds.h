#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

namespace game {

class InventoryPresenter;
class PlayerBuffController;

/// The floor number, the all-time counters and the shared one-shot sound, for everyone; and the debug panel's commands.
/// The game scene has one, on an object with an `AudioSource` that stays active when the panel is not shown.
class AdminCmds final : public Component {
public:
    static constexpr int FIRST_STAGE = 1;
    static constexpr int LAST_STAGE = 100;

    struct Parts {
        Ref<Text> currentFloorText;
        Ref<Text> killCountText;
        Ref<Text> pieceCountText;
        Ref<PlayerBuffController> playerBuffController;
    };
    explicit AdminCmds(const Parts& parts);

    Ref<InventoryPresenter> PlayerInventory;
    Ref<Text> KillCountText;
    Ref<Text> PieceCountText;

    static int GetCurrentStage();
    // Neither loads the new floor; the caller follows with `ReloadLevel`.
    static void AddStage(int amount);
    static void ReduceStage(int amount);
    static void ReloadLevel();
    static Event<int>& OnChangeFloor();

    /// Zombies killed for good.
    static int KillCount();
    static void UpdateKillCount(int amount);
    static Event<int>& OnKillCountUpdate();
    /// Spare parts, which crafting spends with a negative amount.
    static int PieceCount();
    static int GetPieceCount() { return PieceCount(); }
    static void UpdatePieceCount(int amount);
    static Event<int>& OnPieceCountUpdate();

    /// Without `randomPitch` it plays at the pitch of the sound before.
    static void PlayOneShotSound(Sound clip, bool randomPitch);
    static Ref<ImpulseSource> GetImpulseSource();
    static void TeleportTargetToPosition(Object& target, const Object& destination, bool isLocal);
    static bool GetBloodSettings() { return false; }

    void Construct(InventoryPresenter& inventoryPresenter);
    void AddCoins(int amount) const;
    void RemoveCoins(int amount) const;
    void SetCoins(int amount) const;
    void UpFloor();
    void DownFloor();
    /// Wipes all progress and restarts the scene.
    void DeletePlayerPrefs();
    static void RestartLevel() { ReloadLevel(); }
    void UpdateKillCountUI() const;
    void UpdatePieceCountUI() const;

private:
    void Inject(Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StepFloor(int step, int bound);
    void ShowFloor(int stage);

    Ref<Text> _currentFloorText;
    Ref<PlayerBuffController> _playerBuffController;
    bool _wiped = false;
};

} // namespace game
