#include "player/weapons/Firepower.h"
#include "scenes/templates/ItemData.h"

namespace game::items {
namespace {

constexpr int USUAL_LEVELS = 5;
/// What a strike of a combo takes on average beside the cool-down: its pauses, its lunge and the combo's end.
constexpr float STRIKE_SECONDS = 0.515f;

/// What counts things, and so is whole at every level: rounds in a clip, zombies, strikes, slots, coins.
constexpr std::string_view COUNTS[] = {"ammo",          "capture",        "strikes_for_level", "defense",
                                       "slots_weapons", "slots_items",    "items_amount",      "MaxWeight",
                                       "throwing",      "throwing_slots", "price_level_up",    "priceUpgrade"};

bool IsCount(std::string_view member) {
    return std::find(std::begin(COUNTS), std::end(COUNTS), member) != std::end(COUNTS);
}

/// The figure of a member for a level, counted from 0.
float AtLevel(std::string_view member, const Data& figure, int level, int levels) {
    const bool count = IsCount(member);
    const auto read = [count](const Data& number) { return count ? float(number.Int()) : number.Float(); };
    if (!figure) return 0;
    if (!figure.IsArray()) return read(figure);
    if (int(figure.Size()) == levels) return read(figure.At(level));
    if (figure.Size() != 2) figure.Fail("expected a number, [first, last] or a number for each level");

    const float first = read(figure.At(0)), last = read(figure.At(1));
    const float value = Lerp(first, last, float(level) / float(levels - 1));
    // Other whole figures stay whole too, unless they lie too close together to take a step at every level.
    const bool whole = count || (first == std::round(first) && last == std::round(last) &&
                                 std::abs(last - first) >= float(levels - 1));
    return whole ? std::round(value) : std::round(value * 100) / 100;
}

/// What a weapon deals a second with its first ammunition.
float DamagePerSecond(const Data& weapon, int level, int levels) {
    const auto own = [&](const char* name) { return AtLevel(name, weapon["stats"][name], level, levels); };
    if (!weapon["ammunition"]) {
        const float cooldown = Data::Load("data/hero.json")["melee"]["cooldown"].Float();
        return game::DamagePerSecond({.Damage = own("damage"),
                                      .Accuracy = own("accuracy"),
                                      .CritDamage = own("crit_dmg"),
                                      .CritChance = own("chance_crit"),
                                      .Seconds = STRIKE_SECONDS + cooldown,
                                      .IsShot = false});
    }
    const Data round = Entry("ammunition", weapon["ammunition"].At(0).String());
    const auto figure = [&](const char* name) {
        return own(name) + (round["stats"] ? round["stats"][name].Float(0) : 0);
    };
    const Data explosion = round["explosion"] ? Entry("explosions", round["explosion"].String()) : Data();
    return game::DamagePerSecond({.Damage = figure("damage"),
                                  .Accuracy = figure("accuracy"),
                                  .CritDamage = figure("crit_dmg"),
                                  .CritChance = figure("chance_crit"),
                                  .Seconds = own("shoot_speed"),
                                  .Bullets = weapon["pellets"].Int(1),
                                  .Blast = explosion ? explosion["damage"].Float() : 0});
}

} // namespace

std::string LevelTable(const Data& entry) {
    const int levels = entry["levels"].Int(USUAL_LEVELS);
    const auto figures = entry["stats"].Members();
    std::string records;
    for (int level = 0; level < levels; ++level) {
        Record record;
        record.Set("level", level + 1);
        for (const auto& [name, figure] : figures) {
            const float value = AtLevel(name, figure, level, levels);
            if (value == std::round(value))
                record.Set(name, int(value));
            else
                record.Set(name, value);
        }
        if (entry["stats"]["shoot_speed"]) record.Set("DPS", DamagePerSecond(entry, level, levels));
        records += (level > 0 ? "," : "") + record.Text();
    }
    return R"({"Levels":[)" + records + "]}";
}

} // namespace game::items
