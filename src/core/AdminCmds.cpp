/*
 * Keeps the stage number in the store and the kill and piece counters in state shared by the whole
 * application, so the static methods work without an instance. A change is saved and raised as an
 * event, and the component's labels follow the counter events while it is enabled. `Awake` loads
 * the counters and lends the object's audio source to `PlayOneShotSound`. A wipe reloads the scene
 * and is repeated when the component is destroyed.
 */
#include "core/AdminCmds.h"

#include "ads/GlobalCheckFloor.h"
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TweenAnimationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AppState.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "player/buffs/PlayerBuffController.h"

namespace game {

namespace {

// A saved number that tells its listeners of each change. `Key` names its place in the store.
struct Counter {
    const char* Key;
    int Value = 0;
    Event<int> OnUpdate;

    void Add(int amount) {
        Value = Sum(Value, amount);
        // Listeners run before the save, so they should take the value from the argument or from
        // `Value`, not from the store.
        OnUpdate.Raise(Value);
        SaveData::SaveInt(Key, Value, true);
    }
    /// False when nothing was saved, and then it keeps its value.
    bool Load() {
        // The present value serves as the default, which is why a missing key changes nothing.
        Value = Store::GetInt(Key, Value);
        return Store::HasKey(Key);
    }
};

struct Globals {
    Counter Kills{SaveKeys::KILL_COUNT};
    Counter Pieces{SaveKeys::PIECE_COUNT};
    Event<int> OnChangeFloor;
    Ref<AudioSource> _audioSource;
    Ref<ImpulseSource> _impulseSource;
};

Globals& Shared() {
    return AppState<Globals>();
}

// Clamps to the range of stages: from 98 a step of 5 gives 100, and from 2 a step of -3 gives 1.
int StageAfter(int step) {
    return std::clamp(Sum(AdminCmds::GetCurrentStage(), step), AdminCmds::FIRST_STAGE, AdminCmds::LAST_STAGE);
}

void SaveStage(int stage) {
    SaveData::SaveInt(SaveKeys::STAGE, stage, true);
}

void AnnounceStage(int stage) {
    Shared().OnChangeFloor.Raise(stage);
    GlobalCheckFloor::UpdateFloor();
}

// The save comes first because `GetCurrentStage` reads the store, and a listener may call it.
void ChangeStage(int stage) {
    SaveStage(stage);
    AnnounceStage(stage);
}

// Deletes and then saves, so that the emptied store is what is kept.
void Wipe() {
    Store::DeleteAll();
    Store::Save();
}

} // namespace

AdminCmds::AdminCmds(const Parts& parts)
    : KillCountText(parts.killCountText),
      PieceCountText(parts.pieceCountText),
      _currentFloorText(parts.currentFloorText),
      _playerBuffController(parts.playerBuffController) {}

int AdminCmds::GetCurrentStage() {
    return Store::GetInt(SaveKeys::STAGE, FIRST_STAGE);
}

void AdminCmds::AddStage(int amount) {
    ChangeStage(StageAfter(amount));
}

void AdminCmds::ReduceStage(int amount) {
    ChangeStage(StageAfter(-amount));
}

void AdminCmds::ReloadLevel() {
    Scenes::Load(Scenes::ActiveIndex());
}

Event<int>& AdminCmds::OnChangeFloor() {
    return Shared().OnChangeFloor;
}

int AdminCmds::KillCount() {
    return Shared().Kills.Value;
}

void AdminCmds::UpdateKillCount(int amount) {
    Shared().Kills.Add(amount);
}

Event<int>& AdminCmds::OnKillCountUpdate() {
    return Shared().Kills.OnUpdate;
}

int AdminCmds::PieceCount() {
    return Shared().Pieces.Value;
}

void AdminCmds::UpdatePieceCount(int amount) {
    Shared().Pieces.Add(amount);
}

Event<int>& AdminCmds::OnPieceCountUpdate() {
    return Shared().Pieces.OnUpdate;
}

// Does nothing until an `Awake` has provided a source. A random pitch stays set on the source
// afterwards.
void AdminCmds::PlayOneShotSound(Sound clip, bool randomPitch) {
    const auto source = Shared()._audioSource;
    if (!source) return;
    if (randomPitch) source->Pitch = Random::Cosmetic(0.9f, 1.1f);
    source->PlayOneShot(clip);
}

Ref<ImpulseSource> AdminCmds::GetImpulseSource() {
    // A reference, so that what is found goes into the shared state. The scene is searched again
    // only while the cached one is empty.
    auto& cached = Shared()._impulseSource;
    if (!cached) cached = Scenes::Find<ImpulseSource>();
    return cached;
}

void AdminCmds::TeleportTargetToPosition(Object& target, const Object& destination, bool isLocal) {
    target.SetPosition(isLocal ? destination.LocalPosition() : destination.Position());
}

// Has to run before the coin commands, which use `PlayerInventory` without a check.
void AdminCmds::Construct(InventoryPresenter& inventoryPresenter) {
    PlayerInventory = inventoryPresenter;
}

void AdminCmds::AddCoins(int amount) const {
    PlayerInventory->AddCoins(amount);
}

void AdminCmds::RemoveCoins(int amount) const {
    PlayerInventory->RemoveCoins(amount);
}

void AdminCmds::SetCoins(int amount) const {
    PlayerInventory->SetCoins(amount);
}

void AdminCmds::UpFloor() {
    StepFloor(1, LAST_STAGE);
}

void AdminCmds::DownFloor() {
    StepFloor(-1, FIRST_STAGE);
}

// `_wiped` has to be set before the restart, since `OnDestroy` repeats the wipe only when it is
// set.
void AdminCmds::DeletePlayerPrefs() {
    Wipe();
    _wiped = true;
    _playerBuffController->ClearAllBuffs();
    RestartLevel();
}

void AdminCmds::UpdateKillCountUI() const {
    if (KillCountText) KillCountText->SetText(std::to_string(KillCount()));
}

void AdminCmds::UpdatePieceCountUI() const {
    if (PieceCountText) PieceCountText->SetText(std::to_string(PieceCount()));
}

void AdminCmds::Inject(Container& container) {
    // In a scene without an inventory presenter, `PlayerInventory` stays unset.
    if (container.Has<InventoryPresenter>()) Construct(container.Resolve<InventoryPresenter>());
}

void AdminCmds::Awake() {
    // With nothing saved, the label keeps the text it has.
    if (Shared().Kills.Load()) UpdateKillCountUI();
    if (Shared().Pieces.Load()) UpdatePieceCountUI();
    // Replaces the source of the scene before, so shared sounds play on the present object.
    Shared()._audioSource = GetObject().Get<AudioSource>();
}

// Paired with `OnDisable`, because the events belong to the shared state and not to this
// component.
void AdminCmds::OnEnable() {
    OnKillCountUpdate().Subscribe(*this, [this](int) { UpdateKillCountUI(); });
    OnPieceCountUpdate().Subscribe(*this, [this](int) { UpdatePieceCountUI(); });
}

void AdminCmds::Start() {
    ShowFloor(GetCurrentStage());
}

void AdminCmds::OnDisable() {
    OnKillCountUpdate().Unsubscribe(*this);
    OnPieceCountUpdate().Unsubscribe(*this);
}

// The scene lives on to the end of the wipe's frame, in which its timers and the hero's health save themselves again.
void AdminCmds::OnDestroy() {
    if (_wiped) Wipe();
}

// `bound` is the end that the step heads for. At stage 100 a step up is clamped to 100 and equals
// it, so the error animation plays; the stage is saved and announced all the same.
void AdminCmds::StepFloor(int step, int bound) {
    const int stage = StageAfter(step);
    if (stage == bound) TweenAnimationManager::AnimateTextError(*_currentFloorText);
    SaveStage(stage);
    ShowFloor(stage);
    AnnounceStage(stage);
}

void AdminCmds::ShowFloor(int stage) {
    if (_currentFloorText) _currentFloorText->SetText(fmt::format("Floor: {0}", stage));
}

} // namespace game
