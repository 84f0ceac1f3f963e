/*
 * Makes the places where a player can take a reward for an ad: a plain button, the shop's restock
 * button, and two hanging signs in the shop room. Both signs go through one builder, which returns
 * the `RewardTable` that the offer's own component then works with. The coin offer adds an amount
 * label to its sign, while the rest offer adds a trigger zone and the consumables it can give.
 * Amounts and item names come from the ads data, positions from the room's data.
 */
#include "scenes/ads/Rewards.h"

#include "ads/AddCoinDependentFloor.h"
#include "ads/RestPlace.h"
#include "ads/RewardTable.h"
#include "ads/ShopUpdate.h"
#include "core/TweenAnimationManager.h"
#include "engine/physics/Collider.h"
#include "player/buffs/PMIItem.h"
#include "scenes/templates/Items.h"

namespace game {

namespace {

constexpr float ZONE_HEIGHT = 4;
constexpr float BOB_HEIGHT = 0.1f;
constexpr float BOB_SECONDS = 0.9f;

Data Settings() {
    return Data::Load("data/ads.json");
}

// World units count upwards and canvas pixels downwards, hence the flipped sign: {1, 2} becomes
// {1, -2} times `PIXELS_PER_UNIT`.
Vec2 InPixels(Vec2 units) {
    return Vec2{units.x, -units.y} * PIXELS_PER_UNIT;
}

RewardTable& BuildSign(Object& place, const std::string& name, const Data& offer, std::string placement) {
    offer.AllowOnly({"sprite", "order", "at", "size", "label"});
    auto& canvas = ui::WorldCanvas(place, "Offer", offer["order"].Int(), offer["at"].Vector());
    // The whole canvas floats, so the sign, its picture and a label added later bob as one.
    TweenAnimationManager::StartFloating(canvas, BOB_HEIGHT, BOB_SECONDS);

    auto& sign = ui::Box(canvas, name, {.size = offer["size"].Vector() * PIXELS_PER_UNIT});
    sign.Add<Button>();
    const Sprite picture = Sprite::Load(offer["sprite"]);
    // The box takes its size from the data, but the picture keeps the sprite's own size. Shifting
    // it by the centre of the sprite's bounds places it around the sprite's origin, as in the
    // world.
    ui::Picture(sign, "Sign", picture, {.offset = InPixels(picture.Bounds().Center()), .size = picture.Size()});
    return sign.Add<RewardTable>(std::move(placement));
}

} // namespace

RewardButton& BuildRewardButton(Object& parent, std::string name, std::string caption, std::string placement,
                                const ui::Layout& layout) {
    ui::Layout green = layout;
    // Green is the fallback: a layout that brings its own skin keeps it.
    if (!green.skin.sprite) green.skin = ui::skins::BUTTON_GREEN;
    auto& button = ui::TextButton(parent, std::move(name), std::move(caption), green, ui::icons::VIDEO);
    return button.GetObject().Add<RewardButton>(button, std::move(placement));
}

RewardButton& BuildShopRefresh(Object& parent, ShopUpdateSystem& shop, const ui::Layout& layout) {
    auto& button = BuildRewardButton(parent, "RefreshShop", "Restock", Placement::SHOP_UPD_RW_PLACEMENT, layout);
    parent.Add<ShopUpdate>(button, shop, Settings()["shopRefreshMinutes"].Int());
    return button;
}

void AddCoinOffer(Object& place, const Data& coinStand) {
    const Data offer = coinStand["offer"];
    auto& table = BuildSign(place, "CoinOffer", offer, Placement::MONEY_RW_PLACEMENT);
    auto& amount = ui::Label(table.GetObject(), "Amount", "", ui::fonts::Tinted(ui::fonts::NUMBER, ui::palette::COIN),
                             {.offset = InPixels(offer["label"].Vector())});
    place.Add<AddCoinDependentFloor>(table, amount, Settings()["coinsPerFloor"].Int());
}

void AddRestOffer(Object& place, const Data& restSpot) {
    auto& table = BuildSign(place, "RestOffer", restSpot["offer"], Placement::REST_RW_PLACEMENT);
    std::vector<Ref<PMIItem>> loots;
    for (const Data& name : Settings()["restConsumables"].Items()) loots.emplace_back(items::Consumable(name.String()));

    // The zone's two ends and "x" share the room's coordinates, and the subtraction makes the ends
    // relative to `place`. For a zone of {10, 16} and an x of 12 the span is {-2, 4}: the centre
    // lies at 1 and the width is 6. With its centre at half of `ZONE_HEIGHT`, the zone reaches
    // from the floor up to 4.
    const Vec2 span = restSpot["zone"].Vector() - restSpot["x"].Float();
    auto& zone = place.AddChild("RestZone", {(span.x + span.y) / 2, ZONE_HEIGHT / 2});
    zone.SetLayer(Physics::LayerNamed("Trigger"));
    zone.Add<Collider>(ColliderSettings{.size = {span.y - span.x, ZONE_HEIGHT}, .trigger = true});
    zone.Add<RestPlace>(table, Physics::MaskOf({"Player"}), std::move(loots));
}

} // namespace game
