#include "engine/graphics/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"

#include <glm/common.hpp>

namespace playtest {
namespace {

/// Play scripts, each on a save of its own. Every `shot` is a picture, and is inspected.
constexpr const char* TOURS[] = {
    R"(start
       wait 2
       shot menu
       tap Play
       wait until scene Game
       wait 0.5
       shot opening
       wait 4
       shot first_start
       tap Backpack
       wait 1
       shot inventory_empty)",

    R"(set Coins 99999
       set PieceCount 30
       start game
       walk by -3
       wait 1
       shot counter
       tap OpenShop
       wait 1
       shot shop_weapons
       tap Shop/GuardPistol/Action
       tap Shop/GuardPistol/Action
       wait 1
       shot inventory_placing
       tap Place0
       wait until hidden Inventory
       tap AmmoTab
       tap Shop/PistolBall/Buy
       wait 1
       shot shop_ammunition
       tap ArmorTab
       tap Shop/ExoArmor/Action
       tap Shop/ExoArmor/Action
       wait 1
       shot shop_armor
       tap Shop/ExoArmor/Info
       wait 1
       shot stats_armor
       tap Stats/Close
       tap GrenadesTab
       wait 1
       shot shop_grenades
       tap MedicineTab
       wait 1
       shot shop_medicine
       tap CraftTab
       tap CrateArmorRecipe
       wait 1
       shot shop_crafting
       tap OpenRecipe
       wait 1
       shot stats_recipe
       tap Stats/Close
       tap WeaponsTab
       tap Shop/GuardPistol/Info
       wait 1
       shot stats_gun
       tap Stats/Upgrade
       wait 1
       shot level_upgrade
       tap LevelUpgrade/Close
       tap CarryAmmo
       wait 1
       shot exchange
       tap Exchange/Close
       tap Stats/Type1
       wait 1
       shot ammo_upgrade
       tap AmmoUpgrade/Pay
       tap AmmoUpgrade/Pay
       tap AmmoUpgrade/Close
       tap Remaining
       wait 1
       shot shorten_upgrade
       close
       away 600
       start game
       shot equipped
       tap Backpack
       wait 1
       shot inventory
       tap Inventory/Close
       walk by -3
       tap OpenShop
       wait until visible Notice0
       wait 1
       shot upgrade_notice)",

    R"(set ChainsawBuyed Chainsaw
       set ChainsawItemDurability 40
       start game
       walk by -3
       tap OpenShop
       tap Shop/Chainsaw/Info
       wait 1
       shot stats_worn)",

    R"(debug
       start game
       tap ToggleDebug
       shot debug
       tap ToggleDebug
       tap OpenAdDebugger
       shot ad_debugger)",

    R"(start game
       walk RestSpot
       wait 1
       shot rest_offer
       tap RestOffer
       wait until hidden AdCard
       wait 1
       shot buffs)",

    R"(set Stage 60
       set PlayerHealth 1
       start game
       spawn Zombies/bully 3
       wait until visible Revive
       wait 0.5
       shot revive_offer
       tap Revive
       wait 2
       shot advertisement
       wait until visible Retry within 120
       wait 1
       shot death)",
};

bool Holds(const Rect& outer, const Rect& inner) {
    const Rect lenient = outer.Grown({1, 1});
    return lenient.Contains(inner.Min) && lenient.Contains(inner.Max);
}

/// Whether it lies where its layout put it, and not moved, turned or scaled by a tween.
bool IsUnmoved(const Object& object) {
    const Affine own = object.LocalMatrix();
    return own.X == Vec2{1, 0} && own.Y == Vec2{0, 1} && own.Origin == Vec2{0, 0};
}

/// Whether its scroll view, if it is in one, shows all of this rectangle around it.
bool IsScrolledIn(const Object& object, const Rect& rect) {
    const auto scroller = ScrollerOf(object);
    if (!scroller) return true;
    const Rect view = scroller->GetObject().Get<Widget>()->ScreenRect();
    return rect.Min.y >= view.Min.y - 1 && rect.Max.y <= view.Max.y + 1;
}

bool IsWithin(const Object& inner, const Object& outer) {
    return &inner == &outer || (inner.Parent() && IsWithin(*inner.Parent(), outer));
}

bool IsControl(const Widget& widget) {
    const auto area = widget.GetParts().Area;
    return area && area->IsEnabled() && area->TakesTouches();
}

/// Whether a finger that comes down on it goes no further: a control, a scroll view or a panel's back.
bool StopsTouches(const Widget& widget) {
    const auto& graphics = widget.GetParts().Graphics;
    return IsControl(widget) || widget.GetParts().Scroller ||
           std::any_of(graphics.begin(), graphics.end(),
                       [](const auto& g) { return g && g->IsEnabled() && g->BlocksTouches; });
}

/// Whether it is an opaque plate that hides what lies under it, as a wallet does, though touches pass through it.
bool IsPlate(const Widget& widget) {
    const auto image = widget.GetObject().Get<Image>();
    return image && image->IsEnabled() && image->Mode == ImageMode::Stretch && image->Color.A >= 0.9f &&
           !widget.Place.floating;
}

