#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace game {

class BulletModel;

/// A button for one of a weapon's ammunition types, in a weapon slot, the stats panel or the upgrade panel. It also
/// keeps the saved marks of the type at its position.
class AmmoTypeSlot final : public Component {
public:
    /// The index, among a weapon's bullet types, of the one that it stands for.
    int Id = 0;
    /// This and the labels have objects of their own, which are shown and hidden.
    Ref<Image> Outline;
    Ref<Button> ActionButton;
    /// Takes each icon's own size, so it wants a parent that bounds it.
    Ref<Image> AmmoImage;
    /// Shown while its type is locked.
    Sprite DefaultSprite;
    /// Needed in the stats panel and the upgrade panel.
    Ref<Text> CaliberText;
    /// Needed in a weapon slot. An error flash leaves it grey.
    Ref<Text> AmmoCountText;
    /// Needed in the stats panel; unset for the last of the row.
    Ref<AmmoTypeSlot> NextSlot;

    /// Of the bullet type shown.
    std::string Name;

    /// Shows it as locked.
    void Initialize();
    void Show(const BulletModel& bullet);
    void EnableNextSlot();
    bool NextSlotIsEnable() const { return NextSlot && NextSlot->GetObject().ActiveInHierarchy(); }
    Ref<AmmoTypeSlot> GetNextSlot() const { return NextSlot; }
    void EnableOutline();
    void DisableOutline();

    /// Unlocks this type for the weapon of that name.
    void Purchase(std::string_view weapon);
    bool Purchased(std::string_view weapon) const;
    /// Marks this as the type that the weapon's running upgrade will unlock.
    void Upgrade(std::string_view weapon);
    /// Whether it bore that mark, which it no longer does.
    bool Upgraded(std::string_view weapon);
};

using AmmoTypeRow = std::vector<Ref<AmmoTypeSlot>>;

int CountPurchased(const AmmoTypeRow& row, std::string_view weapon);
/// Hides all but the first `count` buttons.
void ShowFirst(const AmmoTypeRow& row, int count);
void OutlineOnly(const AmmoTypeRow& row, int index);

} // namespace game
