#pragma once

#include "engine/audio/Sound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "world/loot/LootableItemInfo.h"

namespace game {

class ShopPresenter;

enum class InteractionType { None, Searchable, Breakable };

struct InteractionSettings {
    game::InteractionType InteractionType = game::InteractionType::None;
    float InteractionRadius = 2;
    /// Seconds of holding.
    float BreakDuration = 2;
    Sound SearchSound;
    Sound BreakSound;
};

/// Drops pick-ups from its table: once, when the player searches or breaks it, or whenever its zombie falls.
class LootContainer final : public Component {
public:
    /// What the player needs in order to use it.
    struct Controls {
        InteractionSettings settings;
        /// Shown while he is near. The icon and the bar are below it, and the bar's frame is its parent.
        Ref<Object> canvas;
        Ref<Image> searchIcon;
        Ref<Image> breakProgressBar;
        Color outlineColor;
        std::shared_ptr<Material> outlineMaterial;
        std::shared_ptr<Material> defaultMaterial;
        /// Off, the drops become its children: not for one that breaks, and would take them with it.
        bool worldSpawn = true;
    };

    /// A mere source of drops. Without `worldSpawn` they become its children.
    explicit LootContainer(std::vector<LootableItemInfo> lootableItems, bool worldSpawn = true);
    LootContainer(std::vector<LootableItemInfo> lootableItems, const Controls& controls);

    /// In percent; a negative one is always.
    float SpawnChance = 100;
    /// It was searched or broken.
    Event<> OnEmptied;

    /// Rolls the whole table, or without `randomDrop` drops the first row with a pick-up of that name.
    void DropItem(std::string_view itemName, bool randomDrop);
    void DropItem(const LootableItemInfo& item);

    void ProcessInteraction();
    void ProcessBreakingFromButton();
    void CancelBreaking();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void DropAtRandom();
    void ShowVisuals(bool show);
    bool IsTouched(bool justNow) const;
    void StartBreaking();
    void AdvanceBreaking();
    void Search();
    void Break();
    void DisableInteraction();

    std::vector<LootableItemInfo> _lootableItems;
    bool _worldSpawn = true;
    bool enableInteractable = false;
    InteractionSettings _interactionSettings;
    Ref<Object> _canvas;
    Ref<Image> _searchIcon;
    Ref<Image> _breakProgressBar;
    Color _outlineColor;
    std::shared_ptr<Material> _outlineMaterial;
    std::shared_ptr<Material> _defaultMaterial;

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ShopPresenter> _shop;
    Ref<Collider> _triggerZone;
    bool _isPlayerNearby = false;
    bool _isBreaking = false;
    bool _isBreakingFromButton = false;
    float _breakProgress = 0;
};

} // namespace game
