#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

#include <memory>

namespace engine {
enum class BodyType;
} // namespace engine

namespace game {

class BaseItem;
class BulletModel;
class InventoryPresenter;
class MeeleWeaponCollizionZone;
class OuterSlot;
class PlayerAnimationView;
class PlayerModel;
class PlayerStatsView;
class WeaponItem;
template <class T>
class PoolBase;

/// Works the weapon in hand from the fire control: shots, melee combos and reloads. The player's animation times each
/// attack: this triggers the clip, and the clip's event releases the bullets.
class WeaponController final : public Component {
public:
    /// What it needs of the quick bar.
    struct Controls {
        /// The main weapon's slot, whose button is the fire control.
        Ref<OuterSlot> currentSlot;
        /// Fills as the weapon nears its next level.
        Ref<Image> weaponStrikesFillAmount;
        Ref<Button> reloadButton;
    };

    /// What it needs of the hero. Times are in seconds.
    struct Settings {
        Ref<Body> player;
        Ref<Object> poolParent;
        Sound endReloadSound;
        /// Between two melee strikes.
        float attackCooldown;
        int maxComboCount;
        float comboResetTime;
        /// A combo that ends at this stage steps back.
        int backstepStage;
    };

    explicit WeaponController(const Controls& controls);
    ~WeaponController() override;

    Ref<PlayerAnimationView> View;
    Ref<game::PlayerModel> PlayerModel;
    Ref<InventoryPresenter> Inventory;
    Ref<AudioSource> AttackAudioSource;
    /// False with empty hands.
    Ref<WeaponItem> Weapon;
    bool ReloadByButton = false;
    /// Bullets have left the muzzle.
    Event<> OnShot;

    void Configure(const Settings& settings);
    PlayerStatsView& StatsView() const;
    Ref<WeaponItem> GetWeapon() const { return Weapon; }
    /// The strikes of the current combo.
    int ComboStage() const { return _comboStage; }

    void Initialize(InventoryPresenter& inventory);
    /// Takes the item in hand; anything but a weapon empties the hands.
    Task<> InitializeWeapon(Ref<BaseItem> item);
    /// Makes a new pool of the loaded ammunition; none while the weapon has no bullet type. Rounds of the old pool that
    /// are still in flight are let go when they land.
    void InitializePool(int preloadCount);
    /// Destroys every pooled bullet, flying ones too, and makes a pool for the weapon in hand, if there is one.
    void RebuildPool();
    /// For the attack animation's event.
    void AttackHandler();
    /// Red for a broken weapon.
    void ChangeFireButtonColor();
    void UpdateWeaponAttackSpeed();
    void UpdateAmmoUI();
    /// Shows how near this weapon is to its next level.
    void UpdateStrikesFill(const WeaponItem& weapon);
    /// All but the main weapon's, and with `withoutPMI` all but the consumables' too.
    void LockOuterSlots(bool value, bool withoutPMI);

    bool CanReload(std::string& reason);
    /// A `reloadTime` of 0 is the weapon's own.
    Task<> StartReload(float delay, float reloadTime);
    void CancelReload();
    void SafelyCancelReload();
    void SafelyEndReload();
    void EndReload() { SafelyEndReload(); }

private:
    static constexpr int MAX_BUFFER_SIZE = 4;

    void Inject(Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PressFire();
    /// A press that comes while the hands throw a grenade is made again when they are free, if the finger is still
    /// there.
    Task<> PressAfterThrow();
    void LiftFire();
    bool FireControlWorks() const;
    /// A finger that has stayed on the fire control fires the gun that has come into the hand.
    void FireForFingerOnControl();
    void SetAttackSeconds(float seconds);
    void CountStrike();
    bool HoldsGun() const;
    bool HoldsMeleeWeapon() const;
    bool CanFire() const;
    int PoolSize() const;

    /// Fires while the control is held, whichever gun is in hand; does nothing while it already does.
    Task<> StartShooting();
    /// Fires the gun in hand at its pace until the control is let go or the gun cannot fire, or is put away.
    Task<> DoShooting();
    Task<> FireShot(float seconds);
    void Shoot();
    void ReleaseBullet();
    float RollSpread() const;

    Task<> TriggerAttack();
    void BufferStrike();
    Task<> ExecuteBufferedAttacks();
    /// False when the combo is over.
    Task<bool> Strike();
    bool CanPerformAttack() const;
    void PlayComboAnimation(int stage);
    Task<> PerformComboStep();
    Vec2 GetSafeMovePosition(Vec2 start, Vec2 direction, float maxDistance) const;
    Task<> MovePlayerSmooth(Vec2 start, Vec2 end, float duration);
    Task<bool> CheckForMovementInput(float windowDuration);
    /// `byIdleTime`: the combo was left open, and he has been free to walk since.
    Task<> ResetCombo(bool byIdleTime = false);
    Task<> StepBack();
    Task<> WaitWhilePlaying(std::string animation);

    /// Logs why not.
    bool MayReload();
    int CarriedBullets() const;
    bool WantsToShoot() const;
    void LoadBullets(int count);
    Task<> BeginReloadProcess(float reloadTime);
    Task<> ReloadFullClip(int count, float reloadTime, CancelToken token);
    Task<> ReloadOneByOne(CancelToken token);
    Task<> ReloadWithLightChecks(float duration, CancelToken token);
    Task<> LightCheck(float duration, CancelToken token);
    Task<> ReloadBulletWithInterruption(float duration);
    void InterruptReloadAndShoot();

    Ref<OuterSlot> _currentSlot;
    Ref<Image> _weaponStrikesFillAmount;
    Ref<Button> _reloadButton;
    Ref<Body> _player;
    Ref<Object> _poolParent;
    Sound _endReloadSound;
    Ref<PlayerStatsView> _playerStatsView;
    /// Each round in flight holds its own pool weakly, and goes back to it only while it is still this one.
    std::shared_ptr<PoolBase<Ref<BulletModel>>> _bulletPool;
    /// The ammunition that the pool makes.
    Ref<BulletModel> _pooledBullet;
    CancelSource _reloadSource;
    CancelSource _attackSource;
    bool _isHolding = false;
    /// A finger is down on the fire control. Unlike `_isHolding`, a reload or a broken weapon does not lift it.
    bool _fingerOnFire = false;
    bool _pressWaitsForThrow = false;
    bool _isShooting = false;
    bool _isAnimatingAttack = false;
    double _lastClickTime = 0;
    double _lastShotTime = 0;
    /// The fire control was pressed during a round-by-round reload, and is still held.
    bool _wantToShoot = false;

    float _attackCooldown = 0.5f;
    int _maxComboCount = 3;
    float _comboResetTime = 1;
    int _backstepStage = 2;
    Ref<MeeleWeaponCollizionZone> _meeleWeaponCollizionZone;
    /// Strikes that were asked for and not yet begun.
    int _attackBuffer = 0;
    bool _isExecutingBuffer = false;
    bool _isComboActive = false;
    int _comboStage = 0;
    double _lastAttackTime = 0;
    float _comboResetTimer = 0;
    /// Where the last strike began.
    Vec2 _lastPosition{0, 0};
    /// Where the last run of strikes let him go.
    Vec2 _releasedAt{0, 0};
    /// Moves of the body that are under way, the number of the latest, and the body's type before the first.
    int _bodyMoves = 0;
    int _latestBodyMove = 0;
    BodyType _typeBeforeMoves{};
};

} // namespace game
