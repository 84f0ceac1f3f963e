/*
 * Builds a zombie of any kind from its entry in zombies.json and the measures of its body.
 * RegisterZombies stores a builder for each kind, and BuildZombie adds the parts in an order that
 * matters: the view with its rig, then the presenter, whose model holds the rest, then colliders,
 * behaviour and the links to the clips. From then on the events in the animation clips drive much
 * of the zombie, such as when its blow can hit and when it stops.
 */
#include "scenes/world/Zombies.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "scenes/game/Effects.h"
#include "scenes/world/Loot.h"
#include "scenes/world/Pieces.h"
#include "world/loot/LootContainer.h"
#include "world/zombies/ArmorModule.h"
#include "world/zombies/EnemyAttackZone.h"
#include "world/zombies/EnemyPresenter.h"
#include "world/zombies/EnemyStateMachine.h"
#include "world/zombies/HealthThresholdModule.h"
#include "world/zombies/LimpModule.h"
#include "world/zombies/TargetDetectionZone.h"

namespace game {

namespace {

/// Further than the screen reaches, because bullets pass through a zombie that does not see the player.
constexpr Vec2 SIGHT{20, 6};
/// It notices him within this, and loses him again beyond `SIGHT`.
constexpr float NOTICE_RANGE = 17;
/// A zombie swings when the player is this much nearer than its blow reaches.
constexpr float REACH_TO_SPARE = 0.3f;
/// From the front of its body. Any further, and it would stop short of a portal, with the portal's origin in range.
constexpr float LONGEST_ATTACK_RANGE = 1.5f;
/// However short it is and wherever it stands in the floor band, its hit box covers the line of fire.
constexpr float LEAST_HIT_HEIGHT = 2.5f;
constexpr float HIT_BELOW_FEET = 0.5f;
/// How deep a blow may go into a closed door: less than the door is thick.
constexpr float REACH_INTO_DOOR = 0.5f;

// A kind that names no type is Normal. The array and the list of names have to keep the same
// order, because the position of the name picks the type.
ZombieHealthType ReadHealthType(const Data& name) {
    constexpr ZombieHealthType TYPES[] = {ZombieHealthType::Normal,   ZombieHealthType::Reinforced,
                                          ZombieHealthType::Frail,    ZombieHealthType::Heated,
                                          ZombieHealthType::Hologram, ZombieHealthType::Armored};
    return TYPES[name ? name.OneOf({"Normal", "Reinforced", "Frail", "Heated", "Hologram", "Armored"}) : 0];
}

// For values where 0 makes no sense, such as health, or the mass, by which BuildZombie divides.
float ReadPositive(const Data& number) {
    if (number.Float() <= 0) number.Fail("has to be above 0");
    return number.Float();
}

float ReadNotNegative(const Data& number) {
    if (number.Float() < 0) number.Fail("cannot be below 0");
    return number.Float();
}

// The entry in zombies.json gives the balance, while `body` gives what depends on the animation:
// walking speed, reach and width.
EnemyStats ReadStats(const std::string& kind, const Data& data, const Data& body) {
    EnemyStats stats;
    stats.Name = data["name"].String();
    stats.HealthType = ReadHealthType(data["healthType"]);
    stats.Health = ReadPositive(data["health"]);
    stats.Speed = body["walkSpeed"].Float();
    stats.DetectionRange = SIGHT;
    stats.AttackDamage = ReadPositive(data["damage"]);
    // The smaller of two limits. A body 1 wide with a reach of 2.4 gets min(2.1, 0.5 + 1.5) = 2,
    // held back by the longest range, and with a reach of 1.8 it gets 1.5, held back by the reach.
    stats.AttackRange =
        std::min(body["reach"].Float() - REACH_TO_SPARE, body["width"].Float() / 2 + LONGEST_ATTACK_RANGE);
    stats.AttackSpeed = data["attackSeconds"].FloatWithin(0.3f, 10);
    stats.Density = data["density"].Float();
    stats.ReviveDelay = data["lieSeconds"].Float();
    stats.ReviveTime = ReadPositive(data["riseSeconds"]);
    stats.StunDuration = data["stunSeconds"].Float();
    stats.DamageResistance = data["resistance"] ? ReadNotNegative(data["resistance"]) : 0;
    // The names of these sounds are made from the kind, so a new kind needs files to match; the
    // burst is shared by all.
    stats.AttackSound = Sound::Load("zombies/" + kind + "_attack");
    stats.ReviveSound = Sound::Load("zombies/" + kind + "_rise");
    stats.DeathSound = Sound::Load("zombies/" + kind + "_death");
    stats.DestroySound = Sound::Load("zombies/burst");
    return stats;
}

// Each layer needs an object of its own, so all boxes but the one for bullets go on children. The
// fields of the model let the presenter reach them later.
void AddColliders(EnemyPresenter& zombie, const Data& body) {
    Object& object = zombie.GetObject();
    EnemyModel& model = *zombie.Model;
    const float half = body["width"].Float() / 2;
    // A body 1.8 high counts as 2.5 here, in the solid box and the reach of the blow as well as in
    // the hit box.
    const float height = std::max(body["height"].Float(), LEAST_HIT_HEIGHT);

    model.BulletTriggerCollider = AddTrigger(object, "Zombie/ZombieMain", {{-half, -HIT_BELOW_FEET}, {half, height}});
    model.PhysicalCollider =
        AddSolid(object.AddChild("Solid"), "Zombie/NonBulletCollider", {{-half, 0}, {half, height}});
    // Of the same size for every kind, however wide its body is.
    model.FloorCollider = AddSolid(object.AddChild("Feet"), "Zombie/Feet", {{-0.3f, -0.1f}, {0.3f, 0}});

    const float reach = body["reach"].Float();
    Object& blow = object.AddChild("AttackZone");
    // Lies on the left side alone, so the picture has to face left at a scale of 1; mirroring the
    // object carries the zone over to the other side.
    model.AttackCollider = AddTrigger(blow, "Zombie/ZombieAttackZone", {{-reach, 0}, {0, height}});
    blow.Add<EnemyAttackZone>(zombie);
    // A closed door holds it at arm's length, or it would strike whoever stands on the other side.
    const float arm = reach - REACH_INTO_DOOR;
    // With a reach of 2.4 the arms extend 1.9 to both sides, so a blow goes at most 0.5 past
    // whatever stops them.
    AddSolid(object.AddChild("Arms"), "Zombie/Arms", {{-arm, 1}, {arm, 2}});

    // The capsule extends 17 to either side, less than the 20 of the detection range, so a player
    // at the edge does not make the zombie notice and lose him by turns.
    Object& sight = object.AddChild("Sight");
    sight.SetLayer(Physics::LayerNamed("Zombie/Sight"));
    auto& capsule = sight.Add<Collider>(
        ColliderSettings{.shape = Shape::Capsule, .size = {2 * NOTICE_RANGE, 3}, .offset = {0, 1}, .trigger = true});
    zombie.TargetDetectionZone = sight.Add<TargetDetectionZone>(zombie, capsule);
}

/// Dust rises from the floor, and all else leaves the chest.
void SpawnBodyEffect(const EnemyPresenter& zombie, const std::string& effect) {
    const Object& object = zombie.GetObject();
    // Taken from the picture as it is drawn now, so the effect follows the pose.
    const Vec2 chest = zombie.View->SpriteRenderer->Bounds().Center();
    SpawnEffect(effect, {object.Position().x, effect == "dust" ? object.Position().y : chest.y}, object.Scale().x);
}

/// By a strength, or by the name of a type.
void ShakeCamera(const Data& shake) {
    // The position of a name becomes the value of the enum, so this list has to follow the order
    // of CameraShakeEventType.
    if (shake.IsNumber())
        EnemyView::CameraShake(shake.Float());
    else
        EnemyView::CameraShake(static_cast<CameraShakeEventType>(
            shake.OneOf({"SmallExplosion", "LargeExplosion", "PlayerHit", "EarthQuake"})));
}

// Ties the events in the clips to the methods of the zombie and its view. The names have to match
// those in the animation data. Both helpers subscribe with the zombie as the owner; `call` is for
// events whose argument does not matter. The targets are held by reference, and they live on the
// same object as the animator.
void ListenToClips(EnemyPresenter& zombie, Animator& animator) {
    const auto on = [&](const char* name, auto handler) {
        // The handler is copied, because the clip plays long after this function has returned.
        animator.On(name).Subscribe(zombie, [handler](const AnimationEvent& event) { handler(event.Argument); });
    };
    const auto call = [&](const char* name, auto& target, auto method) {
        on(name, [&target, method](const Data&) { (target.*method)(); });
    };

    call("OnAttackStarted", zombie, &EnemyPresenter::OnAttackStarted);
    call("OnAttackFinished", zombie, &EnemyPresenter::OnAttackFinished);
    call("StopMove", zombie, &EnemyPresenter::StopMove);
    call("ResumeMove", zombie, &EnemyPresenter::ResumeMove);
    call("EnablePhysicalCollider", zombie, &EnemyPresenter::EnablePhysicalCollider);
    call("DisablePhysicalCollider", zombie, &EnemyPresenter::DisablePhysicalCollider);
    call("EnableAttackCollider", zombie, &EnemyPresenter::EnableAttackCollider);
    call("DisableAttackCollider", zombie, &EnemyPresenter::DisableAttackCollider);
    call("EnableBulletCollider", zombie, &EnemyPresenter::EnableBulletCollider);
    call("DisableBulletCollider", zombie, &EnemyPresenter::DisableBulletCollider);
    call("PlayDeathAnimation", *zombie.View, &EnemyView::PlayDeathAnimation);
    call("PlayExplosionAnimation", *zombie.View, &EnemyView::PlayExplosionAnimation);
    call("PlaySmashAnimation", *zombie.View, &EnemyView::PlaySmashAnimation);

    on("PlayOneShotSound", [&zombie](const Data& sound) { zombie.PlayOneShotSound(Sound::Load(sound)); });
    on("PlaySound", [&zombie](const Data& sound) { zombie.PlaySound(Sound::Load(sound)); });
    on("SetKnockbackMultiplier", [&zombie](const Data& factor) { zombie.SetKnockbackMultiplier(factor.Float()); });
    on("SpawnEffect", [&zombie](const Data& effect) { SpawnBodyEffect(zombie, effect.String()); });
    // A zombie that does not have the player in sight plays the same clip without shaking his
    // view.
    on("CameraShake", [&zombie](const Data& shake) {
        if (zombie.TargetInSight()) ShakeCamera(shake);
    });
}

// A kind with armour needs a second animation set, named after it with _broken at the end, for
// when the armour is gone. The module keeps the addresses of both sets, so they have to stay
// loaded as long as it lives.
ArmorModule& AddArmor(EnemyPresenter& zombie, const std::string& kind, const Data& data) {
    data.AllowOnly({"health", "resistance"});
    auto& armor = zombie.GetObject().Add<ArmorModule>(zombie, ReadPositive(data["health"]));
    armor.DamageResistanceCount = data["resistance"].Float(0);
    armor.BaseAnimationSet = &AnimatorController::Load(kind);
    armor.OnArmorDestroyAnimationSet = &AnimatorController::Load(kind + "_broken");
    armor.AnimationNameOnArmorDestroy = "ArmorBreak";
    return armor;
}

// Sound, effect and item are read now and kept by the action, so a mistake in them shows when the
// zombie is built and not in the middle of a fight.
ThresholdEvent ReadThreshold(EnemyPresenter& zombie, const Data& data) {
    data.AllowOnly({"at", "sound", "effect", "drop"});
    ThresholdEvent event;
    event.ThresholdPercent = data["at"].Float();
    event.Action.Subscribe(zombie, [&zombie, sound = Sound::Load(data["sound"]), effect = data["effect"].String(""),
                                    item = data["drop"].String("")] {
        zombie.Model->DropItem(item, false);
        // The item falls even if the same hit has killed the zombie, but the sound and the effect
        // are for one that lives on.
        if (zombie.Model->Stats.Health <= 0) return;
        zombie.PlayOneShotSound(sound);
        if (!effect.empty()) SpawnBodyEffect(zombie, effect);
    });
    return event;
}

// Presenter and machine are made known to each other before any module is added. The modules join
// the machine in the order armour, limp, thresholds, and a kind without any of these gets none.
void AddBehavior(EnemyPresenter& zombie, const std::string& kind, const Data& data) {
    Object& object = zombie.GetObject();
    auto& machine = object.Add<EnemyStateMachine>();
    machine.Presenter = zombie;
    zombie.EnemyStateMachine = machine;

    if (data["armor"]) machine.behaviorModules.emplace_back(AddArmor(zombie, kind, data["armor"]));
    if (data["limps"].Bool(false)) machine.behaviorModules.emplace_back(object.Add<LimpModule>(zombie));
    if (data["thresholds"]) {
        auto& thresholds = object.Add<HealthThresholdModule>(zombie);
        for (const Data& event : data["thresholds"].Items())
            thresholds.ThresholdEvents.push_back(ReadThreshold(zombie, event));
        machine.behaviorModules.emplace_back(thresholds);
    }
}

// The rig puts a SpriteRenderer on the object, so the view can fetch it right after. Colliders and
// behaviour need the model that comes with the presenter, and the clips need the presenter's view.
void BuildZombie(Object& object, const std::string& kind, const Data& data) {
    data.AllowOnly({"name", "healthType", "health", "damage", "attackSeconds", "density", "resistance", "mass",
                    "stunSeconds", "lieSeconds", "riseSeconds", "hits", "limps", "armor", "thresholds", "drops"});
    const Data body = Data::Load("animation/zombie_bodies.json")[kind];

    auto& view = object.Add<EnemyView>(Color{1, 0.58f, 0.55f, 1});
    view.Animator = Animator::AddWithRig(object, kind);
    view.SpriteRenderer = object.Get<SpriteRenderer>();
    AddShadow(object, body["width"].Float() + 1);

    auto& zombie = object.Add<EnemyPresenter>(ReadStats(kind, data, body),
                                              data["hits"] ? ReadHitEffectType(data["hits"]) : HitEffectType::Blood);
    zombie.View = view;
    const float mass = ReadPositive(data["mass"]);
    EnemyModel& model = *zombie.Model;
    // A kind with an entry for armour starts out unable to be stunned.
    model.CanBeStunned = !data["armor"];
    // The developers follow every hit in a debug run.
    model.DebugHealth = Application::IsDebug();
    // The lighter the zombie, the higher the value, but never below 1: a mass of 1 gives 1.4, and
    // a mass of 2 gives 0.7, which is raised to 1.
    model.SaultOnExplosionForce = std::max(1.4f / mass, 1.0f);
    model.SpriteRenderer = view.SpriteRenderer;
    model.Rigidbody = object.Add<Body>(BodySettings{.mass = mass});
    model.AudioSource = object.Add<AudioSource>();
    model.AudioSource->Spatial = true;
    // Loads the templates of the items in the table, so the pick-ups have to be registered before
    // any zombie is built.
    model.LootContainer = object.Add<LootContainer>(ReadDropTable(data["drops"]));
    model.LootContainer->SpawnChance = -1;

    AddColliders(zombie, body);
    AddBehavior(zombie, kind, data);
    ListenToClips(zombie, *view.Animator);
}

} // namespace

// Each builder keeps its own copy of the kind's name and entry. The names become the last part of
// the path, and the spawners look for those listed in StageBalance::KINDS.
void RegisterZombies() {
    for (const auto& kind : Data::Load("data/zombies.json").Members())
        Resources::Register("Zombies/" + kind.first,
                            [kind](Object& object) { BuildZombie(object, kind.first, kind.second); });
}

} // namespace game
