/*
 * Builds the templates of explosions, rounds and grenades from their data entries. Rounds and
 * grenades refer to an explosion by its name, and `Explosion` fetches its template or fails. An
 * explosion pairs `Explode`, which holds the damage, the radius and the trigger, with `Fireball`,
 * which shows and sounds it and then destroys the object. A round flies on a kinematic body, while
 * a grenade is left to drag, friction and bounce.
 */
#include "core/AdminCmds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Trail.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/Explode.h"
#include "player/weapons/HandGrenade.h"
#include "scenes/Orders.h"
#include "scenes/game/Effects.h"
#include "scenes/templates/ItemData.h"

namespace game::items {
namespace {

constexpr float BULLET_SPEED = 42;
constexpr Color TRACER = Color::Hex(0xffe2a0);
constexpr float GRENADE_SCALE = 0.55f;
/// Or half of a grenade's would be under the floor.
constexpr Vec2 FIREBALL_RISE{0, 0.7f};
// Sets two times that belong together: how long until the blast's collider is disabled, and,
// doubled, how long `Fireball` keeps the object.
constexpr float BLAST_SECONDS = 0.15f;

/// What is seen and heard of an explosion. It clears the object away once the blast is over.
class Fireball final : public Component {
public:
    explicit Fireball(std::string look) : _look(std::move(look)) {}

private:
    void Start() override { Burn().Forget(); }

    Task<> Burn() {
        // The look names the effect and the sound alike, so a new one needs both, for instance
        // "explosion_small" and "weapons/explosion_small".
        SpawnEffect(_look, GetObject().Position() + FIREBALL_RISE);
        AdminCmds::PlayOneShotSound(Sound::Load("weapons/" + _look), true);
        // Waits 0.3 seconds, twice the 0.15 after which the collider is disabled, so the object is
        // not removed while it can still strike. The token ties the wait to the object's life, in
        // case something else destroys it earlier.
        co_await Delay(2 * BLAST_SECONDS, DestroyToken());
        Destroy(GetObject());
    }

