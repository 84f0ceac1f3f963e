#pragma once

#include "core/Game.h"

namespace game {

class BaseItem;
class DefaultItem;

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

protected:
    void Inject(Container&) override { ClearSlot(); }
    void ShowEmptyStack(Text& label);
    /// Hides the label at 0.
    static void ShowCount(Text& label, int count);
};

} // namespace game
