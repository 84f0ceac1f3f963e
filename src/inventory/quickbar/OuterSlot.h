#pragma once

#include "core/Game.h"

#include <cstdint>

namespace game {

class BaseItem;
class DefaultItem;

/// What keeps a quick-bar slot from being used. Each is lifted only by what set it, so one that ends cannot free a slot
/// that another still holds.
enum class SlotLock : std::uint8_t {
    /// Held by a weapon while it fires or strikes.
    Attack = 1,
    /// The grenade slot's, while the gun in hand reloads.
    Reload = 2,
    /// The grenade slot's, for a moment after a swap.
    Swap = 4,
};

/// A slot of the quick bar; as it stands, one for a weapon. It empties itself when the scene starts.
class OuterSlot : public Component {
public:
    /// Its position in the bar.
    int Id = 0;
    /// What an empty slot shows.
    Ref<game::DefaultItem> DefaultItem;
    Ref<Image> SlotIcon;
    /// The reload's fill. Only the main slot needs one.
    Ref<Image> ReloadImage;
    /// Its click handlers are the presenter's alone. The main slot's is the fire control, and needs its `Image`.
    Ref<Button> SlotButton;

    Ref<BaseItem> Item;
    /// Set on the main slot while a swap lasts.
    bool IsSwapping = false;

    void Initialize(Ref<BaseItem> item);
    void Initialize(Ref<BaseItem> item, std::function<void()> action);
    virtual void ClearSlot();

    /// Sets or lifts one lock. The button works while no lock holds it.
    void Lock(SlotLock lock, bool locked);
    bool IsLockedBy(SlotLock lock) const { return (_locks & std::uint8_t(lock)) != 0; }

protected:
    void Inject(Container&) override { ClearSlot(); }
    void ShowEmptyStack(Text& label);
    /// Hides the label at 0.
    static void ShowCount(Text& label, int count);

private:
    std::uint8_t _locks = 0;
};

} // namespace game
