/*
 * Turns clicks on the quick bar into actions: a consumable is used, a grenade is thrown, and
 * another slot's weapon trades places with the one in hand. Each action is a coroutine that sets a
 * flag before its first wait and lifts it at the end, so further clicks on the same kind of action
 * do nothing meanwhile. A swap rewrites the slots and then wires the buttons anew, which also
 * passes the drawn weapon to the weapon controller. A throw borrows the player's animation and
 * movement and gives both back when it is over.
 */
#include "core/Barriers.h"
#include "core/SaveData.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Controls.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/HandGrenade.h"
#include "player/weapons/WeaponController.h"

namespace game {
namespace {

constexpr float PMI_LOCK_SECONDS = 0.05f;
constexpr float SWAP_SECONDS = 0.5f;
/// The share of the throw after which the grenade leaves the hand.
constexpr float RELEASE_SHARE = 0.55f;
constexpr Vec2 HAND_OFFSET{0.3f, 1.3f};
constexpr Vec2 THROW_LIFT{0, 0.5f};
constexpr Color LOCKED_ICON_COLOR{0.5f, 0.5f, 0.5f, 1};

/// One coordinate of a random point in the unit sphere: mostly gentle, seldom extreme.
float RandomSpin() {
    // The sine of a third of the angle keeps the result between -1 and 1: a draw of 1 gives 2 *
    // sin(30°) = 1, while a draw of 0.5 gives only 2 * sin(10°), about 0.35.
    return 2 * std::sin(std::asin(Random::Range(-1.0f, 1.0f)) / 3);
}

} // namespace

void InventoryPresenter::SubscribeOuterInventoryEvents() {
    _weaponController->Initialize(*this);
    for (const auto& slot : OuterInventory->OuterSlots) {
        Event<>& onClick = slot->SlotButton->OnClick;
        // This method runs again after each swap, so without clearing, one click would start its
        // action several times.
        onClick.Clear();
        if (slot->Id == 0 && slot->Item) {
            const auto weapon = slot->Item.As<WeaponItem>();
            // A weapon placed in another slot leaves the one in the hand as it was, in the middle of its reload too.
            if (!weapon || weapon != _weaponController->Weapon) _weaponController->InitializeWeapon(weapon).Forget();
            // The weapon in hand has nothing to be swapped with, so its button stays without a
            // handler.
            if (weapon) continue;
        }
        if (const auto consumable = slot.As<PMIOuterSlot>())
            onClick.Subscribe(*this, [this, consumable] { UsePMIFrom(consumable).Forget(); });
        else if (const auto grenade = slot.As<ThrowingOuterSlot>())
            onClick.Subscribe(*this, [this, grenade] { ThrowGrenadeFrom(grenade).Forget(); });
        else
            onClick.Subscribe(*this, [this, id = slot->Id] { SwapSlots(id, false).Forget(); });
    }
}

Task<> InventoryPresenter::UsePMIFrom(Ref<PMIOuterSlot> slot) {
    if (!_canUsePmi) co_return;
    const auto pmi = slot->pmiItem;
    if (!pmi || slot->CountInSlot <= 0) {
        Log::Info("PMI is null or count <= 0!");
        co_return;
    }
    _canUsePmi = false;
    // The guard lifts the lock however the coroutine ends, also when Use returns false and nothing
    // is taken from the stock.
    const Finally unlock([this] { _canUsePmi = true; });
    if (slot->Use()) RemovePMI(pmi, 1);
    co_await Delay(PMI_LOCK_SECONDS);
}

Task<> InventoryPresenter::ThrowGrenadeFrom(Ref<ThrowingOuterSlot> slot) {
    if (!_canThrowGrenade) co_return;
    const auto grenade = slot->GrenadeItem;
    if (!grenade || slot->CountInSlot <= 0) {
        Log::Info("Grenade is null or grenadeCount <= 0!");
        co_return;
    }
    // One flag covers all throwing slots. It is held through the animation and then for
    // ThrowReloadTime, so the reload counts from the end of the throw and not from the click.
    _canThrowGrenade = false;
    const Finally unlock([this] { _canThrowGrenade = true; });
    co_await UseGrenade(grenade);
    co_await Delay(slot->ThrowReloadTime);
}

Task<> InventoryPresenter::UseGrenade(Ref<BaseGrenade> grenade) {
    const auto animation = _weaponController->View;
    const auto player = _weaponController->PlayerModel;
    animation->UpdateAnimationState(PlayerAnimationView::THROWING);
    const float seconds = animation->GetAnimationNormalizedTime("UseGrenade");
    player->StopMove(false);

    // An animation of 2 seconds releases the grenade after 1.1 and leaves 0.9 for the rest of the
    // movement.
    co_await Delay(RELEASE_SHARE * seconds);
    SpawnGrenade(*grenade);
    // Spent as it leaves the hand: a lift or a restart may end the scene before the throw does, and the grenade with
    // it.
    RemoveGrenade(grenade, 1);
    co_await Delay((1 - RELEASE_SHARE) * seconds);

    // Read only after the waits, so the pose fits what the main slot holds now, even if that
    // changed during the throw.
    const auto weapon = View->GetMainSlot()->Item.As<WeaponItem>();
    animation->UpdateAnimationState(weapon ? weapon->ID : PlayerAnimationView::NO_WEAPON);
    player->ResumeMove(false);
}

void InventoryPresenter::SpawnGrenade(const BaseGrenade& grenade) {
    const PlayerAnimationView& player = *_weaponController->View;
    const Vec2 feet = player.PlayerTransform->Position();
    const Vec2 hand = feet + player.Direction + HAND_OFFSET;
    // Seen from the thrower, so that it leaves his hand on his side of the door or the wall that he leans on.
    BaseGrenade& thrown = Instantiate(grenade, {.position = Vec2{feet.x, hand.y}});
    if (const auto solid = thrown.GetObject().Get<Collider>()) {
        const Rect body = solid->Bounds();
        // The span reaches from the feet as far as the hand plus one body width. With the hand 1.3
        // away and a body 0.2 wide that is 1.5; Nearest then picks the clear place closest to the
        // hand. The bounds can be read only because the grenade already exists at the thrower's
        // own x.
        const ClearSpan clear = ClearSpan::From(feet.x, body, std::abs(hand.x - feet.x) + body.Size().x);
        thrown.GetObject().SetPosition({clear.Nearest(hand.x), hand.y});
    } else {
        thrown.GetObject().SetPosition(hand);
    }
    if (auto* fused = dynamic_cast<HandGrenade*>(&thrown)) fused->Explode({}).Forget();
    if (const auto body = thrown.GetObject().Get<Body>()) {
        // Normalizing after the lift is added leaves the strength to ThrowForce alone: a direction
        // of (1, 0) becomes (1, 0.5) and then about (0.89, 0.45).
        body->AddImpulse(Normalized(player.Direction + THROW_LIFT) * thrown.ThrowForce);
        // Divided by the step so that torque times step stays the same whatever the step's length.
        body->AddTorque(RandomSpin() * thrown.SpinForce / Time::STEP);
    }
}

Task<> InventoryPresenter::SwapSlots(int currentSlotIndex, bool swapOnlyOuter) {
    const auto mainOuter = OuterInventory->GetMainSlot();
    if (mainOuter->IsSwapping) co_return;
    // Set before the first wait, so a second click finds it and returns.
    mainOuter->IsSwapping = true;

    // With swapOnlyOuter the window's slots and the saved names stay as they are, and just the
    // quick bar is exchanged.
    if (!swapOnlyOuter) {
        const auto place = [this](InventorySlot& slot, const Ref<BaseItem>& item) {
            slot.Initialize(item, *this);
            if (slot.Item) SaveData::SaveString(slot.SaveKey(), slot.Item->Name, true);
        };
        InventorySlot& chosen = *View->InventorySlots.at(currentSlotIndex);
        InventorySlot& main = *View->GetMainSlot();
        // Kept before the chosen slot is overwritten. With A in the main slot and B at position 2,
        // A goes to position 2 first and B then comes from this copy.
        const auto drawn = chosen.Item;
        // A swap replaces nothing, so it must drop nothing, even while a picked-up weapon waits for its slot.
        const auto waiting = std::exchange(_itemToSwitch, nullptr);
        place(chosen, Ref(main.Item));
        place(main, drawn);
        _itemToSwitch = waiting;
    }
    const auto drawn = OuterInventory->OuterSlots.at(currentSlotIndex)->Item;
    OuterInventory->InitializeSlot(mainOuter->Item, currentSlotIndex, *this);
    OuterInventory->InitializeSlot(drawn, mainOuter->Id, *this);
    SubscribeOuterInventoryEvents();
    SetOuterSlotsInteractable(false, SlotLock::Swap);

    co_await Delay(SWAP_SECONDS);
    mainOuter->IsSwapping = false;
    SetOuterSlotsInteractable(true, SlotLock::Swap);
}

void InventoryPresenter::SetOuterSlotsInteractable(bool isEnabled, SlotLock lock) {
    for (const auto& slot : OuterSlotsOfType<ThrowingOuterSlot>()) {
        slot->Lock(lock, !isEnabled);
        // Looks at the locks that remain and not at isEnabled: when a reload ends during a swap,
        // the icon stays grey until the swap lifts its own lock.
        const bool held = slot->IsLockedBy(SlotLock::Reload) || slot->IsLockedBy(SlotLock::Swap);
        slot->SlotIcon->Color = held ? LOCKED_ICON_COLOR : colors::WHITE;
    }
}

} // namespace game
