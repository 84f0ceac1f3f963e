/*
 * Builds the atlas from its index in a fixed order: pages, then sprites, which need their page's
 * size, then the links between sprites and their silhouettes. A page or silhouette that does not
 * exist is reported through `Fail` on the entry that named it.
 */
#include "engine/graphics/Atlas.h"

#include "engine/base/Data.h"

namespace engine {

namespace {

Vec2 PairAt(const Data& numbers, std::size_t index) {
    return {numbers.At(index).Float(), numbers.At(index + 1).Float()};
}

Atlas::Page ReadPage(const Data& data) {
    Atlas::Page page{data["file"].String(), data["group"].String(), data["width"].Int(), data["height"].Int()};
    for (const Data& picture : data["pictures"].Items())
        page.Pictures.push_back({picture.At(0).Int(), picture.At(1).Int(), picture.At(2).Int(), picture.At(3).Int()});
    return page;
}

SpriteInfo ReadSprite(const std::string& name, const Data& data, const std::vector<Atlas::Page>& pages) {
    SpriteInfo sprite{.Name = name, .Page = data["page"].Int(), .Size = data["size"].Vector()};
    if (sprite.Page < 0 || sprite.Page >= int(pages.size())) data["page"].Fail("there is no such page");

    const Vec2 texels(pages[sprite.Page].Width, pages[sprite.Page].Height);
    const Vec2 corner = PairAt(data["rect"], 0);
    // The rectangle is x, y, width and height in texels: 64, 32, 128, 32 on a page of 256 by 256
    // gives 0.25, 0.125 to 0.75, 0.25.
    sprite.Uv = {corner / texels, (corner + PairAt(data["rect"], 2)) / texels};

    const Vec2 pivot = data["pivot"].Vector();
    // The pivot is measured down from the top left, while the bounds have y upwards and the pivot
    // as origin. A size of 80 by 160 with its pivot at 40, 160 gives -0.5, 0 to 0.5, 2 units.
    const Vec2 bottomLeft{-pivot.x, pivot.y - sprite.Size.y};
    sprite.Bounds = {bottomLeft / PIXELS_PER_UNIT, (bottomLeft + sprite.Size) / PIXELS_PER_UNIT};

    if (const Data border = data["border"]) {
        sprite.BorderTopLeft = PairAt(border, 0);
        sprite.BorderBottomRight = PairAt(border, 2);
    }
    return sprite;
}

Atlas ReadAtlas() {
    const Data index = Data::Load("sprites/index.json");
    Atlas atlas;
    for (const Data& page : index["pages"].Items()) atlas.Pages.push_back(ReadPage(page));

    const auto sprites = index["sprites"].Members();
    for (const auto& [name, data] : sprites) atlas.Sprites[name] = ReadSprite(name, data, atlas.Pages);
    // A second pass, because a silhouette may come later in the index than the sprite that names
    // it.
    for (const auto& [name, data] : sprites) {
        const Data silhouette = data["silhouette"];
        if (!silhouette) continue;
        const auto found = atlas.Sprites.find(silhouette.String());
        if (found == atlas.Sprites.end()) silhouette.Fail("there is no such sprite");
        // Entries of a `std::map` stay in place when others are added or the map is moved, so this
        // pointer holds; in a copy of the atlas it would still point into the first one.
        atlas.Sprites[name].Silhouette = &found->second;
    }
    return atlas;
}

} // namespace

const Atlas& Atlas::Get() {
    // Read at the first call. If reading throws, the next call tries again.
    static const Atlas atlas = ReadAtlas();
    return atlas;
}

std::vector<int> Atlas::PagesOf(std::string_view group) const {
    std::vector<int> numbers;
    for (std::size_t number = 0; number < Pages.size(); ++number)
        if (Pages[number].Group == group) numbers.push_back(int(number));
    return numbers;
}

} // namespace engine
