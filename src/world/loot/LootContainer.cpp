/*
 * Lets the player open a container by searching it at once or by breaking it over time, and then
 * drops its loot. Entering the trigger zone shows the outline and hooks up the interact button;
 * leaving undoes both. A touch on the container, polled in Update, and the button's callbacks lead
 * to the same steps and share the breaking state. Both ways end in DisableInteraction, which shuts
 * the zone and raises OnEmptied.
 */
#include "world/loot/LootContainer.h"

#include "core/AdminCmds.h"
#include "core/InteractButton.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "world/loot/SceneShop.h"

namespace game {

LootContainer::LootContainer(std::vector<LootableItemInfo> lootableItems, bool worldSpawn)
    : _lootableItems(std::move(lootableItems)), _worldSpawn(worldSpawn) {}

LootContainer::LootContainer(std::vector<LootableItemInfo> lootableItems, const Controls& controls)
    : _lootableItems(std::move(lootableItems)),
      _worldSpawn(controls.worldSpawn),
      enableInteractable(true),
      _interactionSettings(controls.settings),
      _canvas(controls.canvas),
      _searchIcon(controls.searchIcon),
      _breakProgressBar(controls.breakProgressBar),
      _outlineColor(controls.outlineColor),
      _outlineMaterial(controls.outlineMaterial),
      _defaultMaterial(controls.defaultMaterial) {}

void LootContainer::Awake() {
    _shop = SceneShop();
    _spriteRenderer = GetObject().Get<SpriteRenderer>();
    // The canvas and materials used from here on come from the constructor that takes Controls, so
    // a container without interaction must stop before ShowVisuals.
    if (!enableInteractable) return;

    // The absolute value keeps the size positive on a mirrored object: a radius of 1.5 at a scale
    // of -2 gives a diameter of 6.
    const float diameter = 2 * _interactionSettings.InteractionRadius * std::abs(GetObject().Scale().x);
    _triggerZone =
        GetObject().Add<Collider>(ColliderSettings{.shape = Shape::Circle, .size = Vec2(diameter), .trigger = true});
    ShowVisuals(false);
}

void LootContainer::Start() {
    // A chance in percent: at 25, draws above 25 switch the object off, so about one in four
    // stays. A negative value skips the draw.
    if (SpawnChance >= 0 && Random::Range(0.0f, 100.0f) > SpawnChance) GetObject().SetActive(false);
}

void LootContainer::OnTriggerEnter(Collider& other) {
    const auto player = enableInteractable ? other.GetObject().Get<PlayerCollisionZone>() : nullptr;
    if (!player) return;
    _isPlayerNearby = true;
    ShowVisuals(true);

    InteractButton& button = *player->InteractButton;
    if (_interactionSettings.InteractionType == InteractionType::Breakable) {
        button.EnableHoldForObject(
            *this, [this] { ProcessBreakingFromButton(); }, "Hold to break");
        button.OnButtonReleased.Subscribe(*this, &LootContainer::CancelBreaking);
    } else if (_interactionSettings.InteractionType == InteractionType::Searchable) {
        button.EnableForObject(
            *this, [this] { ProcessInteraction(); }, "Press to search");
    }
}

// Has to undo all that OnTriggerEnter set up. Breaking is cancelled here too, as Update no longer
// looks at touches once the player is away.
void LootContainer::OnTriggerExit(Collider& other) {
    const auto player = enableInteractable ? other.GetObject().Get<PlayerCollisionZone>() : nullptr;
    if (!player) return;
    _isPlayerNearby = false;
    ShowVisuals(false);
    CancelBreaking();
    player->InteractButton->OnButtonReleased.Unsubscribe(*this);
    player->InteractButton->DisableForObject(*this);
}

void LootContainer::ShowVisuals(bool show) {
    _spriteRenderer->SharedMaterial = show ? _outlineMaterial : _defaultMaterial;
    _outlineMaterial->SetColor("_Color", _outlineColor);
    _canvas->SetActive(show);
    if (_searchIcon)
        _searchIcon->GetObject().SetActive(show && _interactionSettings.InteractionType == InteractionType::Searchable);
}

void LootContainer::Update() {
    // Breaking begun by the button is left alone here, since without a finger on the container the
    // last branch would cancel it in the next frame.
    if (!_isPlayerNearby || _isBreakingFromButton) return;
    if (!_isBreaking) {
        if (IsTouched(true)) ProcessInteraction();
    } else if (IsTouched(false)) {
        AdvanceBreaking();
    } else {
        CancelBreaking();
    }
}

// Only the first touch counts. `justNow` asks for the moment it begins, so a finger that slides
// onto the container starts nothing, while one that slides off stops the breaking.
bool LootContainer::IsTouched(bool justNow) const {
    const auto& touches = Input::WorldTouches();
    const auto camera = Camera::Main();
    if (touches.empty() || !camera) return false;

    const Touch& first = touches.front();
    const bool down = first.Phase != TouchPhase::Ended && first.Phase != TouchPhase::Cancelled;
    return (justNow ? first.Phase == TouchPhase::Began : down) &&
           _triggerZone->OverlapPoint(camera->ScreenToWorld(first.Position));
}

void LootContainer::ProcessInteraction() {
    if (_interactionSettings.InteractionType == InteractionType::Searchable)
        Search();
    else if (_interactionSettings.InteractionType == InteractionType::Breakable && !_isBreaking)
        StartBreaking();
}

// Each call adds one frame's time, so the button has to call it once a frame while it is held.
void LootContainer::ProcessBreakingFromButton() {
    if (_interactionSettings.InteractionType != InteractionType::Breakable) return;
    if (!_isBreaking) {
        StartBreaking();
        _isBreakingFromButton = true;
    }
    AdvanceBreaking();
}

void LootContainer::StartBreaking() {
    _isBreaking = true;
    _breakProgress = 0;
    _breakProgressBar->GetObject().Parent()->SetActive(true);
}

// With a BreakDuration of 2, half a second fills a quarter of the bar. Once the time is reached,
// CancelBreaking clears the state that the finished break leaves behind.
void LootContainer::AdvanceBreaking() {
    _breakProgress += Time::Delta();
    _breakProgressBar->SetFillAmount(_breakProgress / _interactionSettings.BreakDuration);
    if (_breakProgress < _interactionSettings.BreakDuration) return;
    Break();
    CancelBreaking();
}

// All progress is lost, so the next try starts from zero. The early return lets the button's
// release and the zone's exit call this when nothing is being broken.
void LootContainer::CancelBreaking() {
    if (!_isBreaking) return;
    _isBreaking = _isBreakingFromButton = false;
    _breakProgress = 0;
    _breakProgressBar->SetFillAmount(0);
}

void LootContainer::Search() {
    if (_interactionSettings.SearchSound) AdminCmds::PlayOneShotSound(_interactionSettings.SearchSound, true);
    DropAtRandom();
    DisableInteraction();
}

void LootContainer::Break() {
    // Copied first, because DisableInteraction resets the settings that hold it.
    const Sound sound = _interactionSettings.BreakSound;
    DropAtRandom();
    DisableInteraction();
    Destroy(GetObject());
    if (sound) AdminCmds::PlayOneShotSound(sound, true);
}

// Listeners of OnEmptied are told last, when the outline is gone and the zone is off.
void LootContainer::DisableInteraction() {
    _interactionSettings = {};
    ShowVisuals(false);
    _triggerZone->SetEnabled(false);
    OnEmptied.Raise();
}

} // namespace game