bool IsDrawn(const Widget& widget) {
    const auto& graphics = widget.GetParts().Graphics;
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const auto& g) { return g && g->IsEnabled() && g->Color.A >= 0.1f; });
}

/// Whether `cover` hides a share of `rect` that a finger could notice, across its edge: neither all of it, nor a part
/// within it as a badge on a card or a window on the backdrop that closes it.
bool CoversPartly(const Rect& cover, const Rect& rect) {
    constexpr float NOTICEABLE = 1;
    const Vec2 shared = glm::min(cover.Max, rect.Max) - glm::max(cover.Min, rect.Min);
    return std::min(shared.x, shared.y) > NOTICEABLE && !Holds(cover, rect) && !Holds(rect, cover);
}

} // namespace

void Gallery::AddScreens() {
    const PlaySettings usual = _game.Settings;
    for (const char* tour : TOURS) {
        _game.DeleteSave();
        PlayScript(_game, tour, "tour", [this](const std::string& name) { TakeScreen("screens/" + name); });
        _game.Settings = usual;
    }
}

void Gallery::TakeScreen(const std::string& name) {
    Take(name);
    Inspect(name);
    int number = 1;
    for (const auto& scroller : Scenes::FindAll<ScrollView>()) {
        if (!TouchPointOf(scroller->GetObject())) continue;
        // Screenfuls overlap, so that every control lies well inside one of them.
        const float view = scroller->GetObject().Get<Widget>()->Size().y;
        const int further = int(std::ceil((scroller->Content->Size().y - view - 1) / (view * 0.7f)));
        const Vec2 before = scroller->ScrollPosition();
        for (int page = 0; further > 0 && page <= further; ++page) {
            scroller->SetScrollPosition({before.x, 1 - float(page) / float(further)});
            if (scroller->ScrollPosition() == before) continue;
            _game.Step();
            const std::string pageName = fmt::format("{}_{}", name, ++number);
            Take(pageName);
            Inspect(pageName);
        }
        scroller->SetScrollPosition(before);
    }
}

void Gallery::Inspect(const std::string& picture) {
    // The rectangle is measured to a small share of a pixel.
    constexpr float ROUNDING = 0.05f;
    const float leastSide = TouchArea::LeastSide();
    for (const auto& widget : ShownWidgets()) {
        const Object& object = widget->GetObject();
        const Rect rect = widget->ScreenRect();
        if (const auto text = object.Get<Text>(); text && text->IsEnabled() && !text->PlainText().empty()) {
            const bool mayLeaveScreen = ScrollerOf(object) || object.GetInParent<Canvas>()->IsWorld();
            if (text->IsClipped() || !(mayLeaveScreen || Holds({{0, 0}, Screen::Size()}, rect)))
                ClippedTexts.emplace(object.Path(), fmt::format("\"{}\" in {}", text->PlainText(), picture));
        }
        if (const auto parent = object.Parent() ? object.Parent()->Get<Widget>() : nullptr;
            parent && parent->Arrangement.flow != Flow::Anchored && !widget->Place.floating &&
            IsScrolledIn(object, rect) && IsUnmoved(object) && !Holds(parent->ScreenRect(), rect))
            Crowded.emplace(parent->GetObject().Path(), fmt::format("{} sticks out in {}", object.Name, picture));
        const auto area = object.Get<TouchArea>();
        // IsScrolledIn is lenient by a pixel, which would cut that off the reach.
        if (!area || !IsScrolledIn(object, rect.Joined(Rect::Around(rect.Center(), Vec2(leastSide + 2))))) continue;
        const Vec2 size = Input::TouchRect(*area).Size();
        if (size != Vec2{0, 0} && std::min(size.x, size.y) < leastSide - ROUNDING)
            SmallTargets.emplace(object.Path(),
                                 fmt::format("answers over {:.0f}x{:.0f} points in {}", size.x / Screen::PointSize(),
                                             size.y / Screen::PointSize(), picture));
    }
    FindCovered(picture);
}

void Gallery::FindCovered(const std::string& picture) {
    // From near to far.
    const auto shown = ShownWidgets();
    std::vector<Ref<Widget>> nearer;
    for (auto widget = shown.rbegin(); widget != shown.rend(); ++widget) {
        const Object& object = (*widget)->GetObject();
        const Rect rect = (*widget)->VisibleRect();
        // What moves with the world passes under the controls. What is out of sight, or shaded by a backdrop, is no
        // target.
        const bool isTarget = IsControl(**widget) && !object.GetInParent<Canvas>()->IsWorld() &&
                              std::none_of(nearer.begin(), nearer.end(), [&](const Ref<Widget>& over) {
                                  return IsDrawn(*over) && Holds(over->VisibleRect(), rect);
                              });
        const auto cover = std::find_if(nearer.begin(), nearer.end(), [&](const Ref<Widget>& over) {
            return !IsWithin(over->GetObject(), object) && CoversPartly(over->VisibleRect(), rect);
        });
        if (isTarget && cover != nearer.end()) {
            Crowded.emplace(object.Path(), fmt::format("{} lies partly under {} in {}", object.Name,
                                                       (*cover)->GetObject().Path(), picture));
        }
        if (StopsTouches(**widget) || IsPlate(**widget)) nearer.push_back(*widget);
    }
}

} // namespace playtest
