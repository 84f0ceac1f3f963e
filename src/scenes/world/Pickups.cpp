/*
 * Builds what the player can pick up, and reads the data that says where it turns up.
 * RegisterPickups stores builders under paths that begin with LootableItems/; a builder adds the
 * item's component and hands it to MakePickup, which adds the picture, body, colliders and sound
 * of its family. ReadDropTable and PlacePickup find these templates again through LoadPickup, by
 * the same paths, so registration has to come first. A template is set up as loot that gets
 * thrown, and PlacePickup changes its own copy into one that stays put.
 */
#include "core/SpriteOutline.h"
#include "core/TweenAnimationManager.h"
#include "engine/physics/Body.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "scenes/Orders.h"
#include "scenes/templates/Items.h"
#include "scenes/world/Loot.h"
#include "scenes/world/Pieces.h"
#include "world/loot/LootableAmmo.h"
#include "world/loot/LootableArmor.h"
#include "world/loot/LootableCoin.h"
#include "world/loot/LootableGrenade.h"
#include "world/loot/LootableItemCollisionZone.h"
#include "world/loot/LootableKeycard.h"
#include "world/loot/LootablePMI.h"
#include "world/loot/LootablePiece.h"
#include "world/loot/LootableWeapon.h"

namespace game {

namespace {

/// Its body begins this far above its origin, so that one dropped at the player's feet does not land before it flies.
constexpr float CLEARANCE = 0.12f;
constexpr float THROW_UP = 7.5f;
constexpr float THROW_SIDEWAYS = 1.8f;

/// How the pick-ups of one family look and sound.
struct Family {
    const char* Sound;
    // Tints the glow behind the picture and, if the pick-up is offered, the outline around it.
    Color Glow;
    /// Of the picture's longer side, in units; 0 keeps its own.
    float Size;
    /// Taken with the interaction button, and not by walking into it.
    bool Offered = false;
};

constexpr Family COINS{"pickups/coin", ui::palette::COIN, 0.7f};
constexpr Family PIECES{"pickups/piece", ui::palette::STAT_HIGHER, 0.6f};
constexpr Family KEYCARDS{"pickups/keycard", ui::palette::HEAL, 0.8f};
constexpr Family AMMUNITION{"pickups/ammo", ui::palette::TEXT, 0.8f};
constexpr Family GRENADES{"pickups/grenade", ui::palette::HEALTH, 0.85f};
constexpr Family CONSUMABLES{"pickups/consumable", ui::palette::HEAL, 0.85f};
// Size 0 leaves the scale at 1, so weapons keep their sizes relative to one another; a common size
// would make a long one and a short one equally long.
constexpr Family WEAPONS{"pickups/weapon", ui::palette::AMBER, 0, true};
constexpr Family ARMORS{"pickups/armor", ui::palette::ARMOR, 1.2f, true};

// Belongs on the figure and not on the pick-up's own object, so that the picture floats while the
// body and the colliders keep their place.
class Bobbing final : public Component {
    void Start() override { TweenAnimationManager::StartFloating(GetObject(), 0.12f, 0.8f); }
};

class LandingZone final : public CollisionZone {};

// A picture of 2 by 1 units in a family of size 0.8 is scaled by 0.8 / 2 = 0.4 to 0.8 by 0.4. Its
// figure then sits at 0.4 / 2 + 0.05 = 0.25, which leaves its lower edge 0.05 above the origin,
// and its shadow is 1 unit wide.
void AddPickupLook(Object& object, Sprite sprite, const Family& family) {
    const Vec2 natural = sprite.Bounds().Size();
    const float scale = family.Size > 0 ? family.Size / std::max(natural.x, natural.y) : 1;
    const Vec2 size = natural * scale;
    AddShadow(object, size.x + 0.2f);

    Object& figure = object.AddChild("Figure", {0, size.y / 2 + 0.05f});
    figure.Add<Bobbing>();
    Object& glow = figure.AddChild("Glow");
    glow.SetScale(size * 0.5f + 0.55f);
    glow.Add<SpriteRenderer>(Sprite::Load("effects/glow"), orders::PICKUP).Color = family.Glow.WithAlpha(0.75f);
    // Moving it back by its scaled centre puts the middle of the picture on the figure, wherever
    // the sprite has its pivot.
    Object& picture = figure.AddChild("Picture", -sprite.Bounds().Center() * scale);
    picture.SetScale(Vec2(scale));
    picture.Add<SpriteRenderer>(sprite, orders::PICKUP);
    if (family.Offered) picture.Add<SpriteOutline>(family.Glow, 1.5f);
}

// For an offered family the item's name has to be set before this is called, because the label of
// the popup takes its text from it here.
void MakePickup(LootableItem& item, Sprite sprite, const Family& family) {
    Object& object = item.GetObject();
    AddPickupLook(object, sprite, family);
    object.Add<Body>();
    item.Count = 1;
    item.EnablePhysic = true;
    item.SetPush(THROW_UP, THROW_SIDEWAYS);
    item.WallLayer = Physics::MaskOf({"Floor"});
    item.TriggerCollider = AddTrigger(object, "Pickup", {{-0.6f, 0}, {0.6f, 1.2f}});

    // AddTrigger has put the pick-up's object on the Pickup layer, and an object has one layer, so
    // the solid box needs a child of its own. The landing zone sits beside that box and passes its
    // collisions on to the item.
    Object& solid = object.AddChild("Solid");
    item.PhysicCollider = AddSolid(solid, "PickupBody", {{-0.45f, CLEARANCE}, {0.45f, 0.6f}});
    solid.Add<LandingZone>().onCollisionEnter2D.Subscribe(item, &LootableItem::OnCollisionEnter);

    auto& zone = object.Add<LootableItemCollisionZone>(Sound::Load(family.Sound));
    zone.equipPopupEnable = family.Offered;
    if (!family.Offered) return;
    Object& popup = ui::WorldCanvas(object, "Popup", orders::PROMPT, {0, 3.4f});
    zone.equipItemName = ui::Label(popup, "PickupName", item.Name, ui::fonts::HEADING);
    zone.equipItemName->GetObject().SetActive(false);
}

// The builder runs later, when the template is wanted, so it holds copies of the name, sprite and
// family and no references to the caller's loop variables.
template <class Kind>
void RegisterPickup(const std::string& path, const std::string& name, Sprite sprite, const Family& family) {
    Resources::Register("LootableItems/" + path, [name, sprite, family](Object& object) {
        auto& item = object.Add<Kind>();
        item.Name = name;
        MakePickup(item, sprite, family);
    });
}

void RegisterAmmunition(const ItemListing& listing) {
    Resources::Register("LootableItems/Ammo/" + listing.Name, [listing](Object& object) {
        MakePickup(object.Add<LootableAmmo>(items::Bullet(listing.Name)), listing.Picture, AMMUNITION);
    });
}

void RegisterConsumable(const ItemListing& listing) {
    Resources::Register("LootableItems/PMI/" + listing.Name, [listing](Object& object) {
        auto& item = object.Add<LootablePMI>();
        item.Name = listing.Title;
        item.PMIitem = items::Consumable(listing.Name);
        // Only what the shop sells is restored into the slots on the next floor.
        item.IntantUse = listing.Stock == 0;
        MakePickup(item, listing.Picture, CONSUMABLES);
    });
}

// A path without a template gives an empty reference, after an error line that points at `source`.
Ref<LootableItemCollisionZone> LoadPickup(const std::string& path, const Data& source) {
    return LoadTemplate<LootableItemCollisionZone>("LootableItems/" + path, source);
}

// The chance has no default here, while a missing perFloor counts as 0, and missing rolls and
// count as 1.
LootableItemInfo ReadDropRow(const Data& row) {
    row.AllowOnly({"item", "chance", "perFloor", "rolls", "count"});
    LootableItemInfo info;
    info.Item = LoadPickup(row["item"].String(), row["item"]);
    info.Chance = row["chance"].Float();
    info.ChanceMultiplier = row["perFloor"].Float(0);
    info.DropCount = row["rolls"].Int(1);

    const Data count = row["count"];
    // A count of [2, 5] is stored as the range 2 to 6, one past the highest amount the data names,
    // and a plain 3 is stored as a fixed count of 3.
    info.EnableRandomCount = count.IsArray();
    if (info.EnableRandomCount)
        info.RandomCount = {count.At(0).Int(), count.At(1).Int() + 1};
    else
        info.Count = count.Int(1);
    return info;
}

} // namespace

void RegisterPickups() {
    RegisterPickup<LootableCoin>("Coins", "Coins", Sprite::Load("pickups/coins"), COINS);
    RegisterPickup<LootablePiece>("Piece", "Piece", Sprite::Load("pickups/piece"), PIECES);
    RegisterPickup<LootableKeycard>("Keycard", "Keycard", Sprite::Load("pickups/keycard"), KEYCARDS);
    for (const ItemListing& weapon : items::Weapons())
        RegisterPickup<LootableWeapon>("Weapons/" + weapon.Name, weapon.Title, weapon.Picture, WEAPONS);
    // The default armour gets no template, so neither a drop table nor a plan can name it.
    for (const ItemListing& armor : items::Armors())
        if (armor.Name != ArmorItem::DEFAULT_ARMOR_NAME)
            RegisterPickup<LootableArmor>("Armors/" + armor.Name, armor.Title, armor.Picture, ARMORS);
    for (const ItemListing& grenade : items::Grenades())
        RegisterPickup<LootableGrenade>("Grenades/" + grenade.Name, grenade.Title, grenade.Picture, GRENADES);
    for (const ItemListing& ammunition : items::Ammunition()) RegisterAmmunition(ammunition);
    for (const ItemListing& consumable : items::Consumables()) RegisterConsumable(consumable);
}

// `name` is the entry that asks for the table, so a misspelt table is reported at that entry and
// not in drops.json.
std::vector<LootableItemInfo> ReadDropTable(const Data& name) {
    const Data rows = Data::Load("data/drops.json")[name.String()];
    if (!rows) name.Fail("is no drop table");
    std::vector<LootableItemInfo> table;
    for (const Data& row : rows.Items()) table.push_back(ReadDropRow(row));
    return table;
}

// The kind's position in the list of names picks the path, so both lists have to keep the same
// order. The kind ammo is number 3 and gives Ammo/ followed by the item, while coins is number 0
// and is complete without one.
void PlacePickup(Object& parent, const Data& plan) {
    constexpr const char* PATHS[] = {"Coins", "Piece", "Keycard", "Ammo/", "PMI/", "Weapons/"};
    plan.AllowOnly({"kind", "x", "item", "count", "chance"});
    const int kind = plan["kind"].OneOf({"coins", "piece", "keycard", "ammo", "consumable", "weapon"});
    const auto original = LoadPickup(PATHS[kind] + plan["item"].String(""), plan);
    // LoadPickup has already reported the missing template, and the room is built without this
    // pick-up.
    if (!original) return;

    Object& object = Instantiate(original->GetObject(), {.parent = parent});
    // The solid box begins CLEARANCE above the origin, so lowering the origin by as much brings
    // its underside to 0.12 - 0.12 = 0, level with the floor.
    object.SetLocalPosition({plan["x"].Float(), -CLEARANCE});
    LootableItem& item = *object.Get<LootableItem>();
    item.WorldObject = true;
    item.SpawnChance = plan["chance"].Float(-1);
    // This undoes, for the copy alone, what MakePickup set up for thrown loot. The trigger stays
    // on, so the item can still be reached.
    item.EnablePhysic = false;
    item.PhysicCollider->SetEnabled(false);
    item.SetCount(plan["count"].Int(1));
}

} // namespace game