    std::string _look;
};

Explode& Explosion(const Data& name) {
    const auto explosion = Resources::Load<Explode>("Explosions/" + name.String());
    // Fails through the value that held the name, so the error belongs to the round or grenade
    // that asked for it.
    if (!explosion) name.Fail("there is no such explosion");
    return *explosion;
}

void BuildExplosion(Object& object, const std::string& name) {
    const Data entry = Entry("explosions", name);
    entry.AllowOnly({"damage", "radius", "fuse", "shake", "look"});
    object.SetLayer(Physics::LayerNamed("Explosion"));
    auto& explosion = object.Add<Explode>();
    explosion.circleCollider = object.Add<Collider>(ColliderSettings{.shape = Shape::Circle, .trigger = true});
    // Starts switched off, so that the trigger touches nothing merely by being built. `Explode`
    // holds it from here on.
    explosion.circleCollider->SetEnabled(false);
    explosion.Damage = entry["damage"].Float();
    explosion.ExplodeRadius = entry["radius"].Float();
    explosion.Delay = entry["fuse"].Float(0);
    explosion.ColliderDisableDelay = BLAST_SECONDS;
    explosion.ShadeStrength = entry["shake"].Float();
    // `OneOf` gives the place in the list, so 1 is "explosion_large". The order of the two names
    // must stay as it is.
    const bool large = entry["look"].OneOf({"explosion_small", "explosion_large"}) == 1;
    explosion.ShakeType = large ? CameraShakeEventType::LargeExplosion : CameraShakeEventType::SmallExplosion;
    object.Add<Fireball>(entry["look"].String());
}

/// The shop lists the ammunition in the order of its file.
Vec2 ScrollPositionOf(const std::string& name) {
    const auto all = Family("ammunition").Members();
    const auto place = std::find_if(all.begin(), all.end(), [&](const auto& entry) { return entry.first == name; });
    // Runs from 1 for the first entry down to 0 for the last: the third of five gets 1 - 2/4 =
    // 0.5. The maximum keeps the divisor at 1 or more, so a single entry gets 1 and there is no
    // division by zero.
    return {0, 1 - float(place - all.begin()) / float(std::max<std::size_t>(all.size() - 1, 1))};
}

BulletStats& AddBulletStats(Object& object, const std::string& name, const Data& entry) {
    auto& stats = object.Add<BulletStats>();
    stats.Name = name;
    // This is the round's own picture, as in the shop. The one that flies is chosen in
    // `BuildBullet` from the `picture` key.
    stats.Icon = Sprite::Load("ammo/" + name);
    stats.Weight = entry["weight"].Float();
    stats.DurabilityCostPerBullet = entry["wear"].Float(1);
    stats.ScrollPosition = ScrollPositionOf(name);
    stats.DamageSound = Sound::Load(entry["sound"].String("hits/flesh"));
    // Without this key the price and time of the upgrade keep the defaults of `BulletStats`.
    if (const Data unlock = entry["unlock"]) {
        stats.UpgradePrice = unlock["price"].Int();
        stats.UpgradeTime = unlock["minutes"].Float();
    }
    // These are added to the weapon's own figures, as the DPS in `LevelTable` does: a damage of 20
    // with a round's 5 counts as 25. A missing one is therefore 0.
    if (const Data figures = entry["stats"]) {
        // A new figure has to be named here as well as read below.
        figures.AllowOnly({"damage", "accuracy", "crit_dmg", "chance_crit", "kill_chance", "pushung", "penetration",
                           "durability", "tiredness", "shoot_speed", "reload_speed"});
        stats.damage = figures["damage"].Float(0);
        stats.accuracy = figures["accuracy"].Float(0);
        stats.crit_dmg = figures["crit_dmg"].Float(0);
        stats.chance_crit = figures["chance_crit"].Float(0);
        stats.kill_chance = figures["kill_chance"].Float(0);
        stats.pushung = figures["pushung"].Float(0);
        stats.penetration = figures["penetration"].Float(0);
        stats.durability = figures["durability"].Float(0);
        stats.tiredness = figures["tiredness"].Float(0);
        stats.shoot_speed = figures["shoot_speed"].Float(0);
        stats.reload_speed = figures["reload_speed"].Float(0);
    }
    return stats;
}

void BuildBullet(Object& object, const std::string& name) {
    const Data entry = Entry("ammunition", name);
    entry.AllowOnly({"title", "description", "price", "pack", "stock", "weight", "wear", "unlock", "stats", "sound",
                     "picture", "color", "trail", "speed", "arc", "explosion"});
    object.SetLayer(Physics::LayerNamed("Bullet"));
    auto& bullet = object.Add<BulletModel>();
    bullet.Stats = AddBulletStats(object, name, entry);
    // Kinematic and without gravity, so the flight is not bent by forces. The speed and the arc
    // are left to `BulletModel`.
    bullet.Rigidbody = object.Add<Body>(BodySettings{.type = BodyType::Kinematic, .gravityScale = 0});
    // A trigger reports what it touches without pushing it or bouncing off.
    object.Add<Collider>(ColliderSettings{.shape = Shape::Circle, .size = {0.16f, 0.16f}, .trigger = true});
    bullet.Speed = entry["speed"].Float(BULLET_SPEED);
    if (const Data arc = entry["arc"]) {
        bullet.UseArcTrajectory = true;
        bullet.ArcHeight = arc["height"].Float();
        bullet.ArcDistance = arc["distance"].Float();
        bullet.ArcDuration = arc["seconds"].Float();
    }
    // `AddWeapon` reads this flag from a weapon's first round to choose between muzzle and chest.
    // The explosion is looked up only when one is named, since a failed lookup throws.
    bullet.ExplosionOnCollision = bool(entry["explosion"]);
    if (bullet.ExplosionOnCollision) bullet.ExplosionEffect = Explosion(entry["explosion"]).GetObject();

    const Color color = entry["color"].Colour(TRACER);
    // The tail is the head's colour at alpha 0, so the trail thins out without changing its hue.
    // Rounds that fly in an arc get one more than twice as wide.
    bullet.Trail = object.Add<Trail>(TrailSettings{.sprite = Sprite::Load("effects/trail"),
                                                   .seconds = entry["trail"].Float(0.07f),
                                                   .width = bullet.UseArcTrajectory ? 0.22f : 0.1f,
                                                   .head = color,
                                                   .tail = color.WithAlpha(0)});
    bullet.Trail->SortingOrder = orders::BULLET;
    object.Add<SpriteRenderer>(Sprite::Load(entry["picture"].String("effects/bullet")), orders::BULLET);
}

void BuildGrenade(Object& object, const std::string& name) {
    const Data entry = Entry("grenades", name);
    entry.AllowOnly({"title", "description", "price", "pack", "stock", "throwForce", "spinForce", "explosion"});
    object.SetLayer(Physics::LayerNamed("Grenade"));
    auto& grenade = object.Add<HandGrenade>();
    grenade.Name = name;
    grenade.Sprite = PictureOf(entry, "grenades", name);
    grenade.ThrowForce = entry["throwForce"].Float();
    grenade.SpinForce = entry["spinForce"].Float();
    grenade.ExplodeObject = Explosion(entry["explosion"]);
    // Rotation is left free for the spin of the throw, and the drag brings both flight and spin to
    // rest.
    object.Add<Body>(BodySettings{.linearDrag = 1.6f, .angularDrag = 2, .freezeRotation = false});
    object.Add<Collider>(ColliderSettings{.size = {0.3f, 0.4f}, .friction = 0.9f, .bounce = 0.3f});

    // The picture is a child so that its scale of 0.55 does not shrink the collider, which stays
    // 0.3 by 0.4.
    auto& picture = object.AddChild("Picture");
    picture.SetScale({GRENADE_SCALE, GRENADE_SCALE});
    picture.Add<SpriteRenderer>(grenade.Sprite, orders::GRENADE);
}

} // namespace

void RegisterProjectiles() {
    // Explosions come first because the builders of rounds and grenades look theirs up by path. In
    // this order they are found however early those builders run.
    RegisterFamily("explosions", "Explosions/", BuildExplosion);
    RegisterFamily("ammunition", "SavedUpgradableItems/", BuildBullet);
    RegisterFamily("grenades", "Grenades/", BuildGrenade);
}

} // namespace game::items
