#include "core/SaveKeys.h"
#include "inventory/shop/ShopModel.h"
#include "player/hud/PlayerStatsView.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/vitals/PlayerStats.h"
#include "player/weapons/Firepower.h"
#include "playtest/Commands.h"
#include "playtest/climb/Senses.h"
#include "scenes/templates/ItemData.h"

namespace playtest {
namespace {

using namespace climb;

constexpr float TOLERANCE = 0.1f;
/// Enough for the luck of critical hits to even out.
constexpr int ATTACKS = 1000;
/// About five taps a second, for a weapon that cannot be held.
constexpr int FRAMES_BETWEEN_TAPS = 10;
constexpr float DUMMY_HEALTH = 100000;
constexpr float SHOOTING_DISTANCE = 5;
constexpr float STRIKING_DISTANCE = 1.6f;

/// Keeps a weapon attacking a zombie that neither moves nor dies. The clip, the weapon's wear and the hero's breath are
/// made good in every frame, because the card's figure is for the time in which the weapon fires.
class FiringRange {
public:
    explicit FiringRange(Playthrough& game)
        : _game(game),
          _weapon(_senses.Hands->Weapon),
          _fire(FindNamed("QuickBar/Fire")),
          _spot(_senses.Position()),
          _dummy(game.SpawnBesideHero("Zombies/casual", Distance()).Get<EnemyPresenter>()) {
        EnemyStats& stats = _dummy->Model->Stats;
        stats.Speed = stats.AttackRange = stats.DamageResistance = 0;
        stats.Density = DUMMY_HEALTH;
        stats.Health = _dummy->Model->MaxHealth = DUMMY_HEALTH;
        game.Wait(1);
    }

    /// What the card and the panels show for the weapon with the round in its clip.
    float Shown() const { return DamagePerSecond(*_weapon, _weapon->EquipedBullet.Get()); }

    float Measure() {
        const double began = Time::Now();
        const bool isHeld = _weapon->IsRanged() || _weapon->IsAuto;
        while (_attacks < ATTACKS) {
            _game.Press(*_fire);
            while (isHeld && _attacks < ATTACKS) Step();
            _game.Release(_fire);
            for (int frame = 0; frame < FRAMES_BETWEEN_TAPS; ++frame) Step();
        }
        return float(_damage / (Time::Now() - began));
    }

private:
    float Distance() const { return _weapon->IsRanged() ? SHOOTING_DISTANCE : STRIKING_DISTANCE; }

    void Step() {
        _game.Step();
        _damage += DUMMY_HEALTH - std::exchange(_dummy->Model->Stats.Health, DUMMY_HEALTH);
        _attacks += std::exchange(_weapon->CurrentStirkesForLevel, 0);
        _weapon->CurrentDurability = ShopModel::FullDurabilityOf(*_weapon);
        if (_weapon->IsRanged()) _weapon->SetAmmoInClip(int(_weapon->ItemStats->ammo));
        _senses.Player->View->UpdateTiredness(-PlayerStatsView::MAX_TIREDNESS);
        _senses.Player->AnimationView->SetPosition(_spot);
        _dummy->GetObject().SetPosition({_spot.x + Distance(), _dummy->GetObject().Position().y});
    }

    Playthrough& _game;
    Senses _senses;
    Ref<WeaponItem> _weapon;
    Ref<Object> _fire;
    Vec2 _spot;
    Ref<EnemyPresenter> _dummy;
    double _damage = 0;
    int _attacks = 0;
};

/// With the round of that place among its ammunition in the clip, and all of them unlocked.
void StartWith(Playthrough& game, const std::string& weapon, int level, int round) {
    game.Close();
    game.SetKey(weapon + SaveKeys::BUYED_ITEM, weapon);
    game.SetKey(weapon + SaveKeys::EQUIPED_ITEM, weapon);
    game.SetKey(weapon + SaveKeys::ITEM_LEVEL, level);
    game.SetKey(weapon + SaveKeys::ITEM_EQUIPED_BULLET_COUNT, 1);
    const Data ammunition = items::Entry("weapons", weapon)["ammunition"];
    if (ammunition) {
        game.SetKey(weapon + SaveKeys::ITEM_EQUIPED_BULLET_NAME, ammunition.At(round).String());
        for (int type = 1; type < int(ammunition.Size()); ++type)
            game.SetKey(fmt::format("AmmoTypeSlot{}{}", weapon, type), 1);
    }
    game.SetKey(std::string("0") + SaveKeys::SAVED_INVENTORY_SLOT, weapon);
    game.StartInGame();
}

} // namespace

void MeasureWeapons(Playthrough& game, Record& report) {
    game.Settings.inMemory = true;
    game.Start();
    float worst = 0;
    fmt::print("{:<14} {:<13} {:>5} {:>8} {:>8} {:>6}\n", "weapon", "round", "level", "shown", "dealt", "off");
    for (const auto& weapon : items::Weapons()) {
        const Data ammunition = items::Entry("weapons", weapon.Name)["ammunition"];
        const int rounds = ammunition ? int(ammunition.Size()) : 1;
        for (int round = 0; round < rounds; ++round) {
            for (const int level : {1, 5}) {
                StartWith(game, weapon.Name, level, round);
                FiringRange range(game);
                const float dealt = range.Measure(), error = range.Shown() / dealt - 1;
                fmt::print("{:<14} {:<13} {:>5} {:>8.1f} {:>8.1f} {:>+5.0f}%\n", weapon.Name,
                           ammunition ? ammunition.At(round).String() : "", level, range.Shown(), dealt, error * 100);
                worst = std::max(worst, std::abs(error));
            }
        }
    }
    report.Set("worst_dps_error_percent", int(std::lround(worst * 100)));
    if (worst > TOLERANCE) throw Failure("a figure shown is more than {:.0f} % off", TOLERANCE * 100);
}

} // namespace playtest
