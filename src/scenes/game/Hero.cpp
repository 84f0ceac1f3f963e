/*
 * Builds the hero in two stages. `BuildHero` makes his object with body, rig, stats, collision
 * zone and armor sets, and returns references to them in `HeroParts`. `ArmHero` runs once the
 * weapon controller and the weapon items exist, and adds the melee zone, the hands and the point
 * where attacks start. The numbers for both come from the hero's data.
 */
#include "scenes/game/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "player/items/WeaponItem.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "player/vitals/PlayerStats.h"
#include "player/weapons/MeeleWeaponCollizionZone.h"
#include "player/weapons/WeaponController.h"
#include "player/weapons/WeaponControllerPresenter.h"
#include "scenes/Orders.h"
#include "scenes/game/HeroHands.h"
#include "scenes/templates/Items.h"

namespace game {

namespace {

constexpr Vec2 BODY_SIZE{0.8f, 2.6f};

Data HeroData() {
    const Data hero = Data::Load("data/hero.json");
    hero.AllowOnly({"health", "moveSpeed", "dash", "tirednessRecovery", "melee"});
    return hero;
}

PlayerStats& AddStats(Object& object) {
    const Data data = HeroData();
    auto& stats = object.Add<PlayerStats>();
    // Health and its maximum are set from one value, so he starts each scene's build at full
    // health.
    stats.CurrentHealth = stats.MaxHealth = data["health"].Float();
    stats.MoveSpeed = data["moveSpeed"].Float();
    stats.DashStrength = data["dash"]["strength"].Float();
    stats.DashCooldown = data["dash"]["cooldown"].Float();
    stats.StepImpact = data["melee"]["lunge"].Float();
    stats.DamageSound = Sound::Load("hero/hurt");
    return stats;
}

/// An armor's set is the hero's own clips, in that armor's skin.
AnimationOverrideManager& AddArmorSets(Object& object, const AnimatorController& controller) {
    auto& manager = object.Add<AnimationOverrideManager>();
    for (const auto& armor : items::Armors()) {
        AnimationSet set{.setName = armor.Name};
        // Each entry pairs a clip's plain name with the same clip in the armor's skin, so a set
        // replaces clips one for one. Sets are named after the armor, which makes that name the
        // key for both the set and the skin.
        for (const Clip* clip : controller.Clips) set.animations.push_back({clip->Name(), &clip->WithSkin(armor.Name)});
        manager.animationSets.push_back(std::move(set));
    }
    return manager;
}

// The reach is a child object because it needs a layer of its own, apart from the hero's. It
// starts disabled and without a size: `HeroHands` sizes it to the weapon and switches it on for a
// strike.
Collider& AddMeleeZone(Object& hero, WeaponController& weapons) {
    auto& zone = hero.AddChild("MeleeZone");
    zone.SetLayer(Physics::LayerNamed("PlayerWeapon"));
    zone.Add<MeeleWeaponCollizionZone>(weapons);
    auto& reach = zone.Add<Collider>(ColliderSettings{.trigger = true});
    reach.SetEnabled(false);
    return reach;
}

} // namespace

HeroParts BuildHero() {
    auto& root = Scenes::Create("Player");
    root.Tag = "Player";
    root.SetLayer(Physics::LayerNamed("Player"));
    root.AddChild("Shadow").Add<SpriteRenderer>(Sprite::Load("effects/shadow"), orders::SHADOW);

    HeroParts hero{.Root = root};
    hero.Rigidbody = root.Add<Body>(BodySettings{.linearDrag = HeroData()["dash"]["drag"].Float()});
    // The origin is at his feet. Shifted up by half its height, 1.3, the box covers 0 to 2.6 above
    // the floor.
    root.Add<Collider>(ColliderSettings{.size = BODY_SIZE, .offset = {0, BODY_SIZE.y / 2}});
    hero.Animator = Animator::AddWithRig(root, "hero", orders::HERO);
    hero.Voice = root.Add<AudioSource>();
    hero.Stats = AddStats(root);
    hero.Zone = root.Add<PlayerCollisionZone>();
    // The armor sets are made from the controller's clips, so the animator has to be there
    // already.
    hero.Armors = AddArmorSets(root, *hero.Animator->Controller());
    return hero;
}

void ArmHero(const HeroParts& hero, WeaponController& weapons) {
    auto& root = *hero.Root;
    root.Add<WeaponControllerPresenter>();
    root.Add<HeroHands>(weapons, AddMeleeZone(root, weapons));

    auto& actionPoint = root.AddChild("ActionPoint");
    // This reaches the weapons that exist now, which is why the inventory has to be built first.
    // One made later would need its action point set separately.
    for (const auto& weapon : Scenes::FindAll<WeaponItem>(true)) weapon->ActionPoint = actionPoint;
    weapons.AttackAudioSource = actionPoint.Add<AudioSource>();

    const Data melee = HeroData()["melee"];
    // The bullets' parent is an object of the scene and not a child of the hero, so bullets in
    // flight do not move or turn with him.
    weapons.Configure({.player = hero.Rigidbody,
                       .poolParent = Scenes::Create("Bullets"),
                       .endReloadSound = Sound::Load("weapons/end_reload"),
                       .attackCooldown = melee["cooldown"].Float(),
                       .maxComboCount = melee["comboLength"].Int(),
                       .comboResetTime = melee["comboResetSeconds"].Float(),
                       .backstepStage = melee["backstepStage"].Int()});
}

} // namespace game
