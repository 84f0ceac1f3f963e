/*
 * Builds a loot container from an entry of a room's plan and the kit its kind names. The kit's
 * "use" makes it searchable, with a prompt button, or breakable, with a progress bar. The controls
 * are gathered first because LootContainer takes them when it is added; the click and emptied
 * events are joined up afterwards, since they need the container.
 */
#include "scenes/Orders.h"
#include "scenes/game/Effects.h"
#include "scenes/world/Loot.h"
#include "scenes/world/Pieces.h"
#include "world/loot/LootContainer.h"

namespace game {

namespace {

constexpr float DEPTH = 0.7f;

InteractionSettings ReadSettings(const Data& kit) {
    InteractionSettings settings;
    // Keeps the radius usable for very low or tall pictures: a height of 0.9 gives 1.3, and 2.5
    // gives 1.8.
    settings.InteractionRadius = std::clamp(kit["height"].Float(), 1.3f, 1.8f);
    // OneOf gives the place in the list, so "search" must stay first.
    if (kit["use"].OneOf({"search", "break"}) == 0) {
        settings.InteractionType = InteractionType::Searchable;
        settings.SearchSound = Sound::Load(kit["sound"]);
    } else {
        settings.InteractionType = InteractionType::Breakable;
        settings.BreakSound = Sound::Load(kit["sound"]);
        settings.BreakDuration = kit["seconds"].Float();
    }
    return settings;
}

Image& AddProgressBar(Object& canvas) {
    Object& trough = ui::Box(canvas, "Progress", {.size = {130, 24}, .skin = ui::skins::BAR_BACK});
    // Hides the trough and the fill inside it. The caller gets the fill alone, so showing the bar
    // means switching on its parent.
    trough.SetActive(false);
    Image& fill = *ui::Box(trough, "Fill", {.margin = 2, .skin = {"ui/bar_fill", ui::palette::AMBER}}).Get<Image>();
    fill.SetFillAmount(0);
    return fill;
}

} // namespace

void PlaceContainer(Object& parent, const Data& plan) {
    plan.AllowOnly({"kind", "x", "drops", "chance"});
    const Data kit = PlaceKits()["containers"][plan["kind"].String()];
    if (!kit) plan["kind"].Fail("is no kind of container");
    kit.AllowOnly({"sprite", "use", "sound", "height", "seconds", "searched"});

    Object& object = parent.AddChild(plan["kind"].String(), {plan["x"].Float(), DEPTH});
    object.SetLayer(Physics::LayerNamed("Trigger"));
    const Ref<SpriteRenderer> picture = object.Add<SpriteRenderer>(Sprite::Load(kit["sprite"]), orders::CONTAINER);

    const float height = kit["height"].Float();
    LootContainer::Controls controls;
    controls.settings = ReadSettings(kit);
    // Clears the picture but never hangs low: a height of 1.5 gives 2.3 + 0.65 = 2.95, and 3 gives
    // 3.65.
    controls.canvas = ui::WorldCanvas(object, "Prompt", orders::PROMPT, {0, std::max(height, 2.3f) + 0.65f});
    controls.outlineColor = ui::palette::AMBER;
    controls.outlineMaterial = Material::Load("Sprite-Outline");
    controls.defaultMaterial = Material::Load("Sprite-Plain");

    // Stays empty for a breakable container, which is how the end of the function tells the two
    // apart.
    Ref<Button> search;
    if (controls.settings.InteractionType == InteractionType::Searchable) {
        search = AddPromptButton(*controls.canvas, "Search", ui::icons::SEARCH);
        controls.searchIcon = ui::IconOf(*search);
        controls.worldSpawn = false;
    } else {
        controls.breakProgressBar = AddProgressBar(*controls.canvas);
    }

    auto& container = object.Add<LootContainer>(ReadDropTable(plan["drops"]), controls);
    container.SpawnChance = plan["chance"].Float(100);
    if (search) {
        // Loaded now and kept in the handler, so emptying the container just swaps the sprite.
        const Sprite searched = Sprite::Load(kit["searched"]);
        search->OnClick.Subscribe(container, &LootContainer::ProcessInteraction);
        container.OnEmptied.Subscribe(container, [picture, searched] { picture->Sprite = searched; });
    } else {
        container.OnEmptied.Subscribe(container, [picture] { SpawnEffect("splinters", picture->Bounds().Center()); });
    }
}

} // namespace game
