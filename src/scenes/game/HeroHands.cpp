/*
 * Keeps the hero's rig, melee reach, effects and sounds in step with the weapon in use. `Update`
 * watches the animator's "WeaponID" and, when it changes, `Hold` loads that weapon's grip, muzzle,
 * effects and sound into the fields. Shots from the controller and events in the animation clips
 * then play what those fields hold. The reach is switched on by a clip and off by a clip or by
 * leaving the attack.
 */
#include "scenes/game/HeroHands.h"

#include "core/AdminCmds.h"
#include "core/TweenAnimationManager.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/WeaponController.h"
#include "scenes/game/Effects.h"
#include "scenes/templates/ItemData.h"

namespace game {

namespace {

constexpr float REACH_HEIGHT = 2;
constexpr float EJECTOR_X = 1;

} // namespace

HeroHands::HeroHands(WeaponController& weapons, Collider& meleeReach) : _weapons(weapons), _meleeReach(meleeReach) {}

void HeroHands::Awake() {
    _animator = GetObject().Get<Animator>();
    _rig = GetObject().Get<Rig>();
    _weapons->OnShot.Subscribe(*this, &HeroHands::ShowShot);
    _animator->On("PlaySwingSound").Subscribe(*this, [this](const AnimationEvent&) { PlaySwingSound(); });
    _animator->On("DisableMeleeCollider").Subscribe(*this, [this](const AnimationEvent&) {
        _meleeReach->SetEnabled(false);
    });
    _animator->On("EnableMeleeCollider").Subscribe(*this, [this](const AnimationEvent&) {
        // A strike that cut the last one short has to meet the same zombies anew.
        _meleeReach->SetEnabled(false);
        _meleeReach->SetEnabled(true);
    });
}

void HeroHands::Update() {
    // A strike that is cut off never gets to its closing event, so the reach is also switched off
    // in any state without the "Attack" tag.
    if (_animator->CurrentState().Tag != "Attack") _meleeReach->SetEnabled(false);

    const int id = _animator->GetInteger("WeaponID");
    // `exchange` stores the new ID and returns the old one. Going from 1 to 3 it returns 1 and the
    // work below runs; in the next frame it returns 3 and the method ends here.
    if (std::exchange(_shownID, id) == id) return;
    Hold(id >= 0 ? _weapons->Weapon : nullptr);
    if (id == PlayerAnimationView::THROWING) HoldGrenade();
}

void HeroHands::Hold(const Ref<WeaponItem>& weapon) {
    // An empty sprite clears the slot, so the last weapon does not stay in his hand.
    _rig->SetSlotSprite("weapon", weapon ? weapon->Sprite : Sprite());
    if (!weapon) {
        _animator->SetInteger("Grip", 0);
        return;
    }
    const Data grip = Data::Load("animation/grips.json")[weapon->Name];
    const Data look = items::Entry("weapons", weapon->Name);
    const Vec2 muzzle = grip["muzzle"].Vector();
    _animator->SetInteger("Grip", grip["grip"].Int());
    // The reach runs from the hero to the muzzle, centred on the muzzle's height. A muzzle at
    // {1.6, 1.4} gives a box of 1.6 by 2, centred at {0.8, 1.4}.
    _meleeReach->SetSize({muzzle.x, REACH_HEIGHT});
    _meleeReach->SetOffset({muzzle.x / 2, muzzle.y});
    _flash = Emitter(look["flash"], muzzle);
    _casing = Emitter(look["casing"], {EJECTOR_X, muzzle.y});
    _shake = look["shake"].Float(0);
    _swing = weapon->IsRanged() ? Sound() : Sound::Load("weapons/" + weapon->Name + "_swing");
}

void HeroHands::HoldGrenade() {
    const auto slot = _weapons->Inventory->GetOuterGrenadeSlot();
    // The slot may be missing or empty, and the rig's grenade sprite is then left alone.
    if (slot && slot->GrenadeItem) _rig->SetSlotSprite("grenade", slot->GrenadeItem->Sprite);
    _weapons->StatsView().PlayOneShotSound(Sound::Load("weapons/throw"), true);
}

Ref<Particles> HeroHands::Emitter(const Data& name, Vec2 position) {
    if (!name) return nullptr;
    // Looking up a new name puts an empty reference in the map, which the next line fills. Later
    // calls reuse that emitter and just move it, so weapons with the same effect share one.
    auto& emitter = _emitters[name.String()];
    if (!emitter) emitter = AddEmitter(GetObject(), name.String()).Get<Particles>();
    emitter->GetObject().SetLocalPosition(position);
    return emitter;
}

void HeroHands::ShowShot() const {
    if (_flash) _flash->Play();
    if (_casing) _casing->Play();
    // The shake is directed against the way he faces, like a recoil, and a weapon without a
    // "shake" value gives none.
    if (_shake > 0)
        TweenAnimationManager::ShakeCamera(AdminCmds::GetImpulseSource(), _shake, -_weapons->View->Direction);
}

void HeroHands::PlaySwingSound() const {
    _weapons->StatsView().PlayOneShotSound(_swing, true);
}

} // namespace game
