/*
 * Checks between moves that the game can still be played and that a restart keeps the loadout.
 * ComeToRest polls WhatIsStuck, which names the first obstacle it finds or gives an empty text,
 * and fails if obstacles persist beyond the patience limit. Only then is the hero made to walk,
 * because a stride proves nothing while a window or an animation holds him. Loadouts are compared
 * as text, and a failure is reported by throwing.
 */
#include "playtest/monkey/Checks.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/WeaponController.h"
#include "playtest/monkey/Situation.h"

#include <sstream>

namespace playtest {

using namespace game;

namespace {

/// Longer than an advertisement, a revive offer and the slowest reload together.
constexpr float PATIENCE_SECONDS = 30;
constexpr float LOOK_SECONDS = 0.25f;
constexpr float STRIDE_SECONDS = 0.2f;
// Over a stride of 0.2 seconds this asks for an average speed above 1 unit a second.
constexpr float LEAST_STRIDE = 0.2f;
/// Zombies this near may hem him in.
constexpr float CROWDING_DISTANCE = 4;
/// Enough for a scene to open and settle.
constexpr float OPENING_SECONDS = 1;

Ref<Object> Reachable(std::string_view name) {
    for (const auto& control : ReachableControls())
        if (control->Name == name) return control;
    return nullptr;
}

/// Empty when nothing is.
std::string WhatHoldsTheHero() {
    const auto& player = Service<PlayerModel>();
    const auto& view = Service<PlayerAnimationView>();
    const auto& quickBar = *Service<InventoryPresenter>().OuterInventory;
    if (!player.CanMove) return "the hero may not move";
    if (!player.Stats->CanRotate) return "the hero may not turn";
    if (view.IsMoving()) return "the hero walks by himself";
    if (view.PlayerRigidbody->Type() != BodyType::Dynamic) return "the hero is in a lunge";
    if (view.Animator->GetInteger("WeaponID") == PlayerAnimationView::THROWING) return "the hero is in a throw";
    for (const char* layer : {"Zombie/ZombieMain", "Zombie/ZombieAttackZone", "Zombie/NonBulletCollider"})
        if (!Physics::LayersMeet(Physics::LayerNamed("Player"), Physics::LayerNamed(layer)))
            return fmt::format("the hero does not meet {}", layer);
    // Looks through all the shop's items, not just the weapon in hand, so a reload on any gun
    // counts.
    for (const auto& item : Service<ShopPresenter>().Model->Items)
        if (const auto gun = item.As<WeaponItem>(); gun && gun->IsReloading) return gun->Name + " is reloading";
    if (quickBar.GetMainSlot()->IsSwapping) return "weapons are being swapped";
    for (const auto& slot : quickBar.OuterSlots)
        if (!slot->SlotButton->Interactable) return slot->GetObject().Name + " is locked";
    return "";
}

// Goes from the whole game down to the hero, and the order is needed: a pause or a menu explains
// everything after it, and the questions about the overlay, the buttons and the hero are asked
// once the scene is known to be in play.
std::string WhatIsStuck() {
    if (AdIsShowing()) return "the game is paused";
    if (Time::Scale() != 1) return fmt::format("time runs at {}", Time::Scale());
    if (Scenes::ActiveName() == "MainMenu") return Reachable("Play") ? "" : "the menu is covered";
    if (!IsInPlay()) return "the scene has not opened";
    if (Service<PlayerStatsView>().GetScreenOverlay()->Color.A > 0) return "the screen is dimmed";
    if (IsShown("Fades/Curtain")) return "the curtain is down";
    // Comes before the walk buttons, since a dead hero needs a way to retry and not a way to move.
    if (HeroIsDead()) return Reachable("Retry") ? "" : "the dead hero is offered no new try";
    for (const char* control : {"WalkLeft", "WalkRight", "Fire", "Backpack"})
        if (!Reachable(control)) return fmt::format("{} is covered", control);
    return WhatHoldsTheHero();
}

bool Strides(Playthrough& game, const char* control) {
    const Ref<Object> hero = Service<PlayerAnimationView>().PlayerTransform;
    const auto button = Reachable(control);
    const float from = hero->Position().x;
    // He has been struck down, or has stepped on something that opens a window.
    if (!button) return true;
    game.Hold(*button, STRIDE_SECONDS);
    // The hero may be gone after the hold; that is no sign of being stuck, and his position must
    // not be read then.
    return !hero || std::abs(hero->Position().x - from) > LEAST_STRIDE;
}

void ComeToRest(Playthrough& game) {
    for (float waited = 0;; waited += LOOK_SECONDS) {
        game.Wait(LOOK_SECONDS);
        const std::string stuck = WhatIsStuck();
        if (stuck.empty()) return;
        // `waited` starts at 0 and grows by 0.25 a look, so the first look that can fail is the
        // one at 30.25.
        if (waited > PATIENCE_SECONDS) throw Failure("stuck: {}", stuck);
        // An open window is an obstacle that he can remove himself, so it is closed and the next
        // look decides.
        if (const auto close = Reachable("Close")) game.Tap(*close);
    }
}

} // namespace

void ExpectNothingStuck(Playthrough& game) {
    ComeToRest(game);
    if (!IsInPlay() || HeroIsDead()) return;
    // A wall may block one side, so the right is tried when the left fails, and one stride is
    // enough.
    const bool walks = Strides(game, "WalkLeft") || Strides(game, "WalkRight");
    if (!walks && !HeroIsDead() && std::abs(WayToNearestZombie()) > CROWDING_DISTANCE)
        throw Failure("stuck: the hero cannot walk");
    // The strides may have opened a window or started something new, which has to settle before
    // the next move.
    ComeToRest(game);
}

void ExpectLoadoutSurvivesRestart(Playthrough& game) {
    if (!IsInPlay()) throw Failure("there is no loadout outside the game scene");
    // Taken as text before the restart, because the objects it describes do not stay the same
    // across it.
    const std::string before = Loadout();
    game.StartInGame(OPENING_SECONDS);
    ExpectLoadout(game, before);
}

void ExpectLoadout(Playthrough& game, const std::string& was) {
    // And as long again as a restart gives a scene, for what settles in the frames after the loadout is back.
    if (IsOpening() && game.WaitUntil([] { return !IsOpening(); })) game.Wait(OPENING_SECONDS);
    if (!IsInPlay()) throw Failure("there is no loadout outside the game scene");
    // Compares line by line, so that the failure can quote the first line that differs, before and
    // after.
    std::istringstream before(was), after(Loadout());
    for (std::string then, now; std::getline(before, then) && std::getline(after, now);)
        if (then != now) throw Failure("a restart turned \"{}\" into \"{}\"", then, now);
}

} // namespace playtest
