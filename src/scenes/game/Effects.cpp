/*
 * Turns the effects data into particle templates, pools and single effects. `RegisterEffects` has
 * to run first, because both the pools and `SpawnEffect` load templates by the paths it registers.
 * Pooled effects are handed to the `HitEffectsManager`, spawned ones destroy themselves after
 * their longest burst, and emitters stay on their parent to be played again.
 */
#include "scenes/game/Effects.h"

#include "engine/graphics/Particles.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "player/effects/HitEffectsManager.h"
#include "scenes/Orders.h"
#include "scenes/ui/Kit.h"

namespace game {

namespace {

constexpr TextStyle FLOATING_TEXT{.size = 44, .italic = true};
// Pooled texts take these offsets in turn, so that the numbers of one shotgun blast do not lie on top of each other.
constexpr Vec2 TEXT_SPOTS[] = {{-24, -6}, {74, -22}, {-116, -40}, {-14, -52}, {90, -68}, {-76, -92}, {28, -102}};

Data EffectsFile() {
    return Data::Load("data/effects.json");
}

std::string PathOf(std::string_view name) {
    return fmt::format("Effects/{}", name);
}

std::vector<Burst> ReadBursts(std::string_view name) {
    const Data effect = EffectsFile()["effects"][name];
    if (!effect.IsArray()) effect.Fail("must be a list of bursts");
    std::vector<Burst> bursts;
    for (const Data& burst : effect.Items()) bursts.push_back(Burst::Read(burst));
    return bursts;
}

// The effect lasts as long as its slowest burst, counted from `delay.y` plus `life.y`. Bursts of
// 0.1 + 0.4 and 0.3 + 0.5 give 0.8 seconds, and an empty list gives 0.
float SecondsOf(std::string_view name) {
    float seconds = 0;
    for (const Burst& burst : ReadBursts(name)) seconds = std::max(seconds, burst.delay.y + burst.life.y);
    return seconds;
}

Task<> DestroyAfter(Ref<Object> object, float seconds) {
    // The wait takes the object's own destroy token, which ties it to the life of the object it is
    // going to destroy.
    co_await Delay(seconds, object->DestroyToken());
    Destroy(*object);
}

HitEffectsManager::EffectPool ReadPool(const Data& data) {
    data.AllowOnly({"type", "size", "variations"});
    HitEffectsManager::EffectPool pool;
    pool.type = ReadHitEffectType(data["type"]);
    pool.poolSize = data["size"].Int();
    for (const auto& [name, weight] : data["variations"].Members()) {
        const auto effect = Resources::LoadObject(PathOf(name));
        // Failing on the entry itself points the error at the misspelt name in the pool's data.
        if (!effect) weight.Fail("is no effect");
        pool.variations.push_back({effect, weight.Float()});
    }
    if (pool.variations.empty()) data["variations"].Fail("needs at least one effect");
    return pool;
}

} // namespace

HitEffectType ReadHitEffectType(const Data& name) {
    // The position in this list is cast to the enum, so the order here has to match
    // `HitEffectType`: "Dust" gives 2.
    return static_cast<HitEffectType>(name.OneOf({"Blood", "Spark", "Dust", "Explosion", "Text"}));
}

void RegisterEffects() {
    EffectsFile().AllowOnly({"keepAcrossScenes", "pools", "effects"});
    for (const auto& effect : EffectsFile()["effects"].Members()) {
        // The bursts are read once, at registration, and kept in the closure, so making a copy
        // does not load the data again.
        Resources::Register(PathOf(effect.first), [bursts = ReadBursts(effect.first)](Object& object) {
            object.Add<Particles>(bursts).SortingOrder = orders::EFFECT;
        });
    }
    // The counter lives in the closure and goes on from one text to the next. There are seven
    // spots, so the eighth text has 7 % 7 = 0 and takes the first one again.
    Resources::Register(PathOf("floating_text"), [made = std::size_t{0}](Object& object) mutable {
        object.Add<Widget>(Place{.offset = TEXT_SPOTS[made++ % std::size(TEXT_SPOTS)], .size = {FIT, FIT}});
        object.Add<Text>("", FLOATING_TEXT);
    });
}

void BuildHitEffects() {
    std::vector<HitEffectsManager::EffectPool> pools;
    for (const Data& pool : EffectsFile()["pools"].Items()) pools.push_back(ReadPool(pool));

    auto& root = Scenes::Create("HitEffects");
    root.Add<HitEffectsManager>(std::move(pools), ui::WorldCanvas(root, "Texts", orders::FLOATING_TEXT).Get<Canvas>(),
                                EffectsFile()["keepAcrossScenes"].Bool(false));
}

Object& SpawnEffect(std::string_view name, Vec2 position, float facing) {
    const float seconds = SecondsOf(name);
    auto& effect = Instantiate(*Resources::LoadObject(PathOf(name)), {.position = position});
    effect.SetScale({facing, 1});
    // The extra frame gives the last particles time to end even when a frame is long: an effect of
    // 0.8 seconds is kept for 0.8 plus `LONGEST_FRAME`.
    DestroyAfter(effect, seconds + Time::LONGEST_FRAME).Forget();
    return effect;
}

Object& AddEmitter(Object& parent, std::string_view name, Vec2 localPosition) {
    auto& emitter = parent.AddChild(std::string(name), localPosition);
    // The `false` keeps it from playing when it is enabled, unlike the registered templates. It
    // waits for `Play`.
    emitter.Add<Particles>(ReadBursts(name), false).SortingOrder = orders::EFFECT;
    return emitter;
}

} // namespace game
